"""Writes CREDITS.txt: for every image taken from the stellarium-data package, the package file it
came from and the credit and licence text that the package's copyright file gives for it, quoted
from that file at build time."""

import re

HEADER = """Orbivane media credits
======================

The planet, moon, ring, cloud, asteroid and Milky Way images in data.dat are converted (resized,
re-encoded, the Milky Way reprojected onto a sky box, the clouds separated from the picture of
the Earth beneath them) from Debian's stellarium-data package, /usr/share/stellarium/textures. Its copyright file (/usr/share/doc/stellarium-data/copyright)
covers all of its files with:

%s

and names the authors and licences of the images in its sections quoted below. Meshes, fonts
(rendered from DejaVu Sans, fonts-dejavu-core, whose licence is at
/usr/share/doc/fonts-dejavu-core/copyright), interface images and the galaxy textures are made by
Orbivane's own build tools.
"""

ORBITS = """
The orbital elements of the dwarf planets, asteroids and comets (Ceres, Vesta, Pallas, Juno, Eris,
Haumea, Makemake, Halley, Encke, Churyumov-Gerasimenko and Hale-Bopp) are read at build time from
the same package's file

  %s

covered by the "Files: *" stanza above. Those of Hygiea (JPL Small-Body Database) and
Swift-Tuttle (IMCCE comet note 0089, P. Rocher) are typed into Orbivane's data/minor_elements.csv
with their sources. The grey rock, coma and tail textures of the minor
bodies are made by Orbivane's build tools.
"""

STARS = """
The star catalogue sky/stars.dat is packed by Orbivane's build tools from the same package's star
catalogue (stars/default/stars_0_0v0_8.cat and stars_1_0v0_8.cat, every star to magnitude 6.5)
with the stars' Bayer and Flamsteed designations (stars/default/name.fab), and the constellation
figures, constellation names and star names of its western sky culture
(skycultures/western/constellationship.fab, constellation_names.eng.fab, star_names.fab), covered
by the "Files: *" stanza above. sky/constellation_spans.dat is the same package's
data/constellations_spans.dat: the IAU constellation boundaries as the table of Roman, N. G.
(1987), "Identification of a constellation from a position", PASP 99, 695 (CDS catalogue VI/42).
sky/deepsky.dat is packed by the same tools from the package's deep-sky catalogue and its names
(nebulae/default/catalog.dat, names.dat), covered by the "Files: *" stanza above. The package's
credits name the sources of the star data:

  3.1 The Hipparcos star catalog, from ESA (European Space Agency) and the Hipparcos mission,
      ref. ESA, 1997, The Hipparcos and Tycho Catalogues, ESA SP-1200
  3.6 The Tycho-2 Catalogue of the 2.5 Million Brightest Stars, Hog E., Fabricius C.,
      Makarov V.V., Urban S., Corbin T., Wycoff G., Bastian U., Schwekendiek P., Wicenec A.,
      Astron. Astrophys. 355, L27 (2000)

The western sky culture's own notice (skycultures/western/info.ini) gives its author as
Stellarium's team and its licence as the CC BY-SA 4.0 International Public License and the Free
Art License.
"""


def stanza_files_all(text):
    """The "Files: *" stanza's copyright and licence lines."""
    lines = text.splitlines()
    out = []
    for i, line in enumerate(lines):
        if line.startswith("Files: *"):
            for follow in lines[i : i + 3]:
                out.append("  " + follow.strip())
            break
    return "\n".join(out)


def credit_sections(text):
    """{section number: text} for the numbered image credits (4.1, 4.5a, ...)."""
    sections = {}
    current = None
    for line in text.splitlines():
        body = line.lstrip(" ").rstrip()
        match = re.match(r"(\d+\.\d+[a-z]?) ", body)
        if match and line.startswith("        4."):
            current = match.group(1)
            sections[current] = [body]
        elif current and line.startswith("            ") and body:
            sections[current].append(body)
        else:
            current = None
    return {key: "\n".join(value) for key, value in sections.items()}


def write_credits(copyright_path, images, skybox_faces, out_path, orbit_source="ssystem_minor.ini"):
    """images: [(archive path, package file, section)]; orbit_source: the package file the
    minor bodies' elements come from."""
    with open(copyright_path, encoding="utf-8") as f:
        text = f.read()
    sections = credit_sections(text)
    out = [HEADER % stanza_files_all(text), ORBITS % orbit_source, STARS]
    by_section = {}
    for path, source, section in images:
        by_section.setdefault(section, []).append("%s  (from %s)" % (path, source))
    by_section.setdefault("4.6", []).extend(
        "%s  (from milkyway.png, reprojected)" % face for face in skybox_faces
    )
    for section in sorted(by_section):
        if section not in sections:
            raise ValueError("%s: no credit section %s" % (copyright_path, section))
        out.append("-" * 72)
        out.extend(sorted(by_section[section]))
        out.append("")
        out.append("  Credit and licence, section %s of the package's credits:" % section)
        out.extend("    " + line for line in sections[section].splitlines())
        out.append("")
    appendix = text.find("10 APPENDIX")
    if appendix >= 0:
        out.append("-" * 72)
        out.append("The licences that those sections refer to (the JPL image licence that section 4.5")
        out.append("points to is the one numbered 10.2 here), quoted from the same file:")
        out.append("")
        out.extend("  " + line.strip(" .") for line in text[appendix:].splitlines())
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")
