"""The humanoid rig every character shares, and the little 3D maths it needs.

Authored in the game's axes: x to the character's right, y up, the front facing +z. Rotations
are Euler degrees (pitch about x, yaw about y, roll about z) applied roll first, then pitch,
then yaw. A positive pitch tips a standing bone forward and swings a hanging one backward; a
positive yaw turns the front towards the right; a positive roll leans towards the left.
"""

import math


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(sum(x * x for x in a))


def normalize(a):
    n = length(a)
    return tuple(x / n for x in a) if n > 0 else (0.0, 1.0, 0.0)


def quat_axis(axis, degrees):
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(half))


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def quat_euler(pitch, yaw, roll):
    return quat_mul(quat_axis((0, 1, 0), yaw), quat_mul(quat_axis((1, 0, 0), pitch), quat_axis((0, 0, 1), roll)))


def rotate(q, v):
    x, y, z, w = q
    u = (x, y, z)
    t = scale(cross(u, v), 2)
    return add(add(v, scale(t, w)), cross(u, t))


IDENTITY = (0.0, 0.0, 0.0, 1.0)


class Build:
    """Body proportions: the rig's bone offsets follow from them."""

    def __init__(self, height=1.0, shoulders=0.25, hips=0.09, arm=1.0):
        self.height = height
        self.shoulders = shoulders
        self.hips = hips
        self.arm = arm


STANDARD = Build()

SIDES = (("L", -1.0), ("R", 1.0))


def bones(build=STANDARD):
    """(name, parent, offset from the parent) in parent-first order."""
    h = build.height
    made = [("Hips", None, (0.0, 0.98 * h, 0.0)),
            ("Spine", "Hips", (0.0, 0.10 * h, 0.0)),
            ("Chest", "Spine", (0.0, 0.20 * h, 0.0)),
            ("Neck", "Chest", (0.0, 0.22 * h, 0.0)),
            ("Head", "Neck", (0.0, 0.08 * h, 0.0))]
    for side, sign in SIDES:
        made += [("UpperArm." + side, "Chest", (sign * build.shoulders, 0.17 * h, 0.0)),
                 ("LowerArm." + side, "UpperArm." + side, (0.0, -0.28 * h * build.arm, 0.0)),
                 ("Hand." + side, "LowerArm." + side, (0.0, -0.25 * h * build.arm, 0.0))]
    for side, sign in SIDES:
        made += [("UpperLeg." + side, "Hips", (sign * build.hips, -0.06 * h, 0.0)),
                 ("LowerLeg." + side, "UpperLeg." + side, (0.0, -0.44 * h, 0.0)),
                 ("Foot." + side, "LowerLeg." + side, (0.0, -0.40 * h, 0.0))]
    return made


def rest_positions(build=STANDARD):
    at = {}
    for name, parent, offset in bones(build):
        at[name] = offset if parent is None else add(at[parent], offset)
    return at


def world_pose(rotations, hips_offset, build=STANDARD):
    """World position and rotation of every bone for local rotations by name."""
    placed = {}
    for name, parent, offset in bones(build):
        turn = rotations.get(name, IDENTITY)
        if parent is None:
            placed[name] = (add(offset, hips_offset), turn)
        else:
            at, parent_turn = placed[parent]
            placed[name] = (add(at, rotate(parent_turn, offset)), quat_mul(parent_turn, turn))
    return placed


# The sole's corners below the ankle, in the foot's frame.
SOLE = ((-0.05, -0.08, -0.06), (0.05, -0.08, -0.06), (-0.05, -0.08, 0.18), (0.05, -0.08, 0.18))


def lowest_sole(placed):
    lowest = None
    for side, _ in SIDES:
        at, turn = placed["Foot." + side]
        for corner in SOLE:
            y = add(at, rotate(turn, corner))[1]
            lowest = y if lowest is None else min(lowest, y)
    return lowest
