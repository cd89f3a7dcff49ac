"""Shape models of the small irregular bodies, from stellarium-data's models/, in the scene's mesh
convention (tools/gen_meshes.py): texture north on the local -Y, longitude 0 on +X, east from +X
toward -Z, and scaled to a volume-equivalent radius of 1, so that the body's scene radius sizes it
as it sizes a sphere.

The package's models are in the body's own frame with the pole on +z; their texture coordinates
are a cylindrical map with the map's middle (longitude 0) toward -y and east toward +x, which puts
the long axis of Phobos and Deimos on longitude 0, towards Mars, as they are. In the OBJ file's
own space (the engine's mirrored in x) that frame becomes (x, y, z) -> (y, -z, -x): a rotation, so
the faces keep their winding.
"""

import gzip
import math
import os
import shutil

# Body name: (model file, texture file or None) in the package's models/ folder.
SHAPES = {
    "Phobos": ("m1phobos.obj.gz", "m1phobos.png"),
    "Deimos": ("m2deimos.obj.gz", "m2deimos.png"),
    "Halley": ("1682q1halley_MLfix.obj", None),
    "Churyumov-Gerasimenko": ("67P_lowres.obj", None),
}
# Section of the package's credits that covers its own graphics.
CREDIT_SECTION = "4.1"


def mesh_name(body_name):
    return "shape_" + body_name.lower().replace("-", "_")


def mesh_path(body_name):
    return "meshes/%s.obj" % mesh_name(body_name)


def texture_path(body_name):
    """The archive path of the model's own texture, or None when it has none."""
    texture = SHAPES[body_name][1]
    return "textures/%s.png" % mesh_name(body_name) if texture else None


def _read(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8", errors="replace") as f:
        return f.read()


def _turned(values):
    x, y, z = values
    return (y, -z, -x)


def _volume(vertices, faces):
    """Volume enclosed by the triangles (fans for larger faces), from signed tetrahedra."""
    total = 0.0
    for corners in faces:
        a = vertices[corners[0]]
        for b, c in zip((vertices[i] for i in corners[1:-1]), (vertices[i] for i in corners[2:])):
            total += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                      + a[2] * (b[0] * c[1] - b[1] * c[0]))
    return abs(total) / 6.0


# A model finer than this is thinned: a small moon is seen a few hundred pixels across at most,
# and every vertex is parsed at each start.
MOST_VERTICES = 6000


def _parse(text):
    """Vertices, normals (turned into the scene's frame), texture coordinates, and the faces as
    lists of (vertex, uv or None, normal or None) indices."""
    vertices, normals, uvs, faces = [], [], [], []
    index = lambda field: int(field) - 1 if field else None
    for line in text.splitlines():
        parts = line.split()
        if not parts:
            continue
        if parts[0] == "v":
            vertices.append(_turned(tuple(float(v) for v in parts[1:4])))
        elif parts[0] == "vn":
            normals.append(_turned(tuple(float(v) for v in parts[1:4])))
        elif parts[0] == "vt":
            uvs.append(tuple(float(v) for v in parts[1:3]))
        elif parts[0] == "f":
            corners = []
            for corner in parts[1:]:
                fields = (corner.split("/") + ["", ""])[:3]
                corners.append((index(fields[0]), index(fields[1]), index(fields[2])))
            faces.append(corners)
    return vertices, normals, uvs, faces


