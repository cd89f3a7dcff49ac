"""Checks a built run-time folder without the engine:

    check_runtime.py RUNTIME_DIR DATA_DIR

- every map and the description file is well-formed XML, value elements are empty elements
  (the map reader would read a separate end tag a second time, without attributes);
- every parent names an object loaded before it, every mesh and texture exists in data.dat or
  in the folder, point cloud parameters are usable (no zero span, texture counts set);
- every description item other than Help names an existing object, texts are ASCII;
- fonts cover ASCII 32-126 and their atlases exist; the interface images have their sizes.
Prints one line per problem and exits 1 if there is any.
"""

import os
import sys
import xml.etree.ElementTree as ET
import zipfile

from PIL import Image

MAP_ORDER = [
    "sun", "mercury", "venus", "earth", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto",
    "asteroid_belt", "kuiper_belt", "stars", "galaxy",
]
KINDS = ("skybox", "light", "billboard", "animatedmesh", "pointcloud", "starcatalogue")
VALUE_ELEMENTS = {
    "name", "parent", "position", "rotation", "scale", "type", "flag", "texture", "diffusecolor",
    "specularcolor", "emissivecolor", "ambientcolor", "radius", "center", "direction", "speed",
    "size", "radiusrange", "heightrange", "brightrange", "points", "volumes", "billboards", "top",
    "bottom", "left", "right", "front", "back", "title", "key", "elements", "coma", "tail",
}
FONTS = ["SegoeUI_10px_bold", "SegoeUI_11px", "SegoeUI_9px", "SansSerif_14px", "Impact_11px"]
GUI_SIZES = {
    "gui_panel_distance.png": (256, 32),
    "gui_panel_time.png": (256, 64),
    "gui_banner.png": (256, 64),
    "gui_panel_speedcontrols.png": (32, 256),
    "gui_panel_timecontrols.png": (32, 512),
}


class Checker:
    def __init__(self, runtime):
        self.runtime = runtime
        self.problems = []
        with zipfile.ZipFile(os.path.join(runtime, "data.dat")) as archive:
            self.archived = {name.lower() for name in archive.namelist()}
        self.objects = []

    def problem(self, text):
        self.problems.append(text)

    def exists(self, path):
        return path.lower() in self.archived or os.path.isfile(os.path.join(self.runtime, path))

    def check_value_elements(self, root, source):
        for element in root.iter():
            if element.tag in VALUE_ELEMENTS and (len(element) or (element.text or "").strip()):
                self.problem("%s: <%s> must be an empty element" % (source, element.tag))

    def check_map(self, name):
        source = "maps/%s.xml" % name
        try:
            root = ET.parse(os.path.join(self.runtime, source)).getroot()
        except (OSError, ET.ParseError) as error:
            self.problem("%s: %s" % (source, error))
            return
        self.check_value_elements(root, source)
        for element in root.iter():
            if element.tag in KINDS:
                self.check_kind(element, source)

    def check_kind(self, element, source):
        obj = element.find("object")
        name = obj.find("name").get("value") if obj is not None and obj.find("name") is not None else None
        parent = obj.find("parent") if obj is not None else None
        if parent is not None and parent.get("value") not in self.objects:
            self.problem("%s: %s has parent %s, not loaded before it" % (source, name, parent.get("value")))
        if element.tag == "animatedmesh" and not self.exists(element.get("file", "")):
            self.problem("%s: %s: mesh %s missing" % (source, name, element.get("file")))
        if element.tag == "starcatalogue" and not self.exists(element.get("file", "")):
            self.problem("%s: %s: star catalogue %s missing" % (source, name, element.get("file")))
        for texture in element.iter("texture"):
            if not self.exists(texture.get("file", "")):
                self.problem("%s: %s: texture %s missing" % (source, name, texture.get("file")))
        for part in list(element.iter("coma")) + list(element.iter("tail")):
            if not self.exists(part.get("texture", "")):
                self.problem("%s: %s: %s texture %s missing" % (source, name, part.tag, part.get("texture")))
        if element.tag == "skybox":
            for side in ("top", "bottom", "left", "right", "front", "back"):
                side_element = element.find(side)
                if side_element is None or not self.exists(side_element.get("texture", "")):
                    self.problem("%s: sky box side %s missing" % (source, side))
        if element.tag == "pointcloud":
            self.check_cloud(element, "%s: %s" % (source, name))
        self.objects.append(name)

    def check_cloud(self, element, where):
        for tag, scale in (("radiusrange", 1), ("heightrange", 1), ("brightrange", 255)):
            found = element.find(tag)
            if found is not None and int((float(found.get("to")) - float(found.get("from"))) * scale) == 0:
                self.problem("%s: %s has a zero span" % (where, tag))
        for tag in ("volumes", "billboards"):
            found = element.find(tag)
            if found is None:
                continue
            count = int(found.get("texturescount", "0"))
            if int(found.get("everypointat", "0")) > 0 and count <= 0:
                self.problem("%s: %s without textures" % (where, tag))
            for i in range(count):
                if not self.exists(found.get("textures") % i):
                    self.problem("%s: %s texture %s missing" % (where, tag, found.get("textures") % i))

    def check_descriptions(self):
        source = "maps/_descriptions.xml"
        raw = open(os.path.join(self.runtime, source), "rb").read()
        if any(b > 126 for b in raw):
            self.problem("%s: not ASCII" % source)
        root = ET.fromstring(raw)
        self.check_value_elements(root, source)
        for item in root.iter("item"):
            title = item.find("title").get("value")
            keys = [key.get("value") for key in item.iter("key")]
            if title != "Help" and keys[0] not in self.objects:
                self.problem("%s: item %s names no object (%s)" % (source, title, keys[0]))
            if not (list(item)[-1].tail or "").strip():
                self.problem("%s: item %s has no text after its keys" % (source, title))

    def check_fonts(self):
        for font in FONTS:
            path = os.path.join(self.runtime, "media_fonts", font + ".xml")
            root = ET.parse(path).getroot()
            texture = root.find("Texture")
            if texture.get("hasAlpha") != "true" or not os.path.isfile(
                os.path.join(self.runtime, "media_fonts", texture.get("filename"))
            ):
                self.problem("%s: atlas missing or without alpha" % path)
            chars = {c.get("c") for c in root.iter("c")}
            missing = [chr(code) for code in range(32, 127) if chr(code) not in chars]
            if missing:
                self.problem("%s: characters missing: %r" % (path, "".join(missing)))

    def check_gui(self):
        for name, size in GUI_SIZES.items():
            path = os.path.join(self.runtime, "media_gui", name)
            if not os.path.isfile(path):
                self.problem("%s missing" % path)
                continue
            with Image.open(path) as image:
                if image.size != size or image.mode != "RGBA":
                    self.problem("%s: %s %s, expected %s RGBA" % (path, image.size, image.mode, size))


def main(argv):
    runtime = argv[1]
    checker = Checker(runtime)
    for name in MAP_ORDER:
        checker.check_map(name)
    checker.check_descriptions()
    checker.check_fonts()
    checker.check_gui()
    if not os.path.isfile(os.path.join(runtime, "CREDITS.txt")):
        checker.problem("CREDITS.txt missing")
    for line in checker.problems:
        print("ERROR: " + line)
    print("%d objects checked, %d problems" % (len(checker.objects), len(checker.problems)))
    return 1 if checker.problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
