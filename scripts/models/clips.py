"""Every clip of the cast, as key poses.

Lengths and markers are the game's timing: an attack's window opens at its "strike" marker and
closes at "recover", so the weapon is armed while the blow lands on screen. Angles are degrees:
(pitch, yaw, roll); see rig.py for their senses.
"""

from cast import cast, person
from motion import Clip, flat_feet, merged, mirror
from rig import rest_positions, sub

# Relaxed standing: arms hang a little away from the body, elbows soft.
STAND = flat_feet({
    "UpperArm.L": (2, 0, -7), "UpperArm.R": (2, 0, 7),
    "LowerArm.L": (-12, 0, 0), "LowerArm.R": (-12, 0, 0),
    "UpperLeg.L": (0, 0, -2), "UpperLeg.R": (0, 0, 2),
})

# Fists up by the chin, left foot ahead, knees soft, body turned a little to the right.
GUARD = flat_feet({
    "Hips": (0, 18, 0), "Spine": (6, -6, 0), "Chest": (4, -6, 0), "Neck": (-4, -4, 0), "Head": (-4, -2, 0),
    "UpperArm.L": (-55, -10, -12), "LowerArm.L": (-105, 0, 0), "Hand.L": (-10, 0, 0),
    "UpperArm.R": (-38, 10, 16), "LowerArm.R": (-122, 0, 0), "Hand.R": (-10, 0, 0),
    "UpperLeg.L": (-20, -16, -6), "LowerLeg.L": (14, 0, 0),
    "UpperLeg.R": (14, -16, 8), "LowerLeg.R": (16, 0, 0),
})

# Low and ready to pounce: knees deep, back bent, hands forward.
CROUCH = flat_feet({
    "Hips": (0, 0, 0), "Spine": (18, 0, 0), "Chest": (12, 0, 0), "Neck": (-14, 0, 0), "Head": (-10, 0, 0),
    "UpperArm.L": (-40, 0, -14), "LowerArm.L": (-60, 0, 0),
    "UpperArm.R": (-40, 0, 14), "LowerArm.R": (-60, 0, 0),
    "UpperLeg.L": (-55, 0, -8), "LowerLeg.L": (75, 0, 0),
    "UpperLeg.R": (-35, 0, 8), "LowerLeg.R": (70, 0, 0),
})

# Arms out front at chest height, where the gun is held: the gun hand straight, the other
# cupping it.
AIM = {
    "Spine": (2, -8, 0), "Chest": (0, -6, 0), "Neck": (0, 10, 0), "Head": (2, 4, 0),
    "UpperArm.R": (-72, -8, 4), "LowerArm.R": (-4, 0, 0), "Hand.R": (0, 0, 0),
    "UpperArm.L": (-66, 30, -10), "LowerArm.L": (-40, 40, 0), "Hand.L": (0, 0, 0),
    "UpperLeg.L": (-10, 0, -5), "LowerLeg.L": (8, 0, 0),
    "UpperLeg.R": (8, 0, 6), "LowerLeg.R": (8, 0, 0),
}
AIM = flat_feet(AIM)

LYING_BACK = {
    "Hips": (-88, 0, 0), "Spine": (-4, 0, 0), "Chest": (-2, 0, 0), "Neck": (0, 0, 0), "Head": (-10, 20, 0),
    "UpperArm.L": (-150, 0, -40), "LowerArm.L": (-30, 0, 0),
    "UpperArm.R": (-120, 0, 50), "LowerArm.R": (-20, 0, 0),
    "UpperLeg.L": (-4, 0, -8), "LowerLeg.L": (6, 0, 0), "Foot.L": (30, 0, 0),
    "UpperLeg.R": (-20, 0, 10), "LowerLeg.R": (30, 0, 0), "Foot.R": (30, 0, 0),
}

LYING_FRONT = {
    "Hips": (86, 10, 0), "Spine": (4, 0, 0), "Chest": (2, 0, 0), "Neck": (-20, 0, 0), "Head": (-10, 40, 0),
    "UpperArm.L": (-100, 0, -30), "LowerArm.L": (-40, 0, 0),
    "UpperArm.R": (-30, 0, 40), "LowerArm.R": (-10, 0, 0),
    "UpperLeg.L": (0, 0, -6), "LowerLeg.L": (10, 0, 0), "Foot.L": (50, 0, 0),
    "UpperLeg.R": (-30, 0, 10), "LowerLeg.R": (60, 0, 0), "Foot.R": (40, 0, 0),
}


