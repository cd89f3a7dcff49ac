"""Reprojects the package's Milky Way panorama onto the six faces of the engine's sky box.

The panorama is equirectangular in equatorial coordinates, right ascension growing to the left
from 6h at its left edge (its Magellanic Clouds, Carina nebula and galactic centre sit there) and
declination from +90 at the top. The sky box faces, as the engine draws them (measured by looking
along each axis at labelled faces), show these directions for a face pixel with a = 2u - 1 and
b = 2v - 1 (u to the right, v down):
"""

import math
import os

import numpy as np
from PIL import Image

FACE_DIRECTIONS = {
    "left": lambda a, b: (np.ones_like(a), -b, -a),  # the +X face
    "right": lambda a, b: (-np.ones_like(a), -b, a),  # -X
    "back": lambda a, b: (a, -b, np.ones_like(a)),  # +Z
    "front": lambda a, b: (-a, -b, -np.ones_like(a)),  # -Z
    "top": lambda a, b: (b, np.ones_like(a), -a),  # +Y, ecliptic north
    "bottom": lambda a, b: (-b, -np.ones_like(a), -a),  # -Y
}

OBLIQUITY_J2000 = 23.4392911
PANORAMA_RA_AT_LEFT = 90.0
# The panorama is dim on a monitor; lift it a little so the band shows behind the planets.
BRIGHTNESS = 1.35


def face_directions(name, size):
    """Unit scene directions (3, size, size) of a face's pixel centres."""
    centres = (np.arange(size) + 0.5) / size * 2.0 - 1.0
    a, b = np.meshgrid(centres, centres)
    x, y, z = FACE_DIRECTIONS[name](a, b)
    d = np.stack([x, y, z])
    return d / np.linalg.norm(d, axis=0)


def scene_to_equatorial(d):
    """Scene (X, Y north, Z) to right ascension and declination in degrees."""
    ex, ey, ez = d[0], d[2], d[1]  # ecliptic x, y, z
    e = math.radians(OBLIQUITY_J2000)
    qx, qy, qz = ex, ey * math.cos(e) - ez * math.sin(e), ey * math.sin(e) + ez * math.cos(e)
    ra = np.degrees(np.arctan2(qy, qx))
    dec = np.degrees(np.arcsin(np.clip(qz, -1.0, 1.0)))
    return ra, dec


def sample(panorama, ra, dec):
    """Bilinear sample of the equirectangular panorama, wrapping in right ascension."""
    h, w = panorama.shape[:2]
    x = np.mod((PANORAMA_RA_AT_LEFT - ra) / 360.0, 1.0) * w - 0.5
    y = np.clip((90.0 - dec) / 180.0 * h - 0.5, 0, h - 1)
    x0, y0 = np.floor(x).astype(int), np.floor(y).astype(int)
    fx, fy = (x - x0)[..., None], (y - y0)[..., None]
    x0m, x1m = np.mod(x0, w), np.mod(x0 + 1, w)
    y1 = np.minimum(y0 + 1, h - 1)
    top = panorama[y0, x0m] * (1 - fx) + panorama[y0, x1m] * fx
    bottom = panorama[y1, x0m] * (1 - fx) + panorama[y1, x1m] * fx
    return top * (1 - fy) + bottom * fy


# 448 pixels per face: the panorama has 512 per 90 degrees at its equator, and the six faces are
# kept twice (engine and renderer); the last eighth of resolution costs 3 MB and is not seen.
def write_skybox(panorama_path, archive, size=448):
    panorama = np.asarray(Image.open(panorama_path).convert("RGB"), dtype=np.float32)
    made = []
    for name in sorted(FACE_DIRECTIONS):
        ra, dec = scene_to_equatorial(face_directions(name, size))
        pixels = np.clip(sample(panorama, ra, dec) * BRIGHTNESS, 0, 255).astype(np.uint8)
        path = "textures/sky_%s.jpg" % name
        os.makedirs(os.path.join(archive, "textures"), exist_ok=True)
        # Full-resolution colour: subsampled chroma shows as a grid in the dark sky.
        Image.fromarray(pixels, "RGB").save(os.path.join(archive, path), "JPEG", quality=90, subsampling=0)
        made.append(path)
    return made
