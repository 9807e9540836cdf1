"""The signs of the manual alphabet and the digits, right hand, built from the parts.

Each entry: character, width, how the hand is formed (the comment written above the
glyph), and a function returning the parts. Coordinates are local (the palm of an
upright hand from x = 0 to 24); the generator centres each drawing in its box.
"""
from __future__ import annotations

import math

from kit import Part, arc, mark, rotate
from parts import (COL, KY, Z_CURL, Z_FINGER, Z_HOLE, Z_PALM, Z_THUMB, arrow_head, back, blob, bup,
                   curled, finger, fist, front, knuckles, part_limb, thumb_beside, thumb_over,
                   thumb_palm, up)

L, R, M, I = COL["little"], COL["ring"], COL["middle"], COL["index"]


def transform(parts, fn):
    """Apply a point map to every outline and line of the parts."""
    out = []
    for p in parts:
        f = lambda pts: [fn(x, y) for x, y in pts]
        out.append(Part(f(p.outline), p.z, None if p.draw is None else [f(pl) for pl in p.draw],
                        [f(pl) for pl in p.lines], p.hide, p.dashed,
                        [f(q.outline if isinstance(q, Part) else q) for q in p.merge]))
    return out

def band(cx, cy, outer, inner, a0, a1, steps=10, tip=0.0):
    """A curved finger or thumb seen from the side: the strip between two ellipses
    around (cx, cy) from angle a0 to a1; tip (degrees) rounds its end at a1."""
    o = arc(cx, cy, outer[0], outer[1], a0, a1, steps)
    i = arc(cx, cy, inner[0], inner[1], a1, a0, steps)
    if tip:
        a = math.radians(a1 + (tip if a1 > a0 else -tip))
        rx, ry = (outer[0] + inner[0]) / 2, (outer[1] + inner[1]) / 2
        o.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return o + i


def radial(cx, cy, r0, r1, a):
    """A short line across a band at angle a, from radius r0 to r1 (rx, ry pairs)."""
    t = math.radians(a)
    return [(cx + r0[0] * math.cos(t), cy + r0[1] * math.sin(t)),
            (cx + r1[0] * math.cos(t), cy + r1[1] * math.sin(t))]


def side_ring(cx, cy, outer, inner, meet, open_=0.0, wrist=(8, 16), creases=(), th=None, layers=0, span=80,
              palm_at=180, nail=True, layer_gap=5, contact=False):
    """O, C and 0: the hand seen from the thumb side. A wrist rises from the origin
    line into the curve; the fingers arch over the top and down the right, the thumb
    curves round below, and their tips meet (open_ = 0) or stand apart by open_ degrees
    at angle meet, around the opening. layers > 0 draws the fingers behind the index as
    that many lines along the band over its last span degrees, each ending a little
    short of the one in front, so the fingertips show side by side. The wrist meets the
    band's outer edge at angle palm_at; a tall opening wants it lower than level with
    the centre, or the wrist's top edge crosses the opening. nail draws the thumb's nail
    when layers > 0; layer_gap is how far (degrees) the fingertips behind the index end
    short of the contact; contact draws the line where the fingertips and the thumb tip
    meet."""
    wl, wr = wrist
    th = th or (outer, inner)
    # the wrist's top edge runs inside the band below the opening, so no palm line shows;
    # its right side flares out into the heel of the hand under the thumb
    # (the heel's corner lies just inside the thumb's outer edge, so no spike shows)
    a = min(range(270, 361), key=lambda d: abs(cx + th[0][0] * math.cos(math.radians(d)) - (wr + 4)))
    heel = (cx + (th[0][0] - 0.8) * math.cos(math.radians(a)), cy + (th[0][1] - 0.8) * math.sin(math.radians(a)))
    t = math.radians(palm_at)
    left = (cx + (outer[0] - 0.3) * math.cos(t), cy + (outer[1] - 0.3) * math.sin(t))
    pm = blob([(wl, 0), (wl, 5), left, heel, (wr, 4), (wr, 0)], Z_PALM, skip={5})
    tip = 7 if open_ else 0
    lines = [radial(cx, cy, inner, outer, a) for a in creases]
    for k in range(1, layers + 1):
        f = k / (layers + 1)
        r = (inner[0] + (outer[0] - inner[0]) * f, inner[1] + (outer[1] - inner[1]) * f)
        lines.append(arc(cx, cy, r[0], r[1], meet + open_ / 2 + layer_gap * k, meet + open_ / 2 + span, 5))
    if contact:
        lines.append(radial(cx, cy, inner, outer, meet))
    fingers = blob(band(cx, cy, outer, inner, 205, meet + open_ / 2, 14, tip=tip), Z_FINGER,
                   lines=lines, merge=[pm],
                   skip={2 * 15 + (1 if tip else 0) - 1})
    thumb_lines = []
    if layers and nail:
        # the thumb's nail near its tip
        f = 0.65
        r = (th[1][0] + (th[0][0] - th[1][0]) * f, th[1][1] + (th[0][1] - th[1][1]) * f)
        end = 360 + meet - open_ / 2
        thumb_lines.append(arc(cx, cy, r[0], r[1], end - 22, end - 4, 3))
    thumb = blob(band(cx, cy, th[0], th[1], 205, 360 + meet - open_ / 2, 9, tip=tip), Z_THUMB,
                 skip={2 * 10 + (1 if tip else 0) - 1}, merge=[pm], lines=thumb_lines)
    parts = [pm, fingers, thumb]
    return parts


