// Storage of the video mode table.
#include "shell/VideoModes.h"

VideoModeRecord videoModes[maxVideoModes];
int videoModeCount = 0;
