// Filling the video mode table that the Options dialog lists and the settings writer saves from.
#pragma once

#include "base/VideoModes.h"

#include <irrlicht.h>

#include <vector>

// The modes the device offers, in its order.
std::vector<VideoModeRecord> deviceVideoModes(irr::IrrlichtDevice* device);

// The offered modes followed by the usual window sizes (800 x 600 to 1920 x 1080) that fit the
// desktop and are not offered already, at the desktop's depth: a virtual or single-mode display
// offers only its own size, and a window may be any size.
std::vector<VideoModeRecord> withUsualWindowSizes(const std::vector<VideoModeRecord>& offered,
                                                  const VideoModeRecord& desktop);

// The desktop's size and depth as the device reports it (zero without a display).
VideoModeRecord desktopMode(irr::IrrlichtDevice* device);

// Refills videoModes/videoModeCount from `offered`: modes of at least 800 x 600 and 16 bits, in
// order, at most maxVideoModes (later ones are dropped). With none to list, the running mode is
// the only entry. Returns the entry to select: the last one equal to `configured`, else 0.
int fillVideoModeTable(const std::vector<VideoModeRecord>& offered,
                       const VideoModeRecord& configured, const VideoModeRecord& running);

// The combo box text of a mode: "1024 x 768 x 32".
irr::core::stringw videoModeText(const VideoModeRecord& mode);