# ------------------------------------------------------------------ letters

def sign_A():
    pm = front()
    return [pm, *fist(), thumb_beside(pm)]


def sign_B():
    pm = front()
    return [pm, up(pm, "little"), up(pm, "ring"), up(pm, "middle"), up(pm, "index"), thumb_palm()]


def sign_C():
    # wide open: the fingertips and the thumb tip stand well apart on the right
    return side_ring(23, 22, (20, 17), (11, 9), -8, open_=48, wrist=(8, 21),
                     th=((16.5, 14), (11, 9)))


def sign_D():
    # the middle, ring and little finger arch down to the thumb tip in a round ring below
    # the upright index; the thumb comes up from the ball of the hand to close it
    pm = front()
    cx, cy = 10.5, 19
    ringp = blob(band(cx, cy, (10, 9.5), (4.8, 4.6), -80, 250, 11), Z_CURL)
    thumb = blob([(19, 3), (25, 9), (25, 13), (20, 14.5), (12, 14.5), (10, 12.5), (11.5, 10), (17, 9)],
                 Z_THUMB, skip={7})
    # the opening hides the palm behind it; its rim is the ring's own inner edge
    opening = Part(arc(cx, cy, 4.8, 4.6, -80, 280, 12)[:-1], Z_HOLE, draw=[])
    return [pm, up(pm, "index", top=41), ringp, thumb, opening]


def bent_finger(col, top, bottom, w=6.0):
    """A finger of E bent over at its middle joint, seen from the front: a round top
    where it bends, and its tip pointing down, the line across it where the fingertip
    begins."""
    x0, x1, r, ry = col, col + w, w / 2, 4.0
    cap = arc(x0 + r, top - ry, r, ry, 180, 0, 6)
    pts = [(x0, bottom + 2)] + cap + [(x1, bottom + 2), (x1 - 1.5, bottom), (x0 + 1.5, bottom)]
    return Part(pts, Z_CURL, lines=[[(x0 + 1.5, bottom + 3.5), (x1 - 1.5, bottom + 3.5)]])


def sign_E():
    pm = front()
    # the fingers are short, bent over at the middle joints into round tops, their tips
    # curled down to rest on the thumb that lies low across the palm: their ends overlap
    # its upper edge; S's thumb crosses the front of a fist with square tops
    tops = {"little": 27, "ring": 29, "middle": 30, "index": 29}
    parts = [pm] + [bent_finger(COL[f], tops[f], 15) for f in ("little", "ring", "middle", "index")]
    parts.append(thumb_palm(tip=(2, 13), pm=pm, z=Z_CURL - 1))
    return parts


def sign_F():
    # the three raised fingers fanned wide apart; the ring large and round, about one
    # and a half times 9's
    return index_ring((22, 10, -5), (26.5, 28.5), 9, 5.2)


