// What the facts panel adds for a body when the observer stands at a place on the Earth: where
// it stands in the place's sky and when it rises, transits and sets there that day.
#pragma once

#include <string>
#include <vector>

// Lines for the body of this name ("Sun", "Moon", a planet, "Pluto") at a moment (UT): "Altitude
// +23.45 deg, +23.49 refracted", "Azimuth 120.30 deg" and "Rises 05:47, transits 13:56, sets
// 21:58" in the local time of the read-out ("Does not rise" where it does not); for the Sun also
// "Civil dawn 05:04, dusk 22:41" and the same of the nautical and astronomical twilights ("none"
// where the day has none). None without a place on the Earth or for another body.
std::vector<std::string> placeFactLines(const char* bodyName, double jdUt);
