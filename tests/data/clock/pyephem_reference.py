"""Independent reference positions from PyEphem (Debian's python3-ephem) for the clock tests.

Usage: pyephem_reference.py planets|moon|earth JD_TT...
       pyephem_reference.py minor EPOCH,A,E,I,NODE,PERI,M JD_TT...
       pyephem_reference.py comet PERIHELION_JD,Q,E,I,NODE,PERI JD_TT...
       pyephem_reference.py stars
       pyephem_reference.py constellations
Prints one line per date and body: "jd name lon lat" in degrees, J2000 ecliptic (planets and
minor: heliocentric; moon: geocentric direction), or for "earth": "jd pole_ra pole_dec
greenwich_ra greenwich_dec" in the J2000 equator (the mean pole of date and the direction of
Greenwich, from apparent sidereal time). "minor" is a body on the heliocentric elements given
(epoch of the mean anomaly as a TT Julian date, a in AU, angles in degrees, J2000 ecliptic), as
PyEphem's EllipticalBody computes it; "comet" the same from the perihelion distance and time of a
closed orbit (a = q / (1 - e), mean anomaly 0 at perihelion). "discs" prints "jd name magnitude size" of Mars, Jupiter
and Saturn: the visual magnitude (Saturn's with the rings) and the equatorial diameter in
arcseconds. "stars" prints "name lon lat magnitude" of twenty-two bright
stars of PyEphem's own star catalogue: J2000 ecliptic places at the J2000 epoch.
"constellations" prints "ra dec abbreviation" (J2000 degrees) of 1000 directions spread evenly at
random over the sphere (a fixed seed), with the constellation PyEphem's ephem.constellation() names
for each (Roman's table of spans, precessed from the J2000 equinox to B1875).
"""

import math
import random
import sys

import ephem

PLANETS = ["Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"]
DUBLIN_JD = 2415020.0  # PyEphem counts days from 1899-12-31 12:00


def ut_date(jd_tt):
    """The PyEphem date (UT) whose terrestrial time, by PyEphem's own delta T, is jd_tt."""
    d = jd_tt - DUBLIN_JD
    for _ in range(4):
        d = jd_tt - DUBLIN_JD - ephem.delta_t(ephem.Date(d)) / 86400.0
    return ephem.Date(d)


def to_j2000(lon, lat, date):
    ecl = ephem.Ecliptic(lon, lat, epoch=date)
    e = ephem.Ecliptic(ephem.Equatorial(ecl, epoch=date), epoch=ephem.J2000)
    return math.degrees(e.lon), math.degrees(e.lat)


def planets(jd):
    date = ut_date(jd)
    for name in PLANETS:
        body = ephem.Sun() if name == "Earth" else getattr(ephem, name)()
        body.compute(date, epoch=date)
        # The Sun's heliocentric longitude in PyEphem is the Earth's.
        lon, lat = to_j2000(body.hlon, body.hlat, date)
        print("%.6f %s %.6f %.6f" % (jd, name, lon, lat))


def moon(jd):
    date = ut_date(jd)
    m = ephem.Moon()
    m.compute(date, epoch=ephem.J2000)
    e = ephem.Ecliptic(ephem.Equatorial(m.a_ra, m.a_dec, epoch=ephem.J2000), epoch=ephem.J2000)
    print("%.6f Moon %.6f %.6f" % (jd, math.degrees(e.lon), math.degrees(e.lat)))


def discs(jd):
    for name in ("Mars", "Jupiter", "Saturn"):
        b = getattr(ephem, name)()
        b.compute(ut_date(jd))
        print("%.6f %s %.3f %.4f" % (jd, name, b.mag, b.size))


def earth(jd_ut):
    date = ephem.Date(jd_ut - DUBLIN_JD)
    pole = ephem.Equatorial(0.0, math.pi / 2, epoch=date)
    pole = ephem.Equatorial(pole, epoch=ephem.J2000)
    greenwich = ephem.Observer()
    greenwich.lon, greenwich.lat, greenwich.date, greenwich.epoch = "0", "0", date, date
    meridian = ephem.Equatorial(greenwich.sidereal_time(), 0.0, epoch=date)
    meridian = ephem.Equatorial(meridian, epoch=ephem.J2000)
    print("%.6f %.6f %.6f %.6f %.6f" % (jd_ut, math.degrees(pole.ra), math.degrees(pole.dec),
                                        math.degrees(meridian.ra), math.degrees(meridian.dec)))


def minor_body(elements):
    epoch, a, e, inc, node, peri, m = (float(v) for v in elements.split(","))
    body = ephem.EllipticalBody()
    body._a, body._e = a, e
    # Float angles of an EllipticalBody are read in degrees.
    body._inc, body._Om, body._om, body._M = inc, node, peri, m
    body._epoch_M = ephem.Date(epoch - DUBLIN_JD)
    body._epoch = ephem.J2000
    body._H, body._G = 3.0, 0.12  # a magnitude model is required; it does not move the body

    def at(jd):
        date = ut_date(jd)
        body.compute(date, epoch=date)
        lon, lat = to_j2000(body.hlon, body.hlat, date)
        print("%.6f Minor %.6f %.6f" % (jd, lon, lat))

    return at


STARS = ["Sirius", "Canopus", "Arcturus", "Vega", "Capella", "Rigel", "Betelgeuse", "Polaris",
         "Alnilam", "Deneb", "Fomalhaut", "Antares", "Procyon", "Achernar", "Altair", "Aldebaran",
         "Spica", "Pollux", "Regulus", "Dubhe", "Bellatrix", "Mizar"]


def stars():
    """Each star of PyEphem's catalogue in STARS at J2000 (date and epoch)."""
    for name in STARS:
        star = ephem.star(name)
        star.compute(ephem.J2000, epoch=ephem.J2000)
        e = ephem.Ecliptic(ephem.Equatorial(star.a_ra, star.a_dec, epoch=ephem.J2000), epoch=ephem.J2000)
        print("%s %.7f %.7f %.2f" % (name, math.degrees(e.lon), math.degrees(e.lat), star.mag))


def constellations():
    rng = random.Random(1875)
    for _ in range(1000):
        ra = rng.uniform(0.0, 360.0)
        dec = math.degrees(math.asin(rng.uniform(-1.0, 1.0)))
        abbreviation = ephem.constellation((math.radians(ra), math.radians(dec)), epoch=ephem.J2000)[0]
        print("%.7f %.7f %s" % (ra, dec, abbreviation))


if __name__ == "__main__":
    if sys.argv[1] in ("stars", "constellations"):
        {"stars": stars, "constellations": constellations}[sys.argv[1]]()
        sys.exit(0)
    if sys.argv[1] == "minor":
        mode, dates = minor_body(sys.argv[2]), sys.argv[3:]
    elif sys.argv[1] == "comet":
        t, q, e, inc, node, peri = (float(v) for v in sys.argv[2].split(","))
        mode, dates = minor_body("%r,%r,%r,%r,%r,%r,0" % (t, q / (1 - e), e, inc, node, peri)), sys.argv[3:]
    else:
        mode, dates = {"planets": planets, "moon": moon, "earth": earth,
                         "discs": discs}[sys.argv[1]], sys.argv[2:]
    for arg in dates:
        mode(float(arg))
