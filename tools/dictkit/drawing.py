"""Drawing pieces of the dictionary signs: the signer's head and shoulders, hands taken
from the hand kit and placed on the page, a few hand shapes the alphabet does not
have, and movement arrows.

The page frame: the signer faces the viewer, so the signer's right hand is on the
viewer's left. x runs from -50 to 50 (the glyph's width is 0, so x = 0 is the centre of
the page), y from 0 to 62 (the font's capital height is 62, so the drawing's middle
height is the centre of the page). Hands come from the hand kit at about half size.
"""
from __future__ import annotations

import math
import os
import sys

HANDKIT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "handkit"))
if HANDKIT not in sys.path:
    sys.path.insert(0, HANDKIT)

import signs as alphabet  # noqa: E402
from kit import Part, arc, mark, rotate  # noqa: E402
from parts import (BACK_COL, COL, Z_CURL, Z_FINGER, Z_PALM, Z_THUMB, arrow_head, back, blob, bup, curled,  # noqa: E402
                   finger, fist, front, knuckles, part_limb, thumb_beside, thumb_over, up)

HAND_SCALE = 0.5
BODY_Z = -100.0
MARK_Z = 1000.0

# ------------------------------------------------------------------ the signer

HEAD = (0.0, 45.0)            # centre of the face
HEAD_R = (8.0, 10.5)
CHIN = (0.0, HEAD[1] - HEAD_R[1])
MOUTH = (0.0, 38.5)
EYES = 47.5
FOREHEAD = (0.0, 52.0)
NECK_Y = 31.0


def body(head=True, shoulders=True, face=True, expression=None):
    """Outline of the signer: the head with ears, eyes and mouth; neck, shoulders and
    the sides of the chest. Every line hides behind the hands. expression draws the
    face that a sign asks for: "sad" (brows raised in the middle, the mouth turned
    down), "happy" (a smile) or "question" (brows drawn down and together, as a
    question with what, who, where asks)."""
    lines = []
    hx, hy = HEAD
    if head:
        lines.append(arc(hx, hy, HEAD_R[0], HEAD_R[1], 0, 360, 28))
        for s in (-1, 1):
            ex = hx + s * HEAD_R[0]
            lines.append([(ex - s * 0.2, hy + 2), (ex + s * 1.2, hy + 2.6), (ex + s * 2.2, hy + 1),
                          (ex + s * 2, hy - 2), (ex + s * 0.8, hy - 3.5), (ex - s * 0.4, hy - 3.5)])
        if face:
            lines += [[(-5, EYES), (-2, EYES)], [(2, EYES), (5, EYES)]]
            if expression == "sad":
                lines += [[(-5.5, EYES + 2), (-1.5, EYES + 3.5)], [(1.5, EYES + 3.5), (5.5, EYES + 2)],
                          [(-3, MOUTH[1] - 1.5), (-1.5, MOUTH[1]), (1.5, MOUTH[1]), (3, MOUTH[1] - 1.5)]]
            elif expression == "happy":
                lines.append([(-3.5, MOUTH[1] + 0.5), (-2, MOUTH[1] - 1), (2, MOUTH[1] - 1), (3.5, MOUTH[1] + 0.5)])
            elif expression == "question":
                lines += [[(-5.5, EYES + 3.5), (-1.5, EYES + 2)], [(1.5, EYES + 2), (5.5, EYES + 3.5)],
                          [(-2, MOUTH[1]), (2, MOUTH[1]), (2, MOUTH[1] - 1.5), (-2, MOUTH[1] - 1.5), (-2, MOUTH[1])]]
            elif expression is None:
                lines.append([(-3, MOUTH[1]), (3, MOUTH[1])])
            else:
                raise ValueError(f"no face for the expression {expression}")
    if shoulders:
        for s in (-1, 1):
            lines.append([(s * 3.5, CHIN[1] + 1), (s * 4, NECK_Y), (s * 12, 28.5), (s * 21, 26.5),
                          (s * 25, 23.5), (s * 27, 18), (s * 28, 1)])
    return [tagged(mark(lines, z=BODY_Z), "body", expression=expression)]


def tagged(part, kind, **extra):
    """Names what a part of a drawing is, for the checks of the drawing conventions:
    "body", "hand", "arrow" or "contact", with what the checks want to know of it."""
    part.kind = kind
    for k, v in extra.items():
        setattr(part, k, v)
    return part