def g_hand(turned=False):
    """The hand on its side, back to the viewer, the wrist below (turned: on the left,
    for the Q hand pointing down): the index points right, its nail showing, the thumb,
    thicker and shorter, lies parallel above it with a clear gap, the other fingers curl
    below as a block of knuckles."""
    if turned:
        pm = blob([(-1, 14), (3, 9), (8, 5), (15, 5), (20, 8), (20, 27), (16, 31.5), (4, 31.5), (-1, 27)],
                  Z_PALM, skip={8})
    else:
        pm = blob([(3, 5), (3, 10), (1, 16), (1, 26), (4, 31.5), (16, 31.5), (20, 27), (20, 8), (15, 5)],
                  Z_PALM, skip={8})
    index = blob([(16, 15), (43, 15), (45, 17), (45, 19), (43, 21), (16, 21)], Z_FINGER, skip={5}, merge=[pm],
                 lines=[[(40.5, 16.5), (42.5, 16.5), (42.5, 19.5), (40.5, 19.5)]])
    # the thumb: thicker and shorter than the index, tapering to a round tip with its
    # nail; turned down (Q) it reaches a little further, still a third shorter than the
    # index beside it, so the two never read as two fingers
    r = 1.5 if turned else 0
    thumb = blob([(12, 23), (25 + r, 23), (29 + r, 24.3), (31.5 + r, 26.5), (31.5 + r, 28.5), (29.5 + r, 30.5),
                  (25 + r, 31.5), (12, 31.5)],
                 Z_THUMB, skip={7}, merge=[pm],
                 lines=[[(25.5 + r, 31.4), (26 + r, 29.5), (28.5 + r, 29), (30 + r, 29.8)]])
    curls = blob([(14, 15), (22, 15), (25, 13), (25, 7), (22, 5), (14, 5)], Z_CURL, skip={5}, merge=[pm],
                 lines=[[(19, 11.5), (25, 11)], [(19, 8), (24.5, 8)]])
    # the thumb's lower edge runs on into the hand a little: where it leaves the palm
    root = mark([[(14.5, 23), (20, 23)]], z=Z_THUMB)
    return [pm, index, thumb, curls, root]


def sign_G():
    return g_hand()


def sign_H():
    pm = blob([(3, 5), (3, 10), (1, 16), (1, 26), (4, 30), (16, 30), (20, 27), (20, 8), (15, 5)],
              Z_PALM, skip={8})
    index = blob([(16, 22), (45, 22), (47, 24), (47, 26), (45, 28), (16, 28)], Z_FINGER + 1, skip={5}, merge=[pm])
    middle = blob([(16, 16), (44, 16), (46, 18), (46, 20), (44, 22), (16, 22)], Z_FINGER, skip={5}, merge=[pm])
    curls = blob([(14, 16), (21, 16), (24, 14), (24, 7), (21, 5), (14, 5)], Z_CURL, skip={5}, merge=[pm],
                 lines=[[(18, 10.5), (24, 10.5)]])
    thumb = blob([(10, 28), (18, 28), (20, 29.5), (18, 31), (10, 31)], Z_THUMB, skip={4}, merge=[pm])
    return [pm, middle, index, curls, thumb]


# a raised little finger, as in I, J and Y: a quarter shorter than an upright index
# (tip at 38) and a unit slimmer
LITTLE_TOP, LITTLE_W = 34.5, 5.0


def i_hand():
    pm = front()
    # the little finger stands well clear of the fist from its outer edge, yet a quarter
    # shorter and a unit slimmer than an index, so that I never reads as an index finger
    # raised (1 or D)
    return [pm, up(pm, "little", top=LITTLE_TOP, w=LITTLE_W), *fist(("ring", "middle", "index")),
            thumb_over(8, pm=pm)]


def sign_I():
    return i_hand()


def sign_J():
    # the I hand at the end of the movement; the little finger's starting place dashed
    # to the left and the path it traces, a J hooking under the hand
    parts = transform(i_hand(), lambda x, y: (x + 20, y))
    start = finger(6.6, LITTLE_TOP + 2, ang=-8, base=22, w=LITTLE_W)
    start.dashed = True
    start.hide = False
    path = arc(15, 14, 7, 9, 180, 300, 5)
    path = [(8, 24)] + path
    parts += [start, mark([path] + arrow_head(path[-1], path[-2], 4, 34))]
    return parts


