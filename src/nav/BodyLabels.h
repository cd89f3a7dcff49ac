// The body labels: legible names beside the bodies, placed by priority (the selected body,
// planets, dwarf planets, moons) so that none overlaps another, the interface or a body's disc,
// and faded in and out. A moon's label waits until its orbit spans some 20 pixels; a body
// behind another has none. The hovered body's label is its tag beside the pointer, placed before
// all others: one label per body, and none under the tag.
#pragma once

#include "nav/LabelLayout.h"
#include "nav/ScreenView.h"

#include <irrlicht.h>

#include <vector>

// A moon's label shows once its orbit's radius on screen reaches this many pixels.
constexpr float moonOrbitLabelPixels = 20.0f;

// Measures every body's title with the label font (null: the engine's built-in font).
void buildBodyLabels(irr::gui::IGUIFont* font);

// One frame of label work: chooses and places the labels and the hovered body's tag for the view
// and advances their fades by `seconds` of real time. The result is what drawBodyLabels draws.
std::vector<PlacedLabel> layoutBodyLabels(const ScreenView& view, double seconds);

void drawBodyLabels(const std::vector<PlacedLabel>& placed);

// True while some label is fading in or out.
bool labelsFading();

// The label's opacity now (0 to 1), by catalogue index.
float labelOpacity(int body);
