// One line of the published one-line element files of comets and asteroids: the Minor Planet
// Center's MPCORB.DAT (minor planets, packed epochs and designations) and CometEls.txt (comets),
// and JPL's small-body element lists (numbered and unnumbered asteroids, comets).
#pragma once

#include "clock/Kepler.h"

#include <string>

enum class ElementFormat { mpcMinorPlanet, mpcComet, jpl };

struct ImportedBody {
    std::string name;        // as the source writes it: "(1) Ceres", "1P/Halley", "2010 LN135"
    std::string designation; // unpacked: "1", "1P", "C/1995 O1", "2007 TA418"
    bool comet = false;
    ElementFormat format = ElementFormat::mpcMinorPlanet;
    KeplerElements elements; // heliocentric, ecliptic and equinox of J2000, a in AU
    double magnitude = 0.0;  // absolute magnitude H, or the comet's; NaN when not given
    std::string sourceLine;  // the line as read (set by readElementsFile for the bodies kept)
};

// Reads one line of any of the formats into `body`; on failure returns what is wrong with it
// (a field named by what it holds), leaving `body` unspecified. An open orbit (e >= 1) is
// refused too: the scene moves bodies on closed orbits only.
std::string readElementLine(const std::string& line, ImportedBody& body);

// An MPC packed date ("K2555": 2025 May 5) as a Julian date at 0h TT; false when malformed.
bool unpackMpcDate(const std::string& packed, double& jdTt);
// An MPC packed designation ("00001", "A0345", "~0000", "K07Tf8A", "J95O010") unpacked ("1",
// "100345", "620000", "2007 TA418", "1995 O1"); empty when malformed.
std::string unpackMpcDesignation(const std::string& packed);