def k_hand():
    """Index up leaning a little right, the middle finger up and out to the left in a V,
    both rising side by side from the knuckle line; the thumb's round tip stands up in
    the fork from behind the knuckles, against the middle finger's inner edge. Its body,
    behind the knuckles, is not drawn: a thumb drawn across the palm to the fork hid the
    index's root, and K read as R or V."""
    pm = front()
    index = up(pm, "index", -9, 41, z=Z_THUMB)
    # the middle finger passes behind the curled ring finger, which ends its outline
    middle = finger(M, 37, ang=26, merge=[pm], z=Z_FINGER)
    r, cx, cy = 3.8, 17.2, 28
    cap = arc(cx, cy, r, r, 0, 180, 8)
    thumb = blob([(cx + r, KY)] + cap + [(cx - r, KY)], Z_FINGER - 0.5, skip={len(cap) + 1})
    curls = fist(("little", "ring"), tops={"little": 24, "ring": 25}, bots={"little": 14, "ring": 13})
    return [pm, index, middle, *curls, thumb]


def sign_K():
    return k_hand()


def sign_L():
    pm = front()
    return [pm, up(pm, "index", top=40), *fist(("little", "ring", "middle")),
            blob([(19, 4), (24, 8), (30, 11), (40, 11), (42, 13), (42, 15), (40, 17), (24, 17), (20, 12)],
                 Z_THUMB, skip={8}, merge=[pm])]


def folded_over_thumb(over):
    """M and N: the fingers in over fold down over the thumb, long, a crease at the bent
    middle joint and their nails at the fingertips low on the palm; the other fingers
    curl short into the palm. The thumb lies across the palm behind the folded fingers,
    from the ball of the hand on the right, and its round tip comes out beside the last
    folded finger, below the short curled one."""
    pm = front()
    rest = [f for f in ("little", "ring") if f not in over]
    parts = [pm] + [curled(COL[f], 27 - 1.5 * i, 17, z=Z_CURL) for i, f in enumerate(rest)]
    tops = {"ring": 29, "middle": 30, "index": 29}
    for f in over:
        x0, x1, b = COL[f], COL[f] + 6, 5
        nail = [(x0 + 1.5, b + 1), (x0 + 1.5, b + 3), (x1 - 1.5, b + 3), (x1 - 1.5, b + 1)]
        fold = curled(COL[f], tops[f], b, z=Z_CURL + 2, crease=tops[f] - 6)
        fold.lines.append(nail)
        parts.append(fold)
    xb = COL[over[0]]
    # the tip comes out as a small round knob right against the last folded finger's
    # edge, a gap below the short curled fingers: the whole round of it shows, so the
    # gap it stands in tells M from N at a glance
    r = 2.4
    cap = arc(xb - r + 0.4, 12, r, r, 60, 300, 8)
    parts.append(blob([(21, 7), (25, 9.5), (25.5, 12), (24.5, 16)] + cap + [(19, 9)], Z_CURL + 1,
                      skip={len(cap) + 4}))
    return parts


def sign_M():
    return folded_over_thumb(("ring", "middle", "index"))


def sign_N():
    return folded_over_thumb(("middle", "index"))


def sign_O():
    return side_ring(22, 21, (18, 15), (9.5, 8), -35, wrist=(7, 19), th=((14, 11.5), (9.5, 8)), layers=2)


def sign_P():
    # the K hand turned down, seen from the back: the wrist above, the back of the hand a
    # closed outline with the knuckles of the curled ring and little finger along its
    # lower edge on the left, as K and Q keep their folded fingers; the middle finger
    # points straight down, the index points forward (out to the right, foreshortened),
    # and the thumb, shorter and thicker than both, reaches down between them, its round
    # tip on the middle finger's inner edge; drawn in place, not turned
    # from K, so that every outline stays whole at magnification 1
    hand = blob([(20, 44), (20, 38), (23.5, 34), (25, 29), (24.5, 24), (22.5, 21.5), (5, 21.5),
                 (3, 24), (3, 30), (5.5, 34.5), (8, 38), (8, 44)], Z_PALM, skip={11})
    middle = part_limb([(15.5, 24), (15.5, 6)], Z_FINGER, w=5.5)
    middle.merge = [hand]
    middle.lines.append([(14, 6.5), (17, 6.5)])
    index = part_limb([(21.5, 24), (32, 11)], Z_FINGER + 2, w=5.5)
    index.merge = [hand]
    curls = []
    for x0 in (3.5, 8):
        pts = [(x0, 22.5), (x0, 20), (x0 + 1, 18.5), (x0 + 3.5, 18.5), (x0 + 4.5, 20), (x0 + 4.5, 22.5)]
        curls.append(blob(pts, Z_CURL, skip={5}, merge=[hand]))
    # the thumb: a thick digit from under the index's root, its round tip standing in the
    # fork, clear of the index, over the middle finger's edge
    tx, ty, r = 21.3, 10.5, 2.4
    cap = arc(tx, ty, r, r, 10, -190, 8)
    thumb = blob([(25.5, 22), (24.3, 15)] + cap + [(18.3, 15), (18.3, 22)], Z_FINGER + 1, skip={len(cap) + 3},
                 merge=[hand])
    return [hand, middle, index, *curls, thumb]


