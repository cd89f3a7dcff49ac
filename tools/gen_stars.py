"""Packs the sky's star catalogue: every star to magnitude 6.5 from the zone files of Debian's
stellarium-data (/usr/share/stellarium/stars/default), and the constellation figures and names and
the stars' proper names of its western sky culture (skycultures/western), into one small file that the viewer
reads at start-up without any arithmetic beyond a sine and a cosine per star.

The zone files hold the Hipparcos and Tycho-2 stars on a geodesic grid: the sphere is an
icosahedron whose 20 triangles are split in four, level by level; each star is stored as two
integers along two axes of its triangle's plane, tangent at the triangle's centre, with its
magnitude in steps and its B-V colour index in steps. Positions are for the J2000 equator and
epoch (proper motion, stored apart, is left out: the stars are drawn at their J2000 places).

Packed file layout (all numbers little-endian), "sky/stars.dat":

    8 bytes   magic "ORBSTAR1"
    u32       star record count, then per star (16 bytes, brightest first):
        u32   right ascension, microdegrees, 0 to 359999999
        i32   declination, microdegrees, -90000000 to 90000000
        i16   V magnitude, thousandths; -32768 when the catalogue has none
        i16   B-V colour index, thousandths; -32768 when the catalogue has none
        u32   Hipparcos number, 0 for none
    u32       constellation record count, then per constellation:
        u8 length + bytes   abbreviation ("Ori")
        u8 length + bytes   English name ("Orion")
        u16                 line count, then per line two u32 star record numbers (from 0)
    u32       star name record count, then per name: u32 star record number, u8 length + bytes
    u32       designation record count, then per designation: u32 star record number, u8 length +
              bytes: the Bayer and Flamsteed designations of stellarium-data's stars/default/name.fab
              ("α CMa", "9 CMa", "61 Cyg A"), Greek letters in UTF-8. Files written before this
              section existed end after the names and still read.
"""

import math
import os
import re
import struct

MAGIC = b"ORBSTAR1"
MAGNITUDE_LIMIT = 6.5
MISSING = -32768
ZONE_MAGIC = 0x835F040A
# The zone files of the Hipparcos-numbered stars (record type 0), levels 0 and 1: magnitudes
# down to 6 and 7.5.
ZONE_FILES = ("stars_0_0v0_8.cat", "stars_1_0v0_8.cat")
STAR_RECORD = struct.Struct("<IiiBBH12x")  # hip:24 + component byte, x0, x1, b_v, mag, sp
MAX_POSITION = 0x7FFFFFFF


def _normalized(v):
    n = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / n, v[1] / n, v[2] / n)


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _icosahedron():
    g = 0.5 * (1.0 + math.sqrt(5.0))
    b = 1.0 / math.sqrt(1.0 + g * g)
    a = b * g
    corners = [
        (a, -b, 0.0), (a, b, 0.0), (-a, b, 0.0), (-a, -b, 0.0),
        (0.0, a, -b), (0.0, a, b), (0.0, -a, b), (0.0, -a, -b),
        (-b, 0.0, a), (b, 0.0, a), (b, 0.0, -a), (-b, 0.0, -a),
    ]  # fmt: skip
    # The grid's own order of the top-level triangles; zone numbers follow it.
    triangles = [
        (1, 0, 10), (0, 1, 9), (0, 9, 6), (9, 8, 6), (0, 7, 10), (6, 7, 0), (7, 6, 3),
        (6, 8, 3), (11, 10, 7), (7, 3, 11), (3, 2, 11), (2, 3, 8), (10, 11, 4), (2, 4, 11),
        (5, 4, 2), (2, 8, 5), (4, 1, 10), (4, 5, 1), (5, 9, 1), (8, 9, 5),
    ]  # fmt: skip
    return [(corners[i], corners[j], corners[k]) for i, j, k in triangles]


