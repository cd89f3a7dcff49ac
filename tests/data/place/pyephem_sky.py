#!/usr/bin/python3
# Reference sky of a place from PyEphem (Debian's python3-ephem), for the --print-sky test.
# Arguments: groups of five numbers, LAT LON HEIGHT_M JD_UT DAY_START_UT (Julian dates; the day
# runs 24 hours from DAY_START_UT). Prints one line per body and group:
#   group body ra dec az alt apparent_alt rise transit set
# in degrees and Julian dates (UT), "-" where PyEphem finds no event within the day.
# The observer: positions without refraction (pressure 0); apparent altitude, rise and set with
# 1010 mbar and 10 C, the upper limb on a level horizon (PyEphem's defaults).
import math
import sys

import ephem

DUBLIN_JD = 2415020.0  # PyEphem counts days from 1899 December 31 12:00 UT

BODIES = [("Sun", ephem.Sun), ("Moon", ephem.Moon), ("Mercury", ephem.Mercury),
          ("Venus", ephem.Venus), ("Mars", ephem.Mars), ("Jupiter", ephem.Jupiter),
          ("Saturn", ephem.Saturn), ("Uranus", ephem.Uranus), ("Neptune", ephem.Neptune)]


def observer(lat, lon, height, jd, pressure):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(lon)
    o.elevation = height
    o.pressure = pressure
    o.temp = 10.0
    o.date = jd - DUBLIN_JD
    return o


def within(finder, body, start, end):
    try:
        t = finder(body, start=start - DUBLIN_JD) + DUBLIN_JD
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return "-"
    return "%.8f" % t if t < end else "-"


def main():
    numbers = [float(a) for a in sys.argv[1:]]
    for group in range(len(numbers) // 5):
        lat, lon, height, jd, start = numbers[group * 5:group * 5 + 5]
        plain = observer(lat, lon, height, jd, 0.0)
        air = observer(lat, lon, height, jd, 1010.0)
        for name, make in BODIES:
            body = make(plain)
            ra, dec, az, alt = (math.degrees(x) for x in (body.ra, body.dec, body.az, body.alt))
            apparent = math.degrees(make(air).alt)
            riser = observer(lat, lon, height, start, 1010.0)
            times = [within(riser.next_rising, make(), start, start + 1.0),
                     within(riser.next_transit, make(), start, start + 1.0),
                     within(riser.next_setting, make(), start, start + 1.0)]
            print(group, name, "%.8f %.8f %.8f %.8f %.8f" % (ra, dec, az, alt, apparent),
                  " ".join(times))


main()