def profile(centre=HEAD, size=1.0, expression=None):
    """The signer seen from the right side, facing the viewer's right (for a movement
    toward or away from the viewer), the head upright: the skull, forehead, nose, lips
    and chin, an ear and an eye; the neck, the back and the chest. size > 1 draws it
    larger with the head's centre at centre, cut off at the bottom of the page.
    expression "question" draws the brow drawn down."""
    m = NECK_Y - HEAD[1]
    skull = arc(-1, 1.5, 8.5, 9.5, 75, 215, 10)
    face = [(4.5, 9.8), (6.8, 7.5), (7.8, 4), (8.2, 1.8), (7.8, 0.8), (8.4, 0), (10.8, -3), (8.4, -4),
            (8.9, -5.5), (8.1, -6.4), (8.6, -7.3), (7.6, -8.2), (8.3, -10), (7, -11.6), (3, -11.2)]
    e = EYES - HEAD[1]
    lines = [skull[::-1] + face + [(2.2, -12.5), (2.5, m - 1), (5, m - 4), (8, m - 8), (9, m - 12),
                                   (9, -HEAD[1] + 1)],
             [skull[-1], (-7.5, -7), (-6.5, -9.5), (-6, m), (-8, m - 6), (-9, -HEAD[1] + 1)],
             arc(-2.5, -0.5, 2, 3.2, 70, 290, 8), [(-3, 1), (-3.5, -1), (-2.5, -2)],
             [(4, e - 0.5), (6.8, e - 0.5)]]
    if expression == "question":
        lines.append([(3.5, e + 2.5), (6, e + 1.3), (7.6, e + 0.8)])
    elif expression is None:
        lines.append([(3.5, e + 2), (7.2, e + 2)])
    else:
        raise ValueError(f"no side view face for the expression {expression}")
    lines = [[(centre[0] + x * size, centre[1] + y * size) for x, y in pl] for pl in lines]
    return [tagged(mark([piece for pl in lines for piece in above_bottom(pl)], z=BODY_Z), "body",
                   expression=expression)]


# Places on the signer seen from the side, relative to the head's centre at size 1.
PROFILE_AT = {"forehead": (7.2, 6), "temple": (4.5, 4.5), "nose": (10.8, -3), "lips": (8.9, -5.8),
              "chin": (8.3, -10), "cheek": (3.5, -3.5), "mouth corner": (7.2, -6.3), "jaw": (4, -9.5),
              "ear": (-2.5, -0.5), "chest": (9, -24)}


def profile_point(name, centre=HEAD, size=1.0):
    """Where a place on the signer seen from the side (profile) lies on the page."""
    x, y = PROFILE_AT[name]
    return (centre[0] + x * size, centre[1] + y * size)


def above_bottom(pl, bottom=1.0):
    """The pieces of a polyline at or above y = bottom."""
    pieces, cur = [], []
    for a, b in zip(pl, pl[1:]):
        if a[1] < bottom and b[1] < bottom:
            continue
        if a[1] < bottom or b[1] < bottom:
            t = (bottom - a[1]) / (b[1] - a[1])
            cut = (a[0] + (b[0] - a[0]) * t, bottom)
            a, b = (cut, b) if a[1] < bottom else (a, cut)
        if cur and cur[-1] == a:
            cur.append(b)
        else:
            if len(cur) > 1:
                pieces.append(cur)
            cur = [a, b]
    if len(cur) > 1:
        pieces.append(cur)
    return pieces


# ------------------------------------------------------------------ placing hands

def place(parts, at, scale=HAND_SCALE, rot=0.0, flip=False, anchor=(12.0, 0.0), dz=0.0, turn=1.0, squash=1.0):
    """Hand-kit parts moved onto the page: the anchor point (local coordinates, by
    default the middle of the wrist's end) lands on at; flip reflects the hand (the
    left hand, or a right hand seen from the back); rot turns it counter-clockwise;
    turn < 1 narrows it across, a hand turned partly sideways (palm forward, it shows
    the palm turned toward the viewer's right); squash < 1 shortens it along the
    fingers, a hand pointing partly toward the viewer."""
    ax, ay = anchor
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def f(pts):
        out = []
        for x, y in pts:
            x, y = (x - ax) * scale * turn, (y - ay) * scale * squash
            if flip:
                x = -x
            out.append((at[0] + x * c - y * s, at[1] + x * s + y * c))
        return out

    placed = []
    for p in parts:
        q = Part(f(p.outline), p.z + dz, None if p.draw is None else [f(pl) for pl in p.draw],
                 [f(pl) for pl in p.lines], p.hide, p.dashed,
                 [f(m.outline if isinstance(m, Part) else m) for m in p.merge])
        placed.append(q)
    return placed


