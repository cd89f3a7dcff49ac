#!/usr/bin/python3
"""Picture checks for the real-window tests.

  window_images.py box-button BEFORE.png AFTER.png
      Finds the message box that AFTER shows over BEFORE (the rows where the middle columns
      changed) and prints the centre of its single button: "X Y". Fails when there is no box.
  window_images.py opened BEFORE.png AFTER.png
      Succeeds when AFTER shows a window over the middle of BEFORE (60 or more changed rows).
  window_images.py same-region BEFORE.png AFTER.png
      Succeeds when the middle columns of both pictures agree (the box is gone).
  window_images.py screenshot FILE.jpg WIDTH HEIGHT
      Succeeds when the screenshot has the window's size, is not blank, and shows the button bar.
  window_images.py centred-body PICTURE.png
      Succeeds when a lit body covers the middle of the window, centred, at least a fifth of the
      window's height tall; prints its height in pixels.
  window_images.py centred-spot PICTURE.png
      Succeeds when a lit body of any size covers the very middle of the window, centred.
  window_images.py same-picture FIRST.png SECOND.png
      Succeeds when under 1 % of the pixels differ (by 8 or more levels of grey).
  window_images.py changed BEFORE.png AFTER.png
      Succeeds when the view changed: at least 2% of the pixels differ clearly.
  window_images.py larger-body BEFORE.png AFTER.png
      Succeeds when the body in the middle of AFTER is at least 15% taller than in BEFORE.
  window_images.py comet-tail PICTURE.png
      Succeeds when a bright coma covers the middle of a mostly dark window and a lit streak, the tail,
      runs from it at least 150 pixels outwards; prints the streak's direction (degrees,
      counter-clockwise from the right) and length.
  window_images.py list-rows PICTURE LEFT TOP RIGHT ROW_HEIGHT ROWS LIT
      Succeeds when the list whose first row begins at (LEFT, TOP + 1) reads right: of its ROWS rows
      the one numbered LIT (from 0; "none" for no row) is lit, the others lie on a dark ground.
  window_images.py same-rows BEFORE.png AFTER.png LEFT TOP RIGHT ROW_HEIGHT FROM ROWS
      Succeeds when the list's rows FROM to ROWS - 1 are the same in both pictures.
  window_images.py bright-pixels PICTURE LEFT TOP RIGHT BOTTOM
      Prints how many pixels of the region (right and bottom excluded) are bright (grey above
      180): text and the banner's lettering are, the dark sky between the stars is not.
  window_images.py rings-in-front FULL.png NORINGS.png EMPTY.png NOGLOBE.png
      Four pictures of one view of a ringed planet: as it is, without the rings, without the rings
      and the globe, and with the rings but no globe. Succeeds when, of the pixels the rings cover
      over the globe's disc, at least a fifth are drawn with the rings (the near arc in front)
      and at least a fifth are not (the far arc behind); prints the counts.
  window_images.py star-points PICTURE.png
      Counts the sharp points of light below the button bar (a pixel brighter than every pixel
      two away from it) and prints the count; fails under 300.
  window_images.py figure-lines BEFORE.png AFTER.png
      Counts the pixels that AFTER shows in the constellation figures' blue over BEFORE and
      prints the count; fails under 2000.
  window_images.py moving-dot BEFORE.png AFTER.png
      Succeeds when a bright disc (the Sun through a telescope) covers the middle of BEFORE and a
      dark dot on it, well inside its edge, has moved in AFTER (the disc's own dark marks stay);
      prints the disc's diameter and where the dot was and went.
  window_images.py central-line PICTURE.png
      Counts the pixels in the central line's orange and prints the count; fails under 150.
  window_images.py mean-colour PICTURE LEFT TOP RIGHT BOTTOM
      Prints the region's mean red, green and blue (0 to 255) as three whole numbers.
"""
import sys

from PIL import Image, ImageChops, ImageStat

BUTTON_HALF_HEIGHT = 15  # the box's button is 30 pixels high
GAP = 15  # the skin's message box gap below the button


def changed_rows(before, after):
    width, height = before.size
    left, right = width // 2 - 20, width // 2 + 20
    diff = ImageChops.difference(before.convert("RGB"), after.convert("RGB")).convert("L")
    rows = []
    for y in range(height):
        changed = sum(1 for x in range(left, right) if diff.getpixel((x, y)) > 12)
        if changed > (right - left) // 2:
            rows.append(y)
    return rows


