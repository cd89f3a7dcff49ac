#!/usr/bin/python3
"""Picture checks of the eclipse shadows: each event is pictured twice, with shadows on and with
them off (the same view, as the program drew it before), and the pictures are compared on the
body in the middle of the window.

  shadow_images.py solar ON.png OFF.png
      A dark umbra with a soft penumbra near the middle of the disc: somewhere within half a
      radius of the disc's centre a 9x9 patch is at most a third as bright as without shadows,
      and the darkening fades outwards (a ring 3 patches wide around it is less dark).
  shadow_images.py none ON.png OFF.png
      No shadow: no 9x9 patch of the well-lit disc is darker than 0.7 of the picture without.
  shadow_images.py lunar ON.png OFF.png
      The Moon dark and red: the disc's mean brightness at most a fifth of the picture without
      shadows, and red well above green and blue.
  shadow_images.py dot ON.png OFF.png
      A small black dot on the disc: some 3x3 patch at most a quarter as bright as without, all
      such patches together less than 2% of the disc.
Each prints what it measured.
"""
import sys

from PIL import Image


def load(path):
    return Image.open(path).convert("RGB")


def lum(p):
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]


def disc(off):
    """Centre and radius of the lit body around the middle of the picture without shadows."""
    w, h = off.size
    px = off.load()
    lit = [(x, y) for y in range(0, h, 2) for x in range(0, w, 2) if lum(px[x, y]) > 30]
    if not lit:
        sys.exit("no lit body in the picture without shadows")
    xs = sorted(p[0] for p in lit)
    ys = sorted(p[1] for p in lit)
    cx, cy = xs[len(xs) // 2], ys[len(ys) // 2]
    radius = max((xs[-1] - xs[0]), (ys[-1] - ys[0])) / 2
    return cx, cy, radius


def patch_mean(px, x, y, half):
    total = n = 0
    for j in range(y - half, y + half + 1):
        for i in range(x - half, x + half + 1):
            total += lum(px[i, j])
            n += 1
    return total / n


def ratios(on, off, half, within, step):
    """(ratio, x, y) of patches of the disc lit well in OFF, within `within` radii of its centre."""
    cx, cy, r = disc(off)
    w, h = off.size
    a, b = on.load(), off.load()
    out = []
    for y in range(max(half, int(cy - r * within)), min(h - half, int(cy + r * within)), step):
        for x in range(max(half, int(cx - r * within)), min(w - half, int(cx + r * within)), step):
            if (x - cx) ** 2 + (y - cy) ** 2 > (r * within) ** 2:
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
    ring = [q for q, x, y in found if 24 ** 2 < (x - darkest[1]) ** 2 + (y - darkest[2]) ** 2 < 40 ** 2]
    ring_mean = sum(ring) / len(ring) if ring else 1.0
    print("disc r=%.0f darkest %.2f at %+.2f,%+.2f radii; ring 24-40 px away %.2f"
          % (r, darkest[0], (darkest[1] - cx) / r, (darkest[2] - cy) / r, ring_mean))
    if darkest[0] > 1 / 3:
        sys.exit("no umbra")
    if ring_mean <= darkest[0] + 0.1:
        sys.exit("no softer penumbra around it")


def none(on_path, off_path):
    found, (cx, cy, r) = ratios(load(on_path), load(off_path), 4, 0.8, 6)
    darkest = min(found)
    print("disc r=%.0f darkest patch %.2f" % (r, darkest[0]))
    if darkest[0] < 0.7:
        sys.exit("a shadow where none should be")


def lunar(on_path, off_path):
    on, off = load(on_path), load(off_path)
    cx, cy, r = disc(off)
    a, b = on.load(), off.load()
    sums_on, sums_off, n = [0.0] * 3, 0.0, 0
    for y in range(int(cy - r * 0.8), int(cy + r * 0.8)):
        for x in range(int(cx - r * 0.8), int(cx + r * 0.8)):
            if (x - cx) ** 2 + (y - cy) ** 2 > (r * 0.8) ** 2:
                continue
            for c in range(3):
                sums_on[c] += a[x, y][c]
            sums_off += lum(b[x, y])
            n += 1
    mean = [s / n for s in sums_on]
    ratio = lum(mean) / (sums_off / n)
    print("disc r=%.0f mean RGB %.1f %.1f %.1f, %.2f of the brightness without shadows"
          % (r, mean[0], mean[1], mean[2], ratio))
    if ratio > 0.2:
        sys.exit("the Moon is not dark")
    if not (mean[0] > 1.5 * mean[1] and mean[0] > 1.5 * mean[2] and mean[0] > 3):
        sys.exit("the Moon is not red")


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


if __name__ == "__main__":
    checks = {"solar": solar, "none": none, "lunar": lunar, "dot": dot}
    if len(sys.argv) != 4 or sys.argv[1] not in checks:
        sys.exit(__doc__)
    checks[sys.argv[1]](sys.argv[2], sys.argv[3])
