// The packed star catalogue (sky/stars.dat, written at build time by tools/gen_stars.py from
// stellarium-data): the stars at their J2000 places turned into the scene's axes, the
// constellation figures of the western sky culture and the stars' proper names and designations. The layout of the
// file is described at the top of tools/gen_stars.py.
#pragma once

#include "clock/Vec3d.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct CatalogueStar {
    Vec3d direction; // unit vector in scene axes (ecliptic of J2000)
    float magnitude = 0.0f;
    float colourIndex = 0.0f; // B-V; 0.6 (a white-yellow star) when the record has none
    std::uint32_t hip = 0;    // Hipparcos number, 0 for none
};

struct ConstellationFigure {
    std::string abbreviation; // "Ori"
    std::string name;         // "Orion"
    // Pairs of indices into StarCatalogue::stars.
    std::vector<std::pair<int, int>> lines;
};

struct StarCatalogue {
    std::vector<CatalogueStar> stars; // brightest first
    std::vector<ConstellationFigure> constellations;
    std::vector<std::pair<int, std::string>> names; // star index, proper name
    // Star index, Bayer or Flamsteed designation ("α CMa", "9 CMa", "61 Cyg A"; UTF-8), a star's
    // designations in the order the catalogue gives them.
    std::vector<std::pair<int, std::string>> designations;

    // The star of that proper name ("Sirius"), or null.
    const CatalogueStar* starNamed(const std::string& name) const;
};

// The magic the packed file starts with.
constexpr char starCatalogueMagic[] = "ORBSTAR1";
// Bytes of one star record.
constexpr std::size_t starRecordSize = 16;
// The value of a magnitude or colour index the catalogue does not have.
constexpr std::int16_t missingStarValue = -32768;

// Reads a packed catalogue held in memory. Every fault is an "ERROR: " line naming the file and
// the record (a truncated file, a star without a magnitude, a place or magnitude out of range, a
// figure line to a star the file does not hold); what could be read is returned, a bad star
// record left out and the others kept.
StarCatalogue readStarCatalogue(const unsigned char* data, std::size_t size, const char* fileName);

// The scene direction of a J2000 right ascension and declination, in degrees.
Vec3d starDirection(double raDeg, double decDeg);
