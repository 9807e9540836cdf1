"""Hand parts with their poses: palm, fingers (straight, bent, curled), thumb, holes
and motion marks, in the grid units of the hand-sign font.

The standard right hand seen palm forward has its palm from x = 0 to 24 with the
knuckle line at y = KY; from the viewer's left the columns are little, ring, middle
and index finger, six units each, and the thumb is on the right. Seen from the back
(palm in) the order runs the other way round.
"""
from __future__ import annotations

import math

from kit import Part, arc, open_outline, rotate

KY = 21                       # knuckle line of an upright hand
COL = {"little": 0, "ring": 6, "middle": 12, "index": 18}
BACK_COL = {"index": 0, "middle": 6, "ring": 12, "little": 18}

Z_PALM, Z_FINGER, Z_CURL, Z_THUMB, Z_TOP, Z_HOLE = 0, 2, 3, 5, 7, 9


def _unit(dx, dy):
    L = math.hypot(dx, dy)
    return dx / L, dy / L


def limb(center, w=6.0, tip=2.0, round_tip=True):
    """Outline of a finger or thumb along a centre line from its base to the start of
    its tip: both sides, a rounded tip, and an open base (the last edge)."""
    n = len(center)
    left, right = [], []
    for i, (x, y) in enumerate(center):
        if i == 0:
            dx, dy = _unit(center[1][0] - x, center[1][1] - y)
            nx, ny = -dy, dx
            k = 1.0
        elif i == n - 1:
            dx, dy = _unit(x - center[i - 1][0], y - center[i - 1][1])
            nx, ny = -dy, dx
            k = 1.0
        else:
            d1 = _unit(x - center[i - 1][0], y - center[i - 1][1])
            d2 = _unit(center[i + 1][0] - x, center[i + 1][1] - y)
            nx, ny = _unit(-(d1[1] + d2[1]), d1[0] + d2[0])
            cos_half = max(0.3, nx * -d1[1] + ny * d1[0])
            k = 1.0 / cos_half
        h = w / 2 * k
        left.append((x + nx * h, y + ny * h))
        right.append((x - nx * h, y - ny * h))
    ex, ey = center[-1]
    dx, dy = _unit(ex - center[-2][0], ey - center[-2][1])
    nx, ny = -dy, dx
    if round_tip:
        c = w / 2 - 1
        tipPts = [(ex + nx * c + dx * tip, ey + ny * c + dy * tip),
                  (ex - nx * c + dx * tip, ey - ny * c + dy * tip)]
    else:
        tipPts = []
    pts = left + tipPts + right[::-1]
    return pts


def part_limb(center, z, w=6.0, tip=2.0, lines=(), draw_base=False):
    pts = limb(center, w, tip)
    skip = set() if draw_base else {len(pts) - 1}
    return Part(pts, z, draw=open_outline(pts, skip), lines=list(lines))


def palm(top=KY, left=0, right=24, wl=5, wr=19, back=False, z=Z_PALM, top_open=False):
    """The palm with its wrist stub standing on the origin line. Palm forward the
    thumb's ball swells on the right; from the back it sits on the left."""
    pts = [(wl, 0), (wl, 4), (left + 1, 9), (left, 14), (left, top), (right, top),
           (right, 13), (right - 3, 7), (wr, 4), (wr, 0)]
    if back:
        pts = [(wl, 0), (wl, 4), (left + 3, 7), (left, 13), (left, top), (right, top),
               (right, 14), (right - 1, 9), (wr, 4), (wr, 0)]
    skip = {9}
    if top_open:
        skip.add(4)
    return Part(pts, z, draw=open_outline(pts, skip))


def finger(col, top, ang=0.0, w=6.0, base=KY - 3, z=Z_FINGER, nail=False, lines=(), merge=None):
    """A straight finger standing in column col (its left edge), tilted ang degrees
    (positive leans left), its tip at height top when upright. It grows out of the
    outlines in merge (the palm), so no line crosses its root."""
    cx = col + w / 2
    pts = limb([(cx, base), (cx, top - 2)], w)
    pts = rotate(pts, ang, cx, base)
    extra = list(lines)
    if nail:
        # the nail seen from the back: a cap two units high under the fingertip, open at
        # the top, so it shows as a nail and not as a blot at the smallest size
        nl = [(cx - 1.5, top - 2.5), (cx - 1.5, top - 4.5), (cx + 1, top - 4.5), (cx + 1, top - 2.5)]
        extra.append(rotate(nl, ang, cx, base))
        # the knuckle where the finger joins the back of the hand: a low bump across its root
        # (level, where the finger crosses the top of the hand)
        kx = cx - (KY - base) * math.tan(math.radians(ang))
        h = w / 2 / math.cos(math.radians(ang))
        extra.append([(kx - h, KY), (kx - 1.5, KY + 2), (kx + 1.5, KY + 2), (kx + h, KY)])
    return Part(pts, z, draw=open_outline(pts, {len(pts) - 1}), lines=extra, merge=list(merge or []))