def _clustered(vertices, normals, uvs, faces, cell):
    """One position per cell of a grid, and one vertex per position and texture cell, so that the
    map's seam stays a seam without opening a crack; faces that lose a corner to a shared cell
    are dropped. Returns (points, faces) with each point (position, uv or None, normal)."""
    cells, cell_sums = {}, []  # position cells: summed position and normal, count
    keys, points_of = {}, []  # vertices: (position cell, summed uv, count)
    out_faces = []
    for corners in faces:
        face = []
        for vi, ti, ni in corners:
            p = vertices[vi]
            place = tuple(round(c / cell) for c in p)
            if place not in cells:
                cells[place] = len(cell_sums)
                cell_sums.append([[0.0] * 3, [0.0] * 3, 0])
            sums = cell_sums[cells[place]]
            normal = normals[ni] if ni is not None else p
            for i in range(3):
                sums[0][i] += p[i]
                sums[1][i] += normal[i]
            sums[2] += 1
            uv = uvs[ti] if ti is not None else None
            key = (cells[place],) + (tuple(round(c / 0.5) for c in uv) if uv else ())
            if key not in keys:
                keys[key] = len(points_of)
                points_of.append([cells[place], [0.0, 0.0] if uv else None, 0])
            vertex = points_of[keys[key]]
            if uv:
                vertex[1][0] += uv[0]
                vertex[1][1] += uv[1]
            vertex[2] += 1
            face.append(keys[key])
        for a, b in zip(face[1:-1], face[2:]):
            if len({points_of[k][0] for k in (face[0], a, b)}) == 3:
                out_faces.append([face[0], a, b])
    points = []
    for place, uv, count in points_of:
        position, normal, n = cell_sums[place]
        length = math.sqrt(sum(c * c for c in normal)) or 1.0
        points.append(([c / n for c in position], [c / count for c in uv] if uv else None,
                       [c / length for c in normal]))
    return points, out_faces


def convert(text, name):
    """The model's OBJ text in the scene's convention, its material named `name`."""
    vertices, normals, uvs, faces = _parse(text)
    if not vertices or not faces:
        raise ValueError("%s: a shape model without vertices or faces" % name)
    volume = _volume(vertices, [[c[0] for c in corners] for corners in faces])
    if volume <= 0.0:
        raise ValueError("%s: a shape model that encloses no volume" % name)
    scale = 1.0 / ((3.0 * volume / (4.0 * math.pi)) ** (1.0 / 3.0))
    vertices = [[c * scale for c in v] for v in vertices]
    points, kept = _clustered(vertices, normals, uvs, faces, 1e-9)
    cell = 0.02
    while len(points) > MOST_VERTICES:
        points, kept = _clustered(vertices, normals, uvs, faces, cell)
        cell *= 1.25
    fmt = lambda values: " ".join("%.5f" % v for v in values)
    textured = all(uv is not None for _, uv, _ in points)
    out = ["# Converted by tools/gen_shapes.py from stellarium-data's models/", "mtllib %s.mtl" % name]
    out += ["v " + fmt(p) for p, _, _ in points]
    if textured:
        out += ["vt " + fmt(uv) for _, uv, _ in points]
    out += ["vn " + fmt(n) for _, _, n in points]
    out.append("usemtl body")
    corner = "%d/%d/%d" if textured else "%d//%d"
    for face in kept:
        out.append("f " + " ".join(corner % ((i + 1,) * corner.count("%d")) for i in face))
    return "\n".join(out) + "\n"


def write_shapes(models_dir, archive):
    """Writes each model (and its texture) into the archive folder; returns the credits' rows
    [(archive path, package file, section)]."""
    credits = []
    os.makedirs(os.path.join(archive, "meshes"), exist_ok=True)
    os.makedirs(os.path.join(archive, "textures"), exist_ok=True)
    for body, (model, texture) in sorted(SHAPES.items()):
        name = mesh_name(body)
        text = convert(_read(os.path.join(models_dir, model)), name)
        with open(os.path.join(archive, mesh_path(body)), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        with open(os.path.join(archive, "meshes", name + ".mtl"), "w", encoding="utf-8") as f:
            f.write("newmtl body\nKa 1 1 1\nKd 1 1 1\nKs 0 0 0\nNs 0\nd 1\n")
        credits.append((mesh_path(body), "models/" + model, CREDIT_SECTION))
        if texture:
            shutil.copyfile(os.path.join(models_dir, texture), os.path.join(archive, texture_path(body)))
            credits.append((texture_path(body), "models/" + texture, CREDIT_SECTION))
    return credits
