"""The orbit and spin elements of the generated maps, from data/planet_orbits.csv,
data/moon_orbits.csv, data/moon_barycentres.csv and data/iau_rotation.csv.

Moons' mean elements (JPL's planetary-satellite tables) give n as the rate of the mean longitude
(node + argument of periapsis + mean anomaly) and the precession periods of the argument of
periapsis and of the node without sign: the apsides advance and the nodes regress (advance for a
retrograde orbit), the way a planet's oblateness turns them. The longitude is counted the way the
moon goes, so for a retrograde orbit (i > 90) an advancing node takes away from it.

A node is counted from the ascending node of the reference plane on the ICRF equator, the plane
taken with the planet's IAU north pole; where the elements' plane is the one with the opposite
pole (Uranus's moons go round counter-clockwise about its IAU south pole), that node is the other
one, 180 degrees on.
"""

import csv

DAYS_PER_YEAR = 365.25

# Moons placed by a dedicated theory (its coefficient file in data/, copied to the run-time maps/
# folder) within the years it holds for; their mean elements take over beyond. Each moon takes
# the theory nearest JPL's ephemeris over 1900-2047 (swetest; median / worst degrees) and the
# published tables of its phenomena; the others stay in maps/ for maps that name them. Jupiter's
# moons: L1.2 for Io (0.02 / 0.06), Europa and Ganymede (0.01 / 0.02), where Lieske's E5 drifted
# to 0.07-0.08; Callisto keeps E5 (0.015 / 0.04; L1.2's series alone, 0.01 / 0.012, put its
# eclipse and occultation of 2016 January 2 1.4 minutes off the published times, E5 0.2).
# Saturn's: Mimas (Dourneau 0.16 / 0.54, TASS 0.32 / 0.82) and Enceladus (0.04 / 0.16,
# 0.06 / 0.22) keep Dourneau's, the five outer ones take TASS 1.7 (Titan 0.04 / 0.15 with
# Dourneau's, 0.007 / 0.02).
MOON_THEORIES = {
    **{name: "L1.2" for name in ("Io", "Europa", "Ganymede")},
    "Callisto": "E5",
    **{name: "Dourneau" for name in ("Mimas", "Enceladus")},
    **{name: "TASS" for name in ("Tethys", "Dione", "Rhea", "Titan", "Iapetus")},
    **{name: "GUST86" for name in ("Miranda", "Ariel", "Umbriel", "Titania", "Oberon")},
}
THEORY_FILES = {"E5": "galilean_e5.csv", "Dourneau": "saturn_dourneau.csv", "GUST86": "uranus_gust86.csv",
                "TASS": "saturn_tass17.csv", "L1.2": "galilean_l12.csv"}


def _rows(path):
    with open(path, newline="") as f:
        return {row["name"]: row for row in csv.DictReader(line for line in f if not line.startswith("#"))}


def _row_lists(path):
    """{name: [row, ...]}: a table in which a name may have several rows."""
    rows = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(line for line in f if not line.startswith("#")):
            rows.setdefault(row["name"], []).append(row)
    return rows


def _num(text, default=None):
    text = (text or "").strip()
    return float(text) if text else default