def dashed(parts, over=False):
    """Another place of the hand, where the movement starts or ends: drawn dashed,
    hiding nothing; behind every solid hand, or over them all (over=True, for a hand
    that changes its shape in place). Its own parts still hide one another, so that
    only its outline and its visible creases are dashed."""
    group = object()
    for p in parts:
        p.group, p.group_z = group, p.z
        p.dashed = True
        p.hide = False
        p.z = MARK_Z - 1 if over else BODY_Z + 1
    return parts


# ------------------------------------------------------------------ hand shapes

def shape(name):
    """Parts of a right hand, upright, palm forward, in hand-kit units (palm x 0..24,
    wrist end on y = 0), for an alphabet or digit shape or one of the extra shapes."""
    extra = {"1": alphabet.index_back, "flatO": flat_o, "bent": bent_hand, "edge": flat_edge, "side": side_flat, "claw": claw,
             "open8": open_eight, "fistsqueezed": squeezed_fist, "fistpinky": pinky_side_fist,
             "1front": index_front, "open8side": side_open8,
             "8side": lambda: side_open8(pinch=True), "clawside": side_claw, "clawside2": lambda: side_claw(1.8),
             "Bback": back_hand, "Bbacklong": lambda: back_hand(((2, 12), (0, 12), (-2, 12), (-4, 12))),
             "no": no_hand, "hook": hook_hand, "hooklong": lambda: hook_hand(8),
             "Sback": back_fist, "1long": long_index, "1longpalm": lambda: long_index(nail=False), "Along": long_thumb,
             "5back": lambda: back_hand(((14, 0), (4, 0), (-6, 0), (-18, 0)), thumb=True),
             "5palm": palm_five, "Wback": back_w, "Wwide": lambda: back_w(24), "noclosed": lambda: no_hand(closed=True),
             "Yup": y_palm_up, "Hapart": h_apart, "5up": palm_up_five}
    if name in extra:
        return extra[name]()
    return getattr(alphabet, "sign_" + name)()


def back_hand(fingers=((0, 0), (0, 0), (0, 0), (0, 0)), thumb=False):
    """A right hand seen from the back, fingers up (angles and extra length for index,
    middle, ring and little finger): nails on the fingertips; the thumb, on the
    viewer's left, lies hidden behind the palm or (thumb=True) stands out from it."""
    pm = back()
    parts = [pm]
    for name, (ang, more) in zip(("index", "middle", "ring", "little"), fingers):
        top = {"index": 38, "middle": 40, "ring": 37, "little": 33}[name] + more
        parts.append(bup(pm, name, ang, top))
    if thumb:
        parts.append(blob([(5, 4), (0, 8), (-6, 12), (-13, 19), (-13, 22), (-11, 23), (-9, 22), (1, 14), (5, 12)],
                          Z_THUMB, skip={8}, merge=[pm]))
    else:
        parts.append(blob([(5, 4), (1, 9), (-1, 14), (-1, 19), (1, 20), (2, 14)], Z_FINGER - 1, skip={5}, merge=[pm]))
    return parts


def back_w(spread=12):
    """W seen from the back: index, middle and ring finger up and spread (the outer two
    spread degrees from the middle one), their nails showing, the little finger folded
    down (its knuckle) and the thumb hidden."""
    pm = back()
    return [pm, bup(pm, "index", spread), bup(pm, "middle", 0), bup(pm, "ring", -spread), *knuckles([18], 27, 21)]


def palm_five():
    """The alphabet's 5, seen from the palm side, with a crease across the palm."""
    return alphabet.sign_5() + [mark([[(3, 13), (10, 11), (17, 8)]], z=Z_PALM + 0.5)]


