// Storage of the video mode table.
#include "base/VideoModes.h"

VideoModeRecord videoModes[maxVideoModes];
int videoModeCount = 0;
