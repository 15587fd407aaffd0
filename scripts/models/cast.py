"""The cast: who wears what, and what each one holds."""

from body import Body
from rig import SIDES, Build

BROAD = Build(height=1.03, shoulders=0.27, hips=0.095)
SLIGHT = Build(height=0.95, shoulders=0.215, hips=0.085, arm=0.97)
STANDARD = Build()

SKIN_LIGHT = (0.93, 0.76, 0.62)
SKIN_TAN = (0.80, 0.60, 0.45)
SKIN_DARK = (0.52, 0.36, 0.25)
HAIR_DARK = (0.16, 0.11, 0.08)
HAIR_BROWN = (0.40, 0.24, 0.12)
HAIR_BLONDE = (0.92, 0.78, 0.42)
EYES = (0.07, 0.07, 0.09)
LIPS = (0.55, 0.22, 0.22)
BLACK = (0.08, 0.08, 0.09)
NAVY = (0.11, 0.13, 0.22)
GOLD = (0.95, 0.76, 0.25)
WHITE = (0.93, 0.93, 0.9)
RED = (0.88, 0.12, 0.10)
STEEL = (0.55, 0.57, 0.6)


class Look:
    def __init__(self, build=STANDARD, skin=SKIN_LIGHT, hair=HAIR_DARK, hair_style="short", shirt=(0.5, 0.5, 0.5),
                 sleeves="long", pants=None, shoes=BLACK, hands=None, hat=None, hat_color=NAVY, prop=None,
                 belt=None, badge=False, armbands=None, vest=None, skirt=None, collar=None, back_patch=None):
        self.build = build
        self.skin = skin
        self.hair = hair
        self.hair_style = hair_style
        self.shirt = shirt
        self.sleeves = sleeves
        self.pants = pants or shirt
        self.shoes = shoes
        self.hands = hands or skin
        self.hat = hat
        self.hat_color = hat_color
        self.prop = prop
        self.belt = belt
        self.badge = badge
        self.armbands = armbands
        self.vest = vest
        self.skirt = skirt
        self.collar = collar
        self.back_patch = back_patch


def shade(color, factor):
    return tuple(min(c * factor, 1.0) for c in color)


def legs(b, look):
    for side, sign in SIDES:
        thigh, shin, foot = "UpperLeg." + side, "LowerLeg." + side, "Foot." + side
        knee = [(thigh, 0.5), (shin, 0.5)]
        b.limb(b.at(thigh, (0, 0.06, 0)), b.at(shin), 0.08, 0.06, look.pants, thigh, knee)
        b.limb(b.at(shin), b.at(foot, (0, 0.03, 0)), 0.06, 0.047, look.pants, knee, shin)
        b.box(b.at(foot, (0, -0.045, 0.055)), (0.105, 0.09, 0.25), look.shoes, foot)
        b.box(b.at(foot, (0, -0.072, 0.055)), (0.11, 0.02, 0.26), shade(look.shoes, 0.6), foot)


def torso(b, look):
    h = b.build.height
    w = b.build.shoulders / 0.25
    b.tube([(b.at("Hips", (0, -0.13 * h, 0)), 0.16 * w, 0.1, "Hips"),
            (b.at("Hips", (0, 0.03 * h, 0)), 0.155 * w, 0.105, [("Hips", 0.5), ("Spine", 0.5)])],
           look.pants, caps=(True, False))
    # Waist, belly, chest, the line of the shoulders, the collar.
    rings = [(b.at("Hips", (0, 0.02 * h, 0)), 0.152 * w, 0.104, [("Hips", 0.5), ("Spine", 0.5)]),
             (b.at("Spine", (0, 0.08 * h, 0)), 0.158 * w, 0.112, "Spine"),
             (b.at("Chest", (0, 0.04 * h, 0)), 0.185 * w, 0.125, [("Spine", 0.3), ("Chest", 0.7)]),
             (b.at("Chest", (0, 0.15 * h, 0)), 0.2 * w, 0.112, "Chest"),
             (b.at("Chest", (0, 0.205 * h, 0)), 0.11 * w, 0.075, "Chest")]
    b.tube(rings, look.shirt, caps=(False, True))
def skirt(b, look):
    def thigh_weights(offset):
        side = "UpperLeg.L" if offset[0] < 0 else "UpperLeg.R"
        reach = min(abs(offset[0]) / 0.2, 1.0)
        return [("Hips", 1.0 - 0.6 * reach), (side, 0.1 + 0.6 * reach)]

    b.tube([(b.at("Hips", (0, 0.02, 0)), 0.152, 0.112, "Hips"),
            (b.at("Hips", (0, -0.18, 0)), 0.2, 0.16, thigh_weights),
            (b.at("Hips", (0, -0.42, 0.01)), 0.25, 0.2, thigh_weights)], look.skirt, sides=12, caps=(False, True))