def y_palm_up():
    """Y for a hand held palm up (drawn upright, palm forward, to be turned fingers down
    and shortened): the three middle fingers folded onto the palm, the little finger
    out from the top of the palm leaning well away to the left and the thumb straight
    out to the right, each a closed finger joined to the palm, so that once the hand is
    turned they point apart, the one toward the viewer and in, the other out to the side."""
    pm = front()
    little = part_limb([(3, 18), (1.5, 27), (-1.5, 34)], Z_FINGER, w=6.5, tip=2.5)
    thumb = part_limb([(20, 10), (29, 8), (38, 5)], Z_THUMB, w=6.5, tip=2.5)
    little.merge = thumb.merge = [pm]
    return [pm, little, *fist(("ring", "middle", "index")), thumb]


def h_apart():
    """H with a clear gap between the index and the middle finger (the alphabet's H
    holds them together), so that the two fingers stay two when another hand crosses
    them: both straight and pointing to the right, with rounded closed tips."""
    pm = blob([(3, 5), (3, 10), (1, 16), (1, 28), (4, 32), (16, 32), (20, 29), (20, 8), (15, 5)],
              Z_PALM, skip={8})
    index = blob([(16, 25), (44, 25), (46.5, 26.5), (46.5, 29.5), (44, 31), (16, 31)], Z_FINGER + 1, skip={5},
                 merge=[pm])
    middle = blob([(16, 15), (43, 15), (45.5, 16.5), (45.5, 19.5), (43, 21), (16, 21)], Z_FINGER, skip={5},
                  merge=[pm])
    curls = blob([(14, 15), (21, 15), (24, 13), (24, 7), (21, 5), (14, 5)], Z_CURL, skip={5}, merge=[pm],
                 lines=[[(18, 10), (24, 10)]])
    return [pm, middle, index, curls]


def palm_up_five():
    """The open hand for a hand held palm up (drawn upright, palm forward, to be turned
    fingers down and shortened): the four fingers a little apart and shorter than the
    5's, as fingers pointing toward the viewer look; the thumb out to the right, a
    closed finger joined to the palm; two creases across the palm show its inside."""
    pm = front()
    parts = [pm] + [up(pm, f, a, top=t) for f, a, t in (("little", 9, 31), ("ring", 3, 35), ("middle", -3, 36),
                                                       ("index", -9, 34))]
    thumb = part_limb([(19, 8), (28, 12), (35, 17)], Z_THUMB, w=6.5, tip=2.5)
    thumb.merge = [pm]
    crease = mark([[(3, 14), (10, 12), (17, 9)], [(6, 7), (12, 6)]], z=Z_PALM + 0.5)
    return parts + [thumb, crease]


def back_fist():
    """S seen from the back (palm toward the signer): the four knuckles along the top,
    the thumb's edge showing on the viewer's left, as the kit's 1 without its index."""
    parts = alphabet.index_back()
    parts[1:2] = knuckles([0], 27, 21)
    return parts


def long_index(nail=True):
    """The kit's 1 with the index finger stretched to its full length; nail=False
    leaves the nail off, for the hand reflected to show it palm forward (SIGN): the
    index alone up, the other fingers folded down."""
    parts = alphabet.index_back()
    parts[1] = (bup(parts[0], "index", 0, 44) if nail else
                finger(BACK_COL["index"], 44, merge=[parts[0]], nail=False))
    return parts


def long_thumb():
    """The kit's A with the thumb standing up well clear of the fist, so that the
    thumb tip can touch the face with the fist below the jaw."""
    pm = front()
    return [pm, *fist(), thumb_beside(pm, top=40)]


