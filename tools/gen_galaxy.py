"""Paints the textures of the galaxy view: a face-on barred spiral for the galaxy's disc, with the
Sun's place marked, and a soft glow for the billboard. Drawn from formulas and a fixed random
seed, so every build paints the same pixels."""

import math
import os

import numpy as np
from PIL import Image, ImageDraw

DISC_RADIUS_UNITS = 80.0  # the disc mesh spans -80..80 scene units
GALAXY_RADIUS_UNITS = 75.0  # 50000 light-years
SUN_RADIUS_UNITS = 39.0  # 26000 light-years from the centre


def _polar(size):
    c = (np.arange(size) + 0.5) / size * 2.0 - 1.0
    x, y = np.meshgrid(c, c)
    return np.hypot(x, y) * DISC_RADIUS_UNITS, np.arctan2(y, x)


def _arms(r, theta, count=4, pitch_deg=13.0):
    """Brightness of logarithmic spiral arms (0..1)."""
    k = 1.0 / math.tan(math.radians(pitch_deg))
    # A logarithmic spiral r = a exp(theta tan(pitch)) winds by ln(r / a) / tan(pitch) radians.
    phase = theta - np.log(np.maximum(r, 1.0) / 4.0) * k
    arms = 0.5 + 0.5 * np.cos(count * phase)
    return arms**3


# The disc is a faint glow under the galaxy's points, seen only in the galaxy view.
def disc_image(size=256):
    rng = np.random.default_rng(20070607)
    r, theta = _polar(size)
    arms = _arms(r, theta)
    disc = np.exp(-r / 22.0) * (r < GALAXY_RADIUS_UNITS * 1.1)
    bar = np.exp(-((r * np.cos(theta - 0.5) / 14.0) ** 2 + (r * np.sin(theta - 0.5) / 5.0) ** 2))
    bulge = np.exp(-((r / 7.0) ** 2))
    clumps = rng.random((size, size)) ** 8
    young = disc * arms * (0.6 + 1.6 * clumps)
    old = disc * (0.35 + 0.4 * arms) + bar * 0.8 + bulge * 1.2
    rgb = np.stack(
        [old * 1.00 + young * 0.55, old * 0.86 + young * 0.70, old * 0.62 + young * 1.00], axis=-1
    )
    pixels = np.clip(rgb * 235.0, 0, 255).astype(np.uint8)
    image = Image.fromarray(pixels, "RGB")
    _mark_sun(image, size)
    return image


def _mark_sun(image, size):
    """A small ring where the Sun is, on the side the galaxy camera looks at first."""
    angle = math.radians(-100.0)
    px = (0.5 + 0.5 * SUN_RADIUS_UNITS / DISC_RADIUS_UNITS * math.cos(angle)) * size
    py = (0.5 - 0.5 * SUN_RADIUS_UNITS / DISC_RADIUS_UNITS * math.sin(angle)) * size
    draw = ImageDraw.Draw(image)
    draw.ellipse((px - 5, py - 5, px + 5, py + 5), outline=(255, 210, 90), width=2)
    draw.ellipse((px - 1.5, py - 1.5, px + 1.5, py + 1.5), fill=(255, 240, 160))


def glow_image(size=256):
    r, _ = _polar(size)
    glow = np.exp(-((r / 10.0) ** 2)) + 0.35 * np.exp(-r / 25.0)
    rgb = np.stack([glow * 1.0, glow * 0.9, glow * 0.75], axis=-1)
    return Image.fromarray(np.clip(rgb * 230.0, 0, 255).astype(np.uint8), "RGB")


def write_galaxy(archive):
    os.makedirs(os.path.join(archive, "textures"), exist_ok=True)
    disc_image().save(os.path.join(archive, "textures/galaxy_disc.jpg"), "JPEG", quality=90)
    glow_image().save(os.path.join(archive, "textures/galaxy_glow.jpg"), "JPEG", quality=90)
    return ["textures/galaxy_disc.jpg", "textures/galaxy_glow.jpg"]
