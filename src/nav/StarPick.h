// Which catalogue star a point of the window designates: the stars stand at infinity, in their
// catalogue directions from the eye, and a click within a few pixels of one picks it.
#pragma once

#include "nav/ScreenView.h"

#include <vector>

struct CatalogueStar;

// How near (pixels) a click must fall to a star's point to pick it.
constexpr float starPickPixels = 5.0f;

// The index of the star nearest to (x, y) within starPickPixels, the brighter of two as near;
// -1 for none.
int pickStar(const ScreenView& view, const std::vector<CatalogueStar>& stars, float x, float y);
