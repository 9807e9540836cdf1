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
from kit import Part, arc, mark  # noqa: E402
from parts import Z_CURL, Z_FINGER, Z_PALM, Z_THUMB, arrow_head, blob, finger, part_limb  # noqa: E402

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
SHOULDER_Y = 26.0
CHEST = (0.0, 16.0)


def body(head=True, shoulders=True, face=True):
    """Outline of the signer: the head with ears, eyes and mouth; neck, shoulders and
    the sides of the chest. Every line hides behind the hands."""
    lines = []
    hx, hy = HEAD
    if head:
        lines.append(arc(hx, hy, HEAD_R[0], HEAD_R[1], 0, 360, 28))
        for s in (-1, 1):
            ex = hx + s * HEAD_R[0]
            lines.append([(ex - s * 0.1, hy + 2.5), (ex + s * 1.8, hy + 3.5), (ex + s * 2.3, hy),
                          (ex + s * 1.3, hy - 3.5), (ex - s * 0.3, hy - 3.5)])
        if face:
            lines += [[(-5, EYES), (-2, EYES)], [(2, EYES), (5, EYES)], [(-3, MOUTH[1]), (3, MOUTH[1])]]
    if shoulders:
        for s in (-1, 1):
            lines.append([(s * 3.5, CHIN[1] + 1), (s * 4, NECK_Y), (s * 12, 28.5), (s * 21, 26.5),
                          (s * 25, 23.5), (s * 27, 18), (s * 28, 1)])
    return [mark(lines, z=BODY_Z)]


# ------------------------------------------------------------------ placing hands

def place(parts, at, scale=HAND_SCALE, rot=0.0, flip=False, anchor=(12.0, 0.0), dz=0.0):
    """Hand-kit parts moved onto the page: the anchor point (local coordinates, by
    default the middle of the wrist's end) lands on at; flip reflects the hand (the
    left hand, or a right hand seen from the back); rot turns it counter-clockwise."""
    ax, ay = anchor
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def f(pts):
        out = []
        for x, y in pts:
            x, y = (x - ax) * scale, (y - ay) * scale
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


def dashed(parts):
    """A hand's earlier position: drawn dashed, hiding nothing."""
    for p in parts:
        p.dashed = True
        p.hide = False
        p.z = BODY_Z + 1
    return parts


# ------------------------------------------------------------------ hand shapes

def shape(name):
    """Parts of a right hand, upright, palm forward, in hand-kit units (palm x 0..24,
    wrist end on y = 0), for an alphabet or digit shape or one of the extra shapes."""
    extra = {"flatO": flat_o, "bent": bent_hand, "edge": flat_edge, "claw": claw, "open8": open_eight}
    if name in extra:
        return extra[name]()
    return getattr(alphabet, "sign_" + name)()


def flat_o():
    """Flat O seen from the thumb side: the straight fingers and the thumb close to a
    point above the palm."""
    pm = blob([(7, 0), (7, 5), (3, 12), (2, 18), (19, 18), (20, 10), (18, 5), (18, 0)], Z_PALM, skip={7})
    fingers = blob([(2, 17), (3, 26), (9, 37), (11, 38), (13, 36), (12, 26), (14, 18)], Z_FINGER,
                   skip={6}, merge=[pm], lines=[[(5, 25), (11, 33)]])
    thumb = blob([(19, 5), (22, 12), (20, 22), (15, 31), (12.5, 35.5), (11, 33), (12, 26), (13, 16)],
                 Z_THUMB, skip={7}, merge=[pm])
    return [pm, fingers, thumb]


def bent_hand():
    """Bent B seen from the thumb side: the palm upright, the straight fingers bent
    forward (to the right) at the knuckles."""
    pm = blob([(6, 0), (6, 4), (2, 10), (1, 16), (1, 26), (12, 26), (12, 10), (12, 0)], Z_PALM, skip={7})
    fingers = blob([(1, 25), (3, 30), (30, 30), (32, 28), (32, 26), (30, 24), (12, 24)], Z_FINGER,
                   skip={6}, merge=[pm], lines=[[(13, 27), (29, 27)]])
    thumb = part_limb([(10, 8), (17, 17)], Z_THUMB, w=5)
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


def claw():
    """Claw: the 5 hand with every finger bent, seen palm forward."""
    pm = alphabet.front()
    parts = [pm]
    for col, top, lean in ((0, 30, 6), (6, 33, 2), (12, 34, -1), (18, 33, -5)):
        f = part_limb([(col + 3, 18), (col + 3 - lean * 0.3, top - 4), (col + 3 - lean, top - 7)], Z_FINGER, w=5.5)
        f.merge = [pm]
        parts.append(f)
    thumb = part_limb([(20, 6), (29, 14), (31, 19), (29, 22)], Z_THUMB, w=5.5)
    thumb.merge = [pm]
    return parts + [thumb]


def open_eight():
    """Open 8: the 5 hand with the middle finger bent forward toward the viewer."""
    pm = alphabet.front()
    up = alphabet.up
    mid = alphabet.curled(12, 29, 17, z=Z_CURL)
    thumb = blob([(19, 4), (24, 8), (30, 12), (37, 19), (37, 22), (35, 23), (33, 22), (23, 16), (20, 12)],
                 Z_THUMB, skip={8}, merge=[pm])
    return [pm, up(pm, "little", 18), up(pm, "ring", 6), mid, up(pm, "index", -14), thumb]


def hand(name, at, rot=0.0, flip=False, scale=HAND_SCALE, anchor=(12.0, 0.0), dz=0.0):
    return place(shape(name), at, scale, rot, flip, anchor, dz)


# ------------------------------------------------------------------ movement marks

def head(tip, frm, size=2.6):
    return arrow_head(tip, frm, size, 32)


def arrow(path, heads=1, both=False, size=2.6):
    """A movement arrow along path; heads=2 draws a second head behind the first
    (the movement is repeated); both puts heads at both ends (back and forth)."""
    lines = [list(path)]
    tip, frm = path[-1], path[-2]
    lines += head(tip, frm, size)
    if heads == 2:
        dx, dy = tip[0] - frm[0], tip[1] - frm[1]
        L = math.hypot(dx, dy)
        back = (tip[0] - dx / L * 2.2, tip[1] - dy / L * 2.2)
        lines += head(back, (back[0] - dx, back[1] - dy), size)
    if both:
        lines += head(path[0], path[1], size)
    return mark(lines, z=MARK_Z)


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


def contact(at, r=2.5, n=3, a0=60, spread=60):
    """Short strokes fanning out from a point: the hand touches (taps) there."""
    lines = []
    for i in range(n):
        a = math.radians(a0 + (i - (n - 1) / 2) * spread)
        lines.append([(at[0] + math.cos(a) * r * 0.6, at[1] + math.sin(a) * r * 0.6),
                      (at[0] + math.cos(a) * r * 1.6, at[1] + math.sin(a) * r * 1.6)])
    return mark(lines, z=MARK_Z)


def wiggle(a, b, waves=3, amp=1.5):
    """A wavy line from a to b (a shaking movement)."""
    pts = []
    n = waves * 4
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    for i in range(n + 1):
        t = i / n
        o = amp * math.sin(t * waves * 2 * math.pi)
        pts.append((a[0] + dx * t + nx * o, a[1] + dy * t + ny * o))
    return pts
