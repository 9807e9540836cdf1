#!/usr/bin/env python3
"""The dictionary kit's checks of a drawing against its description: each rule catches
the fault it is for and lets the right drawing pass."""
import os
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "dictkit"))
sys.path.insert(0, os.path.join(ROOT, "tools", "handkit"))

from drawing import body, clear_contact, contact, dashed, hand, line_arrow  # noqa: E402
from conventions import check_conventions  # noqa: E402
from kit import Part, dashes, visible_segments  # noqa: E402

# A fist in front of the chest, its top near y = 22 and its right edge near x = -6.
FIST = hand("S", (-14, 8), arm=6)
AT_FIST = (-7, 22)          # beside the fist
AWAY = (-40, 55)            # far from any hand
FIST_EDGE = (-20, 15)       # on the fist's outline, on the viewer's left


def errors(d1, d2, *parts, face=None):
    return check_conventions("Test", d1, d2, body(expression=face) + FIST + list(parts))


class Conventions(unittest.TestCase):
    def test_each_rule_catches_its_fault_and_passes_the_right_drawing(self):
        once = line_arrow(AT_FIST, (0, 22))
        twice = line_arrow(AT_FIST, (0, 22), heads=2)
        cases = [
            # (what, description, parts, face, the error expected or None)
            ("twice, two heads", "Move it out twice.", [twice], None, None),
            ("twice, one head", "Move it out twice.", [once], None, "says twice or repeat but no arrow has two heads"),
            ("repeat, one head", "Do it again. Repeat.", [once], None, "no arrow has two heads"),
            ("twice, the two heads on too short an arrow", "Move it out twice.",
             [line_arrow(AT_FIST, (-2, 22), heads=2)], None, "too short to show its shaft"),
            ("twice, the heads crowded by the shoulder", "Move it up twice.",
             [line_arrow(AT_FIST, (-7, 29.5), heads=2)], None, "heads of the repeat arrow"),
            ("a few times", "Shake it a few times.", [once], None, "no arrow has two heads"),
            ("two heads, said once", "Move it away.", [twice], None, "says no twice or repeat"),
            ("a tap without a mark", "Tap the chin.", [once], None, "no contact mark"),
            ("a tap with a mark", "Tap the chin.", [once, contact((0, 34), a0=-90, spread=30)], None, None),
            ("a mark crowded by the lines around it", "Tap the chin.", [once, contact(FIST_EDGE, a0=90)], None,
             "runs into the lines around it"),
            ("a mark turned clear of them", "Tap the chin.", [once, clear_contact(FIST_EDGE, body(), FIST)], None,
             None),
            ("a face named, none drawn", "Frown, with a sad face.", [once], None, "names a sad face"),
            ("a face named and drawn", "Frown, with a sad face.", [once], "sad", None),
            ("a question face", "Shake, with a questioning face.", [once], "question", None),
            ("a face drawn, none named", "Move it away.", [once], "sad", "does not name"),
            ("an arrow away from the hands", "Move it away.", [line_arrow(AWAY, (-30, 55))], None,
             "starts away from the hands"),
            ("a back-and-forth arrow passing the hand", "Shake it.", [line_arrow((-40, 24), (-6, 24), both=True)],
             None, None),
            ("an arrow through the hand", "Move it away.", [line_arrow(AT_FIST, (-30, 14))], None,
             "inside a hand's outline"),
            ("an arrow along the shoulder", "Move it away.", [line_arrow((-9, 28.3), (-20, 26.8))], None,
             "along the body's outline"),
        ]
        for what, text, parts, face, expected in cases:
            with self.subTest(what):
                found = errors(text, "", *parts, face=face)
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(expected in e for e in found), found)

    def test_a_dashed_line_shows_its_gaps_however_finely_it_is_cut(self):
        # 40 units drawn as one segment, as segments shorter than a dash (a curve is
        # made of these), and as two lines that do not join: 2.5 on, 2 off
        straight = [((0.0, 0.0), (40.0, 0.0))]
        fine = [((x * 0.8, 0.0), ((x + 1) * 0.8, 0.0)) for x in range(50)]
        apart = [((0.0, 0.0), (20.0, 0.0)), ((0.0, 10.0), (20.0, 10.0))]
        for what, segs, count in [("one segment", straight, 9), ("short segments", fine, 9),
                                  ("two lines", apart, 10)]:
            with self.subTest(what):
                found = dashes(segs, 2.5, 2.0)
                self.assertEqual(len(found), count, found)
                # every dash is drawn as a stroke of at most a dash's length, never a whole line
                for d in found:
                    self.assertLessEqual(abs(d[-1][0] - d[0][0]) + abs(d[-1][1] - d[0][1]), 3.0, d)

    def test_a_dashed_hand_hides_its_own_fingers_and_nothing_else(self):
        def square(x, z):
            return Part([(x, 0), (x + 10, 0), (x + 10, 10), (x, 10)], z)

        def drawn_length(segs):
            return sum(abs(b[0] - a[0]) + abs(b[1] - a[1]) for a, b in segs)

        # two fingers of one dashed hand overlapping by half, over a solid line they cross
        back, front = square(0, 1), square(5, 2)
        line = Part([(-5, 5), (20, 5)], -5, draw=[[(-5, 5), (20, 5)]])
        solid, dashed_segs = visible_segments([line] + dashed([back, front]))
        self.assertAlmostEqual(drawn_length(solid), 25)              # nothing of the line is hidden
        self.assertAlmostEqual(drawn_length(dashed_segs), 40 + 30)   # the back finger loses 10 inside the front


if __name__ == "__main__":
    unittest.main()
