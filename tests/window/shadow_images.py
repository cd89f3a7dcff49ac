#!/usr/bin/python3
"""Picture checks of the eclipse shadows: each event is pictured twice, with shadows on and with
them off (the same view, as the program drew it before), and the pictures are compared on the
body in the middle of the window.

  shadow_images.py solar ON.png OFF.png
      A dark umbra with a soft penumbra near the middle of the disc: somewhere within half a
      radius of the disc's centre a 9x9 patch is at most a third as bright as without shadows,
      and the darkening fades outwards (a ring 0.25 to 0.4 radii around it is less dark).
  shadow_images.py none ON.png OFF.png
      No shadow: no 9x9 patch of the well-lit disc is darker than 0.7 of the picture without.
  shadow_images.py lunar ON.png OFF.png
      The Moon dark and red: the disc's mean brightness at most a third of the picture without
      shadows, and red well above green and blue.
  shadow_images.py partial-MAG ON.png OFF.png
      A partial lunar eclipse of umbral magnitude MAG at greatest: the red (umbra) part of the
      disc reaches across MAG of its diameter within 0.05, measured along the line from the
      disc's centre through the red part's; outside the umbra the Moon nearly as bright as
      without shadows: at least 0.5 from 0.1 to 0.3 diameters beyond the red edge, 0.8 further.
  shadow_images.py eclipsed ON.png OFF.png
      A moon in its planet's umbra, which has no air to light it: the disc's mean brightness at
      most a tenth of the picture without shadows.
  shadow_images.py dot ON.png OFF.png
      A small black dot on the disc: some 3x3 patch at most a quarter as bright as without, all
      such patches together less than 2% of the disc.
  shadow_images.py band ON.png OFF.png
      The rings' shadow on the globe: on the body (within 0.9 radii of the disc of its area,
      the rings included) at least 3% of the 5x5 patches at most 0.6 as bright as
      without shadows, and at most 60% (a band, not the whole globe).
Each prints what it measured.
"""
import math
import sys

from PIL import Image


def load(path):
    return Image.open(path).convert("RGB")


def lum(p):
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]