def walk_cycle(name, duration, stride, knee, arm, lean=0.0, base=None, bob_twist=5.0):
    """Two steps; the left foot lands at the start, the right halfway."""
    base = base or STAND
    left = [  # (fraction, thigh, shin, foot world pitch)
        (0.0, -stride, 4, -10), (0.125, -stride * 0.75, 14, 0), (0.25, -stride * 0.1, 6, 0),
        (0.375, stride * 0.5, 6, 8), (0.5, stride * 0.85, 22, 30), (0.625, stride * 0.1, knee, 25),
        (0.75, -stride * 0.8, knee * 0.75, 0), (0.875, -stride * 1.05, 14, -10),
    ]
    keys = []
    for i, (f, thigh, shin, foot) in enumerate(left):
        o = left[(i + 4) % len(left)]
        swing = -1 if f < 0.5 else 1
        phase = f * 2 if f < 0.5 else f * 2 - 1
        arm_swing = arm * (1 - 4 * abs(phase - 0.5)) * -swing  # left arm back as the left leg leads
        pose = {
            "UpperLeg.L": (thigh, 0, -2), "LowerLeg.L": (shin, 0, 0), "Foot.L": (foot - thigh - shin, 0, 0),
            "UpperLeg.R": (o[1], 0, 2), "LowerLeg.R": (o[2], 0, 0), "Foot.R": (o[3] - o[1] - o[2], 0, 0),
            "UpperArm.L": (base["UpperArm.L"][0] + arm_swing, 0, -8),
            "UpperArm.R": (base["UpperArm.R"][0] - arm_swing, 0, 8),
            "LowerArm.L": (base["LowerArm.L"][0] - 8 - max(-arm_swing, 0) * 0.5, 0, 0),
            "LowerArm.R": (base["LowerArm.R"][0] - 8 - max(arm_swing, 0) * 0.5, 0, 0),
            "Hips": (base.get("Hips", (0, 0, 0))[0], -bob_twist * arm_swing / max(arm, 1),
                     2 * (1 if f < 0.5 else -1) * (1 - 4 * abs(phase - 0.5))),
            "Spine": (base.get("Spine", (0, 0, 0))[0] + lean * 0.5, bob_twist * 0.6 * arm_swing / max(arm, 1), 0),
            "Chest": (base.get("Chest", (0, 0, 0))[0] + lean * 0.5, bob_twist * 0.6 * arm_swing / max(arm, 1), 0),
            "root": (0.015 * (1 if f < 0.5 else -1) * (1 - 4 * abs(phase - 0.5)), 0, 0),
        }
        keys.append((f * duration, pose))
    return Clip(name, duration, keys, loop=True, base=base)


def run_cycle():
    keys = []
    steps = [  # fraction, thigh L, shin L, foot L, thigh R, shin R, foot R, lift
        (0.0, -45, 20, -5, 30, 40, 40, 0.0), (0.15, -20, 35, 10, 10, 100, 30, 0.04),
        (0.25, 5, 20, 10, -25, 110, 10, 0.05), (0.35, 30, 25, 35, -50, 60, -10, 0.01),
        (0.5, 30, 40, 40, -45, 20, -5, 0.0), (0.65, 10, 100, 30, -20, 35, 10, 0.04),
        (0.75, -25, 110, 10, 5, 20, 10, 0.05), (0.85, -50, 60, -10, 30, 25, 35, 0.01),
    ]
    for f, tl, sl, fl, tr, sr, fr, lift in steps:
        arm = (tl - tr) / 75.0 * 45  # the arms pump against the legs
        keys.append((f * 0.7, {
            "UpperLeg.L": (tl, 0, -3), "LowerLeg.L": (sl, 0, 0), "Foot.L": (fl - tl - sl, 0, 0),
            "UpperLeg.R": (tr, 0, 3), "LowerLeg.R": (sr, 0, 0), "Foot.R": (fr - tr - sr, 0, 0),
            "UpperArm.L": (-arm - 10, 0, -10), "LowerArm.L": (-85, 0, 0),
            "UpperArm.R": (arm - 10, 0, 10), "LowerArm.R": (-85, 0, 0),
            "Hips": (0, -arm * 0.2, 0), "Spine": (10, arm * 0.15, 0), "Chest": (6, arm * 0.2, 0),
            "Neck": (-8, 0, 0), "Head": (-6, 0, 0), "Hand.L": (-10, 0, 0), "Hand.R": (-10, 0, 0),
            "root": (0, lift, 0),
        }))
    return Clip("Run", 0.7, keys, loop=True)


def idle():
    breathe_in = merged(STAND, {"Chest": (-2, 0, 0), "Neck": (1, 0, 0), "UpperArm.L": (1, 0, -8),
                                "UpperArm.R": (1, 0, 8), "root": (0.01, 0, 0), "Hips": (0, 0, -2)})
    breathe_out = merged(STAND, {"Chest": (2, 0, 0), "Head": (2, 3, 0), "root": (-0.01, 0, 0),
                                 "Hips": (0, 0, 2)})
    return Clip("Idle", 2.0, [(0.0, flat_feet(breathe_in)), (1.0, flat_feet(breathe_out))], loop=True)


