"""Renders the viewer's bitmap fonts from DejaVu into the engine's XML font format: one PNG
atlas per font (white glyphs, coverage in alpha) and an XML file listing each character's
rectangle, with underhang (u) and overhang (o) so the pen advances by the glyph's real advance."""

import os
from xml.sax.saxutils import quoteattr

from PIL import Image, ImageDraw, ImageFont

# Viewer font name: (DejaVu file, pixel size).
FONTS = {
    "SegoeUI_10px_bold": ("DejaVuSans-Bold.ttf", 10),
    "SegoeUI_11px": ("DejaVuSans.ttf", 11),
    "SegoeUI_9px": ("DejaVuSans.ttf", 9),
    "SansSerif_14px": ("DejaVuSans.ttf", 14),
    "Impact_11px": ("DejaVuSansCondensed-Bold.ttf", 11),
    # A tour's captions, read from across a room.
    "Caption_28px": ("DejaVuSans-Bold.ttf", 28),
}
FIRST_CHAR, LAST_CHAR = 32, 126
ATLAS_WIDTH = 256


def glyph_cells(font):
    """[(char, left, width, advance)] with left <= 0 the cell's start relative to the pen."""
    cells = []
    for code in range(FIRST_CHAR, LAST_CHAR + 1):
        ch = chr(code)
        advance = int(round(font.getlength(ch)))
        box = font.getbbox(ch)
        left = min(0, box[0])
        right = max(advance, box[2])
        cells.append((ch, left, max(1, right - left), advance))
    return cells


def render_font(font_path, size):
    """(atlas image, [(char, rect, underhang, overhang)])."""
    font = ImageFont.truetype(font_path, size)
    ascent, descent = font.getmetrics()
    height = ascent + descent
    cells = glyph_cells(font)
    placed, x, y = [], 0, 0
    for ch, left, width, advance in cells:
        if x + width > ATLAS_WIDTH:
            x, y = 0, y + height + 1
        placed.append((ch, left, width, advance, x, y))
        x += width + 1
    atlas_height = 1
    while atlas_height < y + height:
        atlas_height *= 2
    coverage = Image.new("L", (ATLAS_WIDTH, atlas_height), 0)
    draw = ImageDraw.Draw(coverage)
    entries = []
    for ch, left, width, advance, x, y in placed:
        draw.text((x - left, y), ch, fill=255, font=font, anchor="la")
        entries.append((ch, (x, y, x + width, y + height), left, advance - width - left))
    white = Image.new("L", coverage.size, 255)
    atlas = Image.merge("RGBA", (white, white, white, coverage))
    return atlas, entries


def font_xml(png_name, entries):
    lines = ['<?xml version="1.0"?>', '<font type="bitmap">']
    lines.append('  <Texture index="0" filename=%s hasAlpha="true"/>' % quoteattr(png_name))
    for ch, (x1, y1, x2, y2), under, over in entries:
        lines.append(
            '  <c c=%s r="%d, %d, %d, %d" u="%d" o="%d" i="0"/>'
            % (quoteattr(ch, {'"': "&quot;"}), x1, y1, x2, y2, under, over)
        )
    lines.append("</font>")
    return "\n".join(lines) + "\n"


def write_fonts(font_dir, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    made = []
    for name, (file_name, size) in sorted(FONTS.items()):
        atlas, entries = render_font(os.path.join(font_dir, file_name), size)
        atlas.save(os.path.join(out_dir, name + ".png"), "PNG")
        with open(os.path.join(out_dir, name + ".xml"), "w", newline="\n") as f:
            f.write(font_xml(name + ".png", entries))
        made.append(name)
    return made