def no_hand(closed=False):
    """The hand of NO seen from the side, pointing right: the index and middle finger
    straight and together above, two fingers one behind the other, the thumb straight
    below them, open wide like a beak; the ring and little finger folded into the
    palm below the fingers. Closed, the two fingers have come down onto the thumb tip."""
    pm = blob([(3, 0), (3, 5), (1, 12), (1, 22), (4, 28), (12, 29.5), (18, 27), (20, 18), (17, 5), (15, 0)],
              Z_PALM, skip={9})
    if closed:
        index = part_limb([(12, 25.5), (26, 24.5), (38, 15)], Z_FINGER + 2, w=5.5, tip=2)
        middle = part_limb([(12, 20.5), (24, 20), (34, 13.5)], Z_FINGER + 1, w=5.5, tip=2)
    else:
        index = part_limb([(12, 25.5), (27, 31), (41, 36)], Z_FINGER + 2, w=5.5, tip=2)
        middle = part_limb([(12, 20.5), (26, 25.5), (38, 29.5)], Z_FINGER + 1, w=5.5, tip=2)
    curls = blob([(15, 19), (21, 19), (24, 16), (23.5, 12), (20, 10), (15, 10)], Z_CURL, skip={5}, merge=[pm],
                 lines=[[(17, 14.5), (22.5, 14.5)]])
    thumb = part_limb([(13, 8), (26, 7.5), (37, 11)], Z_THUMB, w=5, tip=2)
    index.merge = middle.merge = thumb.merge = [pm]
    return [pm, curls, middle, index, thumb]


def hook_hand(reach=0.0):
    """X seen from the side, upright: a fist with the index rising from its top and
    bent over at the middle joint, the tip pointing to the right (turned so the arm
    comes from above, the hooked tip points down); reach lengthens the index."""
    pm = blob([(3, 0), (3, 5), (1, 12), (1, 24), (3, 27), (10, 28), (17, 25), (19, 18), (17, 5), (15, 0)],
              Z_PALM, skip={9})
    r = reach
    index = part_limb([(5.5, 24), (5.5, 35 + r), (8.5, 40.5 + r), (14.5, 41 + r), (19, 36.5 + r)], Z_FINGER + 1,
                      w=6, tip=2)
    index.merge = [pm]
    curls = blob([(9, 25), (16, 25.5), (21, 23), (22, 17), (20, 11), (15, 9)], Z_CURL, skip={5}, merge=[pm],
                 lines=[[(15, 24.5), (20, 19)], [(14, 18), (20.5, 14)]])
    thumb = part_limb([(13, 5), (17, 9), (19, 13)], Z_THUMB, w=5, tip=1.5)
    thumb.merge = [pm]
    return [pm, curls, index, thumb]


def pinky_side_fist():
    """A fist seen from the little-finger side, upright: the curled fingers in front
    (to the right), the knuckles on top, the thumb hidden behind."""
    pm = blob([(3, 0), (3, 5), (1, 12), (1, 24), (3, 27), (10, 28), (17, 25), (19, 18), (17, 5), (15, 0)],
              Z_PALM, skip={9})
    curls = blob([(9, 25), (16, 25.5), (21, 23), (22, 17), (20, 11), (15, 9)], Z_CURL, skip={5}, merge=[pm],
                 lines=[[(15, 24.5), (20, 19)], [(14, 18), (20.5, 14)]])
    return [pm, curls]


def squeezed_fist():
    """A fist seen from the thumb side, square and low, as a hand squeezed shut: the
    back of the hand behind, the curled fingers rounded in front with a crease between
    each, and the thumb lying across them from the heel of the hand."""
    pm = blob([(4, 0), (4, 5), (2, 11), (2, 19), (5, 23), (11, 24), (14, 14), (14, 4), (14, 0)], Z_PALM, skip={8})
    curls = blob([(10, 24), (16, 24), (20.5, 21.5), (22, 17), (21.5, 12), (18.5, 8.5), (13, 8)], Z_CURL,
                 skip={6}, merge=[pm], lines=[[(13.5, 20), (21.2, 19.5)], [(13.5, 15), (22, 14.5)]])
    thumb = part_limb([(11, 3), (15, 8), (20, 12)], Z_THUMB, w=5, tip=1.5)
    thumb.merge = [pm]
    return [pm, curls, thumb]


def index_front():
    """The index finger up, palm forward: the kit's Z hand without its arrow."""
    pm = front()
    return [pm, up(pm, "index", top=40), *fist(("little", "ring", "middle")), thumb_over(8, pm=pm)]


def _side_palm():
    # the slim edge of a hand seen from the side, wrist below, palm side to the right
    return blob([(8, 0), (8, 5), (6.5, 12), (6.5, 24), (14.5, 24), (15, 14), (14, 5), (14, 0)], Z_PALM, skip={7})


