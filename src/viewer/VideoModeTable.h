// Filling the video mode table that the Options dialog lists and the settings writer saves from.
#pragma once

#include "shell/VideoModes.h"

#include <irrlicht.h>

#include <vector>

// The modes the device offers, in its order.
std::vector<VideoModeRecord> deviceVideoModes(irr::IrrlichtDevice* device);

// Refills videoModes/videoModeCount from `offered`: modes of at least 800 x 600 and 16 bits, in
// order, at most maxVideoModes (later ones are dropped). With none to list, the running mode is
// the only entry. Returns the entry to select: the last one equal to `configured`, else 0.
int fillVideoModeTable(const std::vector<VideoModeRecord>& offered,
                       const VideoModeRecord& configured, const VideoModeRecord& running);

// The combo box text of a mode: "1024 x 768 x 32".
irr::core::stringw videoModeText(const VideoModeRecord& mode);
