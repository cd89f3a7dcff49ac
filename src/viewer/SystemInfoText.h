// The text of the System Information window: renderer and computer figures.
#pragma once

#include <irrlicht.h>

struct SystemFigures {
    irr::u32 framesPerSecond;
    irr::u32 primitivesDrawn;
    irr::core::stringw rendererName;
    bool processorSpeedKnown;
    irr::u32 processorMHz;
    bool memoryKnown;
    irr::u32 availableMegabytes;
    irr::u32 totalMegabytes;
    irr::core::stringc osVersion;
};

// The window's text, at most 1023 characters; a figure the system cannot tell reads "unknown".
irr::core::stringw formatSystemInformation(const SystemFigures& figures);

// Queries the driver and the operating system for the figures.
SystemFigures querySystemFigures();