def fighting_idle(name="FightIdle", length=1.0):
    up = merged(GUARD, {"root": (0, 0.0, 0)})
    down = flat_feet(merged(GUARD, {"UpperLeg.L": (-24, -16, -6), "LowerLeg.L": (22, 0, 0),
                                    "UpperLeg.R": (10, -16, 8), "LowerLeg.R": (24, 0, 0),
                                    "UpperArm.L": (-52, -10, -12), "UpperArm.R": (-36, 10, 16)}))
    return Clip(name, length, [(0.0, up), (length / 2, down)], loop=True)


def angry_idle():
    a = merged(GUARD, {"Neck": (-8, 0, 0), "Head": (-6, 0, 0)})
    b = flat_feet(merged(GUARD, {"Chest": (8, 6, 0), "Head": (-2, 8, 0), "UpperLeg.L": (-24, -16, -6),
                                 "LowerLeg.L": (22, 0, 0), "UpperLeg.R": (10, -16, 8), "LowerLeg.R": (24, 0, 0)}))
    return Clip("AngryIdle", 1.0, [(0.0, a), (0.5, b)], loop=True)


def sneak_idle():
    a = CROUCH
    b = flat_feet(merged(CROUCH, {"Spine": (20, 4, 0), "Head": (-12, 10, 0), "UpperArm.L": (-44, 0, -14),
                                  "UpperArm.R": (-36, 0, 14)}))
    return Clip("SneakIdle", 1.0, [(0.0, a), (0.5, b)], loop=True)


def punch(name, length, strike, recover, from_left=False):
    """A straight punch of the right hand (the left when mirrored) out of the guard."""
    pull = flat_feet(merged(GUARD, {"Hips": (0, 26, 0), "Chest": (4, 6, 0), "UpperArm.R": (-28, 14, 18),
                                    "LowerArm.R": (-128, 0, 0), "UpperLeg.L": (-22, -16, -6),
                                    "LowerLeg.L": (20, 0, 0), "UpperLeg.R": (12, -16, 8), "LowerLeg.R": (22, 0, 0)}))
    hit = flat_feet(merged(GUARD, {"Hips": (0, -6, 0), "Spine": (12, -14, 0), "Chest": (8, -22, 0),
                                   "Neck": (-10, 14, 0), "Head": (-6, 8, 0),
                                   "UpperArm.R": (-90, 6, 4), "LowerArm.R": (-6, 0, 0), "Hand.R": (0, 0, 0),
                                   "UpperArm.L": (-45, -10, -14), "LowerArm.L": (-110, 0, 0),
                                   "UpperLeg.L": (-26, -10, -6), "LowerLeg.L": (18, 0, 0),
                                   "UpperLeg.R": (18, -6, 8), "LowerLeg.R": (8, 0, 0), "Foot.R": (-14, 0, 0),
                                   "root": (0, 0, 0.06)}))
    through = flat_feet(merged(hit, {"Spine": (14, -18, 0), "Chest": (10, -26, 0), "UpperArm.R": (-92, 4, 2),
                                     "LowerArm.R": (-2, 0, 0), "root": (0, 0, 0.07)}))
    back = flat_feet(merged(GUARD, {"Chest": (6, -12, 0), "UpperArm.R": (-60, 10, 12), "LowerArm.R": (-80, 0, 0),
                                    "root": (0, 0, 0.03)}))
    keys = [(0.0, GUARD), (strike * 0.45, pull), (strike, hit), (strike + (recover - strike) * 0.4, through),
            (recover, back), (length * 0.85, GUARD), (length, GUARD)]
    if from_left:
        keys = [(t, mirror(p)) for t, p in keys]
    return Clip(name, length, keys, markers={"strike": strike, "recover": recover})


def shadow_box():
    """A loop of jab and cross for the menu's preview."""
    jab = punch("", 0.5, 0.15, 0.3, from_left=True)
    cross = punch("", 0.5, 0.15, 0.3)
    keys = [(t, p) for t, p in jab.keys[:-1]] + [(0.5 + t, p) for t, p in cross.keys[:-1]]
    return Clip("ShadowBox", 1.0, keys, loop=True)