def sign_Q():
    # the G hand turned down: wrist above, the back of the hand and its knuckles, the
    # index pointing to the ground with the thumb parallel beside it, the fist to the left
    return transform(g_hand(turned=True), lambda x, y: (y, 45 - x))


def sign_R():
    # index and middle finger as tall as U's, crossed in their upper half: the middle
    # finger leans right behind, the index leans left in front of it, its outline whole
    pm = front()
    a, h = 15, 4.3       # the lean of each finger; half the width of the gap round the index
    mid = finger(M + 0.5, 41, ang=-a, w=5.5, merge=[pm], z=Z_FINGER)
    idx = finger(I, 39, ang=a, w=5.5, merge=[pm], z=Z_FINGER + 1)
    # the middle finger's outline breaks a unit and a half short of the index on both
    # sides where they cross, so that the index reads as the one in front
    cx, base = I + 2.75, KY - 3
    halo = Part(rotate([(cx - h, 22), (cx + h, 22), (cx + h, 42), (cx - h, 42)], a, cx, base),
                Z_FINGER + 0.5, draw=[])
    return [pm, mid, idx, halo, *fist(("little", "ring")), thumb_over(4, pm=pm)]


def sign_S():
    pm = front()
    return [pm, *fist(), thumb_over(6, pm=pm)]


def sign_T():
    # the index is a short plain hook well down over the top of the fist, lower than the
    # middle finger, its tip folded over the thumb; the thumb's round tip, with its nail,
    # pushes up between the index and middle finger, a few units above both, its body
    # hidden in the fist (a crease on the index's outer edge read as A's thumb beside the
    # fist, and a low dome was lost among the knuckles)
    pm = front()
    fingers = fist(("little", "ring", "middle"))
    index = curled(I, 24, 17, z=Z_THUMB + 1)
    r, cx, top = 2.6, 18.2, 33
    cap = arc(cx, top - r, r, r, 0, 180, 8)
    nail = [(cx - 1.1, top - 3.2), (cx + 1.1, top - 3.2)]
    thumb = blob([(cx + r, 23)] + cap + [(cx - r, 23)], Z_CURL + 0.5, skip={len(cap) + 1}, lines=[nail])
    return [pm, *fingers, index, thumb]


def sign_U():
    pm = front()
    return [pm, up(pm, "middle", top=40), up(pm, "index", top=38), *fist(("little", "ring")),
            thumb_over(3, pm=pm)]


def sign_V():
    pm = front()
    return [pm, up(pm, "middle", 12, 40), up(pm, "index", -12, 38), *fist(("little", "ring")),
            thumb_over(3, pm=pm)]


def sign_W():
    # the curled little finger shows only as a low bump above the thumb that holds it, so
    # that W never shows a fourth finger top beside the three, as 6 does
    pm = front()
    return [pm, up(pm, "ring", 20, 37), up(pm, "middle", 3, 40), up(pm, "index", -16, 38),
            curled(L, 23.5, 14), thumb_over(1, y=17, pm=pm)]


def sign_X():
    # the index rises and bends over into a hook whose tip points down, clear of the fist
    pm = front()
    hook = part_limb([(21, 18), (21, 31), (19.5, 36), (14.5, 37), (11.5, 34.5)], Z_FINGER + 2, w=5.5, tip=1.5)
    hook.merge = [pm]
    fingers = fist(("little", "ring", "middle"), tops={"middle": 28, "ring": 27.5})
    return [pm, *fingers, hook, thumb_over(6, pm=pm)]


