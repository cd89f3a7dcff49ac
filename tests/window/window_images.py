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
    else:
        sys.exit(__doc__)