def kick(name, length, strike, recover, chamber_lean=-10, markers=True):
    """A front kick of the right leg; the left foot stays planted."""
    base = GUARD
    load = flat_feet(merged(base, {"Hips": (0, 10, 0), "UpperLeg.L": (-8, -10, -4), "LowerLeg.L": (22, 0, 0),
                                   "UpperLeg.R": (6, -10, 6), "LowerLeg.R": (20, 0, 0), "root": (0.03, 0, 0)}))
    chamber = merged(base, {"Hips": (0, 0, 0), "Spine": (chamber_lean, 0, 0), "Chest": (-4, 0, 0),
                            "UpperLeg.L": (-4, 0, -6), "LowerLeg.L": (12, 0, 0), "Foot.L": (-8, 0, 0),
                            "UpperLeg.R": (-85, 0, 4), "LowerLeg.R": (110, 0, 0), "Foot.R": (20, 0, 0),
                            "UpperArm.L": (-30, -10, -30), "UpperArm.R": (-20, 10, 30), "root": (0.06, 0, 0)})
    hit = merged(chamber, {"Spine": (chamber_lean - 8, 0, 0), "UpperLeg.R": (-92, 0, 2), "LowerLeg.R": (6, 0, 0),
                           "Foot.R": (20, 0, 0), "UpperArm.L": (-20, -10, -40), "UpperArm.R": (-10, 10, 40),
                           "LowerArm.L": (-70, 0, 0), "LowerArm.R": (-70, 0, 0), "root": (0.06, 0, 0.05)})
    rechamber = merged(chamber, {"UpperLeg.R": (-70, 0, 4), "LowerLeg.R": (95, 0, 0)})
    down = flat_feet(merged(base, {"UpperLeg.R": (-10, -16, 8), "LowerLeg.R": (30, 0, 0), "root": (0.02, 0, 0.04)}))
    keys = [(0.0, base), (strike * 0.4, load), (strike * 0.78, chamber), (strike, hit),
            (strike + (recover - strike) * 0.5, hit), (recover, rechamber), (length * 0.8, down), (length, base)]
    return Clip(name, length, keys, markers={"strike": strike, "recover": recover} if markers else None)


def sneak_kick():
    """A low spinning sweep out of the crouch."""
    rise = flat_feet(merged(CROUCH, {"Hips": (0, -20, 0), "UpperLeg.L": (-40, 0, -8), "LowerLeg.L": (60, 0, 0)}))
    swing = merged(CROUCH, {"Hips": (0, 40, -10), "Spine": (10, 10, 10), "Chest": (6, 10, 0),
                            "UpperLeg.L": (-30, -40, -6), "LowerLeg.L": (50, 0, 0), "Foot.L": (-20, 0, 0),
                            "UpperLeg.R": (-70, 0, 50), "LowerLeg.R": (10, 0, 0), "Foot.R": (30, 0, 0),
                            "UpperArm.L": (-40, 0, -60), "UpperArm.R": (-20, 0, 40)})
    through = merged(swing, {"Hips": (0, 70, -8), "UpperLeg.R": (-60, 0, 30)})
    keys = [(0.0, CROUCH), (0.2, rise), (0.36, swing), (0.48, through), (0.585, through),
            (0.75, flat_feet(merged(CROUCH, {"Hips": (0, 20, 0)}))), (0.9, CROUCH)]
    return Clip("SneakKick", 0.9, keys, markers={"strike": 0.36, "recover": 0.585})


def hammer_blow():
    """Both fists raised high and brought down on the back of a head."""
    raised = flat_feet(merged(CROUCH, {"Spine": (-6, 0, 0), "Chest": (-10, 0, 0), "Neck": (-6, 0, 0),
                                       "UpperArm.L": (-165, 10, -6), "LowerArm.L": (-40, 0, 0),
                                       "UpperArm.R": (-165, -10, 6), "LowerArm.R": (-40, 0, 0),
                                       "UpperLeg.L": (-30, 0, -8), "LowerLeg.L": (40, 0, 0),
                                       "UpperLeg.R": (-10, 0, 8), "LowerLeg.R": (40, 0, 0)}))
    slam = flat_feet(merged(CROUCH, {"Spine": (30, 0, 0), "Chest": (20, 0, 0), "Neck": (-20, 0, 0),
                                     "UpperArm.L": (-138, 20, -4), "LowerArm.L": (-12, 0, 0),
                                     "UpperArm.R": (-138, -20, 4), "LowerArm.R": (-12, 0, 0),
                                     "root": (0, 0, 0.08)}))
    low = flat_feet(merged(slam, {"Spine": (34, 0, 0), "UpperArm.L": (-80, 20, -4), "UpperArm.R": (-80, -20, 4),
                                  "LowerArm.L": (-30, 0, 0), "LowerArm.R": (-30, 0, 0)}))
    keys = [(0.0, CROUCH), (0.22, raised), (0.35, slam), (0.48, low), (0.6, low),
            (0.8, flat_feet(merged(CROUCH, {"Spine": (10, 0, 0)}))), (1.0, STAND)]
    return Clip("SneakAttack", 1.0, keys, markers={"strike": 0.35, "recover": 0.6})