def sign_Y():
    # the two outer digits told apart: the little finger nearly upright from the knuckle
    # row, a quarter shorter and slimmer than an index; the thumb short and thick, out
    # from low on the side of the palm and pointing more sideways than up
    pm = front()
    little = up(pm, "little", 14, LITTLE_TOP, w=LITTLE_W)
    a = math.radians(22)
    d, n = (math.cos(a), math.sin(a)), (-math.sin(a), math.cos(a))
    root, length, h = (21.5, 8.5), 11.5, 3.9
    end = (root[0] + d[0] * length, root[1] + d[1] * length)
    cap = arc(end[0], end[1], h, h, math.degrees(a) - 90, math.degrees(a) + 90, 6)
    thumb = blob([(19.5, 3.5), (end[0] - n[0] * h, end[1] - n[1] * h)] + cap[1:-1] +
                 [(end[0] + n[0] * h, end[1] + n[1] * h), (24, 14.5), (22, 9)],
                 Z_THUMB, skip={len(cap) + 2}, merge=[pm])
    return [pm, little, *fist(("ring", "middle", "index")), thumb]


def sign_Z():
    # the Z as the viewer sees the index trace it: along the top to the viewer's left,
    # down the diagonal to the lower right, along the bottom to the left; it stands
    # clear of the index so that the arrowhead never merges with the finger
    pm = front()
    zpath = [(12, 42), (1, 42), (12, 31), (1, 31)]
    arrow = mark([zpath] + arrow_head(zpath[-1], zpath[-2], 3.5, 34))
    return [pm, up(pm, "index", top=40), *fist(("little", "ring", "middle")), thumb_over(8, pm=pm), arrow]


# ------------------------------------------------------------------ digits

def sign_0():
    # taller and tighter than the O, but still a round-ended oval that reads as a zero:
    # an opening nearly twice as tall as it is wide, the wrist meeting the band low so that its
    # edge stays below the opening; one line of fingertips behind the index, as more
    # close up into a solid edge at the smallest size; the fingertips and the thumb tip meet
    # at one short line, with no nail or fingertip line crowding it
    return side_ring(20, 25, (12.5, 18), (6.5, 11.5), -60, wrist=(9, 21),
                     th=((11, 16.5), (6.5, 11.5)), layers=1, palm_at=200, nail=False, layer_gap=18, contact=True)


def thumb_folded():
    """The thumb of the hand seen from the back, folded in to hold the curled fingers:
    only its outer edge along the lower left and its round tip peeking out at the side
    beside the index finger's root, behind which it tucks in."""
    cap = arc(0, 20.5, 3.4, 3.4, 180, 0, 6)
    pts = [(5.5, 4), (0.5, 8.5), (-3.4, 14)] + cap + [(3.6, 14.5), (7, 8.5)]
    # no inner edge is drawn: any line of it read as a crease across the back of the hand
    return blob(pts, Z_FINGER - 1, skip={len(pts) - 3, len(pts) - 2, len(pts) - 1})


def index_back():
    """The back of the hand with the index up and only the edge of the thumb showing on
    the left: the hand that the dictionary's drawings build on (a 1, a fist or a longer
    index seen from the back). The font's 1 draws the whole thumb folded in."""
    pm = back()
    return [pm, bup(pm, "index", top=41), *knuckles([6, 12, 18], 27, 21),
            blob([(5, 4), (2, 9), (-1, 15), (-1, 19.5), (1.5, 21.5), (3, 14)], Z_FINGER - 1, skip={5}, merge=[pm])]


def sign_1():
    # the thumb drawn whole, folded in over the curled fingers, so that 1 never reads as
    # I's lone finger
    return index_back()[:-1] + [thumb_folded()]


def sign_2():
    # the thumb that holds the ring and little finger down shows whole, folded in along
    # the side, so that 2 never reads as V with the thumb left out
    pm = back()
    return [pm, bup(pm, "index", 12), bup(pm, "middle", -10), *knuckles([12, 18], 27, 21), thumb_folded()]


def sign_3():
    pm = back()
    return [pm, bup(pm, "index", 10), bup(pm, "middle", -8), *knuckles([12, 18], 27, 21),
            blob([(5, 4), (0, 9), (-8, 18), (-11, 23), (-10, 25), (-8, 25), (0, 17), (5, 13)],
                 Z_THUMB, skip={7}, merge=[pm])]


def sign_4():
    # palm forward: four spread fingers, no nails; the thumb folded across the palm
    # below them, as in B
    pm = front()
    return [pm, up(pm, "little", 14), up(pm, "ring", 5), up(pm, "middle", -4), up(pm, "index", -13), thumb_palm()]


