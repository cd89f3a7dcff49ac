"""Writes the map files of the Sun, the planets and their moons from the table of bodies, and
copies the hand-written maps (belts, stars, galaxy)."""

import os
import shutil

import map_xml as mx
from bodies import spin_speed

# The light's radius sets its fall-off: strength radius / distance. With 3000 the planets out to
# Neptune get full light (the inner ones more than full, which only sharpens their terminator) and
# Pluto still four fifths. The ambient part falls off the same way: a faint glow on night sides
# close to the Sun.
SUN_LIGHT = [
    "<light>",
    *mx.object_block("Sun_Light", position=(0.0, 0.0, 0.0)),
    "  <type value=\"ELT_POINT\"/>",
    "  <radius value=\"3000\"/>",
    "  <diffusecolor r=\"1\" g=\"1\" b=\"0.96\"/>",
    "  <ambientcolor r=\"0.006\" g=\"0.006\" b=\"0.006\"/>",
    "  <specularcolor r=\"0\" g=\"0\" b=\"0\"/>",
    "</light>",
]

HAND_WRITTEN = ("asteroid_belt", "kuiper_belt", "stars", "galaxy")

# Rings hang on their planet's carrier, so they lie in its equator and do not spin with it.
RINGS = {"Saturn": "saturn_rings", "Uranus": "uranus_rings"}


def texture_path(body):
    return "textures/%s.jpg" % body.name.lower()


def body_material(body):
    lit = body.kind != "star"
    return mx.material_block(
        texture=texture_path(body),
        lighting=lit,
        flags=[("EMF_NORMALIZE_NORMALS", True)],
        colors=[("specularcolor", (0, 0, 0, 1))],
    )


def sphere(body, name, parent, euler):
    s = float(body.scene_radius)
    lines = mx.object_block(name, parent, rotation=euler, scale=(s, s, s))
    lines += body_material(body)
    lines += mx.rotation_animator(spin_speed(body))
    return mx.animated_mesh("meshes/%s.obj" % body.mesh, lines)


def sun_elements(plan):
    return [
        SUN_LIGHT,
        mx.anchor("Sun_Axis", rotation=plan.axis_euler),
        sphere(plan.body, "Sun_Volume", "Sun_Axis", plan.mesh_euler),
    ]


def orbiting_elements(plan, parent_carrier):
    body = plan.body
    name = body.name
    elements = [
        mx.anchor(name + "_Orbit", parent=parent_carrier, rotation=plan.orbit_euler),
        mx.anchor(
            name + "_Carrier",
            parent=name + "_Orbit",
            rotation=plan.carrier_euler,
            extra=mx.fly_circle(body.scene_orbit, plan.orbit_speed),
        ),
        sphere(body, name, name + "_Carrier", plan.mesh_euler),
    ]
    if name in RINGS:
        ring = RINGS[name]
        lines = mx.object_block(name + "_Rings", name + "_Carrier")
        lines += mx.material_block(
            texture="textures/%s.png" % ring,
            lighting=False,
            mtype="EMT_TRANSPARENT_ALPHA_CHANNEL",
            flags=[("EMF_BACK_FACE_CULLING", False)],
        )
        elements.append(mx.animated_mesh("meshes/%s.obj" % ring, lines))
    return elements


def map_documents(plans):
    """{map name: XML text} for the maps made from the table."""
    by_map = {}
    for plan in plans.values():
        body = plan.body
        if not body.parent:
            elements = sun_elements(plan)
        else:
            parent_carrier = None if body.parent == "Sun" else body.parent + "_Carrier"
            elements = orbiting_elements(plan, parent_carrier)
        by_map.setdefault(body.map, []).extend(elements)
    return {
        name: mx.document("Generated from data/bodies.csv by tools/gen_maps.py; do not edit.", elements)
        for name, elements in by_map.items()
    }


def write_maps(plans, data_dir, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for name, text in sorted(map_documents(plans).items()):
        with open(os.path.join(out_dir, name + ".xml"), "w", newline="\n") as f:
            f.write(text)
    for name in HAND_WRITTEN:
        shutil.copyfile(os.path.join(data_dir, "maps", name + ".xml"), os.path.join(out_dir, name + ".xml"))