def knife_kill():
    grab = flat_feet(merged(CROUCH, {"Spine": (10, 0, 0), "UpperArm.L": (-85, 20, -4), "LowerArm.L": (-50, 30, 0),
                                     "UpperArm.R": (-10, 0, 30), "LowerArm.R": (-90, 0, 0),
                                     "root": (0, 0, 0.06)}))
    raise_knife = merged(grab, {"UpperArm.R": (-140, -10, 20), "LowerArm.R": (-70, 0, 0), "Chest": (-6, 16, 0)})
    stab = merged(grab, {"UpperArm.R": (-70, 10, 10), "LowerArm.R": (-20, 0, 0), "Chest": (14, -14, 0),
                         "Spine": (18, -6, 0)})
    keys = [(0.0, STAND), (0.3, grab), (0.48, raise_knife), (0.6, stab), (0.8, stab), (0.95, raise_knife),
            (1.1, stab), (1.3, grab), (1.5, STAND)]
    return Clip("KnifeSneakKill", 1.5, keys, markers={"stab": 0.6})


def take_down():
    """Grabs a guard from behind, wrenches him round and lowers him to the floor."""
    reach = flat_feet(merged(CROUCH, {"Spine": (6, 0, 0), "UpperArm.L": (-95, 20, -10), "LowerArm.L": (-70, 40, 0),
                                      "UpperArm.R": (-95, -20, 10), "LowerArm.R": (-70, -40, 0), "root": (0, 0, 0.1)}))
    wrench = merged(reach, {"Spine": (2, 25, 0), "Chest": (0, 25, 0), "UpperArm.L": (-80, 40, -20),
                            "UpperArm.R": (-110, 0, 30)})
    lower = flat_feet(merged(CROUCH, {"Spine": (30, 10, 0), "Chest": (20, 0, 0),
                                      "UpperLeg.L": (-80, 0, -10), "LowerLeg.L": (120, 0, 0),
                                      "UpperLeg.R": (-60, 0, 10), "LowerLeg.R": (125, 0, 0),
                                      "UpperArm.L": (-60, 10, -10), "UpperArm.R": (-60, -10, 10)}))
    keys = [(0.0, STAND), (0.35, reach), (0.65, reach), (0.8, wrench), (1.0, wrench), (1.4, lower), (1.7, lower),
            (2.0, STAND)]
    return Clip("TakeDown", 2.0, keys, markers={"grab": 0.35, "snap": 0.8})


def super_move():
    """A left hook, a right front kick and a right uppercut, each blow on its own window."""
    hook_wind = flat_feet(merged(GUARD, {"Hips": (0, -6, 0), "Spine": (6, -14, 0), "Chest": (6, -12, 0),
                                         "UpperArm.L": (-45, 0, -75), "LowerArm.L": (-95, 0, 0)}))
    hook = flat_feet(merged(GUARD, {"Hips": (0, 16, 0), "Spine": (10, 22, 0), "Chest": (8, 22, 0),
                                    "Neck": (-8, -20, 0), "Head": (-4, -10, 0),
                                    "UpperArm.L": (-88, 0, -25), "LowerArm.L": (-70, 0, 0),
                                    "UpperLeg.L": (-24, -6, -6), "UpperLeg.R": (16, -6, 8), "root": (0, 0, 0.08)}))
    front_kick = kick("", 1.0, 0.3, 0.5, markers=False)
    crouch = flat_feet(merged(GUARD, {"Spine": (16, -10, 0), "UpperArm.R": (-10, 10, 16), "LowerArm.R": (-110, 0, 0),
                                      "UpperLeg.L": (-40, -16, -6), "LowerLeg.L": (50, 0, 0),
                                      "UpperLeg.R": (0, -16, 8), "LowerLeg.R": (50, 0, 0)}))
    uppercut = flat_feet(merged(GUARD, {"Hips": (0, -10, 0), "Spine": (-6, -20, 0), "Chest": (-10, -16, 0),
                                        "Neck": (6, 10, 0), "UpperArm.R": (-150, -10, 6), "LowerArm.R": (-60, 0, 0),
                                        "UpperLeg.L": (-14, -10, -6), "LowerLeg.L": (6, 0, 0),
                                        "UpperLeg.R": (8, -10, 8), "LowerLeg.R": (4, 0, 0), "Foot.R": (-10, 0, 0),
                                        "root": (0, 0.02, 0.1)}))
    keys = [(0.0, GUARD), (0.14, hook_wind), (0.24, hook), (0.4, hook), (0.56, GUARD)]
    # The kick's chamber, blow, hold and re-chamber, on the combo's second window.
    keys += list(zip((0.64, 0.72, 0.84, 0.92), (p for _, p in front_kick.keys[2:6])))
    keys += [(1.0, GUARD), (1.06, crouch), (1.12, uppercut), (1.3, uppercut), (1.408, GUARD), (1.6, GUARD)]
    markers = {"hook": 0.24, "hook_end": 0.56, "kick": 0.72, "kick_end": 0.96, "uppercut": 1.12, "uppercut_end": 1.408}
    return Clip("SuperMove", 1.6, keys, markers=markers)