def arms(b, look):
    for side, sign in SIDES:
        upper, lower, hand = "UpperArm." + side, "LowerArm." + side, "Hand." + side
        elbow = [(upper, 0.5), (lower, 0.5)]
        sleeve = look.shirt if look.sleeves != "none" else look.skin
        b.ellipsoid(b.at(upper, (sign * -0.008, -0.01, 0)), (0.068, 0.07, 0.068), sleeve, upper, rings=6, segments=10)
        b.limb(b.at(upper), b.at(lower), 0.058, 0.049, sleeve, upper, elbow)
        forearm = look.shirt if look.sleeves == "long" else look.skin
        b.limb(b.at(lower), b.at(hand, (0, 0.02, 0)), 0.05, 0.041, forearm, elbow, lower)
        b.box(b.at(hand, (0, -0.05, 0.008)), (0.078, 0.105, 0.092), look.hands, hand)
        b.box(b.at(hand, (sign * -0.045, -0.03, 0.03)), (0.03, 0.06, 0.035), look.hands, hand, turn=(0, 0, sign * 20))
        if look.armbands:
            b.tube([(b.at(upper, (0, -0.08, 0)), 0.063, 0.063, upper), (b.at(upper, (0, -0.13, 0)), 0.061, 0.061, upper)],
                   look.armbands, caps=(False, False))


def head(b, look):
    h = b.build.height
    b.limb(b.at("Chest", (0, 0.18 * h, 0)), b.at("Head", (0, 0.05, 0)), 0.058, 0.054, look.skin, "Neck",
           [("Neck", 0.4), ("Head", 0.6)])
    center = b.at("Head", (0, 0.115, 0.01))
    b.ellipsoid(center, (0.112, 0.132, 0.122), look.skin, "Head", rings=7, segments=12)
    for sign in (-1, 1):
        b.box((center[0] + sign * 0.042, center[1] + 0.012, center[2] + 0.112), (0.026, 0.034, 0.014), EYES, "Head")
        b.box((center[0] + sign * 0.045, center[1] + 0.05, center[2] + 0.108), (0.046, 0.012, 0.014),
              shade(look.hair, 0.8), "Head", turn=(0, 0, sign * -8))
        b.box((center[0] + sign * 0.112, center[1], center[2] - 0.005), (0.024, 0.05, 0.04), shade(look.skin, 0.92),
              "Head")
    b.box((center[0], center[1] - 0.02, center[2] + 0.124), (0.03, 0.046, 0.03), shade(look.skin, 0.93), "Head")
    b.box((center[0], center[1] - 0.068, center[2] + 0.108), (0.052, 0.012, 0.012), LIPS, "Head")
    hair(b, look, center)
    hat(b, look, center)


def hair(b, look, center):
    style = look.hair_style
    if style == "bald":
        return
    b.ellipsoid((center[0], center[1] + 0.01, center[2] - 0.008), (0.12, 0.14, 0.13), look.hair, "Head", rings=4,
                segments=12, from_top=0.0, to_top=0.42 if style != "short" else 0.38)
    if style in ("long", "ponytail"):
        b.ellipsoid((center[0], center[1] - 0.01, center[2] - 0.03), (0.118, 0.13, 0.11), look.hair, "Head",
                    rings=4, segments=12, from_top=0.3, to_top=0.75, squash_back=1.1)
    if style == "long":
        b.box((center[0], center[1] - 0.14, center[2] - 0.08), (0.2, 0.2, 0.05), look.hair, [("Head", 0.6), ("Neck", 0.4)])
    if style == "ponytail":
        b.ellipsoid((center[0], center[1] - 0.02, center[2] - 0.15), (0.045, 0.1, 0.045), look.hair, "Head",
                    rings=4, segments=8, turn=(30, 0, 0))


def hat(b, look, center):
    if not look.hat:
        return
    top = center[1] + 0.1
    if look.hat == "cap":
        b.tube([((center[0], top - 0.02, center[2] - 0.005), 0.125, 0.135, "Head"),
                ((center[0], top + 0.05, center[2] - 0.01), 0.118, 0.125, "Head")], look.hat_color, sides=12)
        b.box((center[0], top - 0.012, center[2] + 0.15), (0.2, 0.018, 0.1), shade(look.hat_color, 0.7), "Head",
              turn=(12, 0, 0))
    elif look.hat == "police":
        b.tube([((center[0], top - 0.025, center[2]), 0.125, 0.132, "Head"),
                ((center[0], top + 0.01, center[2]), 0.125, 0.132, "Head")], WHITE, sides=12, caps=(False, False))
        b.tube([((center[0], top + 0.01, center[2]), 0.126, 0.133, "Head"),
                ((center[0], top + 0.07, center[2] - 0.005), 0.15, 0.16, "Head")], look.hat_color, sides=12)
        b.box((center[0], top - 0.02, center[2] + 0.15), (0.19, 0.015, 0.09), BLACK, "Head", turn=(18, 0, 0))
        b.box((center[0], top + 0.04, center[2] + 0.138), (0.04, 0.04, 0.012), GOLD, "Head", turn=(-10, 0, 0))
    elif look.hat == "beanie":
        b.ellipsoid((center[0], center[1] + 0.03, center[2] - 0.005), (0.125, 0.135, 0.132), look.hat_color, "Head",
                    rings=4, segments=12, from_top=0.0, to_top=0.45)


