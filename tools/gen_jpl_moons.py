"""JPL's places of the moons whose theories stray furthest from them (Mimas and Uranus's five),
as Chebyshev series in the run-time file maps/jpl_moons.bin.

Source: Debian's swe-sat-data, JPL's planetary-satellite ephemerides (CC0) for 1900-2047 in the
Swiss Ephemeris's files, read through Debian's swetest (a build tool only; its library is not
linked). swetest's geometric ("-true") places of the moon and of its planet's centre (body x99),
ecliptic of J2000 ("-j2000"), at the same moment in TT, give the moon from the planet's centre.

Method: the years are cut into segments of one or two of the moon's orbits; in each, a
least-squares Chebyshev series per coordinate through twice as many evenly spread places as it
has terms (their ends shared with the neighbours), stored as 32-bit floats in units of the
moon's mean distance (data/moon_orbits.csv), as the theories give them. Fitted this way the
series stay within a few km of JPL's places (0.002 degrees of Mimas).

File (little-endian): "OVJPLM1\\n", uint32 moon count; per moon a 16-byte name (NUL-padded),
float64 first moment (JD TT), float64 segment length in days, uint32 degree, uint32 segment
count, then per segment x, y and z coefficients (degree + 1 floats each).
"""

import csv
import math
import shutil
import struct
import subprocess

AU_KM = 149597870.7
FIRST_JD = 2415020.5  # 1900-01-01, the first day of swe-sat-data
LAST_JD = 2468372.5   # 2046-12-31, within its last year
# name: (swetest body, planet's centre, segment days, degree). Two orbits at degree 21 keep
# within 1-5 km of JPL's places; Mimas's strayed 25 km that way and keeps 2 km at one orbit.
MOONS = {
    "Mimas": (9601, 9699, 0.942422, 12),
    "Miranda": (9705, 9799, 2 * 1.413479, 21),
    "Ariel": (9701, 9799, 2 * 2.520379, 21),
    "Umbriel": (9702, 9799, 2 * 4.144177, 21),
    "Titania": (9703, 9799, 2 * 8.705872, 21),
    "Oberon": (9704, 9799, 2 * 13.463239, 21),
}


def _swetest(body, first_jd, step, count):
    """Places in km; swetest prints at most 36525 lines a run."""
    rows = []
    while len(rows) < count:
        n = min(36000, count - len(rows))
        out = subprocess.run(["swetest", "-bj%.8f" % (first_jd + len(rows) * step), "-pv", "-xv%d" % body,
                              "-j2000", "-true", "-fX", "-head", "-n%d" % n, "-s%.10f" % step],
                             check=True, capture_output=True, text=True).stdout
        got = [tuple(float(v) * AU_KM for v in line.split()) for line in out.splitlines() if line.strip()]
        if len(got) != n or any(len(r) != 3 for r in got):
            raise RuntimeError("swetest gave %d of %d places of body %d" % (len(got), n, body))
        rows.extend(got)
    return rows


def _fit_matrix(degree, samples):
    """Rows: the least-squares map from samples + 1 evenly spread values to degree + 1 coefficients."""
    xs = [-1.0 + 2.0 * k / samples for k in range(samples + 1)]
    basis = [[math.cos(j * math.acos(max(-1.0, min(1.0, x)))) for j in range(degree + 1)] for x in xs]
    n = degree + 1
    normal = [[sum(b[i] * b[j] for b in basis) for j in range(n)] + [1.0 if i == k else 0.0 for k in range(n)]
              for i in range(n)]
    for c in range(n):  # Gauss-Jordan inverse of the normal matrix
        p = max(range(c, n), key=lambda r: abs(normal[r][c]))
        normal[c], normal[p] = normal[p], normal[c]
        pivot = normal[c][c]
        normal[c] = [v / pivot for v in normal[c]]
        for r in range(n):
            if r != c and normal[r][c]:
                f = normal[r][c]
                normal[r] = [a - f * b for a, b in zip(normal[r], normal[c])]
    inverse = [row[n:] for row in normal]
    return [[sum(inverse[i][j] * basis[k][j] for j in range(n)) for k in range(samples + 1)] for i in range(n)]


def _mean_distances(data_dir):
    with open(data_dir + "/moon_orbits.csv", newline="") as f:
        rows = csv.DictReader(line for line in f if not line.startswith("#"))
        return {row["name"]: float(row["a_km"]) for row in rows}


def write_tables(data_dir, path):
    """The file, or False when swetest or swe-sat-data is missing (the theories then stay)."""
    if not shutil.which("swetest"):
        return False
    distances = _mean_distances(data_dir)
    out = [b"OVJPLM1\n", struct.pack("<I", len(MOONS))]
    for name, (body, centre, seg_days, degree) in MOONS.items():
        samples = 2 * degree + 2
        fit = _fit_matrix(degree, samples)
        segments = int((LAST_JD - FIRST_JD) / seg_days)
        count = segments * samples + 1
        step = seg_days / samples
        moon = _swetest(body, FIRST_JD, step, count)
        planet = _swetest(centre, FIRST_JD, step, count)
        unit = distances[name]
        rel = [[(m[i] - p[i]) / unit for m, p in zip(moon, planet)] for i in range(3)]
        out.append(struct.pack("<16sddII", name.encode(), FIRST_JD, seg_days, degree, segments))
        coefficients = []
        for s in range(segments):
            for axis in rel:
                values = axis[s * samples:(s + 1) * samples + 1]
                coefficients.extend(sum(r * v for r, v in zip(row, values)) for row in fit)
        out.append(struct.pack("<%df" % len(coefficients), *coefficients))
    with open(path, "wb") as f:
        f.write(b"".join(out))
    return True
