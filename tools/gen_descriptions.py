"""Writes maps/_descriptions.xml from data/descriptions.txt, with the designations of the minor
bodies (data/minor_bodies.csv) in their items for Find.

The description reader keeps the last text node of an item, so each item's text follows its last
"key" element directly and ends at "</item>"; white space between the elements comes earlier and
is replaced by the text."""

from xml.sax.saxutils import escape, quoteattr

MAX_ITEMS = 64
MAX_KEYS = 8


class DescriptionError(ValueError):
    pass


def parse(text, source="descriptions"):
    """[(title, [keys], [lines])] in file order."""
    items = []
    for number, line in enumerate(text.splitlines(), 1):
        if any(ord(c) > 126 or (ord(c) < 32 and c != "\t") for c in line):
            raise DescriptionError("%s:%d: only printable ASCII is shown correctly" % (source, number))
        if line.startswith("@"):
            head, _, keys = line[1:].partition("|")
            keys = [k.strip() for k in keys.split(",") if k.strip()]
            if not keys or len(keys) > MAX_KEYS:
                raise DescriptionError("%s:%d: an item needs 1 to %d keys" % (source, number, MAX_KEYS))
            items.append((head.strip(), keys, []))
        elif line.strip() and not line.startswith("#"):
            if not items:
                raise DescriptionError("%s:%d: text before the first item" % (source, number))
            items[-1][2].append(line.strip())
    if len(items) > MAX_ITEMS:
        raise DescriptionError("%s: %d items, the viewer holds %d" % (source, len(items), MAX_ITEMS))
    for title, keys, lines in items:
        if not lines:
            raise DescriptionError("%s: item %s has no text" % (source, title))
    return items


def to_xml(items, designations=None):
    """designations: {first key (the object): [designation]} for the items that have some."""
    out = ['<?xml version="1.0"?>', "<!-- Generated from data/descriptions.txt; do not edit. -->", "<descriptions>"]
    for title, keys, lines in items:
        out.append("<item>")
        out.append("  <title value=%s/>" % quoteattr(title))
        out.extend("  <designation value=%s/>" % quoteattr(d) for d in (designations or {}).get(keys[0], []))
        key_lines = ["  <key value=%s/>" % quoteattr(k) for k in keys]
        key_lines[-1] += escape("\n".join(lines)) + "</item>"
        out.extend(key_lines)
    out.append("</descriptions>")
    return "\n".join(out) + "\n"


def write_descriptions(source_path, out_path, left_out=(), designations=None):
    """Writes the items, less those whose object (first key) the build left out."""
    with open(source_path) as f:
        items = [item for item in parse(f.read(), source_path) if item[1][0] not in left_out]
    with open(out_path, "w", newline="\n") as f:
        f.write(to_xml(items, designations))
    return items