def side_open8(pinch=False):
    """The open 8 hand seen from the side, palm side to the right: index, ring and little
    finger up as one slim hand, the middle finger bent out at the knuckle toward the
    palm's side, the thumb out below it; pinch brings the middle fingertip down onto
    the thumb tip (the 8 hand)."""
    pm = _side_palm()
    up_ = blob([(6.5, 23), (6.5, 37), (7.5, 40), (10.5, 41), (13, 39.5), (14.5, 23)], Z_FINGER, skip={5}, merge=[pm],
               lines=[[(10.5, 26), (10.5, 37)], [(7.2, 35), (8.7, 35.6), (8.7, 39)]])
    if pinch:
        middle = part_limb([(12, 27), (19, 27.5), (22, 23.5), (22, 20)], Z_FINGER + 1, w=4.5, tip=1.5)
        thumb = part_limb([(13, 7), (18.5, 12), (21.5, 17)], Z_THUMB, w=4.5, tip=1.5)
    else:
        middle = part_limb([(12, 27), (20, 28), (26, 28)], Z_FINGER + 1, w=4.5, tip=1.5)
        thumb = part_limb([(13, 7), (19, 11), (25, 13)], Z_THUMB, w=4.5, tip=1.5)
    middle.merge = thumb.merge = [pm]
    return [pm, up_, middle, thumb]


def side_claw(curl=1.0):
    """Claw hand seen from the side, palm side to the right: the spread fingers bend at
    both joints toward the palm's side, two fingertips showing one behind the other
    (the thumb, on the far side, is hidden); curl > 1 bends them further."""
    pm = _side_palm()
    parts = [pm]
    for k, (dx, dy) in enumerate(((0, 0), (-3, -3))):
        c = curl
        pts = [(10 + dx, 22 + dy), (10.5 + dx, 32 + dy), (15 + dx + 3 * c, 38 + dy), (21 + dx + 3 * c, 36 + dy - 4 * c)]
        f = part_limb(pts, Z_FINGER + 1 - k, w=5.5, tip=1.5)
        f.merge = [pm]
        parts.append(f)
    return parts


def flat_o():
    """Flat O seen from the thumb side: the four straight fingers as one block and the
    thumb below them close to a point; a thin slit shows between them."""
    pm = blob([(6, 0), (6, 5), (2, 12), (1, 20), (19, 20), (21, 12), (18, 5), (18, 0)], Z_PALM, skip={7})
    fingers = part_limb([(5.5, 16), (6.5, 27), (11, 36.5)], Z_FINGER, w=9, tip=2.5,
                        lines=[[(3.5, 27), (7, 34)]])
    fingers.merge = [pm]
    thumb = part_limb([(18.5, 5), (19.5, 16), (16.5, 27), (13.5, 34.5)], Z_THUMB, w=6, tip=2)
    thumb.merge = [pm]
    return [pm, fingers, thumb]


def bent_hand():
    """Bent B seen from the thumb side: the palm upright, the straight fingers bent
    forward (to the right) at the knuckles."""
    pm = blob([(6, 0), (6, 4), (2, 10), (1, 16), (1, 26), (12, 26), (12, 10), (12, 0)], Z_PALM, skip={7})
    fingers = blob([(1, 25), (3, 30), (30, 30), (32, 28), (32, 26), (30, 24), (12, 24)], Z_FINGER,
                   skip={6}, merge=[pm], lines=[[(13, 27), (29, 27)]])
    thumb = part_limb([(9, 5), (10.5, 12), (11, 19)], Z_THUMB, w=5, tip=1.5)
    thumb.merge = [pm]
    return [pm, fingers, thumb]


def flat_edge():
    """A flat hand seen on edge, little finger toward the viewer: a long slim hand with
    the thumb along its side, pointing up from the wrist."""
    pm = blob([(8, 0), (8, 5), (6, 12), (6, 36), (8, 40), (11, 40), (13, 36), (15, 12), (14, 5), (14, 0)],
              Z_PALM, skip={9}, lines=[[(9.5, 20), (9.5, 37)]])
    thumb = part_limb([(14, 8), (18, 16), (18, 21)], Z_THUMB, w=4.5)
    thumb.merge = [pm]
    return [pm, thumb]


