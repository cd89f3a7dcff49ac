#!/usr/bin/python3
# Reference moments of the planets' events from PyEphem (Debian's python3-ephem), an independent
# implementation of VSOP87, for the event finder's tests: pyephem_events.py FROM_JD TO_JD (UT).
# Prints one line per event: kind subtype bodies jd_tt value, where value is the elongation or
# the separation in degrees (0 when it does not apply). Positions are PyEphem's apparent
# geocentric ones (light time, aberration, nutation), longitudes in the ecliptic and equinox of
# date, found on a daily scan and bisected; times in TT through PyEphem's own Delta T.
import math
import sys

import ephem

PLANETS = ['Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune']
DJD = 2415020.0  # ephem's day 0 as a Julian date


def body(name, jd):
    b = getattr(ephem, name)()
    b.compute(ephem.Date(jd - DJD))
    return b


def longitude(b, jd):
    date = ephem.Date(jd - DJD)
    e = ephem.Ecliptic(ephem.Equatorial(b.g_ra, b.g_dec, epoch=date), epoch=date)
    return math.degrees(e.lon)


def wrap(d):
    return (d + 180.0) % 360.0 - 180.0


def separation(a, b):
    return math.degrees(ephem.separation((a.g_ra, a.g_dec), (b.g_ra, b.g_dec)))


def bisect(f, a, b):
    fa = f(a)
    for _ in range(40):
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return 0.5 * (a + b)


def golden_max(f, a, b):
    g = (math.sqrt(5) - 1) / 2
    for _ in range(50):
        c, d = b - g * (b - a), a + g * (b - a)
        if f(c) > f(d):
            b = d
        else:
            a = c
    return 0.5 * (a + b)


def tt(jd_ut):
    return jd_ut + ephem.delta_t(ephem.Date(jd_ut - DJD)) / 86400.0


def crossings(f, start, end):
    t, ft = start, f(start)
    while t < end:
        u = t + 1.0
        fu = f(u)
        if (ft < 0) != (fu < 0) and abs(fu - ft) < 90:
            yield bisect(f, t, u)
        t, ft = u, fu


def main():
    start, end = float(sys.argv[1]), float(sys.argv[2])
    for name in PLANETS:
        def from_sun(jd, offset):
            return wrap(longitude(body(name, jd), jd) - longitude(body('Sun', jd), jd) - offset)
        for t in crossings(lambda jd: from_sun(jd, 0.0), start, end):
            sub = '-'
            if name in ('Mercury', 'Venus'):
                sub = 'inferior' if body(name, t).earth_distance < 1 else 'superior'
            print('conjunction', sub, name, '%.6f' % tt(t), 0)
        if name not in ('Mercury', 'Venus'):
            for t in crossings(lambda jd: from_sun(jd, 180.0), start, end):
                print('opposition', '-', name, '%.6f' % tt(t), 0)
            continue
        elong = lambda jd: separation(body(name, jd), body('Sun', jd))
        jd = start + 1
        while jd < end - 1:
            if elong(jd) > elong(jd - 1) and elong(jd) >= elong(jd + 1):
                t = golden_max(elong, jd - 1, jd + 1)
                east = from_sun(t, 0.0) > 0
                print('elongation', 'east' if east else 'west', name, '%.6f' % tt(t),
                      '%.4f' % elong(t))
            jd += 1
    for i, a in enumerate(PLANETS):
        for b in PLANETS[i + 1:]:
            diff = lambda jd: wrap(longitude(body(a, jd), jd) - longitude(body(b, jd), jd))
            for t in crossings(diff, start, end):
                apart = separation(body(a, t), body(b, t))
                if apart < 1.0:
                    print('planet-conjunction', '-', a + '+' + b, '%.6f' % tt(t), '%.4f' % apart)
    for tilt, sub in (('earth_tilt', 'earth'), ('sun_tilt', 'sun')):
        f = lambda jd: math.degrees(getattr(body('Saturn', jd), tilt))
        for t in crossings(f, start, end):
            print('ring-plane-crossing', sub, 'Saturn', '%.6f' % tt(t), 0)


main()
