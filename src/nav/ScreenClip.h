// Lines drawn over the scene kept off the interface: a segment cut where it crosses rectangles
// (the panels), so that the navigation's marks never draw over them.
#pragma once

#include <irrlicht.h>

#include <vector>

struct ScreenSegment {
    irr::f32 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The parts of `segment` outside every area (each a half-open pixel rectangle), in order along
// it; none when it lies wholly inside them.
std::vector<ScreenSegment> clipOutside(const ScreenSegment& segment,
                                       const std::vector<irr::core::rect<irr::s32>>& areas);
