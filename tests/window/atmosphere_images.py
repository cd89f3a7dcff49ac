#!/usr/bin/python3
"""Picture checks of the atmospheres and the Sun's disc: each view is pictured twice, with the
shaders on and with shadows off (the plain lighting, as the program drew it before), and the two
are compared on the body in the middle of the window (found as shadow_images.py finds it).

  atmosphere_images.py glow ON.png OFF.png
      A limb glow on the lit side: in the lit ring 0.85 to 0.97 radii from the disc's centre the
      picture is brighter, against the picture without, by at least a tenth more than near the
      centre (within 0.5 radii).
  atmosphere_images.py blue-glow ON.png OFF.png
      The same, and what the ring gains is blue: at least 1.2 times as much in blue as in red.
  atmosphere_images.py no-glow ON.png OFF.png
      A body without air: the ring gains within 0.05 of what the centre gains.
  atmosphere_images.py clouds ON.png OFF.png
      The cloud layer: within 0.8 radii, white pixels (bright and grey) make at least 8% of the
      disc with the shaders and without them, where the layer is drawn plain.
  atmosphere_images.py limb ON.png OFF.png
      The Sun's limb darkening: the ring 0.88 to 0.96 radii is at most 0.75 as bright as the
      middle (within 0.3 radii) with the shaders, and at least 0.85 as bright without.
  atmosphere_images.py same A.png B.png
      The two pictures agree on the body: a mean difference under 4 of 255 per channel.
Each prints what it measured.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shadow_images import body, load, lum  # noqa: E402


def ring_means(img, region, cx, cy, r, lo, hi, keep=lambda x, y: True):
    """Mean RGB of the region's pixels between lo and hi radii (those `keep` accepts)."""
    px = img.load()
    sums, n = [0.0, 0.0, 0.0], 0
    for x, y in region:
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if (lo * r) ** 2 <= d2 <= (hi * r) ** 2 and keep(x, y):
            for c in range(3):
                sums[c] += px[x, y][c]
            n += 1
    return [s / max(n, 1) for s in sums], n


def limb_gains(on_path, off_path):
    """(limb gain, middle gain, the limb's gain per channel): brightness with against without."""
    on, off = load(on_path), load(off_path)
    region, cx, cy, r = body(off)
    lit = off.load()
    well_lit = lambda x, y: lum(lit[x, y]) > 40
    limb_on, n = ring_means(on, region, cx, cy, r, 0.85, 0.97, well_lit)
    limb_off, _ = ring_means(off, region, cx, cy, r, 0.85, 0.97, well_lit)
    mid_on, m = ring_means(on, region, cx, cy, r, 0.0, 0.5, well_lit)
    mid_off, _ = ring_means(off, region, cx, cy, r, 0.0, 0.5, well_lit)
    if n < 20 or m < 20:
        sys.exit("too little of the disc is lit (%d limb, %d middle pixels)" % (n, m))
    limb_gain = lum(limb_on) / max(lum(limb_off), 1.0)
    mid_gain = lum(mid_on) / max(lum(mid_off), 1.0)
    gain = [a - b for a, b in zip(limb_on, limb_off)]
    print("disc r=%.0f: limb %.2f, middle %.2f of the brightness without; limb gain RGB %.1f %.1f %.1f"
          % (r, limb_gain, mid_gain, gain[0], gain[1], gain[2]))
    return limb_gain, mid_gain, gain


def glow(on_path, off_path):
    limb_gain, mid_gain, _ = limb_gains(on_path, off_path)
    if limb_gain < mid_gain + 0.1:
        sys.exit("no brighter limb")


def blue_glow(on_path, off_path):
    limb_gain, mid_gain, gain = limb_gains(on_path, off_path)
    if limb_gain < mid_gain + 0.1:
        sys.exit("no brighter limb")
    if gain[2] < 1.2 * max(gain[0], 1.0):
        sys.exit("the limb's glow is not blue")


def no_glow(on_path, off_path):
    limb_gain, mid_gain, _ = limb_gains(on_path, off_path)
    if abs(limb_gain - mid_gain) > 0.05:
        sys.exit("the limb of a body without air changes")


def same(a_path, b_path):
    a, b = load(a_path), load(b_path)
    region, _, _, r = body(b)
    pa, pb = a.load(), b.load()
    total = sum(abs(pa[p][c] - pb[p][c]) for p in region for c in range(3))
    mean = total / (3 * len(region))
    print("disc r=%.0f: mean difference %.2f" % (r, mean))
    if mean >= 4:
        sys.exit("the pictures differ on the body")


def clouds(on_path, off_path):
    on, off = load(on_path), load(off_path)
    region, cx, cy, r = body(off)

    def white_share(img):
        px = img.load()
        inner = [(x, y) for x, y in region if (x - cx) ** 2 + (y - cy) ** 2 <= (0.8 * r) ** 2]
        white = [p for p in inner if lum(px[p]) > 150 and max(px[p]) - min(px[p]) < 45]
        return len(white) / max(len(inner), 1)

    with_layer, without = white_share(on), white_share(off)
    print("disc r=%.0f: white %.1f%% with the shaders, %.1f%% without"
          % (r, 100 * with_layer, 100 * without))
    if with_layer < 0.08 or without < 0.08:
        sys.exit("no cloud layer")


def limb(on_path, off_path):
    def darkening(path):
        img = load(path)
        region, cx, cy, r = body(img)
        edge, _ = ring_means(img, region, cx, cy, r, 0.88, 0.96)
        middle, _ = ring_means(img, region, cx, cy, r, 0.0, 0.3)
        return lum(edge) / max(lum(middle), 1.0), r

    with_shader, r = darkening(on_path)
    plain, _ = darkening(off_path)
    print("disc r=%.0f: limb %.2f of the middle with the shader, %.2f without" % (r, with_shader, plain))
    if with_shader > 0.75:
        sys.exit("no limb darkening")
    if plain < 0.85:
        sys.exit("the plain disc is darkened too")


if __name__ == "__main__":
    checks = {"glow": glow, "blue-glow": blue_glow, "no-glow": no_glow, "clouds": clouds,
              "limb": limb, "same": same}
    if len(sys.argv) != 4 or sys.argv[1] not in checks:
        sys.exit(__doc__)
    checks[sys.argv[1]](sys.argv[2], sys.argv[3])