def side_flat():
    """A flat hand seen from the side, fingers together and pointing up from the wrist,
    the palm to the right: the thumb lies along the palm side, and the nail shows at
    the fingertips on the back. Which side the thumb and the nail are on tells the
    palm's way once the hand is turned (palm up: the thumb above, the nail below)."""
    pm = blob([(8, 0), (8, 5), (6.5, 12), (6.5, 35), (7.5, 39), (10, 40.5), (12.5, 39), (14, 33), (15, 14),
               (14, 5), (14, 0)], Z_PALM, skip={10},
              lines=[[(7.2, 33.5), (8.8, 34.2), (8.8, 38.6)], [(10.5, 21), (10.5, 35)]])
    thumb = part_limb([(13.5, 7), (17, 13), (17.5, 21)], Z_THUMB, w=4.5)
    thumb.merge = [pm]
    return [pm, thumb]


def claw():
    """Claw: the 5 hand with every finger bent at the middle joint toward the viewer,
    so the fingers look short, the bend a line across each."""
    pm = front()
    parts = [pm]
    for name, ang, top in (("little", 18, 27), ("ring", 6, 31), ("middle", -4, 32), ("index", -14, 31)):
        cx = COL[name] + 3
        parts.append(finger(COL[name], top, ang=ang, merge=[pm], nail=False,
                            lines=[rotate([(cx - 2.5, top - 5.5), (cx + 2.5, top - 5.5)], ang, cx, 18)]))
    thumb = part_limb([(20, 6), (28, 12), (32, 18), (31, 22)], Z_THUMB, w=5.5)
    thumb.merge = [pm]
    return parts + [thumb]


def open_eight():
    """Open 8: the 5 hand with the middle finger bent forward toward the viewer."""
    pm = front()
    mid = curled(12, 29, 17, z=Z_CURL)
    thumb = blob([(19, 4), (24, 8), (30, 12), (37, 19), (37, 22), (35, 23), (33, 22), (23, 16), (20, 12)],
                 Z_THUMB, skip={8}, merge=[pm])
    return [pm, up(pm, "little", 18), up(pm, "ring", 6), mid, up(pm, "index", -14), thumb]


def hand(name, at, rot=0.0, flip=False, scale=HAND_SCALE, anchor=(12.0, 0.0), dz=0.0, arm=0.0, wrist=14.0,
         turn=1.0, wrist_x=None, squash=1.0):
    """A hand shape placed on the page (see place); arm > 0 adds that many page units
    of forearm behind the wrist, wrist hand-kit units wide, centred on wrist_x (by
    default the anchor's x, for hands placed by the wrist)."""
    parts = shape(name)
    if arm:
        # the forearm stops at the bottom of the page (y = 1) or at its top (y = 62)...
        c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        half = abs(sn) * wrist / 2 * scale
        wx = anchor[0] if wrist_x is None else wrist_x
        dx = (wx - anchor[0]) * scale * turn * (-1 if flip else 1)
        wy = at[1] + dx * sn - anchor[1] * scale * c
        if c > 1e-9:
            arm = min(arm, (wy - 1 - half) / (c - 1e-9))
        elif c < -1e-9:
            arm = min(arm, (62 - wy - half) / -c)
        # and at the sides of the font's grid (x = -62 and 62)
        wx_page = at[0] + dx * c + anchor[1] * scale * sn
        half_x = abs(c) * wrist / 2 * scale
        if sn > 1e-9:
            arm = min(arm, (62 - wx_page - half_x) / sn)
        elif sn < -1e-9:
            arm = min(arm, (wx_page + 62 - half_x) / -sn)
        L = arm / scale
        x0, x1 = wx - wrist / 2, wx + wrist / 2
        parts.append(Part([(x0, 0.5), (x0, -L), (x1, -L), (x1, 0.5)], Z_PALM - 1,
                          draw=[[(x0, 0.5), (x0, -L)], [(x1, -L), (x1, 0.5)]]))
    return [tagged(p, "hand") for p in place(parts, at, scale, rot, flip, anchor, dz, turn, squash)]


def forearm(wrist, elbow, width=6.0, dz=0.0):
    """A forearm from the middle of a wrist to the elbow, width page units across: two
    lines, behind the hand at the wrist."""
    dx, dy = elbow[0] - wrist[0], elbow[1] - wrist[1]
    L = math.hypot(dx, dy)
    nx, ny = -dy / L * width / 2, dx / L * width / 2
    a, b = (wrist[0] + nx, wrist[1] + ny), (elbow[0] + nx, elbow[1] + ny)
    c, d = (elbow[0] - nx, elbow[1] - ny), (wrist[0] - nx, wrist[1] - ny)
    return tagged(Part([a, b, c, d], Z_PALM - 1 + dz, draw=[[a, b], [c, d]]), "hand")


