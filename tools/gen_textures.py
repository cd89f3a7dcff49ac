"""Converts the imagery of Debian's stellarium-data package into the textures of data.dat.

Planet maps become JPEG files of power-of-two size; ring textures become PNG files with alpha.
Which package file feeds which texture, and the credit section of the package's copyright file
that covers it, is listed here so the credits file can be written from the same table."""

import os

import numpy as np
from PIL import Image

# Body textures come from the table of bodies; these are the other package images we use:
# (texture in the archive, package file, size, credit section).
EXTRA_IMAGES = [
    ("textures/saturn_rings.png", "saturn_rings_radial.png", (256, 4), "4.5a"),
    ("textures/uranus_rings.png", "uranus_rings.png", (512, 4), "4.5c"),
    ("textures/asteroid0.jpg", "ida.png", (128, 64), "4.5"),
    ("textures/asteroid1.jpg", "gaspra.png", (128, 64), "4.5"),
    ("textures/asteroid2.jpg", "eros.png", (128, 64), "4.5"),
    ("textures/asteroid3.jpg", "vesta.png", (128, 64), "4.24"),
    ("textures/kuiper0.jpg", "eris.png", (128, 64), "4.5"),
    ("textures/kuiper1.jpg", "haumea.png", (128, 64), "4.5"),
    ("textures/kuiper2.jpg", "sedna.png", (128, 64), "4.5"),
    ("textures/kuiper3.jpg", "2007OR10.png", (128, 64), "4.5"),
]

# Credit section of the package's copyright file for each body map.
BODY_CREDITS = {
    "mercury.png": "4.5d",
    "venus.png": "4.5c",
    "earth_cmap.png": "4.2",
    "moon.png": "4.4",
    "jupiter.png": "4.5b",
    "io.png": "4.5e",
    "europa.png": "4.5e",
    "callisto.png": "4.5e",
    "ganymede.png": "4.5f",
    "saturn.png": "4.5a",
    "mimas.png": "4.5g",
    "enceladus.png": "4.5g",
    "tethys.png": "4.5g",
    "dione.png": "4.5g",
    "rhea.png": "4.5g",
    "iapetus.png": "4.5c",
    "triton.png": "4.5c",
    "sun.png": "4.1",
    "vesta.png": "4.24",
}

JPEG_QUALITY = 88


def save_jpeg(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.convert("RGB").save(path, "JPEG", quality=JPEG_QUALITY, optimize=False, progressive=False)


def save_png(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, "PNG", optimize=False)


def rgba(image):
    """RGBA copy; grey images with alpha keep their grey as colour."""
    if image.mode == "P":
        return image.convert("RGBA")
    if image.mode == "LA":
        grey, alpha = image.split()
        return Image.merge("RGBA", (grey, grey, grey, alpha))
    return image.convert("RGBA")


def body_texture(source_dir, body, archive):
    """The body's map, resized to size x size/2, as textures/<name>.jpg."""
    image = Image.open(os.path.join(source_dir, body.texture))
    size = (body.texture_size, body.texture_size // 2)
    image = image.convert("RGB").resize(size, Image.LANCZOS)
    path = "textures/%s.jpg" % body.name.lower()
    save_jpeg(image, os.path.join(archive, path))
    return path, body.texture, BODY_CREDITS.get(body.texture, "4.5")


def extra_texture(source_dir, entry, archive):
    path, source, size, credit = entry
    image = rgba(Image.open(os.path.join(source_dir, source)))
    if path.endswith(".png"):
        # Ring profiles: one row is enough; a few identical rows keep the texture square-ish.
        row = image.resize((size[0], 1), Image.LANCZOS)
        save_png(row.resize(size, Image.NEAREST), os.path.join(archive, path))
    else:
        flat = Image.new("RGB", image.size, (0, 0, 0))
        flat.paste(image, mask=image.split()[3])
        save_jpeg(flat.resize(size, Image.LANCZOS), os.path.join(archive, path))
    return path, source, credit


# The Earth's cloud layer. The package's image is a picture of the Earth with its clouds, not the
# clouds alone; their opacity is taken where it is both white (bright and grey: deserts are bright
# but coloured) and brighter than the cloud-free map of the same projection (snow and ice that the
# map already shows are left to it).
CLOUDS = ("textures/earth_clouds.png", "earth-clouds.png", "earth_cmap.png", "4.13")
CLOUD_SIZE = (1024, 512)


def cloud_opacity(picture, surface):
    """Opacity 0..1 of the clouds in `picture` (RGB float array) over the cloud-free `surface`."""
    lo, hi = picture.min(axis=2), picture.max(axis=2)
    white = np.clip((lo - 1.5 * (hi - lo) - 55.0) / 95.0, 0.0, 1.0)
    ground = surface.mean(axis=2)
    above = (picture.mean(axis=2) - ground) / np.maximum(235.0 - ground, 20.0)
    return np.clip(np.minimum(white, 1.6 * above), 0.0, 1.0)


def cloud_texture(source_dir, archive):
    path, source, surface_file, credit = CLOUDS
    picture = Image.open(os.path.join(source_dir, source)).convert("RGB")
    surface = Image.open(os.path.join(source_dir, surface_file)).convert("RGB")
    surface = surface.resize(picture.size, Image.LANCZOS)
    a = np.asarray(picture, dtype=np.float32)
    opacity = cloud_opacity(a, np.asarray(surface, dtype=np.float32))
    grey = np.clip(a.max(axis=2) * 1.1 + 20.0, 0.0, 255.0)
    rgba = np.dstack([grey, grey, grey, opacity * 255.0]).round().astype(np.uint8)
    # The package's clouds are 512 x 256; seen close, the engine's bilinear filter magnifies each
    # texel into a soft square. Doubled here with a bicubic filter (the size of the Earth's own
    # map), the cloud edges stay round.
    clouds = Image.fromarray(rgba, "RGBA").resize(CLOUD_SIZE, Image.BICUBIC)
    save_png(clouds, os.path.join(archive, path))
    return path, source, credit


def write_textures(source_dir, bodies, archive):
    """Writes every converted texture; returns [(archive path, package file, credit section)]."""
    made = [body_texture(source_dir, body, archive) for body in bodies]
    made += [extra_texture(source_dir, entry, archive) for entry in EXTRA_IMAGES]
    made.append(cloud_texture(source_dir, archive))
    return made


def load_rgb_array(path):
    return np.asarray(Image.open(path).convert("RGB"), dtype=np.float32)