def zone_triangles(level):
    """The corners of every zone of a level, in zone-number order."""
    zones = _icosahedron()
    for _ in range(level):
        split = []
        for c0, c1, c2 in zones:
            e0 = _normalized(_add(c1, c2))
            e1 = _normalized(_add(c2, c0))
            e2 = _normalized(_add(c0, c1))
            split += [(c0, e2, e1), (e2, c1, e0), (e1, e0, c2), (e0, e1, e2)]
        zones = split
    return zones


def zone_frames(level):
    """(centre, axis0, axis1) of every zone, the axes scaled so that a star's integers times
    them plus the centre give its direction (not of unit length)."""
    north = (0.0, 0.0, 1.0)
    frames = []
    scale = 0.0
    for corners in zone_triangles(level):
        centre = _normalized(_add(_add(corners[0], corners[1]), corners[2]))
        axis0 = _normalized(_cross(north, centre))
        axis1 = _cross(centre, axis0)
        for c in corners:
            mu0, mu1 = _dot(_sub(c, centre), axis0), _dot(_sub(c, centre), axis1)
            f = 1.0 / math.sqrt(1.0 - mu0 * mu0 - mu1 * mu1)
            scale = max(scale, abs(mu0) * f, abs(mu1) * f)
        frames.append((centre, axis0, axis1))
    scale /= MAX_POSITION
    return [(c, tuple(x * scale for x in a0), tuple(x * scale for x in a1)) for c, a0, a1 in frames]


def read_zone_file(path):
    """[(ra deg, dec deg, magnitude, b-v, hip)] of one zone file of Hipparcos-numbered stars."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 32:
        raise ValueError("%s: too short for a star zone file" % path)
    magic, kind, _major, _minor, level, mag_min, mag_range, mag_steps = struct.unpack_from("<8i", data)
    if magic & 0xFFFFFFFF != ZONE_MAGIC or kind != 0 or not 0 <= level <= 4 or mag_steps <= 0:
        raise ValueError("%s: not a little-endian zone file of Hipparcos stars" % path)
    frames = zone_frames(level)
    offset = 32
    sizes = struct.unpack_from("<%dI" % len(frames), data, offset)
    offset += 4 * len(frames)
    if offset + STAR_RECORD.size * sum(sizes) > len(data):
        raise ValueError("%s: ends inside its star records" % path)
    stars = []
    for (centre, axis0, axis1), size in zip(frames, sizes):
        for _ in range(size):
            hip_bits, x0, x1, b_v, mag, _sp = STAR_RECORD.unpack_from(data, offset)
            offset += STAR_RECORD.size
            v = tuple(centre[k] + x0 * axis0[k] + x1 * axis1[k] for k in range(3))
            v = _normalized(v)
            ra = math.degrees(math.atan2(v[1], v[0])) % 360.0
            dec = math.degrees(math.asin(max(-1.0, min(1.0, v[2]))))
            hip = hip_bits & 0xFFFFFF
            magnitude = (mag_min + mag * mag_range / mag_steps) / 1000.0
            stars.append((ra, dec, magnitude, b_v * 4.0 / 127.0 - 0.5, hip))
    return stars


def read_star_names(path):
    """{hip: name} from the sky culture's star_names.fab, lines 'hip|_("Name") references' (the
    first name of a star counts: its common one)."""
    names = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            match = re.match(r'\s*(\d+)\|_\("([^"]+)"\)', line)
            if match:
                names.setdefault(int(match.group(1)), match.group(2))
    return names


def read_designations(path):
    """{hip: [designation]} from name.fab, lines 'hip|α_CMa' (Bayer) or 'hip|9_CMa' (Flamsteed),
    in the file's order, with spaces for the underscores."""
    designations = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            match = re.match(r"\s*(\d+)\|(\S+)", line)
            if match:
                designations.setdefault(int(match.group(1)), []).append(match.group(2).replace("_", " "))
    return designations


