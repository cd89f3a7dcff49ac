"""Builds the viewer's run-time folder: maps, descriptions, fonts, interface images, credits, the
packed star catalogue sky/stars.dat and the media archive data.dat (meshes and textures).

    build_runtime.py --source REPO --out BUILD/runtime [--stellarium DIR]
                     [--stellarium-minor FILE] [--fonts DIR]
                     [--stellarium-stars DIR] [--stellarium-culture DIR]
                     [--stellarium-spans FILE] [--stellarium-nebulae DIR]

Same inputs give the same bytes: nothing depends on the clock, the archive has fixed dates and
sorted members, and the PNG writer embeds no dates.
"""

import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bodies  # noqa: E402
import gen_credits  # noqa: E402
import gen_deepsky  # noqa: E402
import gen_descriptions  # noqa: E402
import gen_fonts  # noqa: E402
import gen_galaxy  # noqa: E402
import gen_jpl_moons  # noqa: E402
import gen_gui  # noqa: E402
import gen_maps  # noqa: E402
import gen_meshes  # noqa: E402
import gen_shapes  # noqa: E402
import gen_minor_textures  # noqa: E402
import gen_skybox  # noqa: E402
import gen_stars  # noqa: E402
import gen_textures  # noqa: E402
import make_archive  # noqa: E402
import minor_bodies  # noqa: E402


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--source", required=True, help="repository root")
    p.add_argument("--out", required=True, help="run-time folder to (re)create")
    p.add_argument("--stellarium", default="/usr/share/stellarium/textures")
    p.add_argument("--stellarium-models", default="/usr/share/stellarium/models")
    p.add_argument("--stellarium-copyright", default="/usr/share/doc/stellarium-data/copyright")
    p.add_argument("--stellarium-minor", default="/usr/share/stellarium/data/ssystem_minor.ini")
    p.add_argument("--fonts", default="/usr/share/fonts/truetype/dejavu")
    p.add_argument("--stellarium-stars", default="/usr/share/stellarium/stars/default")
    p.add_argument("--stellarium-culture", default="/usr/share/stellarium/skycultures/western")
    p.add_argument("--stellarium-spans", default="/usr/share/stellarium/data/constellations_spans.dat")
    p.add_argument("--stellarium-nebulae", default="/usr/share/stellarium/nebulae/default")
    return p.parse_args(argv)


def build(args):
    data = os.path.join(args.source, "data")
    table = bodies.load_bodies(os.path.join(data, "bodies.csv"))
    plans = bodies.plan_scene(table)
    minor = minor_bodies.load_minor_bodies(data, args.stellarium_minor)
    out = args.out
    staging = tempfile.mkdtemp(prefix="runtime.", dir=os.path.dirname(os.path.abspath(out)))
    os.chmod(staging, 0o755)
    try:
        maps_dir = os.path.join(staging, "maps")
        gen_maps.write_maps(plans, data, maps_dir, minor)
        if not gen_jpl_moons.write_tables(data, os.path.join(maps_dir, "jpl_moons.bin")):
            print("swetest is missing: the moons keep their theories (scripts/deps.sh installs it)")
        listed = minor_bodies.load_table(os.path.join(data, "minor_bodies.csv"))
        left_out = {body.name for body in listed} - {body.name for body in minor}
        gen_descriptions.write_descriptions(
            os.path.join(data, "descriptions.txt"),
            os.path.join(maps_dir, "_descriptions.xml"),
            left_out,
            {body.name: body.designations for body in listed},
        )
        archive = os.path.join(staging, "archive")
        gen_meshes.write_meshes(table, os.path.join(archive, "meshes"))
        build_media(args, table, minor, staging, archive)
        shutil.rmtree(archive)
        if os.path.isdir(out):
            shutil.rmtree(out)
        os.rename(staging, out)
    finally:
        if os.path.isdir(staging):
            shutil.rmtree(staging)


def build_media(args, table, minor, staging, archive):
    """Textures and the archive, fonts, interface images and the credits."""
    images = gen_textures.write_textures(args.stellarium, table, archive)
    images += gen_minor_textures.write_minor_textures(args.stellarium, minor, archive)
    images += gen_shapes.write_shapes(args.stellarium_models, archive)
    faces = gen_skybox.write_skybox(os.path.join(args.stellarium, "milkyway.png"), archive)
    gen_galaxy.write_galaxy(archive)
    make_archive.write_archive(archive, os.path.join(staging, "data.dat"))
    stars_path = os.path.join(staging, "sky", "stars.dat")
    gen_stars.write_stars(args.stellarium_stars, args.stellarium_culture, stars_path)
    # Roman's table of the IAU boundaries (CDS VI/42), as stellarium-data ships it.
    shutil.copyfile(args.stellarium_spans, os.path.join(staging, "sky", "constellation_spans.dat"))
    gen_deepsky.write_deepsky(args.stellarium_nebulae, os.path.join(staging, "sky", "deepsky.dat"))
    gen_fonts.write_fonts(args.fonts, os.path.join(staging, "media_fonts"))
    gen_gui.write_gui(args.fonts, os.path.join(staging, "media_gui"))
    gen_credits.write_credits(
        args.stellarium_copyright, images, faces, os.path.join(staging, "CREDITS.txt"), args.stellarium_minor
    )


def main(argv=None):
    args = parse_args(argv if argv is not None else sys.argv[1:])
    try:
        build(args)
    except (OSError, ValueError) as error:
        print("ERROR: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
