"""Turns the rig, meshes and clips into glTF documents.

glTF is right-handed with the front along +z, so its +x is the character's left: x is mirrored
on the way out, and each triangle's corners are reversed so that it still faces outwards.
"""

from cast import person
from gltf import ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER, UNSIGNED_BYTE, UNSIGNED_INT, UNSIGNED_SHORT, Document
from rig import bones, rest_positions


def mirrored(v):
    return (-v[0], v[1], v[2])


def mirrored_turn(q):
    return (q[0], -q[1], -q[2], q[3])


def linear(color):
    return tuple(c ** 2.2 for c in color)


def add_rig(doc, build):
    """Nodes of the bones, parents first; returns their indices by name."""
    index = {}
    entries = bones(build)
    for name, _, offset in entries:
        index[name] = doc.add("nodes", {"name": name, "translation": [round(v, 6) for v in mirrored(offset)]})
    for name, parent, _ in entries:
        if parent is not None:
            doc.json["nodes"][index[parent]].setdefault("children", []).append(index[name])
    return index


def byte_weights(skin):
    """Four bones and weights that add up to exactly 255."""
    skin = sorted(skin, key=lambda bw: -bw[1])[:4]
    total = sum(w for _, w in skin)
    weights = [int(round(255 * w / total)) for _, w in skin]
    weights[0] += 255 - sum(weights)
    while len(skin) < 4:
        skin.append((skin[0][0], 0.0))
        weights.append(0)
    return [b for b, _ in skin], weights


def model_file(name, look):
    doc = Document()
    index = add_rig(doc, look.build)
    joints = [index[bone] for bone, _, _ in bones(look.build)]
    joint_of = {bone: j for j, (bone, _, _) in enumerate(bones(look.build))}
    mesh = person(look).mesh

    rest = rest_positions(look.build)
    inverse_binds = []
    for bone, _, _ in bones(look.build):
        x, y, z = mirrored(rest[bone])
        inverse_binds += [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1]
    skin = doc.add("skins", {"name": name, "joints": joints,
                             "inverseBindMatrices": doc.accessor(inverse_binds, "MAT4")})

    positions, normals, colors, bone_list, weights = [], [], [], [], []
    for p, n, c, s in zip(mesh.positions, mesh.normals, mesh.colors, mesh.skins):
        positions += mirrored(p)
        normals += mirrored(n)
        colors += [int(round(255 * v)) for v in linear(c)] + [255]
        b, w = byte_weights(s)
        bone_list += [joint_of[bone] for bone in b]
        weights += w
    indices = []
    for a, b, c in mesh.triangles:
        indices += [a, c, b]
    wide = len(positions) // 3 > 65535
    attributes = {
        "POSITION": doc.accessor(positions, "VEC3", target=ARRAY_BUFFER, bounds=True),
        "NORMAL": doc.accessor(normals, "VEC3", target=ARRAY_BUFFER),
        "COLOR_0": doc.accessor(colors, "VEC4", UNSIGNED_BYTE, normalized=True, target=ARRAY_BUFFER),
        "JOINTS_0": doc.accessor(bone_list, "VEC4", UNSIGNED_BYTE, target=ARRAY_BUFFER),
        "WEIGHTS_0": doc.accessor(weights, "VEC4", UNSIGNED_BYTE, normalized=True, target=ARRAY_BUFFER),
    }
    material = doc.add("materials", {"name": name, "pbrMetallicRoughness": {
        "baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0, "roughnessFactor": 1}})
    primitive = {"attributes": attributes, "material": material,
                 "indices": doc.accessor(indices, "SCALAR", UNSIGNED_INT if wide else UNSIGNED_SHORT,
                                         target=ELEMENT_ARRAY_BUFFER)}
    body = doc.add("nodes", {"name": name, "mesh": doc.add("meshes", {"name": name, "primitives": [primitive]}),
                             "skin": skin})
    doc.add("scenes", {"nodes": [index["Hips"], body]})
    doc.json["scene"] = 0
    return doc.glb()


def clip_file(build, clips):
    """The rig alone, with every clip; characters of the same bone names play them."""
    doc = Document()
    index = add_rig(doc, build)
    doc.add("scenes", {"nodes": [index["Hips"]]})
    doc.json["scene"] = 0
    hips_rest = dict((name, offset) for name, _, offset in bones(build))["Hips"]
    doc.pack()
    for clip in clips:
        add_clip(doc, index, build, hips_rest, clip)
    return doc.glb()


def add_clip(doc, index, build, hips_rest, clip):
    times = clip.sample_times()
    poses = [clip.pose_at(t, build) for t in times]
    time_accessor = doc.accessor(times, "SCALAR", bounds=True)
    start_accessor = None
    samplers, channels = [], []

    def channel(node, path, values, kind, still=False):
        nonlocal start_accessor
        if still and start_accessor is None:
            start_accessor = doc.accessor([0.0], "SCALAR", bounds=True)
        samplers.append({"input": start_accessor if still else time_accessor, "output": doc.accessor(values, kind),
                         "interpolation": "LINEAR"})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})

    for bone, _, _ in bones(build):
        turns = [rotations.get(bone) for rotations, _ in poses]
        if all(t is None for t in turns):
            continue
        values, previous = [], None
        for turn in turns:
            q = mirrored_turn(turn or (0.0, 0.0, 0.0, 1.0))
            if previous and sum(a * b for a, b in zip(previous, q)) < 0:
                q = tuple(-v for v in q)  # the same turn, kept on the near side of the last
            values += q
            previous = q
        if all(abs(v - w) < 1e-6 for v, w in zip(values, values[4:] + values[:4])):
            channel(index[bone], "rotation", values[:4], "VEC4", still=True)  # held: one key
            continue
        channel(index[bone], "rotation", values, "VEC4")
    hips = []
    for _, root in poses:
        hips += mirrored(tuple(r + o for r, o in zip(hips_rest, root)))
    channel(index["Hips"], "translation", hips, "VEC3")
    entry = {"name": clip.name, "samplers": samplers, "channels": channels}
    if clip.markers:
        entry["extras"] = {"markers": {name: round(t, 6) for name, t in sorted(clip.markers.items())}}
    doc.add("animations", entry)
