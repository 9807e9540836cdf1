"""Drawing kit for the hand-sign font: parts, hidden-line removal and stroke paths.

A sign is a list of parts. Each part is a closed outline (the area it covers) at a
depth; parts in front hide the lines of parts behind them. A part draws its outline,
or only the pieces of it named in `draw`, plus any crease lines inside it. Geometry is
worked in floating point and rounded to the grid only at the end, so that lines which
meet at a clipped point still meet after rounding.

`strokes(parts)` returns the visible lines as pen paths on the integer grid: collinear
pieces are joined, T-junctions split, and the paths chosen so that a sign costs as few
move records as its shape allows.
"""
from __future__ import annotations

import math
from dataclasses import dataclass, field

EPS = 1e-7


# ---------------------------------------------------------------- geometry helpers

def rotate(pts, deg, cx=0.0, cy=0.0):
    """Rotate points counter-clockwise by deg degrees about (cx, cy)."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def shift(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def mirror_x(pts, axis):
    return [(2 * axis - x, y) for x, y in pts]


def arc(cx, cy, rx, ry, a0, a1, steps):
    """Points along an ellipse from angle a0 to a1 (degrees, counter-clockwise from +x)."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def _seg_intersections(a, b, c, d):
    """Parameters t on a-b where it crosses segment c-d (proper or touching)."""
    ax, ay = a
    bx, by = b
    cx, cy = c
    dx, dy = d
    rx, ry = bx - ax, by - ay
    sx, sy = dx - cx, dy - cy
    den = rx * sy - ry * sx
    if abs(den) < EPS:
        return []
    t = ((cx - ax) * sy - (cy - ay) * sx) / den
    u = ((cx - ax) * ry - (cy - ay) * rx) / den
    if -EPS <= t <= 1 + EPS and -EPS <= u <= 1 + EPS:
        return [min(1.0, max(0.0, t))]
    return []


def _dist_to_seg(p, a, b):
    px, py = p
    ax, ay = a
    bx, by = b
    vx, vy = bx - ax, by - ay
    L = vx * vx + vy * vy
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / L))
    qx, qy = ax + t * vx, ay + t * vy
    return math.hypot(px - qx, py - qy)


def inside(p, poly):
    """True when p lies strictly inside the polygon (points on its edge are outside)."""
    n = len(poly)
    for i in range(n):
        if _dist_to_seg(p, poly[i], poly[(i + 1) % n]) < 1e-4:
            return False
    x, y = p
    hit = False
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if xc > x:
                hit = not hit
    return hit


# ---------------------------------------------------------------- parts

@dataclass
class Part:
    """An area of the hand at a depth (larger z is nearer the viewer).

    outline: closed polygon, the area that hides what lies behind.
    draw: polylines to draw; None draws the whole closed outline. Use `edges(...)`
          to draw an outline with some of its edges left open.
    lines: extra lines (creases, nails) belonging to this part's surface.
    hide: when False the part draws but hides nothing (marks, arrows).
    dashed: its lines are drawn dashed.
    merge: outlines of parts this one grows out of; its lines inside them are not
           drawn, so the two read as one outline (a thumb joining the palm).
    group, group_z: parts that hide nothing else still hide one another where they
           share a group, by group_z (a dashed hand keeps its own hidden lines hidden).
    """
    outline: list
    z: float = 0.0
    draw: list | None = None
    lines: list = field(default_factory=list)
    hide: bool = True
    dashed: bool = False
    merge: list = field(default_factory=list)
    group: object = None
    group_z: float = 0.0

    def polylines(self):
        base = [self.outline + [self.outline[0]]] if self.draw is None else self.draw
        return base + self.lines


def open_outline(outline, skip):
    """The outline as polylines with the edges whose index is in skip left out
    (edge i runs from point i to point i+1)."""
    n = len(outline)
    runs, cur = [], []
    for i in range(n):
        a, b = outline[i], outline[(i + 1) % n]
        if i in skip:
            if cur:
                runs.append(cur)
                cur = []
            continue
        if not cur:
            cur = [a]
        cur.append(b)
    if cur:
        runs.append(cur)
    # join a run that wraps past the last point onto the first run
    if len(runs) > 1 and 0 not in skip and (n - 1) not in skip:
        runs[0] = runs[-1][:-1] + runs[0]
        runs.pop()
    return runs


def mark(lines, z=100.0, dashed=False):
    """Lines that hide nothing (motion marks, creases drawn over everything)."""
    return Part(outline=[(0, 0), (0, 0), (0, 0)], z=z, draw=lines, hide=False, dashed=dashed)


# ---------------------------------------------------------------- hidden lines

