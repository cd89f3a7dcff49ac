"""Packs the deep-sky catalogue: the Messier and Caldwell objects, the NGC and IC objects to
magnitude 12 and every object that has a proper name, from Debian's stellarium-data
(/usr/share/stellarium/nebulae/default: catalog.dat and names.dat), into one small text file that
the program reads at start-up, "sky/deepsky.dat".

catalog.dat is gzip-compressed, big-endian: two UTF-16 strings (the format's version, "3.16", and
the edition), then one record per object to the end of the file:

    u32 id; f64 RA, Dec (radians, J2000); f64 B and V magnitudes (99: none); u32 type;
    string morphology; f64 major and minor axis (degrees); u32 position angle (degrees);
    f64 redshift and its error, parallax and its error (mas), distance and its error (kpc);
    then the numbers in 29 catalogues, u32 (0: none) but for eight strings:
    NGC IC M C B Sh2 VdB RCW LDN LBN Cr Mel PGC UGC Ced(s) Arp VV PK(s) PNG(s) SNRG(s) ACO(s)
    HCG(s) ESO(s) VdBH(s) DWB Tr St Ru VdBHa

A string is a u32 byte count (0xFFFFFFFF: null) and UTF-16 big-endian text. names.dat gives proper
names, one a line: catalogue prefix (columns 1-5), number (6-20), _("Name").

The packed file is UTF-8 text, one object a line, fields separated by tabs:

    designations (";"-separated: "M 31;NGC 224")  names (";"-separated, the common one first)
    RA deg  Dec deg (J2000)  magnitude (V, else B; empty when neither)  type (a word)
    major axis deg  minor axis deg  position angle deg  distance kpc (empty when unknown)

Lines starting with '#' are comments.
"""

import gzip
import math
import re
import struct

MAGNITUDE_LIMIT = 12.0
NUMBERED = ("NGC", "IC", "M", "C", "B", "Sh2", "VdB", "RCW", "LDN", "LBN", "Cr", "Mel", "PGC", "UGC",
            "Ced", "Arp", "VV", "PK", "PNG", "SNRG", "ACO", "HCG", "ESO", "VdBH", "DWB", "Tr", "St",
            "Ru", "VdBHa")  # fmt: skip
STRING_FIELDS = {"Ced", "PK", "PNG", "SNRG", "ACO", "HCG", "ESO", "VdBH"}
# The catalogue's object types, in its own numbering.
TYPES = ("galaxy", "active-galaxy", "radio-galaxy", "interacting-galaxies", "quasar", "star-cluster",
         "open-cluster", "globular-cluster", "stellar-association", "star-cloud", "nebula",
         "planetary-nebula", "dark-nebula", "reflection-nebula", "bipolar-nebula", "emission-nebula",
         "cluster-with-nebulosity", "hii-region", "supernova-remnant", "interstellar-matter",
         "emission-object", "bl-lac-object", "blazar", "molecular-cloud", "young-stellar-object",
         "possible-quasar", "possible-planetary-nebula", "protoplanetary-nebula", "star",
         "symbiotic-star", "emission-line-star", "supernova-candidate",
         "supernova-remnant-candidate", "galaxy-cluster", "part-of-galaxy", "region")  # fmt: skip
# The catalogues whose objects are shipped however faint, and the order designations are listed in.
SHOWN = ("M", "C", "NGC", "IC")


class _Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def u32(self):
        value = struct.unpack_from(">I", self.data, self.at)[0]
        self.at += 4
        return value

    def f64(self):
        value = struct.unpack_from(">d", self.data, self.at)[0]
        self.at += 8
        return value

    def text(self):
        size = self.u32()
        if size == 0xFFFFFFFF:
            return ""
        if self.at + size > len(self.data):
            raise ValueError("catalog.dat ends inside a string")
        value = self.data[self.at : self.at + size].decode("utf-16-be", errors="replace")
        self.at += size
        return value


def read_catalog(path):
    """[dict] of every object of catalog.dat."""
    with gzip.open(path) as f:
        reader = _Reader(f.read())
    version = reader.text()
    reader.text()
    if not version.startswith("3."):
        raise ValueError("%s: deep-sky catalogue of format %r, not 3.x" % (path, version))
    objects = []
    while reader.at < len(reader.data):
        o = {"id": reader.u32(), "ra": math.degrees(reader.f64()), "dec": math.degrees(reader.f64())}
        b, v = reader.f64(), reader.f64()
        o["mag"] = v if v < 99.0 else (b if b < 99.0 else None)
        kind = reader.u32()
        o["type"] = TYPES[kind] if kind < len(TYPES) else "unknown"
        reader.text()
        o["major"], o["minor"], o["angle"] = reader.f64(), reader.f64(), reader.u32()
        for _ in range(4):  # redshift and parallax, each with its error
            reader.f64()
        distance = reader.f64()
        reader.f64()
        o["distance"] = distance if distance > 0.0 else None
        o["numbers"] = {}
        for name in NUMBERED:
            value = reader.text() if name in STRING_FIELDS else reader.u32()
            if value:
                o["numbers"][name] = str(value)
        objects.append(o)
    return objects


def read_names(path):
    """{(prefix, number): [name]} of names.dat, in the file's order."""
    names = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or len(line) < 21:
                continue
            match = re.match(r'\s*_\("([^"]+)"\)', line[20:])
            if match:
                key = (line[0:5].strip().upper(), line[5:20].strip().upper())
                names.setdefault(key, []).append(match.group(1))
    return names


def _names_of(o, names):
    found = []
    for catalogue, number in o["numbers"].items():
        for name in names.get((catalogue.upper(), number.upper()), []):
            if name not in found:
                found.append(name)
    return found


def _shipped(o, own_names):
    numbers = o["numbers"]
    if "M" in numbers or "C" in numbers or own_names:
        return True
    bright = o["mag"] is not None and o["mag"] <= MAGNITUDE_LIMIT
    return bright and ("NGC" in numbers or "IC" in numbers)


def _number(value):
    return "" if value is None else ("%.4f" % value).rstrip("0").rstrip(".")


def pack(objects, names):
    """The packed file's text."""
    lines = ["# Deep-sky objects from stellarium-data's nebulae/default catalog.dat and names.dat",
             "# (tools/gen_deepsky.py): designations, names, RA, Dec (J2000 degrees), magnitude,",
             "# type, major and minor axis (degrees), position angle (degrees), distance (kpc)."]  # fmt: skip
    for o in objects:
        own_names = _names_of(o, names)
        if not _shipped(o, own_names):
            continue
        first = [c for c in SHOWN if c in o["numbers"]]
        rest = [c for c in NUMBERED if c in o["numbers"] and c not in SHOWN]
        designations = ["%s %s" % (c, o["numbers"][c]) for c in first + rest]
        fields = [";".join(designations), ";".join(own_names), "%.6f" % o["ra"], "%.6f" % o["dec"],
                  _number(o["mag"]), o["type"], _number(o["major"]), _number(o["minor"]),
                  str(o["angle"]), _number(o["distance"])]  # fmt: skip
        lines.append("\t".join(f.replace("\t", " ") for f in fields))
    return "\n".join(lines) + "\n"


def write_deepsky(nebulae_dir, out_path):
    """Writes the packed catalogue; returns the number of objects in it."""
    objects = read_catalog("%s/catalog.dat" % nebulae_dir)
    names = read_names("%s/names.dat" % nebulae_dir)
    text = pack(objects, names)
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(text)
    return sum(1 for line in text.splitlines() if not line.startswith("#"))