def outline_radius(px, w, h):
    """The radius of the navigation's light blue ring round the body looked at, from the middle
    of the window (the largest of the four ways out that meet it); the window's size without."""
    found = []
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        x, y = w // 2, h // 2
        while 0 <= x < w and 0 <= y < h:
            r, g, b = px[x, y]
            if b >= 200 and b - r >= 50:
                found.append(abs(x - w // 2) + abs(y - h // 2))
                break
            x, y = x + dx, y + dy
    return max(found) + 2 if found else max(w, h)


def body(off):
    """The lit body in the middle of the picture without shadows: the pixels brighter than 25
    inside the navigation's ring round it, joined to the lit one nearest the middle (the stars
    around are not joined to it), with its centre and the radius of a disc of its area."""
    w, h = off.size
    px = off.load()
    lit = [(x, y) for y in range(h // 2 - 40, h // 2 + 40) for x in range(w // 2 - 40, w // 2 + 40)
           if lum(px[x, y]) > 25]
    if not lit:
        sys.exit("no lit body in the middle of the picture without shadows")
    seed = min(lit, key=lambda p: (p[0] - w // 2) ** 2 + (p[1] - h // 2) ** 2)
    bound = outline_radius(px, w, h) ** 2
    region, todo = {seed}, [seed]
    while todo:
        x, y = todo.pop()
        for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if (q[0] - w // 2) ** 2 + (q[1] - h // 2) ** 2 >= bound:
                continue
            if q not in region and 0 <= q[0] < w and 0 <= q[1] < h and lum(px[q]) > 25:
                region.add(q)
                todo.append(q)
    if len(region) < 50:
        sys.exit("no lit body in the middle of the picture without shadows")
    cx = sum(p[0] for p in region) / len(region)
    cy = sum(p[1] for p in region) / len(region)
    return region, cx, cy, math.sqrt(len(region) / math.pi)


def inside(region, x, y, margin):
    return all((i, j) in region for i in (x - margin, x, x + margin) for j in (y - margin, y, y + margin))


def patch_mean(px, x, y, half):
    total = n = 0
    for j in range(y - half, y + half + 1):
        for i in range(x - half, x + half + 1):
            total += lum(px[i, j])
            n += 1
    return total / n


def ratios(on, off, half, within, step, margin=0):
    """(ratio, x, y) of patches of the body lit well in OFF, within `within` radii of its centre
    and `margin` pixels inside its edge."""
    region, cx, cy, r = body(off)
    a, b = on.load(), off.load()
    out = []
    for x, y in region:
        if x % step or y % step or (x - cx) ** 2 + (y - cy) ** 2 > (r * within) ** 2:
            continue
        if not inside(region, x, y, max(margin, half)):
            continue
        base = patch_mean(b, x, y, half)
        if base > 60:
            out.append((patch_mean(a, x, y, half) / base, x, y))
    return out, (cx, cy, r)


def solar(on_path, off_path):
    on, off = load(on_path), load(off_path)
    found, (cx, cy, r) = ratios(on, off, 4, 0.5, 3)
    if not found:
        sys.exit("no well-lit disc near the middle")
    darkest = min(found)
    near = lambda x, y, lo, hi: (lo * r) ** 2 < (x - darkest[1]) ** 2 + (y - darkest[2]) ** 2 < (hi * r) ** 2
    ring = [q for q, x, y in found if near(x, y, 0.25, 0.4)]
    ring_mean = sum(ring) / len(ring) if ring else 1.0
    print("disc r=%.0f darkest %.2f at %+.2f,%+.2f radii; ring 0.25-0.4 radii away %.2f"
          % (r, darkest[0], (darkest[1] - cx) / r, (darkest[2] - cy) / r, ring_mean))
    if darkest[0] > 1 / 3:
        sys.exit("no umbra")
    if ring_mean <= darkest[0] + 0.1:
        sys.exit("no softer penumbra around it")


def none(on_path, off_path):
    # Away from the terminator, which the plain lighting puts a few degrees off.
    found, (cx, cy, r) = ratios(load(on_path), load(off_path), 4, 1.0, 3, 12)
    if not found:
        sys.exit("no well-lit part of the body")
    darkest = min(found)
    print("disc r=%.0f darkest patch %.2f" % (r, darkest[0]))
    if darkest[0] < 0.7:
        sys.exit("a shadow where none should be")


def disc_means(on, off):
    """Mean RGB with shadows and mean brightness without, over the disc within 0.8 radii (the
    navigation's outline ring joins its edge)."""
    region, cx, cy, r = body(off)
    a, b = on.load(), off.load()
    sums_on, sums_off, n = [0.0] * 3, 0.0, 0
    for x, y in region:
        if (x - cx) ** 2 + (y - cy) ** 2 > (0.8 * r) ** 2:
            continue
        for c in range(3):
            sums_on[c] += a[x, y][c]
        sums_off += lum(b[x, y])
        n += 1
    mean = [s / n for s in sums_on]
    return mean, lum(mean) / (sums_off / n), r


def eclipsed(on_path, off_path):
    mean, ratio, r = disc_means(load(on_path), load(off_path))
    print("disc r=%.0f mean RGB %.1f %.1f %.1f, %.2f of the brightness without shadows"
          % (r, mean[0], mean[1], mean[2], ratio))
    if ratio > 0.1:
        sys.exit("the moon is not dark")


def lunar(on_path, off_path):
    mean, ratio, r = disc_means(load(on_path), load(off_path))
    print("disc r=%.0f mean RGB %.1f %.1f %.1f, %.2f of the brightness without shadows"
          % (r, mean[0], mean[1], mean[2], ratio))
    if ratio > 1 / 3:
        sys.exit("the Moon is not dark")
    if not (mean[0] > 1.5 * mean[1] and mean[0] > 1.5 * mean[2] and mean[0] > 3):
        sys.exit("the Moon is not red")


def is_red(p):
    return p[0] > 1.6 * p[1] and p[0] > 1.6 * p[2] and p[0] > 3


def partial(magnitude, on_path, off_path):
    on, off = load(on_path), load(off_path)
    region, cx, cy, r = body(off)
    a, b = on.load(), off.load()
    red = [(x, y) for x, y in region if is_red(a[x, y])]
    if len(red) < 20:
        sys.exit("no red umbra on the disc")
    rx = sum(p[0] for p in red) / len(red) - cx
    ry = sum(p[1] for p in red) / len(red) - cy
    norm = math.hypot(rx, ry)
    ux, uy = rx / norm, ry / norm
    along = lambda x, y: (x - cx) * ux + (y - cy) * uy
    # The red edge's deepest point toward the far limb, from the 1st percentile against stray
    # pixels; the red part reaches from there to the near limb. The diameter is the disc's own
    # extent along the same line.
    depths = sorted(along(x, y) for x, y in red)
    edge = depths[len(depths) // 100]
    extent = sorted(along(x, y) for x, y in region)
    near_limb, far_limb = extent[-1], extent[0]
    share = (near_limb - edge) / (near_limb - far_limb)
    diameter = near_limb - far_limb

    def brightness(lo, hi):
        ratios = [lum(a[x, y]) / lum(b[x, y]) for x, y in region
                  if lo <= along(x, y) < hi and lum(b[x, y]) > 60]
        return sum(ratios) / max(1, len(ratios))

    near_band = brightness(edge - 0.3 * diameter, edge - 0.1 * diameter)
    beyond = brightness(far_limb, edge - 0.3 * diameter)
    print("disc %.0f px across: red across %.3f of the diameter (umbral magnitude %.3f); %.2f of "
          "the brightness without shadows 0.1-0.3 diameters beyond the red edge, %.2f further"
          % (diameter, share, magnitude, near_band, beyond))
    if abs(share - magnitude) > 0.05:
        sys.exit("the red umbra's share of the diameter is not the umbral magnitude")
    if near_band < 0.5 or beyond < 0.8:
        sys.exit("the Moon outside the umbra is dimmed too much")


def dot(on_path, off_path):
    found, (cx, cy, r) = ratios(load(on_path), load(off_path), 1, 0.95, 2)
    dark = [f for f in found if f[0] < 0.25]
    share = len(dark) / max(1, len(found))
    print("disc r=%.0f: %d of %d patches dark (%.2f%%), darkest %.2f at %+.2f,%+.2f radii"
          % (r, len(dark), len(found), 100 * share, min(found)[0], (min(found)[1] - cx) / r,
             (min(found)[2] - cy) / r))
    if not dark:
        sys.exit("no shadow dot")
    if share > 0.02:
        sys.exit("the dark part is too large for a moon's shadow")


def band(on_path, off_path):
    found, (cx, cy, r) = ratios(load(on_path), load(off_path), 2, 0.9, 2)
    dark = [f for f in found if f[0] < 0.6]
    share = len(dark) / max(1, len(found))
    print("body r=%.0f: %d of %d patches darker (%.1f%%)" % (r, len(dark), len(found), 100 * share))
    if share < 0.03:
        sys.exit("no ring shadow on the globe")
    if share > 0.6:
        sys.exit("the globe is dark all over")


if __name__ == "__main__":
    checks = {"solar": solar, "none": none, "lunar": lunar, "eclipsed": eclipsed, "dot": dot,
              "band": band}
    if len(sys.argv) == 4 and sys.argv[1].startswith("partial-"):
        partial(float(sys.argv[1][len("partial-"):]), sys.argv[2], sys.argv[3])
        sys.exit(0)
    if len(sys.argv) != 4 or sys.argv[1] not in checks:
        sys.exit(__doc__)
    checks[sys.argv[1]](sys.argv[2], sys.argv[3])
