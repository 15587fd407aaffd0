"""Low-poly skinned meshes built from boxes, tubes and ellipsoids hung on the rig's bones."""

import math

from rig import add, cross, normalize, rest_positions, rotate, quat_euler, sub


class Mesh:
    def __init__(self):
        self.positions = []
        self.normals = []
        self.colors = []
        self.skins = []  # [(bone, weight)] per vertex
        self.triangles = []

    def vertex(self, position, normal, color, skin):
        self.positions.append(position)
        self.normals.append(normalize(normal))
        self.colors.append(color)
        self.skins.append(skin)
        return len(self.positions) - 1

    def triangle(self, a, b, c):
        """Wound counter-clockwise seen from outside, whatever order the corners come in."""
        face = cross(sub(self.positions[b], self.positions[a]), sub(self.positions[c], self.positions[a]))
        outward = add(add(self.normals[a], self.normals[b]), self.normals[c])
        if sum(f * o for f, o in zip(face, outward)) < 0:
            b, c = c, b
        self.triangles.append((a, b, c))


def same(a, b):
    return all(abs(x - y) < 1e-9 for x, y in zip(a, b))


def skin_of(weights, offset=(0.0, 0.0, 0.0)):
    """A bone's name, a list of (bone, weight), or a function of the offset from a ring's centre."""
    if callable(weights):
        weights = weights(offset)
    if isinstance(weights, str):
        return [(weights, 1.0)]
    total = sum(w for _, w in weights)
    return [(bone, w / total) for bone, w in weights]


class Body:
    """Shapes placed in the rest pose, where every bone hangs straight from its parent."""

    def __init__(self, build):
        self.build = build
        self.joint = rest_positions(build)
        self.mesh = Mesh()

    def at(self, bone, offset=(0.0, 0.0, 0.0)):
        return add(self.joint[bone], offset)

    def box(self, center, size, color, bone, turn=(0, 0, 0)):
        q = quat_euler(*turn)
        skin = skin_of(bone)
        hx, hy, hz = (s / 2 for s in size)
        for axis in range(3):
            for sign in (-1.0, 1.0):
                normal = [0.0, 0.0, 0.0]
                normal[axis] = sign
                u = [0.0, 0.0, 0.0]
                v = [0.0, 0.0, 0.0]
                u[(axis + 1) % 3] = 1.0
                v[(axis + 2) % 3] = 1.0
                half = (hx, hy, hz)
                corners = []
                for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    local = [normal[i] * half[i] + u[i] * du * half[i] + v[i] * dv * half[i] for i in range(3)]
                    corners.append(self.mesh.vertex(add(center, rotate(q, tuple(local))), rotate(q, tuple(normal)),
                                                    color, skin))
                self.mesh.triangle(corners[0], corners[1], corners[2])
                self.mesh.triangle(corners[0], corners[2], corners[3])

    def tube(self, rings, color, sides=8, caps=(True, True), turn=0.0):
        """Rings of (centre, half width, half depth, weights) joined side by side; smooth sides."""
        rows = []
        for center, rx, rz, weights in rings:
            row = []
            for s in range(sides):
                a = 2 * math.pi * (s + 0.5) / sides + math.radians(turn)
                offset = (math.sin(a) * rx, 0.0, math.cos(a) * rz)
                normal = (math.sin(a) / max(rx, 1e-3), 0.0, math.cos(a) / max(rz, 1e-3))
                row.append(self.mesh.vertex(add(center, offset), normal, color, skin_of(weights, offset)))
            rows.append(row)
        for upper, lower in zip(rows, rows[1:]):
            for s in range(sides):
                t = (s + 1) % sides
                self.mesh.triangle(upper[s], lower[s], lower[t])
                self.mesh.triangle(upper[s], lower[t], upper[t])
        for end, (index, other) in enumerate(((0, -1), (-1, 0))):
            if not caps[end]:
                continue
            center, rx, rz, weights = rings[index]
            normal = normalize(sub(center, rings[other][0]))
            ring = [self.mesh.vertex(self.mesh.positions[v], normal, color, self.mesh.skins[v]) for v in rows[index]]
            middle = self.mesh.vertex(center, normal, color, skin_of(weights, (0.0, 0.0, 0.0)))
            for s in range(sides):
                self.mesh.triangle(middle, ring[s], ring[(s + 1) % sides])

    def limb(self, top, bottom, r_top, r_bottom, color, weights_top, weights_bottom, sides=8, caps=(True, True),
             depth=1.0):
        self.tube([(top, r_top, r_top * depth, weights_top), (bottom, r_bottom, r_bottom * depth, weights_bottom)],
                  color, sides, caps)

    def ellipsoid(self, center, radii, color, bone, rings=6, segments=10, from_top=0.0, to_top=1.0, turn=(0, 0, 0),
                  squash_back=1.0):
        """A part of an ellipsoid between two heights (0 the top pole, 1 the bottom)."""
        q = quat_euler(*turn)
        skin = skin_of(bone)
        rows = []
        for r in range(rings + 1):
            phi = math.pi * (from_top + (to_top - from_top) * r / rings)
            row = []
            for s in range(segments):
                theta = 2 * math.pi * s / segments
                unit = (math.sin(phi) * math.sin(theta), math.cos(phi), math.sin(phi) * math.cos(theta))
                depth = radii[2] if unit[2] >= 0 else radii[2] * squash_back
                local = (unit[0] * radii[0], unit[1] * radii[1], unit[2] * depth)
                normal = (unit[0] / radii[0], unit[1] / radii[1], unit[2] / depth)
                row.append(self.mesh.vertex(add(center, rotate(q, local)), rotate(q, normal), color, skin))
            rows.append(row)
        for upper, lower in zip(rows, rows[1:]):
            for s in range(segments):
                t = (s + 1) % segments
                if not same(self.mesh.positions[lower[s]], self.mesh.positions[lower[t]]):
                    self.mesh.triangle(upper[s], lower[s], lower[t])
                if not same(self.mesh.positions[upper[s]], self.mesh.positions[upper[t]]):
                    self.mesh.triangle(upper[s], lower[t], upper[t])
