"""The minor bodies of the scene (data/minor_bodies.csv) and their orbital elements, read at build
time from Debian's stellarium-data file ssystem_minor.ini or, for the bodies it lacks, from
data/minor_elements.csv.

Published elements come in two forms: a, mean anomaly M (and mean motion n) at an epoch, or, for
comets, perihelion distance q and perihelion time T. Both become the map's form, a and M at an
epoch: a = q / (1 - e) and M = n (epoch - T), n from Kepler's third law with Gauss's constant
where the source gives none; a comet without an epoch gets its perihelion time as one (M = 0).
A malformed set (a missing field, text in a number, e >= 1) is reported on standard error as an
"ERROR: " line naming the body and the field, and the body is left out; the build goes on.
"""

import csv
import math
import os
import sys
from dataclasses import dataclass, field

# Gauss's gravitational constant in degrees per day: the mean motion at a = 1 AU.
GAUSS_DEG_PER_DAY = math.degrees(0.01720209895)

KEYS = {
    "epoch": "orbit_Epoch",
    "a": "orbit_SemiMajorAxis",
    "q": "orbit_PericenterDistance",
    "e": "orbit_Eccentricity",
    "i": "orbit_Inclination",
    "node": "orbit_AscendingNode",
    "peri": "orbit_ArgOfPericenter",
    "m": "orbit_MeanAnomaly",
    "n": "orbit_MeanMotion",
    "t": "orbit_TimeAtPericenter",
}


@dataclass
class MinorBody:
    name: str
    kind: str  # dwarf, asteroid or comet
    map: str
    sections: list
    radius_km: float
    texture: str
    designations: list = field(default_factory=list)  # ["67P"], ["136199", "2003 UB313"]
    element_sets: list = field(default_factory=list)  # [{epoch, a, e, i, node, peri, m, n}]

    @property
    def scene_radius(self):
        return math.sqrt(self.radius_km) / 10.0


class ElementError(ValueError):
    def __init__(self, key, why):
        super().__init__("%s %s" % (key, why))
        self.key = key


def read_ini(path):
    """[(section name, {key: value text})] in file order; a section that appears twice is listed
    twice. Comments (# or ;) are dropped, also after a value."""
    sections = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            text = line.split("#", 1)[0].strip()
            if not text or text.startswith(";"):
                continue
            if text.startswith("[") and text.endswith("]"):
                sections.append((text[1:-1], {}))
            elif "=" in text and sections:
                key, _, value = text.partition("=")
                sections[-1][1][key.strip()] = value.strip()
    return sections


def _number(fields, name, required=True):
    key = KEYS[name]
    text = (fields.get(key) or "").strip()
    if not text:
        if required:
            raise ElementError(key, "is missing")
        return None
    try:
        value = float(text)
    except ValueError:
        raise ElementError(key, '"%s" is not a number' % text) from None
    if not math.isfinite(value):
        raise ElementError(key, '"%s" is not a number' % text)
    return value


def _shape(fields, e):
    """Semi-major axis from a, or from q for a closed orbit."""
    a = _number(fields, "a", required=False)
    if a is not None:
        if e >= 1.0:
            raise ElementError(KEYS["e"], "%g is not below 1, as a closed orbit with a needs" % e)
    else:
        q = _number(fields, "q", required=False)
        if q is None:
            raise ElementError(KEYS["a"], "is missing (and so is %s)" % KEYS["q"])
        if e >= 1.0:
            raise ElementError(KEYS["e"], "%g: an open orbit, which the scene cannot show" % e)
        if q <= 0.0:
            raise ElementError(KEYS["q"], "%g is not positive" % q)
        a = q / (1.0 - e)
    if a <= 0.0:
        raise ElementError(KEYS["a"], "%g is not positive" % a)
    return a


def convert(fields):
    """The map's elements {epoch, a, e, i, node, peri, m, n} from one published set."""
    e = _number(fields, "e")
    if e < 0.0:
        raise ElementError(KEYS["e"], "%g is negative" % e)
    angles = {name: _number(fields, name) for name in ("i", "node", "peri")}
    a = _shape(fields, e)
    n = _number(fields, "n", required=False)
    if n is None:
        n = GAUSS_DEG_PER_DAY / a ** 1.5
    t = _number(fields, "t", required=False)
    epoch = _number(fields, "epoch", required=t is None)
    if epoch is None:
        epoch = t
    m = _number(fields, "m", required=False)
    if m is None:
        if t is None:
            raise ElementError(KEYS["m"], "is missing (and so is %s)" % KEYS["t"])
        m = math.fmod(n * (epoch - t), 360.0)
    return dict(epoch=epoch, a=a, e=e, i=angles["i"], node=angles["node"], peri=angles["peri"], m=m, n=n)


def load_table(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(line for line in f if not line.startswith("#")))
    return [
        MinorBody(
            name=row["name"],
            kind=row["kind"],
            map=row["map"],
            sections=[s for s in row["sections"].split(";") if s],
            radius_km=float(row["radius_km"]),
            texture=row["texture"].strip(),
            designations=[d.strip() for d in (row.get("designations") or "").split(";") if d.strip()],
        )
        for row in rows
    ]


def _published_sets(body, ini_sections, typed):
    """[(where, fields)] for a body: its ini sections, or its typed row; a section that names a
    typed row stands for that row (a later apparition the ini file has wrong)."""
    if not body.sections:
        if body.name not in typed:
            raise ElementError("elements", "are in neither ssystem_minor.ini nor data/minor_elements.csv")
        return [("data/minor_elements.csv", typed[body.name])]
    found = []
    for section in body.sections:
        matches = [fields for name, fields in ini_sections if name == section]
        if not matches and section in typed:
            found.append(("data/minor_elements.csv", typed[section]))
            continue
        if not matches:
            raise ElementError("[%s]" % section, "is not a section of ssystem_minor.ini")
        found.extend(("ssystem_minor.ini [%s]" % section, fields) for fields in matches)
    return found


def _attach_elements(body, ini_sections, typed):
    sets = []
    for where, fields in _published_sets(body, ini_sections, typed):
        try:
            converted = convert(fields)
        except ElementError as error:
            raise ElementError(error.key, "%s (%s)" % (str(error)[len(error.key) + 1 :], where)) from None
        # A section repeated with the same epoch (the file lists some comets twice) is one set.
        if all(abs(s["epoch"] - converted["epoch"]) > 1e-6 for s in sets):
            sets.append(converted)
    body.element_sets = sets


def load_minor_bodies(data_dir, ini_path, log=sys.stderr):
    """The bodies whose elements are good, in table order; the others are reported to log."""
    bodies = load_table(os.path.join(data_dir, "minor_bodies.csv"))
    try:
        ini_sections = read_ini(ini_path)
    except OSError as error:
        print("ERROR: minor bodies: %s: %s" % (ini_path, error.strerror), file=log)
        ini_sections = []
    with open(os.path.join(data_dir, "minor_elements.csv"), newline="") as f:
        typed = {row["name"]: row for row in csv.DictReader(line for line in f if not line.startswith("#"))}
    good = []
    for body in bodies:
        try:
            _attach_elements(body, ini_sections, typed)
            good.append(body)
        except ElementError as error:
            print("ERROR: minor body %s: field %s; the body is left out." % (body.name, error), file=log)
    return good
