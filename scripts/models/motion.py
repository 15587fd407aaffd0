"""Clips from key poses: smooth curves through the keys, sampled 30 times a second, with the
hips lowered or raised so that the feet stay on the floor."""

import math

from rig import SIDES, add, lowest_sole, quat_euler, rotate, world_pose

RATE = 30


def mirror(pose):
    """The same pose with left and right swapped."""
    made = {}
    for name, value in pose.items():
        if name == "root":
            made[name] = (-value[0], value[1], value[2])
            continue
        if name.endswith(".L"):
            name = name[:-2] + ".R"
        elif name.endswith(".R"):
            name = name[:-2] + ".L"
        made[name] = (value[0], -value[1], -value[2])
    return made


def merged(*poses):
    made = {}
    for pose in poses:
        made.update(pose)
    return made


def flat_feet(pose):
    """Turns each foot so its sole lies level, whatever the knee and hip do."""
    made = dict(pose)
    for side, _ in SIDES:
        thigh = pose.get("UpperLeg." + side, (0, 0, 0))
        shin = pose.get("LowerLeg." + side, (0, 0, 0))
        foot = pose.get("Foot." + side, (0, 0, 0))
        made["Foot." + side] = (foot[0] - thigh[0] - shin[0], foot[1], foot[2])
    return made


def catmull_rom(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3)


def lowest_point(placed, points):
    """The lowest of points given as (bone, offset from the bone in the rest pose)."""
    return min(add(placed[bone][0], rotate(placed[bone][1], offset))[1] for bone, offset in points)


class Clip:
    """`keys` is a list of (seconds, pose); a pose maps bone names to (pitch, yaw, roll) degrees
    and "root" to the hips' offset. Bones a key leaves out take their value from `base`.

    `ground`: "plant" keeps the lowest sole on the floor (the root's height lifts the body
    above it), "floor" only keeps the body from sinking below the floor, "none" leaves the hips
    where the keys put them. The body's surface is `body_points`, set before clips are sampled."""

    body_points = []

    def __init__(self, name, duration, keys, loop=False, base=None, markers=None, ground="plant"):
        self.name = name
        self.duration = duration
        self.loop = loop
        self.markers = markers or {}
        self.ground = ground
        base = base or {}
        self.keys = [(t, merged(base, pose)) for t, pose in keys]
        self.channels = sorted({name for _, pose in self.keys for name in pose})

    def _value(self, channel, index):
        count = len(self.keys)
        if self.loop:
            t, pose = self.keys[index % count]
            t += self.duration * (index // count)
        else:
            t, pose = self.keys[min(max(index, 0), count - 1)]
            if index < 0:
                t -= 1.0
            elif index >= count:
                t += 1.0
        return t, pose.get(channel, (0.0, 0.0, 0.0))

    def _channel_at(self, channel, seconds):
        count = len(self.keys)
        times = [t for t, _ in self.keys]
        if self.loop:
            seconds %= self.duration
        index = count - 1
        for i in range(count):
            if times[i] > seconds:
                index = i - 1
                break
        if not self.loop and index >= count - 1:
            return self.keys[-1][1].get(channel, (0.0, 0.0, 0.0))
        if index < 0:
            return self.keys[0][1].get(channel, (0.0, 0.0, 0.0))
        t1, v1 = self._value(channel, index)
        t2, v2 = self._value(channel, index + 1)
        _, v0 = self._value(channel, index - 1)
        _, v3 = self._value(channel, index + 2)
        if not self.loop and index == 0:
            v0 = v1
        if not self.loop and index + 2 >= count:
            v3 = v2
        u = (seconds - t1) / (t2 - t1) if t2 > t1 else 0.0
        return tuple(catmull_rom(a, b, c, d, u) for a, b, c, d in zip(v0, v1, v2, v3))

    def sample_times(self):
        frames = int(round(self.duration * RATE))
        return [self.duration * f / frames for f in range(frames + 1)]

    def pose_at(self, seconds, build):
        """Local rotations (quaternions) by bone and the hips' offset."""
        rotations = {}
        root = (0.0, 0.0, 0.0)
        for channel in self.channels:
            value = self._channel_at(channel, seconds)
            if channel == "root":
                root = value
            else:
                rotations[channel] = quat_euler(*value)
        placed = world_pose(rotations, (root[0], 0.0, root[2]), build)
        if self.ground == "plant":
            root = (root[0], root[1] - lowest_sole(placed), root[2])
        elif self.ground == "floor":
            placed = world_pose(rotations, root, build)
            root = (root[0], root[1] - min(lowest_point(placed, self.body_points), 0.0), root[2])
        return rotations, root


def ease(t):
    return 0.5 - 0.5 * math.cos(math.pi * t)