def duck():
    """Drops low under a swing with the forearms over the head, and comes back up."""
    low = flat_feet(merged(CROUCH, {"Spine": (30, 0, 0), "Chest": (16, 0, 0), "Neck": (10, 0, 0),
                                    "UpperArm.L": (-130, 30, -10), "LowerArm.L": (-110, 0, 0),
                                    "UpperArm.R": (-130, -30, 10), "LowerArm.R": (-110, 0, 0),
                                    "UpperLeg.L": (-75, 0, -12), "LowerLeg.L": (110, 0, 0),
                                    "UpperLeg.R": (-60, 0, 12), "LowerLeg.R": (115, 0, 0)}))
    keys = [(0.0, GUARD), (0.15, low), (0.45, low), (0.7, GUARD)]
    return Clip("DownDefense", 0.7, keys)


def hit_front(name, length, stagger=False):
    """Struck in the face: the head snaps back, the body gives and recovers."""
    struck = flat_feet(merged(STAND, {"Spine": (-12, 10, 0), "Chest": (-14, 8, 0), "Neck": (-14, 0, 0),
                                      "Head": (-18, -14, 6), "UpperArm.L": (-30, 0, -30), "LowerArm.L": (-40, 0, 0),
                                      "UpperArm.R": (-10, 0, 40), "LowerArm.R": (-30, 0, 0),
                                      "UpperLeg.L": (-10, 0, -4), "LowerLeg.L": (16, 0, 0),
                                      "UpperLeg.R": (14, 0, 4), "LowerLeg.R": (20, 0, 0),
                                      "root": (0, 0, -0.06)}))
    bent = flat_feet(merged(STAND, {"Spine": (16, -4, 0), "Chest": (10, 0, 0), "Neck": (4, 0, 0),
                                    "UpperArm.L": (-30, 0, -14), "UpperArm.R": (-26, 0, 14),
                                    "LowerArm.L": (-50, 0, 0), "LowerArm.R": (-50, 0, 0),
                                    "UpperLeg.L": (-24, 0, -4), "LowerLeg.L": (40, 0, 0),
                                    "UpperLeg.R": (0, 0, 4), "LowerLeg.R": (36, 0, 0)}))
    if stagger:
        keys = [(0.0, STAND), (0.08, struck), (0.22, bent), (length, STAND)]
    else:
        keys = [(0.0, STAND), (0.1, struck), (0.28, bent), (length, STAND)]
    return Clip(name, length, keys)


def dodge():
    """A quick hop back with the guard up."""
    back = flat_feet(merged(GUARD, {"Spine": (-10, 0, 0), "Chest": (-8, 0, 0), "UpperLeg.L": (-30, 0, -6),
                                    "LowerLeg.L": (50, 0, 0), "UpperLeg.R": (10, 0, 6), "LowerLeg.R": (40, 0, 0),
                                    "root": (0, 0.06, 0)}))
    land = flat_feet(merged(GUARD, {"Spine": (14, 0, 0), "UpperLeg.L": (-40, -16, -6), "LowerLeg.L": (60, 0, 0),
                                    "UpperLeg.R": (-10, -16, 8), "LowerLeg.R": (60, 0, 0)}))
    keys = [(0.0, GUARD), (0.12, back), (0.3, back), (0.42, land), (0.6, GUARD)]
    return Clip("Dodge", 0.6, keys)


def fall_back(name, length, thrown=False):
    """Knocked off the feet onto the back: the knees give, the body tips and lands, and lies."""
    reel = flat_feet(merged(STAND, {"Spine": (-16, 10, 0), "Chest": (-14, 0, 0), "Neck": (-20, 0, 0),
                                    "Head": (-20, 10, 0), "UpperArm.L": (-40, 0, -50), "UpperArm.R": (-60, 0, 60),
                                    "LowerArm.L": (-30, 0, 0), "LowerArm.R": (-30, 0, 0),
                                    "UpperLeg.L": (-20, 0, -4), "LowerLeg.L": (30, 0, 0),
                                    "UpperLeg.R": (10, 0, 4), "LowerLeg.R": (20, 0, 0)}))
    buckle = merged(reel, {"Hips": (-30, 0, 0), "UpperLeg.L": (-60, 0, -6), "LowerLeg.L": (90, 0, 0),
                           "UpperLeg.R": (-40, 0, 6), "LowerLeg.R": (80, 0, 0), "Foot.L": (0, 0, 0), "Foot.R": (0, 0, 0),
                           "UpperArm.L": (-80, 0, -60), "UpperArm.R": (-90, 0, 60), "root": (0, -0.35, -0.15)})
    land = merged(LYING_BACK, {"Head": (-30, 10, 0), "UpperLeg.L": (-30, 0, -8), "LowerLeg.L": (30, 0, 0),
                               "root": (0, -0.85, -0.6)})
    rest = merged(LYING_BACK, {"root": (0, -0.85, -0.7)})
    if thrown:
        keys = [(0.0, STAND), (0.12, reel), (0.32, merged(buckle, {"root": (0, 0.05, -0.2)})),
                (0.6, merged(land, {"Head": (-40, 0, 0)})), (0.75, land), (1.2, rest)]
    else:
        keys = [(0.0, STAND), (0.25, reel), (0.6, buckle), (1.0, land), (1.15, land), (length, rest)]
    return Clip(name, length, keys, ground="floor")


