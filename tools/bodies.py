"""The table of bodies (data/bodies.csv) and the scene-graph plan computed from it.

Every body becomes a chain of nodes:
  <Name>_Orbit    invisible anchor, turned so that the orbit lies in the right plane and the
                  fly-circle animator of the next node starts at the body's place on the date
                  of timer value 0;
  <Name>_Carrier  invisible anchor that flies the circle; its fixed rotation sets the spin axis,
                  so the moons and rings hung on it share the tilt but not the spin;
  <Name>          the textured sphere, spun by a rotation animator about the carrier's Y axis.
The Sun has no orbit: Sun_Axis holds its tilt and Sun_Volume is its sphere.
"""

import csv
import math
from dataclasses import dataclass, field

import numpy as np

import scene_math as sm

SECONDS_PER_DAY = 86400.0
Z = np.array([0.0, 0.0, 1.0])
X = np.array([1.0, 0.0, 0.0])


@dataclass
class Body:
    name: str
    parent: str
    map: str
    kind: str
    radius_km: float
    scene_radius: float
    scene_orbit: float
    orbit_period_d: float
    rotation_period_h: float
    obliquity_deg: float
    pole_lon_deg: float
    map_north: str
    orbit_plane: str
    incl_deg: float
    node_deg: float
    mean_lon_deg: object
    mean_lon_rate: object
    phase_deg: float
    mesh: str
    texture: str
    texture_size: int


@dataclass
class NodePlan:
    """Numbers for the nodes of one body (angles in degrees, speeds in engine units)."""

    body: Body
    orbit_euler: tuple = None
    carrier_euler: tuple = None
    axis_euler: tuple = None  # the Sun's fixed axis node
    mesh_euler: tuple = (0.0, 0.0, 0.0)
    orbit_speed: float = 0.0  # radians per timer unit (simulated second)
    spin_speed: float = 0.0  # rotation animator units: degrees per 10 timer units
    spin_pole: np.ndarray = None  # right-hand-rule pole, ecliptic frame
    world: dict = field(default_factory=dict)  # world rotation matrices, scene frame


def _float(text, default=0.0):
    text = text.strip()
    return float(text) if text else default


def load_bodies(path):
    rows = []
    with open(path, newline="") as f:
        lines = [line for line in f if not line.startswith("#")]
    for row in csv.DictReader(lines):
        rows.append(
            Body(
                name=row["name"],
                parent=row["parent"],
                map=row["map"],
                kind=row["kind"],
                radius_km=_float(row["radius_km"]),
                scene_radius=_float(row["scene_radius"]),
                scene_orbit=_float(row["scene_orbit"]),
                orbit_period_d=_float(row["orbit_period_d"]),
                rotation_period_h=_float(row["rotation_period_h"]),
                obliquity_deg=_float(row["obliquity_deg"]),
                pole_lon_deg=_float(row["pole_lon_deg"]),
                map_north=row["map_north"],
                orbit_plane=row["orbit_plane"],
                incl_deg=_float(row["incl_deg"]),
                node_deg=_float(row["node_deg"]),
                mean_lon_deg=_float(row["mean_lon_deg"], None),
                mean_lon_rate=_float(row["mean_lon_rate"], None),
                phase_deg=_float(row["phase_deg"]),
                mesh=row["mesh"],
                texture=row["texture"],
                texture_size=int(row["texture_size"]),
            )
        )
    return rows


def planet_pole(body):
    """Right-hand-rule spin pole of the Sun or a planet, ecliptic frame."""
    e = math.radians(body.obliquity_deg)
    lon = math.radians(body.pole_lon_deg)
    return np.array([math.sin(e) * math.cos(lon), math.sin(e) * math.sin(lon), math.cos(e)])


def orbit_speed(body):
    """Radians per timer unit. Bodies with mean-longitude elements move at the elements' mean
    motion (their sidereal period to a few hours), so the scene keeps to the elements for
    centuries; the others at their tabled sidereal period."""
    if body.mean_lon_rate is not None:
        return math.radians(body.mean_lon_rate) / (sm.DAYS_PER_CENTURY * SECONDS_PER_DAY)
    return 2.0 * math.pi / (body.orbit_period_d * SECONDS_PER_DAY)


def spin_speed(body):
    # The rotation animator adds speed * 0.1 degrees per timer unit: 360 / (hours * 3600) / 0.1.
    return 1.0 / body.rotation_period_h


def start_angle(body):
    """Angle of the body at timer 0, from the ascending node of its orbit (degrees)."""
    if body.mean_lon_deg is not None:
        return sm.mean_longitude(body.mean_lon_deg, body.mean_lon_rate, sm.TIMER_EPOCH_JD) - body.node_deg
    return body.phase_deg


def _mesh_euler(body):
    # The sphere carries its texture's north on its local -Y, which the carrier turns to the
    # right-hand-rule pole; maps drawn with the other pole on top are turned over.
    return (180.0, 0.0, 0.0) if body.map_north == "ecliptic" else (0.0, 0.0, 0.0)


def plan_scene(bodies):
    """NodePlan for every body, parents first (the table lists them so)."""
    plans = {}
    for body in bodies:
        plan = NodePlan(body=body, mesh_euler=_mesh_euler(body), spin_speed=spin_speed(body))
        if not body.parent:
            plan.spin_pole = planet_pole(body)
            axis = sm.spin_frame(sm.to_scene(plan.spin_pole), sm.to_scene(X))
            plan.axis_euler = sm.matrix_to_euler(axis)
            plan.world["axis"] = axis
        else:
            _plan_orbit(plan, plans[body.parent])
        plans[body.name] = plan
    return plans


def _orbit_geometry(body, parent_plan):
    """Orbit pole, ascending node and start direction of a body (ecliptic frame)."""
    if body.orbit_plane == "equator":
        ref_pole = parent_plan.spin_pole
        base_node = np.cross(Z, ref_pole)
        base_node = sm.unit(base_node) if np.linalg.norm(base_node) > 1e-9 else X
    else:
        ref_pole, base_node = Z, X
    node = sm.rotate_about(base_node, ref_pole, body.node_deg)
    pole = sm.rotate_about(ref_pole, node, body.incl_deg)
    start = sm.rotate_about(node, pole, start_angle(body))
    return pole, node, start


def _plan_orbit(plan, parent_plan):
    body = plan.body
    pole, node, start = _orbit_geometry(body, parent_plan)
    motion = np.cross(pole, start)
    orbit_world = sm.orbit_frame(sm.to_scene(start), sm.to_scene(motion))
    parent_world = parent_plan.world.get("carrier", np.identity(3))
    if body.kind == "moon":
        # Moons turn once per orbit; the Moon's axis leans away from its orbit pole about the
        # node line (its equator lies between orbit and ecliptic).
        plan.spin_pole = sm.rotate_about(pole, node, -body.obliquity_deg)
        prime = -start  # the near side faces the parent at timer 0
    else:
        plan.spin_pole = planet_pole(body)
        prime = X
    carrier_world = sm.spin_frame(sm.to_scene(plan.spin_pole), sm.to_scene(prime))
    plan.orbit_euler = sm.matrix_to_euler(parent_world.T @ orbit_world)
    plan.carrier_euler = sm.matrix_to_euler(orbit_world.T @ carrier_world)
    plan.orbit_speed = orbit_speed(body)
    plan.world["orbit"] = orbit_world
    plan.world["carrier"] = carrier_world
