"""The drawing conventions of the dictionary's signs that the kit can tell from a
drawing and its description. A drawing is a list of parts; drawing.py names what each
is (`kind`: "body", "hand", "arrow", "contact", "then") with what these checks need:
an arrow's path and whether it repeats or goes back and forth, a body's face.
"""
from __future__ import annotations

import math
import re

from kit import inside, visible_segments

REPEAT = re.compile(r"\b(twice|repeat\w*|a few times|several times)\b", re.I)
TOUCH = re.compile(r"\b(tap|taps|touch|touches|strikes?|lands?|rests?|on the (chest|chin|cheek|forehead))\b", re.I)
# A repeat arrow's heads stand 3 units apart, each about 2.7 long: a shorter arrow
# shows the two heads as one blot on the smallest page.
REPEAT_SHAFT = 7.0
FACE = re.compile(r"\bwith an? (\w+) face\b", re.I)
FACES = {"sad": "sad", "questioning": "question", "happy": "happy"}


def _near(p, a, b):
    """Distance from p to the segment a-b, and the segment's direction (unit vector)."""
    vx, vy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(vx, vy)
    if L == 0:
        return math.hypot(p[0] - a[0], p[1] - a[1]), (1.0, 0.0)
    t = max(0.0, min(1.0, ((p[0] - a[0]) * vx + (p[1] - a[1]) * vy) / (L * L)))
    return math.hypot(p[0] - a[0] - t * vx, p[1] - a[1] - t * vy), (vx / L, vy / L)


def along_body(path, body_lines, reach=1.6, angle=30.0, run=4.0):
    """Whether the arrow's path runs along the body's outline: for run units or more,
    within reach of a body line and within angle degrees of its direction."""
    segs = [(a, b) for pl in body_lines for a, b in zip(pl, pl[1:])]
    cos_max = math.cos(math.radians(angle))
    step, length = 0.5, 0.0
    for a, b in zip(path, path[1:]):
        L = math.hypot(b[0] - a[0], b[1] - a[1])
        if L == 0:
            continue
        d = ((b[0] - a[0]) / L, (b[1] - a[1]) / L)
        for i in range(int(L / step) + 1):
            p = (a[0] + d[0] * i * step, a[1] + d[1] * i * step)
            close = False
            for sa, sb in segs:
                dist, u = _near(p, sa, sb)
                if dist < reach and abs(u[0] * d[0] + u[1] * d[1]) > cos_max:
                    close = True
                    break
            length = length + step if close else 0.0
            if length >= run:
                return True
    return False


def along(path, step=0.5):
    """Points along a path, step apart."""
    out = []
    for a, b in zip(path, path[1:]):
        L = math.hypot(b[0] - a[0], b[1] - a[1])
        n = max(1, int(L / step))
        out += [(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n)]
    return out + path[-1:]


def near_hand(p, hands, reach):
    return any(_near(p, a, b)[0] <= reach
               for h in hands for pl in [h.outline + h.outline[:1]] + h.polylines() for a, b in zip(pl, pl[1:]))


def inside_hand(path, hands, skip=1.5):
    """A point of the path, past its first skip units, that lies inside the outline of
    a solid hand (or forearm), or None."""
    solid = [h.outline for h in hands if h.hide]
    pts = along(path)
    for i, p in enumerate(pts):
        if i * 0.5 < skip:
            continue
        if any(inside(p, o) for o in solid):
            return p
    return None


def crowded_contact(mark, lines, clear=0.6, skip=0):
    """Whether a stroke of the contact mark (past its first skip polylines) comes
    within clear units of a drawn line."""
    for pl in mark.polylines()[skip:]:
        for p in along(pl, 0.25):
            if any(_near(p, a, b)[0] < clear for a, b in lines):
                return True
    return False


def crowded_heads(arrow_, lines, clear=1.2):
    """Whether a head of a repeat arrow comes within clear units of a line of a hand,
    the body or a contact mark: two heads crowded by other lines merge into one on the
    page, and the repeat no longer shows."""
    return crowded_contact(arrow_, lines, clear, skip=1)


def check_conventions(word, d1, d2, parts):
    """The drawing conventions that the kit can tell from a drawing and its description:
    a repeat arrow (two heads, clear of the lines around them) exactly where the
    description says twice or repeat; a contact mark where it says the hand touches, its
    strokes clear of the lines around it; the face it names; every arrow starting at a hand (a back-and-forth one
    reaching it), none running along the body's outline or through a solid hand."""
    errors = []
    text = d1 + " " + d2
    kinds = lambda k: [p for p in parts if getattr(p, "kind", None) == k]
    arrows, hands, bodies = kinds("arrow"), kinds("hand"), kinds("body")
    says_repeat = bool(REPEAT.search(text))
    if says_repeat != any(a.repeat for a in arrows):
        errors.append("the description says twice or repeat but no arrow has two heads" if says_repeat
                      else "an arrow has two heads but the description says no twice or repeat")
    if TOUCH.search(text) and not kinds("contact"):
        errors.append("the description has the hand touch but the drawing has no contact mark")
    face = FACE.search(text)
    wanted = FACES.get(face.group(1).lower(), face.group(1).lower()) if face else None
    drawn = [b.expression for b in bodies if b.expression]
    if wanted and wanted not in drawn:
        errors.append(f"the description names a {face.group(1)} face but the drawing shows none")
    if drawn and not wanted:
        errors.append("the drawing shows a face that the description does not name")
    body_lines = [pl for b in bodies for pl in b.polylines()]
    drawn = visible_segments([p for p in parts if getattr(p, "kind", None) in ("body", "hand", "arrow", "then")])
    drawn = drawn[0] + drawn[1]
    for c in kinds("contact"):
        if crowded_contact(c, drawn):
            errors.append(f"a contact mark at ({c.at[0]:.0f}, {c.at[1]:.0f}) runs into the lines around it")
    around = visible_segments([p for p in parts if getattr(p, "kind", None) in ("body", "hand", "contact")])
    around = around[0] + around[1]
    for a in arrows:
        if a.repeat and sum(math.dist(p, q) for p, q in zip(a.path, a.path[1:])) < REPEAT_SHAFT:
            errors.append(f"the repeat arrow from ({a.path[0][0]:.0f}, {a.path[0][1]:.0f}) is too short to "
                          "show its shaft behind both heads")
        if a.repeat and crowded_heads(a, around):
            errors.append(f"the heads of the repeat arrow from ({a.path[0][0]:.0f}, {a.path[0][1]:.0f}) run into "
                          "the lines around them")
        # a back-and-forth arrow may stand across the hand; any other starts at it
        ends = along(a.path) if a.both else a.path[:1]
        if not any(near_hand(p, hands, 4.0) for p in ends):
            errors.append(f"an arrow starts away from the hands, at ({a.path[0][0]:.0f}, {a.path[0][1]:.0f})")
        if along_body(a.path, body_lines):
            errors.append(f"an arrow runs along the body's outline, from ({a.path[0][0]:.0f}, {a.path[0][1]:.0f})")
        p = inside_hand(a.path, hands)
        if p:
            errors.append(f"an arrow runs inside a hand's outline, at ({p[0]:.0f}, {p[1]:.0f})")
    return errors