def collapse():
    """Falls where struck: the knees fold, the body pitches forward onto the floor."""
    sag = flat_feet(merged(STAND, {"Spine": (20, 0, 0), "Chest": (10, 0, 0), "Neck": (20, 0, 0), "Head": (20, 0, 0),
                                   "UpperArm.L": (0, 0, -10), "UpperArm.R": (0, 0, 10),
                                   "UpperLeg.L": (-30, 0, -4), "LowerLeg.L": (50, 0, 0),
                                   "UpperLeg.R": (-20, 0, 4), "LowerLeg.R": (45, 0, 0)}))
    knees = merged(sag, {"Hips": (20, 0, 0), "UpperLeg.L": (-10, 0, -6), "LowerLeg.L": (100, 0, 0),
                         "UpperLeg.R": (-20, 0, 6), "LowerLeg.R": (105, 0, 0), "Foot.L": (30, 0, 0),
                         "Foot.R": (30, 0, 0), "UpperArm.L": (-40, 0, -20), "UpperArm.R": (-50, 0, 20),
                         "root": (0, -0.45, 0.05)})
    down = merged(LYING_FRONT, {"root": (0, -0.85, 0.55)})
    keys = [(0.0, STAND), (0.3, sag), (0.7, knees), (1.1, merged(down, {"Head": (-30, 0, 0)})), (1.3, down),
            (2.0, down)]
    return Clip("FallDown", 2.0, keys, ground="floor")


def stand_up():
    """From lying on the back to the feet."""
    sit = flat_feet(merged(STAND, {"Hips": (-70, 0, 0), "Spine": (40, 0, 0), "Chest": (20, 0, 0),
                                   "UpperLeg.L": (-20, 0, -8), "LowerLeg.L": (90, 0, 0),
                                   "UpperLeg.R": (-10, 0, 8), "LowerLeg.R": (20, 0, 0),
                                   "UpperArm.L": (30, 0, -20), "UpperArm.R": (30, 0, 20), "root": (0, -0.75, -0.3)}))
    kneel = merged(CROUCH, {"Hips": (10, 0, 0), "UpperLeg.R": (-10, 0, 8), "LowerLeg.R": (120, 0, 0),
                            "Foot.R": (40, 0, 0), "UpperArm.R": (-20, 0, 30), "root": (0, -0.3, 0)})
    keys = [(0.0, merged(LYING_BACK, {"root": (0, -0.85, -0.7)})), (0.5, sit), (1.0, kneel),
            (1.4, flat_feet(merged(CROUCH, {"Spine": (10, 0, 0)}))), (1.8, STAND)]
    return Clip("StandUp", 1.8, keys, ground="floor")


def victory():
    """Fists pumped over the head, bouncing on the toes."""
    up = flat_feet(merged(STAND, {"Spine": (-6, 0, 0), "Chest": (-8, 0, 0), "Neck": (-12, 0, 0),
                                  "UpperArm.L": (-170, 0, -20), "LowerArm.L": (-20, 0, 0), "Hand.L": (-20, 0, 0),
                                  "UpperArm.R": (-170, 0, 20), "LowerArm.R": (-20, 0, 0), "Hand.R": (-20, 0, 0),
                                  "root": (0, 0.05, 0)}))
    down = flat_feet(merged(STAND, {"Spine": (4, 0, 0), "UpperArm.L": (-150, 0, -30), "LowerArm.L": (-70, 0, 0),
                                    "UpperArm.R": (-150, 0, 30), "LowerArm.R": (-70, 0, 0),
                                    "UpperLeg.L": (-14, 0, -4), "LowerLeg.L": (26, 0, 0),
                                    "UpperLeg.R": (-14, 0, 4), "LowerLeg.R": (26, 0, 0)}))
    return Clip("Victory", 1.0, [(0.0, down), (0.3, up), (0.5, down), (0.8, up)], loop=True)


