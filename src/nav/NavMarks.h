// The marks the navigation draws for single bodies, the selection marker and the hover outline,
// both kept off the interface; and the hint line.
#pragma once

#include "nav/ScreenView.h"

#include <irrlicht.h>

// Corner brackets round the selected body while it is in view.
void drawSelectionMarker(const ScreenView& view, const std::vector<BodyDisc>& discs);

// A thin ring round the hovered body's disc; its lighting is left alone.
void drawHoverOutline(const std::vector<BodyDisc>& discs);

// The current hint, centred near the bottom, until its time is up.
void drawHint(irr::gui::IGUIFont* font);