def prop(b, look):
    if not look.prop:
        return
    wrist = b.at("Hand.R")
    fist = (wrist[0], wrist[1] - 0.05, wrist[2] + 0.01)
    if look.prop in ("baton", "club"):
        long, thick, colour = (0.55, 0.034, BLACK) if look.prop == "baton" else (0.62, 0.05, (0.5, 0.32, 0.16))
        # Out of the fist, tipped forward from the line of the arm.
        along = (0.0, -0.64, 0.77)
        center = tuple(f + a * (long * 0.42) for f, a in zip(fist, along))
        b.box(center, (thick, long, thick), colour, "Hand.R", turn=(-50, 0, 0))
        if look.prop == "baton":
            side = tuple(f + a * 0.02 for f, a in zip(fist, along))
            b.box((side[0], side[1], side[2] - 0.05), (0.03, 0.03, 0.12), BLACK, "Hand.R")
    elif look.prop in ("gun", "taser"):
        body, tip = ((0.2, 0.2, 0.22), BLACK) if look.prop == "gun" else ((0.95, 0.8, 0.1), BLACK)
        # The barrel runs on from the forearm, over the fist.
        b.box((fist[0], fist[1] - 0.06, fist[2] + 0.05), (0.034, 0.19, 0.05), body, "Hand.R")
        b.box((fist[0], fist[1] - 0.16, fist[2] + 0.05), (0.028, 0.03, 0.04), tip, "Hand.R")
        if look.prop == "taser":
            for dx in (-0.01, 0.01):
                b.box((fist[0] + dx, fist[1] - 0.185, fist[2] + 0.05), (0.006, 0.03, 0.006), STEEL, "Hand.R")


def person(look):
    b = Body(look.build)
    legs(b, look)
    torso(b, look)
    arms(b, look)
    head(b, look)
    prop(b, look)
    return b


ORANGE = (0.98, 0.47, 0.08)
GUARD_STYLES = {
    # attack style: shirt colour and what the hand holds
    "Punch": ((0.22, 0.42, 0.85), None),
    "Stick": ((0.2, 0.55, 0.28), "baton"),
    "Taser": ((0.95, 0.82, 0.18), "taser"),
    "Random": ((0.56, 0.3, 0.7), "club"),
    "Gun": ((0.45, 0.47, 0.52), "gun"),
}


def guard(style, smart):
    shirt, held = GUARD_STYLES[style]
    return Look(build=BROAD, skin=SKIN_TAN if style in ("Stick", "Gun") else SKIN_LIGHT, hair=HAIR_BROWN,
                shirt=shirt, sleeves="short", pants=NAVY, shoes=BLACK, hands=BLACK if style == "Punch" else None,
                hat="cap", hat_color=RED if smart else NAVY, prop=held, belt=BLACK, badge=True,
                armbands=RED if smart else None, vest=(0.16, 0.17, 0.2) if style == "Gun" else None)


def cast():
    """File name and look of every model."""
    made = {
        "Inmate": Look(skin=SKIN_LIGHT, hair=HAIR_DARK, shirt=ORANGE, sleeves="short", shoes=WHITE,
                       collar=WHITE, back_patch=BLACK),
        "Prisoner": Look(skin=SKIN_DARK, hair_style="bald", shirt=(0.82, 0.5, 0.22), sleeves="short",
                         shoes=(0.85, 0.85, 0.82), collar=WHITE, back_patch=(0.25, 0.2, 0.15)),
        "Police": Look(build=BROAD, skin=SKIN_TAN, hair=HAIR_DARK, shirt=(0.12, 0.18, 0.42), pants=NAVY,
                       hat="police", hat_color=(0.1, 0.12, 0.25), belt=BLACK, badge=True),
        "Wife": Look(build=SLIGHT, skin=SKIN_LIGHT, hair=HAIR_BROWN, hair_style="long", shirt=(0.88, 0.36, 0.62),
                     sleeves="none", pants=SKIN_LIGHT, shoes=(0.7, 0.1, 0.15), skirt=(0.88, 0.36, 0.62)),
        "GirlFriend": Look(build=SLIGHT, skin=SKIN_TAN, hair=HAIR_BLONDE, hair_style="ponytail",
                           shirt=(0.6, 0.36, 0.9), sleeves="short", pants=(0.2, 0.32, 0.6), shoes=WHITE),
    }
    for style in GUARD_STYLES:
        made["Guard" + style] = guard(style, False)
        made["SmartGuard" + style] = guard(style, True)
    return made