def _visible_pieces(a, b, occluders):
    ts = [0.0, 1.0]
    for poly in occluders:
        n = len(poly)
        for i in range(n):
            ts += _seg_intersections(a, b, poly[i], poly[(i + 1) % n])
    ts = sorted(set(round(t, 9) for t in ts))
    out = []
    for t0, t1 in zip(ts, ts[1:]):
        if t1 - t0 < 1e-6:
            continue
        tm = (t0 + t1) / 2
        m = (a[0] + (b[0] - a[0]) * tm, a[1] + (b[1] - a[1]) * tm)
        if any(inside(m, q) for q in occluders):
            continue
        if out and abs(out[-1][1] - t0) < 1e-9:
            out[-1] = (out[-1][0], t1)
        else:
            out.append((t0, t1))
    pt = lambda t: (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    return [(pt(t0), pt(t1)) for t0, t1 in out]


def visible_segments(parts):
    """(solid, dashed) lists of visible float segments."""
    solid, dashed = [], []
    for p in parts:
        occ = [q.outline for q in parts if q is not p and q.hide and q.z > p.z]
        occ += [q.outline if isinstance(q, Part) else q for q in p.merge]
        if p.group is not None:
            occ += [q.outline for q in parts if q is not p and q.group is p.group and q.group_z > p.group_z]
        for pl in p.polylines():
            for a, b in zip(pl, pl[1:]):
                for seg in _visible_pieces(a, b, occ):
                    (dashed if p.dashed else solid).append(seg)
    return solid, dashed


# ---------------------------------------------------------------- grid and paths

def _r(p):
    return (int(math.floor(p[0] + 0.5)), int(math.floor(p[1] + 0.5)))


def _line_key(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    g = math.gcd(dx, dy)
    dx, dy = dx // g, dy // g
    if dx < 0 or (dx == 0 and dy < 0):
        dx, dy = -dx, -dy
    return (dx, dy, dy * a[0] - dx * a[1])


def merge_collinear(segs):
    """Union of integer segments that lie on one line and overlap or touch."""
    groups = {}
    for a, b in segs:
        if a == b:
            continue
        k = _line_key(a, b)
        dx, dy, _ = k
        ta = (a[0] * dx + a[1] * dy)
        tb = (b[0] * dx + b[1] * dy)
        if ta > tb:
            a, b, ta, tb = b, a, tb, ta
        groups.setdefault(k, []).append((ta, tb, a, b))
    out = []
    for k in sorted(groups):
        items = sorted(groups[k])
        cur = list(items[0])
        for ta, tb, a, b in items[1:]:
            if ta <= cur[1]:
                if tb > cur[1]:
                    cur[1], cur[3] = tb, b
            else:
                out.append((cur[2], cur[3]))
                cur = [ta, tb, a, b]
        out.append((cur[2], cur[3]))
    return out


def _on_segment(p, a, b):
    if p == a or p == b:
        return False
    cross = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
    if cross != 0:
        return False
    return min(a[0], b[0]) <= p[0] <= max(a[0], b[0]) and min(a[1], b[1]) <= p[1] <= max(a[1], b[1])


def split_at_vertices(segs):
    pts = sorted({p for s in segs for p in s})
    out = []
    for a, b in segs:
        cuts = [p for p in pts if _on_segment(p, a, b)]
        cuts.sort(key=lambda p: (p[0] - a[0]) ** 2 + (p[1] - a[1]) ** 2)
        chain = [a] + cuts + [b]
        out += list(zip(chain, chain[1:]))
    return out


def _collinear_same_way(a, b, c):
    v1 = (b[0] - a[0], b[1] - a[1])
    v2 = (c[0] - b[0], c[1] - b[1])
    return v1[0] * v2[1] - v1[1] * v2[0] == 0 and v1[0] * v2[0] + v1[1] * v2[1] > 0


def paths(segs):
    """Cover the edges with few pen paths (Euler trails per component)."""
    edges = sorted({tuple(sorted(s)) for s in split_at_vertices(merge_collinear(segs))})
    adj = {}
    for i, (a, b) in enumerate(edges):
        adj.setdefault(a, []).append((b, i))
        adj.setdefault(b, []).append((a, i))
    used = [False] * len(edges)
    # pair odd vertices with virtual edges, nearest first, so each component becomes
    # one Euler circuit; cutting at the virtual edges gives odd/2 trails
    odd = sorted(v for v in adj if len(adj[v]) % 2)
    comp = {}
    for v in sorted(adj):
        if v in comp:
            continue
        stack = [v]
        comp[v] = v
        while stack:
            u = stack.pop()
            for w, _ in adj[u]:
                if w not in comp:
                    comp[w] = v
                    stack.append(w)
    virtual = []
    byc = {}
    for v in odd:
        byc.setdefault(comp[v], []).append(v)
    for c in sorted(byc):
        vs = byc[c]
        while vs:
            v = vs.pop(0)
            j = min(range(len(vs)), key=lambda k: ((vs[k][0] - v[0]) ** 2 + (vs[k][1] - v[1]) ** 2, vs[k]))
            w = vs.pop(j)
            virtual.append((v, w))
    nreal = len(edges)
    for k, (a, b) in enumerate(virtual):
        i = nreal + k
        adj[a].append((b, i))
        adj[b].append((a, i))
        used.append(False)
    for v in adj:
        adj[v].sort()
    result = []
    for start in sorted(adj, key=lambda v: (comp[v], v)):
        if all(used[i] for _, i in adj[start]):
            continue
        # Hierholzer; the circuit is a list of (vertex, edge index that led here)
        stack = [(start, -1)]
        circuit = []
        ptr = {v: 0 for v in adj}
        while stack:
            v, e = stack[-1]
            while ptr[v] < len(adj[v]) and used[adj[v][ptr[v]][1]]:
                ptr[v] += 1
            if ptr[v] == len(adj[v]):
                circuit.append(stack.pop())
            else:
                w, i = adj[v][ptr[v]]
                used[i] = True
                stack.append((w, i))
        circuit.reverse()
        # rotate the circuit so that it starts just after a virtual edge, then cut
        idx = [k for k, (_, e) in enumerate(circuit) if e >= nreal]
        if idx:
            k0 = idx[0]
            body = circuit[k0:] + circuit[1:k0 + 1]
            body[0] = (body[0][0], -1)
        else:
            body = circuit
        cur = [body[0][0]]
        for v, e in body[1:]:
            if e >= nreal:
                if len(cur) > 1:
                    result.append(cur)
                cur = [v]
            else:
                cur.append(v)
        if len(cur) > 1:
            result.append(cur)
    # drop straight-through vertices
    out = []
    for pl in result:
        q = [pl[0]]
        for p in pl[1:]:
            if len(q) >= 2 and _collinear_same_way(q[-2], q[-1], p):
                q[-1] = p
            else:
                q.append(p)
        out.append(q)
    return out


def dashes(segs, on=2.0, off=1.5):
    """Cut float segments into dashes, rounded to the grid. The pattern runs on from a
    segment into the next one that starts where it ends, so that a curve made of
    segments shorter than a dash is dashed too, not drawn solid."""
    out = []
    pos, last = 0.0, None        # pos: where the pattern stands, 0 to on + off
    period = on + off
    for a, b in segs:
        if last is None or math.hypot(a[0] - last[0], a[1] - last[1]) > 1e-6:
            pos = 0.0
        L = math.hypot(b[0] - a[0], b[1] - a[1])
        t = 0.0
        while t < L - 1e-9:
            if pos < on:
                t1 = min(L, t + on - pos)
                p = (a[0] + (b[0] - a[0]) * t / L, a[1] + (b[1] - a[1]) * t / L)
                q = (a[0] + (b[0] - a[0]) * t1 / L, a[1] + (b[1] - a[1]) * t1 / L)
                rp, rq = _r(p), _r(q)
                if rp != rq and (out and out[-1][-1] == rp and pos > 0):
                    out[-1].append(rq)
                elif rp != rq:
                    out.append([rp, rq])
            else:
                t1 = min(L, t + period - pos)
            pos = (pos + t1 - t) % period
            t = t1
        last = b
    return out


def strokes(parts, dash=(2.0, 1.5)):
    """Pen paths (lists of integer points) for the visible lines of the parts; dashed
    lines are cut into dashes dash[0] long with gaps dash[1]."""
    solid, dashed = visible_segments(parts)
    grid = [(_r(a), _r(b)) for a, b in solid]
    return paths(grid) + dashes(dashed, *dash)


def records(paths_, width):
    """Font records for the paths: ('m'|'d', x, y) tuples, closing move to (width, 0)
    included."""
    out = []
    for pl in paths_:
        out.append(("m",) + tuple(pl[0]))
        out += [("d",) + tuple(p) for p in pl[1:]]
    out.append(("m", width, 0))
    return out


def format_records(recs, per_line=6, indent="  "):
    """The records as lines of a font source: per_line records to a line, each line
    begun with indent."""
    lines = []
    for i in range(0, len(recs), per_line):
        lines.append(indent + "  ".join(f"{op} {x} {y}" for op, x, y in recs[i:i + per_line]))
    return lines