def aim_and_fire(name, length, shots, loop):
    recoil = merged(AIM, {"UpperArm.R": (-84, -8, 4), "LowerArm.R": (-20, 0, 0), "Hand.R": (-20, 0, 0),
                          "UpperArm.L": (-76, 30, -10), "Chest": (-4, -6, 0), "Head": (-2, 4, 0)})
    keys = []
    for shot in shots:
        keys += [(shot, recoil), (shot + 0.1, AIM)]
    if not loop:
        keys = [(0.0, STAND), (0.15, AIM)] + keys + [(length - 0.2, AIM), (length, STAND)]
    else:
        keys = [(0.0, AIM)] + keys
    return Clip(name, length, keys, loop=loop)


def taser_jab():
    """Thrusts the taser into the body and holds it there, the arm shaking with the current."""
    reach = flat_feet(merged(GUARD, {"Hips": (0, -4, 0), "Spine": (10, -14, 0), "Chest": (8, -16, 0),
                                     "UpperArm.R": (-75, 6, 6), "LowerArm.R": (-12, 0, 0), "Hand.R": (-8, 0, 0),
                                     "root": (0, 0, 0.06)}))
    shake = merged(reach, {"UpperArm.R": (-79, 3, 8), "Hand.R": (-2, 4, 0)})
    keys = [(0.0, GUARD), (0.18, flat_feet(merged(GUARD, {"UpperArm.R": (-20, 14, 20), "LowerArm.R": (-120, 0, 0),
                                                          "Hips": (0, 26, 0)}))),
            (0.3, reach), (0.38, shake), (0.46, reach), (0.54, shake), (0.65, reach), (0.85, GUARD), (1.0, GUARD)]
    return Clip("TaserJab", 1.0, keys, markers={"strike": 0.3, "recover": 0.65})


def baton_swing():
    """Raised high behind the shoulder, brought down and across, followed through low."""
    wind = flat_feet(merged(GUARD, {"Hips": (0, 30, 0), "Spine": (-4, 16, 0), "Chest": (-6, 14, 0),
                                    "UpperArm.R": (-150, 30, 40), "LowerArm.R": (-80, 0, 0), "Hand.R": (30, 0, 0)}))
    strike = flat_feet(merged(GUARD, {"Hips": (0, -4, 0), "Spine": (16, -8, 0), "Chest": (12, -8, 0),
                                      "Neck": (-10, 8, 0), "UpperArm.R": (-108, 0, 10), "LowerArm.R": (-8, 0, 0),
                                      "Hand.R": (20, 0, 0), "UpperLeg.L": (-28, -10, -6), "LowerLeg.L": (20, 0, 0),
                                      "root": (0, 0, 0.08)}))
    through = flat_feet(merged(strike, {"Spine": (22, -30, 0), "Chest": (16, -26, 0), "UpperArm.R": (-60, -45, -10),
                                        "LowerArm.R": (-20, 0, 0), "Hand.R": (40, 0, 0)}))
    keys = [(0.0, GUARD), (0.2, wind), (0.35, strike), (0.48, through), (0.6, through), (0.82, GUARD), (1.0, GUARD)]
    return Clip("BatSwing", 1.0, keys, markers={"strike": 0.35, "recover": 0.6})


def body_points():
    """Every corner of the inmate's mesh, on the bone that carries it most."""
    body = person(cast()["Inmate"])
    joints = rest_positions(body.build)
    points = []
    for position, skin in zip(body.mesh.positions, body.mesh.skins):
        bone = max(skin, key=lambda bw: bw[1])[0]
        points.append((bone, sub(position, joints[bone])))
    return points


def all_clips():
    Clip.body_points = body_points()
    return [
        idle(),
        fighting_idle(),
        angry_idle(),
        sneak_idle(),
        walk_cycle("Walk", 1.0, stride=28, knee=55, arm=22),
        walk_cycle("SneakWalk", 1.0, stride=26, knee=60, arm=8, lean=12, base=CROUCH, bob_twist=3),
        run_cycle(),
        aim_and_fire("GunAim", 1.0, [0.0, 0.45], loop=True),
        aim_and_fire("GunFire", 1.5, [0.3, 0.6, 0.9], loop=False),
        punch("PunchRight", 0.6, 0.18, 0.36),
        punch("PunchLeft", 0.8, 0.28, 0.48, from_left=True),
        shadow_box(),
        kick("Kick", 0.8, 0.28, 0.48),
        sneak_kick(),
        super_move(),
        duck(),
        hammer_blow(),
        knife_kill(),
        take_down(),
        baton_swing(),
        taser_jab(),
        hit_front("HitFront", 0.5),
        hit_front("HitStagger", 0.45, stagger=True),
        dodge(),
        fall_back("Death", 2.0),
        fall_back("BlownAway", 1.2, thrown=True),
        collapse(),
        stand_up(),
        victory(),
    ]
