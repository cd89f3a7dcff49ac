// Dourneau's theory of Saturn's moons in Meeus's form (Astronomical Algorithms, 2nd ed., chapter
// 46): the constants read from data/saturn_dourneau.csv and each moon's orbit at a moment,
// referred to the ecliptic and equinox of B1950.
#pragma once

#include "clock/ConstantRows.h"

#include <vector>

// The rows of the coefficient file, named as there (see its comments).
struct DourneauConstants {
    double epochs[6], W[9][2], equator[2];
    double mimasL[5], mimasP[2], mimasC[3], mimasR[2], mimasGamma[1], mimasNode[2];
    double enceladusL[4], enceladusP[2], enceladusC[2], enceladusR[2], enceladusGamma[1],
        enceladusNode[2];
    double tethysLambda[5], tethysR[1], tethysGamma[1], tethysNode[2];
    double dioneL[4], dioneP[2], dioneC[2], dioneR[2], dioneGamma[1], dioneNode[2];
    double rheaP1[2], rheaE[2], rheaN[2], rheaLambda[3], rheaI[3], rheaNode[3], rheaA[1];
    double titanL[3], titanI[2], titanNode[2], titanG0[1], titanW[1], titanE[3], titanP[1],
        titanH[2], titanLambda[2], titanK[1], titanA[1];
    double iapetusL[2], iapetusW1[2], iapetusPsi[2], iapetusTheta[2], iapetusPhi[2],
        iapetusBigPhi[2], iapetusE1[2], iapetusW0[2], iapetusMu[2], iapetusI1[4], iapetusNode1[4],
        iapetusA[3], iapetusE[6], iapetusW[6], iapetusLambda[6], iapetusI[3], iapetusNode[3];
};

// The rows that fill the constants, for readConstantRows.
std::vector<ConstantRow> dourneauRows(DourneauConstants& c);

// Meeus's time arguments t1 .. t11 (index 1 .. 11) and angles W0 .. W8 at a moment (JDE).
struct SaturnArguments {
    double t[12];
    double W[9];
};
SaturnArguments saturnArguments(const DourneauConstants& c, double jdTt);

// A moon's place on its orbit: longitude lambda, inclination gamma and node omega of the orbit
// over Saturn's equator of B1950 (degrees, Meeus's quantities) and the distance r in the unit of
// the moon's circle.
struct SaturnOrbit {
    double lambda, gamma, omega, r;
};

// Moons in the theory's order: Mimas, Enceladus, Tethys, Dione, Rhea, Titan, Iapetus.
SaturnOrbit saturnMoonOrbit(const DourneauConstants& c, const SaturnArguments& a, int moon);