def sign_5():
    # palm forward: four spread fingers and the thumb out to the right, no nails
    pm = front()
    thumb = [(19, 4), (24, 8), (30, 12), (37, 19), (37, 22), (35, 23), (33, 22), (23, 16), (20, 12)]
    return [pm, up(pm, "little", 18), up(pm, "ring", 6), up(pm, "middle", -4), up(pm, "index", -14),
            blob(thumb, Z_THUMB, skip={8}, merge=[pm])]


def finger_ring(pm, center, outer, inner, meet, steps=(12, 5, 3), tip_back=12):
    """A finger rising from its knuckle that curves over the top of a round opening
    around center and down its far side to its tip at angle meet, where the thumb
    closes the ring. Returns the finger, the opening (it hides the palm behind it; its
    rim below the fingertip is drawn) and the point where the thumb's tip meets it."""
    cx, cy = center
    o = arc(cx, cy, outer, outer, 180, meet, steps[0])
    i = arc(cx, cy, inner, inner, meet, 180, steps[1])
    a = math.radians(meet - tip_back)
    mid = (outer + inner) / 2
    tip = [(cx + mid * math.cos(a), cy + mid * math.sin(a))]
    finger_part = blob([(cx - outer, KY - 2)] + o + tip + i + [(cx - inner, KY - 2)], Z_CURL + 2, merge=[pm],
                       skip={len(o) + len(i) + 1})
    rest = arc(cx, cy, inner, inner, 180, 360 + meet, steps[2])
    opening = Part(i + rest[1:-1], Z_HOLE, draw=[rest])
    meet_at = (cx + mid * math.cos(math.radians(meet)), cy + mid * math.sin(math.radians(meet)))
    return finger_part, opening, meet_at


def bent_to_thumb(bent, angs, slim=(), outer=5.6, inner=2.6, meet=-60):
    """Digits 6 to 8: one finger rises from its knuckle and bends over and down, in
    front of its neighbour's root, to a small round loop closed by the thumb, which
    comes up from the ball of the hand so that its tip meets the bent fingertip from
    below; the other three stand up (those in slim drawn slimmer)."""
    pm = front()
    others = [f for f in ("little", "ring", "middle", "index") if f != bent]
    parts = [pm] + [up(pm, f, a, w=5.0 if f in slim else 6.0) for f, a in zip(others, angs)]
    finger_part, opening, (mx, my) = finger_ring(pm, (COL[bent] + outer - 0.2, KY + 3.5), outer, inner, meet,
                                                 steps=(10, 8, 4), tip_back=14)
    # the thumb: a straight digit from the ball of the hand, its round tip under the
    # fingertip
    d = math.atan2(my - 10, mx - 22.5)
    r = 2.6
    tx, ty = mx - r * 0.6 * math.cos(d), my - r * 0.6 * math.sin(d)
    dd = math.degrees(d)
    cap = arc(tx, ty, r, r, dd + 90, dd - 90, 6)
    thumb = blob([(21, 7)] + cap + [(24, 13)], Z_CURL + 3, skip={len(cap) + 1})
    return parts + [finger_part, thumb, opening]


def index_ring(angs, center, outer, inner, meet=-35):
    """F and 9: the index rises from its knuckle, curves over the top of a round opening
    and down its far side, and the thumb rises from the ball of the hand so that its tip
    meets the index tip: the ring stands beside the three raised fingers, the web of the
    hand closing its lower half."""
    pm = front()
    parts = [pm] + [up(pm, f, a) for f, a in zip(("little", "ring", "middle"), angs)]
    cx, cy = center
    index, opening, (mx, my) = finger_ring(pm, center, outer, inner, meet)
    # the thumb: the ball of the hand on the right, its inner edge fading into the palm
    thumb = blob([(20.5, 6), (25, 11), (mx - 0.5, 16), (mx + 1.6, my - 2.5), (mx + 1.3, my + 0.3), (mx - 0.3, my + 1.2), (mx - 2.5, my + 0.8),
                  (cx - inner, KY + 0.5), (21.5, 15)], Z_CURL + 3, skip={8})
    return parts + [index, thumb, opening]


def sign_6():
    # the three raised fingers spread apart above the loop
    return bent_to_thumb("little", (3, -5, -15))


def sign_7():
    # the little finger slim and upright, not splayed like a thumb
    return bent_to_thumb("ring", (8, -4, -10), slim=("little",))