def curled(col, top=28, bottom=15, w=6.0, z=Z_CURL, crease=None):
    """A finger folded into the palm, seen from the palm side: the bent middle joint
    above, the fingertip below resting on the palm."""
    x0, x1 = col, col + w
    pts = [(x0, bottom + 2), (x0, top - 2), (x0 + 1, top), (x1 - 1, top), (x1, top - 2),
           (x1, bottom + 2), (x1 - 1, bottom), (x0 + 1, bottom)]
    lines = []
    if crease is not None:
        lines.append([(x0 + 1.5, crease), (x1 - 1.5, crease)])
    return Part(pts, z, lines=lines)


def knuckles(cols, top=27, bottom=20, w=6.0, z=Z_CURL):
    """Fingers folded away from the viewer, seen from the back: a knuckle bump for
    each, with a short line between neighbours."""
    parts = []
    for col in cols:
        x0, x1 = col, col + w
        pts = [(x0, bottom), (x0, top - 2), (x0 + 1, top), (x1 - 1, top), (x1, top - 2), (x1, bottom)]
        parts.append(Part(pts, z, draw=open_outline(pts, {5})))
    return parts


def hole(cx, cy, rx, ry, steps=8, z=Z_HOLE, draw=True, a0=0.0):
    """An opening between fingers and thumb: hides what lies inside, draws its rim."""
    pts = arc(cx, cy, rx, ry, a0, a0 + 360, steps)[:-1]
    return Part(pts, z, draw=None if draw else [])


def blob(pts, z, lines=(), skip=(), merge=None):
    return Part(list(pts), z, draw=open_outline(list(pts), set(skip)), lines=list(lines),
                merge=list(merge or []))


def arrow_head(tip, frm, size=3.0, spread=28):
    """Two short strokes at tip, pointing away from frm."""
    dx, dy = _unit(tip[0] - frm[0], tip[1] - frm[1])
    out = []
    for s in (spread, -spread):
        a = math.radians(180 + s)
        c, sn = math.cos(a), math.sin(a)
        out.append([tip, (tip[0] + size * (dx * c - dy * sn), tip[1] + size * (dx * sn + dy * c))])
    return out


# ---------------------------------------------------------------- poses
# The hand in the poses that the signs share, here and in the dictionary's drawings.

TOPS = {"little": 33, "ring": 37, "middle": 40, "index": 38}   # fingertips of an upright hand


def front():
    """The palm of an upright right hand facing the viewer."""
    return palm()


def back():
    """The back of an upright right hand, palm toward the signer."""
    return palm(back=True)


def up(pm, f, ang=0.0, top=None, **kw):
    """An upright finger of the palm-forward hand growing out of the palm pm."""
    return finger(COL[f], top or TOPS[f], ang=ang, merge=[pm], **kw)


def bup(pm, f, ang=0.0, top=None):
    """An upright finger of the hand seen from the back, its nail showing."""
    return finger(BACK_COL[f], top or TOPS[f], ang=ang, merge=[pm], nail=True)


def fist(which=("little", "ring", "middle", "index"), tops=None, bots=None):
    """The fingers in which curled into the palm, seen palm forward."""
    t = {"little": 26, "ring": 28, "middle": 29, "index": 28}
    b = {"little": 16, "ring": 15, "middle": 15, "index": 15}
    t.update(tops or {})
    b.update(bots or {})
    return [curled(COL[f], t[f], b[f]) for f in which]


def thumb_over(tip_x, y=19, z=Z_THUMB + 1, pm=None):
    """The thumb lying across the front of curled fingers, its tip at tip_x."""
    pts = [(19, 3), (26, 9), (29, 14), (28, y + 2), (25, y + 3), (tip_x + 2, y + 3),
           (tip_x, y + 1.5), (tip_x, y - 0.5), (tip_x + 2, y - 2), (21, y - 2), (22, 12), (20, 7)]
    return blob(pts, z, skip={11})


def thumb_beside(pm, top=30):
    """The thumb held straight up against the side of the index finger, its tip a little
    above the fist: a line of gap runs along its inner edge beside the fist's side, so
    that the two outlines never merge into one, and its nail shows under the tip. The
    inner edge stops at the heel of the hand: drawn on down to the wrist it made a wedge
    that set the thumb apart like a thumb raised."""
    x0, x1 = 25.6, 31
    pts = [(19, 3), (26, 8), (x1, 13), (x1, top - 2), (x1 - 1, top), (x0 + 1, top), (x0, top - 2),
           (x0, 14), (24, 12)]
    return blob(pts, Z_THUMB, skip={7, 8}, merge=[pm], lines=[[(x0 + 1.2, top - 3.5), (x1 - 1.2, top - 3.5)]])


def thumb_palm(tip=(9, 12), pm=None, z=Z_THUMB):
    """The thumb folded across the palm below the fingers."""
    tx, ty = tip
    pts = [(20, 4), (24, 8), (24.5, 12), (22, ty + 3), (tx + 2, ty + 3), (tx, ty + 1),
           (tx + 1, ty - 2), (tx + 3, ty - 3), (17, ty - 3), (19, 8), (18, 4)]
    return blob(pts, z, skip={10})