# ------------------------------------------------------------------ movement marks

def head(tip, frm, size=3.2):
    return arrow_head(tip, frm, size, 34)


def arrow(path, heads=1, both=False, size=3.2):
    """A movement arrow along path; heads=2 draws a second head behind the first
    (the movement is repeated); both puts heads at both ends (back and forth)."""
    lines = [list(path)]
    tip, frm = path[-1], path[-2]
    lines += head(tip, frm, size)
    if heads == 2:
        # the second head sits on the path itself, 3 units back from the tip, so that
        # on a curve it lies on the curve and points along it
        back, left = tip, 3.0
        for a, b in zip(path[-1::-1], path[-2::-1]):
            L = math.hypot(a[0] - b[0], a[1] - b[1])
            if L >= left or b is path[0]:
                t = min(1.0, left / L)
                back, frm = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), b
                break
            left -= L
        lines += head(back, frm, size)
    if both:
        lines += head(path[0], path[1], size)
    return tagged(mark(lines, z=MARK_Z), "arrow", path=list(path), repeat=heads == 2, both=both)


def then_arrow(a, b, size=3.2):
    """An arrow between two drawings of one sign: first the one, then the other. It
    shows no movement."""
    return tagged(mark([[a, b]] + head(b, a, size), z=MARK_Z), "then")


def line_arrow(a, b, **kw):
    return arrow([a, b], **kw)


def arc_arrow(cx, cy, rx, ry, a0, a1, steps=None, **kw):
    """An arrow along an ellipse arc from angle a0 to a1 (degrees)."""
    steps = steps or max(4, int(abs(a1 - a0) / 20))
    return arrow(arc(cx, cy, rx, ry, a0, a1, steps), **kw)


def circle_arrow(cx, cy, rx, ry, start=90, clockwise=False, **kw):
    """A circling movement: most of an ellipse with a head at its end."""
    span = -300 if clockwise else 300
    return arc_arrow(cx, cy, rx, ry, start, start + span, steps=15, **kw)


def contact(at, r=2.2, n=3, a0=60, spread=55):
    """Short strokes fanning out from a point, from r to 2.5 r away from it: the hand
    touches (taps) there. a0 points the fan away from the lines around the point, so
    that the strokes stand clear even at the smallest size."""
    lines = []
    for i in range(n):
        a = math.radians(a0 + (i - (n - 1) / 2) * spread)
        lines.append([(at[0] + math.cos(a) * r, at[1] + math.sin(a) * r),
                      (at[0] + math.cos(a) * r * 2.5, at[1] + math.sin(a) * r * 2.5)])
    return tagged(mark(lines, z=MARK_Z), "contact", at=at)


def clear_contact(at, *groups, r=2.0, spread=28, a0=None):
    """A contact mark at a point, its fan turned (and, where nothing else clears,
    shortened) so that its strokes stand as far as they can from the lines of the
    hands, the body and the arrows in groups: a mark that touches a line merges with
    it on the smallest sign page. Given a0, the fan keeps that direction."""
    from conventions import along, _near
    from kit import visible_segments
    parts = [p for g in groups for p in (g if isinstance(g, list) else [g])
             if getattr(p, "kind", None) in ("body", "hand", "arrow", "then")]
    solid, dashed_ = visible_segments(parts)
    segs = [(a, b) for a, b in solid + dashed_ if _near(at, a, b)[0] < 2.5 * r + 1]
    if not segs:
        return contact(at, r=r, a0=60 if a0 is None else a0, spread=spread)

    def clearance(mark_):
        return min(_near(p, a, b)[0] for pl in mark_.polylines() for p in along(pl, 0.25) for a, b in segs)

    if a0 is not None:
        return contact(at, r=r, a0=a0, spread=spread)
    for size, fan in ((r, spread), (r * 0.8, spread), (r * 0.8, spread * 0.6), (r * 0.65, spread * 0.6)):
        best = max((contact(at, r=size, a0=a, spread=fan) for a in range(0, 360, 5)), key=clearance)
        if clearance(best) >= 0.8:
            break
    return best