class Orbits:
    def __init__(self, data_dir):
        self.planets = _rows(data_dir + "/planet_orbits.csv")
        self.moons = _rows(data_dir + "/moon_orbits.csv")
        self.longitude = _rows(data_dir + "/moon_longitude_terms.csv")
        self.rotation = _rows(data_dir + "/iau_rotation.csv")
        self.terms = _row_lists(data_dir + "/rotation_terms.csv")
        self.barycentres = _rows(data_dir + "/moon_barycentres.csv")

    def rotation_model(self, name):
        row = self.rotation[name]
        return {
            "ra": _num(row["ra0_deg"]),
            "rarate": _num(row["ra_rate_deg_per_cy"], 0.0),
            "dec": _num(row["dec0_deg"]),
            "decrate": _num(row["dec_rate_deg_per_cy"], 0.0),
            "angle": _num(row["w0_deg"]),
            "rate": _num(row["w_rate_deg_per_day"]),
            "quadratic": self.tidal_quadratic(name),
        }

    def barycentre(self, name):
        """(planet, the moon's mass share) for a moon that circles a barycentre with its planet, else None."""
        row = self.barycentres.get(name)
        return (row["body"], _num(row["mass_share"])) if row else None

    def rotation_terms(self, name):
        return [{"angle": _num(row["angle"]), "rate": _num(row["rate_deg_per_day"]),
                 "ra": _num(row["ra_sin"]), "dec": _num(row["dec_cos"]), "w": _num(row["w_sin"])}
                for row in self.terms.get(name, [])]

    def reference_plane(self, row):
        """Pole (RA, Dec) of the plane a moon's elements refer to, and how far (degrees) the node
        the elements count from lies past that plane's ascending node on the ICRF equator."""
        ra, dec = _num(row["plane_ra_deg"]), _num(row["plane_dec_deg"])
        if ra is not None and dec is not None:
            return (ra, dec), 0.0
        # Elements referred to the planet's equator (or a Laplace plane the table does not print,
        # close to it for the inner moons): the pole about which the planet turns counter-clockwise.
        # For a planet turning clockwise about its IAU pole that is the south pole, whose plane's
        # ascending node is the IAU equator's descending one; the table counts from the latter.
        parent = self.rotation_model(row["parent"])
        if parent["rate"] < 0:
            return ((parent["ra"] + 180.0) % 360.0, -parent["dec"]), 180.0
        return (parent["ra"], parent["dec"]), 0.0

    def moon_elements(self, name):
        row = self.moons[name]
        incl = _num(row["incl_deg"])
        peri_period, node_period = _num(row["peri_period_yr"]), _num(row["node_period_yr"])
        peri_rate = 360.0 / (peri_period * DAYS_PER_YEAR) if peri_period else 0.0
        node_rate = 360.0 / (node_period * DAYS_PER_YEAR) if node_period else 0.0
        if incl < 90.0:
            node_rate = -node_rate
        terms = self.longitude.get(name, {})
        # A published mean longitude rate replaces the table's where the terms file gives one.
        longitude_rate = _num(terms.get("longitude_rate_deg_per_day"),
                              _num(row["mean_motion_deg_per_day"]))
        # The mean longitude runs along the orbit: its node term counts backwards on a retrograde one.
        node_in_longitude = node_rate if incl < 90.0 else -node_rate
        plane, node_origin = self.reference_plane(row)
        quadratic = self.tidal_quadratic(name)
        # Mean elements fitted as a straight line over 2h centuries round J2000 hold the mean of
        # the tidal parabola over those years, q h^2 / 3, in their mean longitude: taken off here.
        half_span = _num(terms.get("fit_half_span_cy"), 0.0)
        elements = {
            "epoch": _num(row["epoch_jd"]),
            "a": _num(row["a_km"]),
            "e": _num(row["e"]),
            "i": incl,
            "node": (_num(row["node_deg"], 0.0) + node_origin) % 360.0,
            "peri": _num(row["peri_deg"], 0.0),
            "m": _num(row["mean_anomaly_deg"], 0.0) - quadratic * half_span ** 2 / 3.0,
            # The mean anomaly's rate: the mean longitude's less the turning of the periapsis.
            "n": longitude_rate - node_in_longitude - peri_rate,
            "noderate": node_rate,
            "perirate": peri_rate,
        }
        if quadratic:
            # Degrees per Julian century squared to degrees per day squared, counted from J2000.
            elements["accel"] = quadratic / (100.0 * DAYS_PER_YEAR) ** 2
            elements["accelepoch"] = 2451545.0
        node_term = _num(terms.get("node_term_deg"), 0.0)
        if node_term:
            elements["nodeterm"] = node_term
            # The phase counts from the same origin as the node (the reference plane's own).
            elements["nodetermphase"] = (_num(terms.get("node_term_phase_deg"), 0.0)
                                         + node_origin) % 360.0
        return elements, plane

    def tidal_quadratic(self, name):
        """The T^2 term (degrees per Julian century squared) of a moon's mean longitude and prime
        meridian, or 0."""
        return _num(self.longitude.get(name, {}).get("quadratic_deg_per_cy2"), 0.0)