def box_button(before_path, after_path):
    before, after = Image.open(before_path), Image.open(after_path)
    rows = changed_rows(before, after)
    if len(rows) < 60:
        sys.exit("no message box found")
    bottom = rows[-1] + 1
    print(before.size[0] // 2, bottom - GAP - BUTTON_HALF_HEIGHT)


def opened(before_path, after_path):
    rows = changed_rows(Image.open(before_path), Image.open(after_path))
    if len(rows) < 60:
        sys.exit("no window opened (%d changed rows)" % len(rows))


def same_region(before_path, after_path):
    rows = changed_rows(Image.open(before_path), Image.open(after_path))
    if len(rows) > 20:
        sys.exit("the pictures still differ in %d rows" % len(rows))


def screenshot(path, width, height):
    image = Image.open(path).convert("RGB")
    if image.size != (width, height):
        sys.exit("screenshot is %dx%d, not %dx%d" % (image.size + (width, height)))
    spread = ImageStat.Stat(image.convert("L")).stddev[0]
    if spread < 10:
        sys.exit("screenshot is blank (brightness spread %.1f)" % spread)
    # The "Exit" button, drawn in the skin's blue over the dark sky.
    bar = ImageStat.Stat(image.crop((8, 6, 84, 21))).mean
    if bar[2] < 40:
        sys.exit("no button bar in the screenshot (mean colour %s)" % bar)
    print("screenshot %dx%d, brightness spread %.1f, button bar colour %s" %
          (width, height, spread, [round(c) for c in bar]))


LIT = 40  # grey level above which a pixel counts as part of a lit body


def body_extent(path):
    """Top and bottom of the run of lit pixels through the middle column around the centre."""
    image = Image.open(path).convert("L")
    width, height = image.size
    x, middle = width // 2, height // 2
    column = [image.getpixel((x, y)) for y in range(height)]
    if column[middle] < LIT:
        return None
    top = middle
    while top > 0 and max(column[max(0, top - 3):top]) >= LIT:
        top -= 1
    bottom = middle
    while bottom < height - 1 and max(column[bottom + 1:bottom + 4]) >= LIT:
        bottom += 1
    return top, bottom, height


def centred_body(path):
    extent = body_extent(path)
    if extent is None:
        sys.exit("nothing lit in the middle of the window")
    top, bottom, height = extent
    size = bottom - top + 1
    if size < height // 5:
        sys.exit("the body in the middle is only %d pixels tall" % size)
    if abs((top + bottom) / 2 - height / 2) > height * 0.03:
        sys.exit("the body is not centred: rows %d to %d of %d" % (top, bottom, height))
    print(size)


def centred_spot(path):
    extent = body_extent(path)
    if extent is None:
        sys.exit("nothing lit in the middle of the window")
    top, bottom, height = extent
    if abs((top + bottom) / 2 - height / 2) > max(3, height * 0.01):
        sys.exit("the body is not centred: rows %d to %d of %d" % (top, bottom, height))


def changed(before_path, after_path):
    diff = ImageChops.difference(Image.open(before_path).convert("RGB"),
                                 Image.open(after_path).convert("RGB")).convert("L")
    histogram = diff.histogram()
    moved = sum(histogram[30:])
    total = diff.size[0] * diff.size[1]
    if moved < total * 0.02:
        sys.exit("only %d of %d pixels changed" % (moved, total))


def same_picture(first_path, second_path):
    """Under 1 % of the pixels differ by 8 or more levels of grey."""
    diff = ImageChops.difference(Image.open(first_path).convert("RGB"),
                                 Image.open(second_path).convert("RGB")).convert("L")
    differing = sum(diff.histogram()[8:])
    total = diff.size[0] * diff.size[1]
    print("%.3f %% of the pixels differ" % (100.0 * differing / total))
    if differing >= total * 0.01:
        sys.exit("%d of %d pixels differ" % (differing, total))


def larger_body(before_path, after_path):
    before, after = body_extent(before_path), body_extent(after_path)
    if before is None or after is None:
        sys.exit("no body in the middle")
    grown = (after[1] - after[0]) / max(1, before[1] - before[0])
    if grown < 1.15:
        sys.exit("the body grew by a factor of %.2f only" % grown)


def comet_tail(path):
    import math
    image = Image.open(path).convert("L")
    width, height = image.size
    cx, cy = width // 2, height // 2
    mean = ImageStat.Stat(image).mean[0]
    if mean > 60:
        sys.exit("the glow washes out the view (mean grey level %.0f)" % mean)
    if max(image.getpixel((cx + dx, cy + dy)) for dx in range(-3, 4) for dy in range(-3, 4)) < 200:
        sys.exit("no bright coma in the middle of the window")
    best = (0, 0)
    for step in range(120):
        angle = math.radians(step * 3)
        length, gaps = 0, 0
        for r in range(20, max(width, height)):
            x, y = cx + r * math.cos(angle), cy - r * math.sin(angle)
            if not (0 <= x < width and 0 <= y < height):
                break
            if image.getpixel((int(x), int(y))) >= LIT:
                length, gaps = r, 0
            else:
                gaps += 1
                if gaps > 6:
                    break
        best = max(best, (length, step * 3))
    if best[0] < 150:
        sys.exit("no tail: the longest lit streak from the coma is %d pixels" % best[0])
    print(best[1], best[0])


LIT_ROW = 80  # the median brightness of a lit row's ground, at least
DARK_ROW = 60  # and of the others, at most


def row_band(image, left, top, right, row_height, row):
    """A row of a list without its edges, where the ground shows between the letters."""
    y = top + 1 + row * row_height
    return image.convert("L").crop((left + 3, y + 2, right - 20, y + row_height - 2))


def list_rows(path, left, top, right, row_height, rows, lit):
    image = Image.open(path)
    for row in range(rows):
        median = ImageStat.Stat(row_band(image, left, top, right, row_height, row)).median[0]
        if row == lit and median < LIT_ROW:
            sys.exit("row %d should be lit: its ground is %d bright" % (row, median))
        if row != lit and median > DARK_ROW:
            sys.exit("row %d should lie on a dark ground: it is %d bright" % (row, median))


def same_rows(before_path, after_path, left, top, right, row_height, first, rows):
    before, after = Image.open(before_path), Image.open(after_path)
    for row in range(first, rows):
        a = row_band(before, left, top, right, row_height, row)
        b = row_band(after, left, top, right, row_height, row)
        if ImageStat.Stat(ImageChops.difference(a, b)).mean[0] > 3:
            sys.exit("row %d changed" % row)


def longest_run(flags):
    best = run = 0
    for flag in flags:
        run = run + 1 if flag else 0
        best = max(best, run)
    return best


def rings_in_front(full_path, norings_path, empty_path, noglobe_path):
    def differs(a, b, level):
        diff = ImageChops.difference(Image.open(a).convert("RGB"), Image.open(b).convert("RGB"))
        return [value > level for value in diff.convert("L").getdata()]

    width, height = Image.open(full_path).size
    globe = differs(norings_path, empty_path, 30)
    # The star clouds differ from run to run: the globe is the span of rows and columns it
    # crosses in one piece, and only the disc inside it (short of its outline) is looked at.
    rows = [y for y in range(height) if longest_run(globe[y * width:(y + 1) * width]) >= 20]
    columns = [x for x in range(width) if longest_run(globe[x::width]) >= 20]
    if not rows or not columns:
        sys.exit("no globe in the picture")
    cx, cy = (columns[0] + columns[-1]) / 2, (rows[0] + rows[-1]) / 2
    radius = (columns[-1] - columns[0]) / 2 - 4
    rings = differs(noglobe_path, empty_path, 30)
    drawn = differs(full_path, norings_path, 20)
    kept = differs(full_path, norings_path, 6)
    over = front = behind = 0
    for i, ring in enumerate(rings):
        x, y = i % width, i // width
        if ring and (x - cx) ** 2 + (y - cy) ** 2 < radius ** 2:
            over += 1
            front += drawn[i]
            behind += not kept[i]
    print("rings over the globe: %d pixels, %d in front, %d behind" % (over, front, behind))
    # Seen 8 degrees out of the ring plane, the near and the far arc each cover about half.
    if front < over // 5 or behind < over // 5 or over < 300:
        sys.exit("the rings are drawn wholly in front of the globe or wholly behind it")

def bright_pixels(path, left, top, right, bottom):
    image = Image.open(path).convert("L").crop((left, top, right, bottom))
    print(sum(1 for value in image.getdata() if value > 180))


def mean_colour(path, left, top, right, bottom):
    image = Image.open(path).convert("RGB").crop((left, top, right, bottom))
    print(" ".join(str(round(value)) for value in ImageStat.Stat(image).mean))


# The pixels two away from a point, round it.
RING = ((-2, 0), (2, 0), (0, -2), (0, 2), (-2, -2), (2, 2), (-2, 2), (2, -2))


def star_points(path):
    image = Image.open(path).convert("L")
    width, height = image.size
    pixels = image.load()
    count = 0
    for y in range(60, height - 2):
        for x in range(2, width - 2):
            v = pixels[x, y]
            if v < 40:
                continue
            ring = [pixels[x + dx, y + dy] for dx, dy in RING]
            count += v > max(ring) + 15
    print("sharp points: %d" % count)
    if count < 300:
        sys.exit("too few stars in the sky")


def figure_lines(before_path, after_path):
    before = Image.open(before_path).convert("RGB").load()
    after_image = Image.open(after_path).convert("RGB")
    after = after_image.load()
    width, height = after_image.size
    count = 0
    for y in range(60, height):
        for x in range(width):
            r, g, b = after[x, y]
            r0, g0, b0 = before[x, y]
            count += b - b0 > 25 and b > r + 30 and g - g0 < b - b0
    print("figure pixels: %d" % count)
    if count < 2000:
        sys.exit("no constellation figures drawn")


def moving_dot(before_path, after_path):
    before = Image.open(before_path).convert("L")
    after = Image.open(after_path).convert("L").load()
    width, height = before.size
    pixels = before.load()
    bright = [(x, y) for y in range(60, height) for x in range(0, width, 2) if pixels[x, y] > 150]
    if len(bright) < 1000:
        sys.exit("no bright disc in the window")
    xs = sorted(x for x, _ in bright)
    ys = sorted(y for _, y in bright)
    cx, cy = xs[len(xs) // 2], ys[len(ys) // 2]
    radius = (ys[-len(ys) // 50] - ys[len(ys) // 50]) / 2 / 0.98
    if abs(cx - width / 2) > width * 0.1 or abs(cy - height / 2) > height * 0.1:
        sys.exit("the disc is not in the middle: centre %d, %d" % (cx, cy))
    inside = [(x, y) for y in range(max(60, int(cy - radius)), min(height, int(cy + radius)))
              for x in range(max(0, int(cx - radius)), min(width, int(cx + radius)))
              if (x - cx) ** 2 + (y - cy) ** 2 < (0.9 * radius) ** 2]
    left = [(x, y) for x, y in inside if pixels[x, y] < 60 and after[x, y] > 120]
    arrived = [(x, y) for x, y in inside if after[x, y] < 60 and pixels[x, y] > 120]
    print("disc %d pixels across; the dot left %d pixels and darkened %d" %
          (2 * radius, len(left), len(arrived)))
    if not left or not arrived:
        sys.exit("no dark dot moving across the disc")
    mean = lambda points: (sum(x for x, _ in points) / len(points) - cx,
                           sum(y for _, y in points) / len(points) - cy)
    print("from %+.0f, %+.0f to %+.0f, %+.0f of the disc's centre" % (mean(left) + mean(arrived)))


def central_line(path):
    image = Image.open(path).convert("RGB")
    count = sum(1 for r, g, b in image.getdata() if r > 200 and 70 < g < 170 and b < 90)
    print("central line pixels: %d" % count)
    if count < 150:
        sys.exit("no central line drawn")


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "box-button":
        box_button(sys.argv[2], sys.argv[3])
    elif command == "opened":
        opened(sys.argv[2], sys.argv[3])
    elif command == "same-region":
        same_region(sys.argv[2], sys.argv[3])
    elif command == "screenshot":
        screenshot(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    elif command == "centred-body":
        centred_body(sys.argv[2])
    elif command == "centred-spot":
        centred_spot(sys.argv[2])
    elif command == "changed":
        changed(sys.argv[2], sys.argv[3])
    elif command == "same-picture":
        same_picture(sys.argv[2], sys.argv[3])
    elif command == "larger-body":
        larger_body(sys.argv[2], sys.argv[3])
    elif command == "comet-tail":
        comet_tail(sys.argv[2])
    elif command == "list-rows":
        lit = -1 if sys.argv[8] == "none" else int(sys.argv[8])
        list_rows(sys.argv[2], *(int(v) for v in sys.argv[3:8]), lit)
    elif command == "same-rows":
        same_rows(sys.argv[2], sys.argv[3], *(int(v) for v in sys.argv[4:10]))
    elif command == "bright-pixels":
        bright_pixels(sys.argv[2], *(int(v) for v in sys.argv[3:7]))
    elif command == "rings-in-front":
        rings_in_front(*sys.argv[2:6])
    elif command == "star-points":
        star_points(sys.argv[2])
    elif command == "figure-lines":
        figure_lines(sys.argv[2], sys.argv[3])
    elif command == "moving-dot":
        moving_dot(sys.argv[2], sys.argv[3])
    elif command == "central-line":
        central_line(sys.argv[2])
    elif command == "mean-colour":
        mean_colour(sys.argv[2], *(int(v) for v in sys.argv[3:7]))
    else:
        sys.exit(__doc__)
