// The table of video modes that the Options dialog lists and the settings writer saves from.
#pragma once

#include <irrlicht.h>

struct VideoModeRecord {
    irr::s32 width;
    irr::s32 height;
    irr::s32 depth;
};

constexpr int maxVideoModes = 1024;

// Record k describes entry k of the Options dialog's resolution combo box.
extern VideoModeRecord videoModes[maxVideoModes];
extern int videoModeCount;