def sign_8():
    return bent_to_thumb("middle", (14, 6, -12))


def sign_9():
    # the three raised fingers held together, touching; the ring two thirds of F's, yet
    # with an opening that still shows as a hole at magnification 1, not a knot of lines
    return index_ring((0, 0, 0), (23.8, 26.3), 6, 3.3)


LETTERS = [
    ("A", 47, "Fist, palm forward; the thumb stands straight up beside the index finger", sign_A),
    ("B", 40, "Four fingers straight up and together, palm forward; the thumb folded across the palm", sign_B),
    ("C", 61, "Seen from the side: curved fingers above, the thumb curved below, a C open to the right", sign_C),
    ("D", 44, "Index straight up; middle, ring and little finger curve down to the thumb tip, a circle below the index", sign_D),
    ("E", 40, "Fingers bent at the middle joints, tips curled down onto the thumb tucked across the palm", sign_E),
    ("F", 46, "Index tip and thumb tip touch in a round ring; middle, ring and little finger up and spread wide", sign_F),
    ("G", 55, "Hand on its side, back to the viewer: index points right, the shorter, thicker thumb parallel above it", sign_G),
    ("H", 56, "Hand on its side, back to the viewer: index and middle finger together point right", sign_H),
    ("I", 42, "Little finger straight up; the other fingers curled, the thumb across them", sign_I),
    ("J", 58, "The I hand; the little finger's starting place dashed and the J it traces as an arrow below", sign_J),
    ("K", 48, "Index up, middle finger forward and up in a V, the thumb's tip on the middle finger's inner edge", sign_K),
    ("L", 52, "Index straight up, thumb straight out to the right at a right angle", sign_L),
    ("M", 44, "Index, middle and ring finger folded down over the thumb, its tip showing beside the ring finger", sign_M),
    ("N", 43, "Index and middle finger folded down over the thumb, its tip showing beside the middle finger", sign_N),
    ("O", 50, "Seen from the side: all fingertips meet the thumb tip in a round O", sign_O),
    ("P", 60, "The K hand turned down, back of the hand up: middle finger pointing down, index forward, thumb between", sign_P),
    ("Q", 45, "The G hand turned down: index and the shorter thumb pointing down, parallel", sign_Q),
    ("R", 39, "Index and middle finger straight up and crossed, the index in front", sign_R),
    ("S", 44, "Fist, palm forward; the thumb across the front of the curled fingers", sign_S),
    ("T", 43, "Fist; the index curled over the thumb, whose round tip peeks out between the index and middle finger", sign_T),
    ("U", 41, "Index and middle finger straight up and together", sign_U),
    ("V", 45, "Index and middle finger straight up and apart, palm forward", sign_V),
    ("W", 49, "Index, middle and ring finger up and apart; the thumb holds the little finger down", sign_W),
    ("X", 44, "Index raised and bent into a hook; the other fingers curled, the thumb over them", sign_X),
    ("Y", 57, "Thumb and little finger stretched out wide, the other fingers curled", sign_Y),
    ("Z", 55, "Index pointing up; the Z-shaped arrow beside it is the path it traces", sign_Z),
]

DIGITS = [
    ("0", 56, "Digit 0: fingers and thumb meet round a closed oval, taller and narrower than the O, seen from the side", sign_0),
    ("1", 40, "Digit 1: index straight up, back of the hand to the viewer, the thumb folded in over the curled fingers", sign_1),
    ("2", 45, "Digit 2: index and middle finger up and apart, back of the hand to the viewer, the thumb folded in over the curled ring and little finger", sign_2),
    ("3", 52, "Digit 3: thumb, index and middle finger out and apart, back of the hand to the viewer", sign_3),
    ("4", 48, "Digit 4: four fingers up and apart, palm forward, the thumb folded across the palm", sign_4),
    ("5", 57, "Digit 5: all five fingers spread, palm forward", sign_5),
    ("6", 49, "Digit 6: the little finger bends down onto the thumb tip; index, middle and ring finger up", sign_6),
    ("7", 49, "Digit 7: the ring finger bends down onto the thumb tip; index, middle and little finger up", sign_7),
    ("8", 49, "Digit 8: the middle finger bends down onto the thumb tip; index, ring and little finger up", sign_8),
    ("9", 49, "Digit 9: thumb tip touches the index fingertip in a small ring; the other three fingers up and together", sign_9),
]