def read_figures(lines_path, names_path):
    """[(abbreviation, name, [(hip, hip)])] of the sky culture's constellations."""
    names = {}
    with open(names_path, encoding="utf-8") as f:
        for line in f:
            match = re.match(r'\s*(\w+)\s+"([^"]*)"', line)
            if match:
                names[match.group(1)] = match.group(2)
    figures = []
    with open(lines_path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) < 2 or line.lstrip().startswith("#"):
                continue
            count = int(words[1])
            hips = [int(w) for w in words[2 : 2 + 2 * count]]
            if len(hips) != 2 * count:
                raise ValueError("%s: %s lists %d lines but not their stars" % (lines_path, words[0], count))
            figures.append((words[0], names.get(words[0], words[0]), list(zip(hips[::2], hips[1::2]))))
    return figures


def _text(value):
    raw = value.encode("utf-8")[:255]
    return struct.pack("<B", len(raw)) + raw


def pack(stars, figures, star_names, designations=None):
    """The packed file's bytes: the stars to the limit plus every star a figure needs."""
    by_hip = {}
    for star in stars:  # the brightest component holds the number's place in a figure
        if star[4] and (star[4] not in by_hip or star[2] < by_hip[star[4]][2]):
            by_hip[star[4]] = star
    needed = {hip for _, _, lines in figures for pair in lines for hip in pair}
    missing = needed - set(by_hip)
    if missing:
        raise ValueError("constellation figures name stars the catalogue lacks: %s" % sorted(missing)[:10])
    chosen = [s for s in stars if s[2] <= MAGNITUDE_LIMIT]
    chosen += [by_hip[hip] for hip in sorted(needed) if by_hip[hip][2] > MAGNITUDE_LIMIT]
    chosen.sort(key=lambda s: (s[2], s[4], s[0]))
    index = {}
    for i, star in enumerate(chosen):
        if star[4] and (star[4] not in index or by_hip[star[4]] is star):
            index[star[4]] = i
    out = [MAGIC, struct.pack("<I", len(chosen))]
    for ra, dec, magnitude, b_v, hip in chosen:
        ra_micro = int(round(ra * 1e6)) % 360000000
        out.append(struct.pack("<Iihhi", ra_micro, int(round(dec * 1e6)), int(round(magnitude * 1000)),
                               int(round(b_v * 1000)), hip))  # fmt: skip
    out.append(struct.pack("<I", len(figures)))
    for abbreviation, name, lines in figures:
        out += [_text(abbreviation), _text(name), struct.pack("<H", len(lines))]
        out += [struct.pack("<II", index[a], index[b]) for a, b in lines]
    named = sorted((index[hip], name) for hip, name in star_names.items() if hip in index)
    out.append(struct.pack("<I", len(named)))
    out += [struct.pack("<I", i) + _text(name) for i, name in named]
    marked = sorted(
        (index[hip], order, text)
        for hip, texts in (designations or {}).items()
        if hip in index
        for order, text in enumerate(texts)
    )
    out.append(struct.pack("<I", len(marked)))
    out += [struct.pack("<I", i) + _text(text) for i, _, text in marked]
    return b"".join(out)


def write_stars(stars_dir, culture_dir, out_path):
    """Writes the packed catalogue; returns the number of stars in it."""
    stars = []
    for name in ZONE_FILES:
        stars += read_zone_file(os.path.join(stars_dir, name))
    figures = read_figures(
        os.path.join(culture_dir, "constellationship.fab"), os.path.join(culture_dir, "constellation_names.eng.fab")
    )
    names = read_star_names(os.path.join(culture_dir, "star_names.fab"))
    designations = read_designations(os.path.join(stars_dir, "name.fab"))
    data = pack(stars, figures, names, designations)
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with open(out_path, "wb") as f:
        f.write(data)
    return struct.unpack_from("<I", data, len(MAGIC))[0]
