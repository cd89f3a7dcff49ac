"""Sky facts of a few bodies from PyEphem (Debian's python3-ephem) for the facts panel's test.

Usage: pyephem_facts.py JD_UT
Prints one line per body: "name ra_hours dec_degrees earth_au sun_au elongation_degrees phase
magnitude", the elongation positive east of the Sun and negative west, the place astrometric J2000 seen from the Earth's centre, the phase the lit fraction
(0 to 1), the apparent visual magnitude.
"""

import math
import sys

import ephem

DUBLIN_JD = 2415020.0  # PyEphem counts days from 1899-12-31 12:00

date = ephem.Date(float(sys.argv[1]) - DUBLIN_JD)
for name in ["Moon", "Venus", "Mars", "Jupiter", "Saturn"]:
    body = getattr(ephem, name)()
    body.compute(date, epoch=ephem.J2000)
    print("%s %.6f %.6f %.9f %.9f %.4f %.4f %.2f" % (
        name, math.degrees(body.a_ra) / 15.0, math.degrees(body.a_dec), body.earth_distance,
        body.sun_distance, math.degrees(body.elong), body.phase / 100.0, body.mag))
