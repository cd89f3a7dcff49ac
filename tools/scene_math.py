"""Vector and rotation helpers that follow the engine's conventions.

Astronomy is done in the right-handed ecliptic frame (x to longitude 0, y to longitude 90,
z to ecliptic north). The scene is the engine's left-handed frame with +Y north, +X to
longitude 0 and +Z to longitude 90, so a vector goes from one to the other by swapping y and z.

The engine turns a node's Euler angles (degrees) into the matrix Rz(z) * Ry(y) * Rx(x), each the
usual rotation matrix acting on column vectors, and a child's world rotation is the parent's world
rotation times the child's own.
"""

import math

import numpy as np

J2000_JD = 2451545.0
# Timer value 0 of the viewer: 2007-06-07 00:00 (taken as universal time).
TIMER_EPOCH_JD = 2454258.5
DAYS_PER_CENTURY = 36525.0


def to_scene(v):
    """Ecliptic (x, y, z) to scene (X, Y, Z)."""
    return np.array([v[0], v[2], v[1]], dtype=float)


def from_scene(v):
    return np.array([v[0], v[2], v[1]], dtype=float)


def unit(v):
    v = np.asarray(v, dtype=float)
    return v / np.linalg.norm(v)


def ecliptic_direction(lon_deg, lat_deg):
    lon, lat = math.radians(lon_deg), math.radians(lat_deg)
    return np.array([math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat)])


def rotate_about(v, axis, angle_deg):
    """Right-handed rotation of v about axis (Rodrigues), in the ecliptic frame."""
    k = unit(axis)
    a = math.radians(angle_deg)
    v = np.asarray(v, dtype=float)
    return v * math.cos(a) + np.cross(k, v) * math.sin(a) + k * np.dot(k, v) * (1 - math.cos(a))


def rot_x(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])


def rot_y(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]])


def rot_z(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])


def euler_matrix(euler_deg):
    x, y, z = euler_deg
    return rot_z(z) @ rot_y(y) @ rot_x(x)


def matrix_to_euler(m):
    """Euler angles (degrees) that the engine turns back into the rotation matrix m."""
    sy = -m[2][0]
    sy = max(-1.0, min(1.0, sy))
    y = math.asin(sy)
    if abs(math.cos(y)) > 1e-9:
        x = math.atan2(m[2][1], m[2][2])
        z = math.atan2(m[1][0], m[0][0])
    else:  # gimbal lock: put everything into x
        z = 0.0
        x = math.atan2(-m[1][2], m[1][1])
    return tuple(math.degrees(a) for a in (x, y, z))


def frame(c0, c1):
    """Rotation matrix whose columns are c0, c1 and c0 x c1 (scene vectors)."""
    c0, c1 = unit(c0), unit(c1)
    return np.column_stack([c0, c1, np.cross(c0, c1)])


def orbit_frame(w0, v0):
    """World rotation of an orbit node for the fly-circle with axis (0, 1, 0) and a positive speed.

    That animator puts its node at (-r cos t, 0, r sin t) in its parent's frame: it starts on the
    parent's -X axis and moves toward +Z. So the frame's -X column is the body's start direction
    w0 and its Z column the direction of motion v0 (both scene vectors)."""
    c0 = -unit(w0)
    c2 = unit(v0 - np.dot(v0, unit(w0)) * unit(w0))
    return np.column_stack([c0, np.cross(c2, c0), c2])


def spin_frame(pole_scene, prime_scene):
    """World rotation of a spin axis node: a positive rotation speed about its Y axis turns the body
    counter-clockwise seen from pole_scene (the engine turns +X toward -Z for a positive angle), and
    its +X column points to prime_scene (projected into the equator)."""
    up = -unit(pole_scene)
    prime = unit(prime_scene - np.dot(prime_scene, up) * up)
    return frame(prime, up)


def mean_longitude(l0_deg, rate_deg_per_century, jd):
    return (l0_deg + rate_deg_per_century * (jd - J2000_JD) / DAYS_PER_CENTURY) % 360.0


def fly_circle_position(radius, speed, elapsed):
    """Position of the engine's fly-circle animator with axis (0, 1, 0), in its parent's frame."""
    t = elapsed * speed
    return np.array([-radius * math.cos(t), 0.0, radius * math.sin(t)])
