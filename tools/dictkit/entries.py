"""The entries of the starter dictionary PAL1, in the order of the browser grid
(alphabetical): word, synonyms, two lines telling a learner how to make the sign, and
the drawing. Drawings are in the page frame of drawing.py: the signer faces the
viewer, so the signer's right hand is on the viewer's left.

A hand seen palm forward is drawn as the hand kit draws it; a right hand seen from the
back (palm toward the signer) and a left hand seen palm forward are the kit's drawing
reflected (flip=True). A hand with the palm up and the fingers pointing forward, toward
the viewer, is turned fingers down and shortened (squash), as the viewer sees it from
a little above. A movement toward or away from the body is drawn from the side.
"""
from __future__ import annotations

import math

from drawing import (arc_arrow, arrow, body, circle_arrow, clear_contact, dashed, forearm,
                     hand, line_arrow, profile, profile_point, then_arrow)


class touch:
    """A contact mark at a point; fig turns its fan away from the lines around it."""

    def __init__(self, at, **kw):
        self.at, self.kw = at, kw


def fig(*groups, figure=True, expression=None):
    """A drawing: the signer's outline (unless figure is False: a sign made in the
    space in front of the body, drawn larger without it, or one seen from the side,
    which brings its own) and the given parts; contact marks (touch) last, turned
    clear of the lines of the rest."""
    parts = body(expression=expression) if figure else []
    for g in groups:
        if not isinstance(g, touch):
            parts += g if isinstance(g, list) else [g]
    parts += [clear_contact(g.at, parts, **g.kw) for g in groups if isinstance(g, touch)]
    return parts


def palm_up(name, at, flip=False, scale=0.5, squash=0.6, rot=0.0, elbow=None, **kw):
    """A hand palm up, fingers pointing forward (toward the viewer): the kit's palm
    forward drawing turned fingers down and shortened; at is its wrist, and the forearm
    runs from there back to the elbow at the body's side."""
    parts = hand(name, at, rot=180 + rot, flip=flip, scale=scale, squash=squash, dz=10, **kw)
    return parts + ([forearm(at, elbow, 7 * scale / 0.5)] if elbow else [])


# Side views: the head's centre and size of the signer seen from the side.
SIDE, SIDE_SIZE = (-17.0, 40.0), 1.4          # signs that start at the mouth
PARENT, PARENT_SIZE = (-14.0, 33.0), 1.6      # FATHER and MOTHER
FRONT, FRONT_SIZE = (-24.0, 47.0), 1.1        # signs made in front of the chest or head
CHEEK, CHEEK_SIZE = (-8.0, 36.0), 1.5         # TOMORROW and YESTERDAY
HOMEP, HOMEP_SIZE = (-10.0, 36.0), 2.0        # HOME
WATERP, WATERP_SIZE = (-12.0, 42.0), 1.6      # WATER


# ------------------------------------------------------------------ the signs

def again():
    # the right bent hand starts palm up beside the left palm, its fingertips up
    # (dashed), and turns over in an arc so that its fingertips land in the left palm
    return fig(hand("edge", (34, 12), rot=90, flip=True, dz=10, arm=20, scale=0.7),
               dashed(hand("bent", (-40, 10), rot=-90, flip=True, scale=0.6, anchor=(6, 13))),
               hand("bent", (8, 17.5), rot=-90, dz=20, arm=4, scale=0.6, anchor=(31, 28), wrist=6.5, wrist_x=6.5),
               arc_arrow(-12, 24, 18, 14, 175, 75, size=3.5), touch((10.5, 16.3)), figure=False)


def bad():
    # from the lips the hand drops low in front of the body, turning over so that the
    # palm ends facing down: the end hand seen from the side, its nails above and its
    # thumb below (THANK YOU ends the other way up), and a small circling arrow above
    # it shows the turn
    lips = profile_point("lips", SIDE, SIDE_SIZE)
    return fig(profile(SIDE, SIDE_SIZE),
               dashed(hand("side", (lips[0] + 2.5, lips[1] - 20.5), flip=True, anchor=(10, 0))),
               hand("side", (12, 12), rot=-115, dz=10, arm=9, anchor=(10, 0)),
               arrow([(lips[0] + 7, lips[1] - 6), (13, 27), (17, 23)], size=3),
               circle_arrow(25, 14.5, 4.5, 4.5, start=-60, clockwise=True, size=3),
               touch((lips[0] + 0.8, lips[1] - 0.3), r=2.2), figure=False)


def book():
    # palm to palm (dashed), the fingers angled forward and up; the hands open like a
    # book on the little-finger edges, the palms turning up (drawn shortened, as they
    # point toward the viewer)
    return fig(dashed(hand("edge", (-1.2, 14), scale=0.7, squash=0.8)),
               dashed(hand("edge", (1.2, 14), flip=True, scale=0.7, squash=0.8)),
               hand("B", (-3, 12), rot=55, scale=0.75, squash=0.75, dz=10),
               hand("B", (3, 12), rot=-55, flip=True, scale=0.75, squash=0.75, dz=10),
               arc_arrow(-1, 12, 27, 27, 96, 132, size=3), arc_arrow(1, 12, 27, 27, 84, 48, size=3),
               figure=False)


def drink():
    # seen from the side, like EAT: the C hand, its opening toward the mouth, the thumb
    # tip just under the lower lip and the fingers in front of the upper lip; the hand
    # tips up about the thumb, its back rising and the fingers coming toward the face,
    # as a cup is tipped up to drink: a curved arrow from the back of the hand over its
    # fingers toward the face. The handshape and place stay, so no dashed hand
    lip = profile_point("lips", SIDE, SIDE_SIZE)
    thumb = (lip[0] + 2, lip[1] - 3.5)
    r = 19
    return fig(profile(SIDE, SIDE_SIZE),
               hand("C", thumb, flip=True, dz=10, arm=14, anchor=(36.5, 15.5), wrist_x=14.5, wrist=13, scale=0.52),
               arc_arrow(thumb[0], thumb[1], r, r, 0, 62, steps=8, size=3.2), figure=False)


def eat():
    # seen from the side: the flat O's fingertips on the lips, the hand coming from in
    # front and a little below (the front view has no room beside the mouth for two
    # clear heads); the repeat arrow above the hand points along it at the lips
    lips = profile_point("lips", SIDE, SIDE_SIZE)
    return fig(profile(SIDE, SIDE_SIZE),
               hand("flatO", (lips[0] + 0.8, lips[1]), rot=70, flip=True, dz=10, arm=14, anchor=(11, 36.5),
                    wrist_x=12, scale=0.5),
               line_arrow((lips[0] + 14.5, lips[1] + 4.1), (lips[0] + 7, lips[1] + 5.6), heads=2, size=3),
               touch((lips[0] - 0.5, lips[1] + 1), r=1.6), figure=False)


def family():
    # F hands side by side, palms forward, a gap between their rings so that each
    # shows; each circles out and around to the front on a level path (the flat
    # ellipse) until the little fingers meet
    return fig(hand("F", (-9.5, 10), dz=10, arm=4, scale=0.45),
               hand("F", (9.5, 10), flip=True, dz=10, arm=4, scale=0.45),
               arc_arrow(0, 11.5, 24, 8, 125, 262, steps=10), arc_arrow(0, 11.5, 24, 8, 55, -82, steps=10))


def father():
    return parent("forehead")


def finished():
    # both open hands, palms in, twist sharply outward at the wrist: a short twist
    # arrow curls out from under each wrist toward the dashed hand, which ends out to
    # the side with the palm forward
    return fig(hand("5back", (-9, 5), dz=10, arm=4, scale=0.42),
               hand("5back", (9, 5), flip=True, dz=10, arm=4, scale=0.42),
               dashed(hand("5palm", (-28, 5), rot=25, scale=0.42)),
               dashed(hand("5palm", (28, 5), rot=-25, flip=True, scale=0.42)),
               arc_arrow(-17.5, 5.5, 4.5, 3.5, 0, -180, steps=9, size=3),
               arc_arrow(17.5, 5.5, 4.5, 3.5, 180, 360, steps=9, size=3))


def friend():
    return fig(hand("hooklong", (-24, 36), rot=-90, dz=20, scale=0.6, anchor=(9, 0), arm=10),
               hand("hooklong", (24, 22), rot=90, dz=10, scale=0.6, anchor=(9, 0), arm=10),
               arc_arrow(0, 29, 14, 14, 100, 40), arc_arrow(0, 29, 14, 14, 280, 220), figure=False)


def good():
    # from the lips down into the left palm, turning palm up (the dashed hand)
    return fig(hand("Bback", (-3, 19), dz=10, arm=14), hand("edge", (26, 8), rot=90, flip=True, dz=20, arm=6),
               dashed(hand("side", (0, 14), rot=-90, flip=True)),
               arrow([(3.5, 31), (9, 26), (11, 21)], size=3), touch((21, 15.5)))


def goodbye():
    # the open hand, thumb out, raised beside the shoulder, palm forward
    return fig(hand("5palm", (-26, 22), dz=10, arm=14, scale=0.45),
               arc_arrow(-26, 29.5, 15, 15, 60, 120, both=True))


def hand_on_chest():
    """HAPPY's and PLEASE's flat hand lying on the chest, the fingers to the left: seen
    from the back, the fingers long and their nails showing, so that it reads as an
    open hand and not a fist; its contact mark."""
    return [hand("Bbacklong", (-19, 12), rot=-90, dz=10, arm=14, scale=0.55), touch((-4, 5.8))]


def happy():
    # the flat hand on the chest brushes upward, twice: a straight arrow up from the
    # hand, unlike PLEASE's circle
    return fig(*hand_on_chest(), line_arrow((-2, 19), (-2, 27), heads=2, size=3), expression="happy")


def hello():
    # the index side of the flat hand at the side of the forehead, then out and a
    # little forward (dashed): a small salute
    at = (-6.3, 52)
    return fig(hand("B", at, rot=-25, dz=10, arm=14, anchor=(24, 34), scale=0.42),
               dashed(hand("B", (at[0] - 21, at[1] - 3), rot=-5, anchor=(24, 34), scale=0.42)),
               touch(at, r=2.0), arrow([(-12, 57), (-18, 59), (-24, 58)], size=3))


def help_():
    # the right A fist sits on the middle of the left palm (held palm up, seen edge
    # on), its forearm behind the left hand; both hands lift together: an up arrow
    # beside the fist and one beside the left hand
    on = (10, 12.5)
    return fig(hand("edge", (20, 8), rot=90, flip=True, dz=20, arm=10),
               hand("A", on, dz=10, arm=10, anchor=(12, 6)), touch((on[0] - 5.5, on[1] + 0.5), a0=160),
               line_arrow((0, 17), (0, 29)), line_arrow((23.5, 14.5), (23.5, 26.5)))


def home():
    # seen from the side, larger than YESTERDAY: the fingertips touch the corner of the
    # mouth first (the solid hand), then the cheek in front of the ear (the small dashed
    # hand); the arrow starts at the fingertips of the mouth hand and curves up across
    # the bare cheek to the other
    corner = profile_point("mouth corner", HOMEP, HOMEP_SIZE)
    corner = (corner[0] - 1.5, corner[1] - 0.5)
    ear = profile_point("ear", HOMEP, HOMEP_SIZE)
    cheek = (ear[0] + 8, ear[1] - 5)
    return fig(profile(HOMEP, HOMEP_SIZE),
               hand("flatO", corner, rot=35, dz=10, arm=14, anchor=(11, 36.5), wrist_x=12, scale=0.5),
               dashed(hand("flatO", cheek, rot=5, anchor=(11, 36.5), scale=0.4)),
               touch((corner[0], corner[1] + 1), r=1.8), touch((cheek[0], cheek[1] + 1), r=1.8),
               arrow([(corner[0] + 2.5, corner[1] + 2), (corner[0] + 1.5, corner[1] + 7), (cheek[0] + 7, cheek[1] + 9),
                      (cheek[0] + 2.5, cheek[1] + 5)], size=3),
               figure=False)


def how():
    # seen from the side: the bent hand (the other behind it, backs of the fingers
    # together) rolls forward about the knuckles, from fingers down to palm up (dashed)
    chest = profile_point("chest", FRONT, FRONT_SIZE)
    k = (chest[0] + 16, 27)
    return fig(profile(FRONT, FRONT_SIZE),
               hand("bent", k, rot=-90, dz=10, arm=6, anchor=(6.5, 27), scale=0.55),
               dashed(hand("bent", (k[0] + 12, k[1] + 3), anchor=(6.5, 27), scale=0.55)),
               arc_arrow(k[0], k[1], 15, 15, -85, -10, size=3), figure=False)


def know():
    # the fingertips tap the side of the forehead, above the brow
    tip = (-5.8, 52.5)
    return fig(hand("Bback", tip, rot=-50, dz=10, arm=14, anchor=(9, 40), scale=0.36), touch(tip, r=2.0))


def learn():
    # the fingertips pick up from the left palm, closing into the flat O (solid, its
    # forearm rising behind it), and the flat O is put at the forehead (dashed, where
    # the movement ends)
    return fig(hand("edge", (24, 6), rot=90, flip=True, dz=10, arm=10),
               hand("flatO", (6, 24), rot=180, dz=20, arm=8, scale=0.45),
               dashed(hand("flatO", (-18, 40), rot=-50)), touch((10.5, 9.5)),
               touch((-3.5, 53.5)), line_arrow((-0.5, 16.5), (-5, 27), heads=2, size=3))


def like():
    # seen from the side: the open 8 hand, its middle finger bent to touch the chest
    # (dashed, where the movement starts); the hand pulls forward, closing middle
    # finger and thumb together: the 8 hand where it ends is drawn solid and large, so
    # that the middle fingertip on the thumb tip shows
    chest = profile_point("chest", FRONT, FRONT_SIZE)
    at = (chest[0] + 11.5, 2)
    return fig(profile(FRONT, FRONT_SIZE),
               dashed(hand("open8side", at, flip=True, anchor=(10, 0), scale=0.75)),
               hand("8side", (at[0] + 27, at[1]), flip=True, dz=10, arm=4, anchor=(10, 0), scale=0.95),
               touch((chest[0] - 0.5, at[1] + 20)),
               line_arrow((at[0] + 3.5, at[1] + 33.5), (at[0] + 18, at[1] + 33.5), size=3), figure=False)


def love():
    return fig(hand("Sback", (-1, 11), rot=-35, dz=20, arm=14, scale=0.55),
               hand("Sback", (1, 11), rot=35, flip=True, dz=10, arm=14, scale=0.55))


def milk():
    # the C hand held out in front of the shoulder on the signer's right, palm to the
    # left, so that it opens toward the viewer's right as the alphabet's C does; it
    # squeezes closed into a fist, seen from the thumb side as the C is, and opens
    # again (the C dashed behind the fist, on the same wrist), a few times. The hand
    # stays in place: a short arrow curls from the open fingertips down into the fist,
    # clear of the body, with two heads for the repeat
    at = (-35, 7)
    s = 0.6
    tip = (at[0] + (40 - 14) * s, at[1] + 28 * s)
    return fig(hand("fistsqueezed", (at[0] + 1.5 * s, at[1]), dz=10, arm=8, anchor=(9, 0), scale=s),
               dashed(hand("C", at, anchor=(14, 0), scale=s)),
               arrow([(tip[0] + 1, tip[1] + 0.5), (tip[0] + 4, tip[1] - 1.5), (tip[0] + 5, tip[1] - 5),
                      (tip[0] + 3, tip[1] - 8.5)], heads=2, size=3))


def more():
    # in front of the body, drawn large without the signer so that both flat O hands
    # show as hands: seen from the thumb side, fingertips pinched onto the thumbs and
    # pointing at each other; they tap together, twice
    tip = (0.0, 28.0)
    return fig(hand("flatO", (tip[0] - 3.2, tip[1]), rot=-85, dz=10, arm=24, anchor=(11, 36.5), wrist_x=12,
                    scale=0.75),
               hand("flatO", (tip[0] + 3.2, tip[1]), rot=85, flip=True, dz=20, arm=24, anchor=(11, 36.5),
                    wrist_x=12, scale=0.75),
               touch(tip),
               line_arrow((-20, 37.5), (-9, 38.5), heads=2), line_arrow((20, 37.5), (9, 38.5), heads=2),
               figure=False)


def mother():
    return parent("chin")


def name():
    # the right H fingers come down across the middle of the left ones, nearly at a
    # right angle, and tap them, in front of the body: drawn large without the signer,
    # each H with a gap between its two fingers, so that both fingers of each show
    return fig(hand("Hapart", (25, 10), rot=-8, flip=True, dz=10, anchor=(9, 5), arm=30, wrist=12, scale=0.7),
               hand("Hapart", (-3, 40), rot=-85, dz=20, anchor=(9, 5), arm=30, wrist=12, scale=0.7),
               touch((4.2, 31.5)), line_arrow((19, 42), (19.5, 34.5), heads=2), figure=False)


def no():
    # seen from the side, the hand in front of the shoulder: the index and middle
    # finger held out above the thumb, drawn solid and large, snap down onto it (the
    # closed hand, dashed, in the beak's opening), twice
    chest = profile_point("chest", FRONT, FRONT_SIZE)
    at = (chest[0] + 8, 14)
    return fig(profile(FRONT, FRONT_SIZE),
               hand("no", at, dz=10, anchor=(9, 0), arm=4, wrist=12, scale=0.8),
               dashed(hand("noclosed", at, anchor=(9, 0), scale=0.8)),
               arc_arrow(at[0] + 27, at[1] + 19, 6, 8, 100, -30, heads=2, size=2.5), figure=False)


def now():
    # Y hands palm up in front of the waist, as TODAY's first panel draws them: the
    # thumbs out to the sides, the little fingers toward the viewer and in, the
    # forearms running back up to the elbows; they drop a short way together (the
    # arrows under the thumbs)
    return fig(palm_up("Yup", (-11, 19), scale=0.48, squash=0.8, elbow=(-19, 25)),
               palm_up("Yup", (11, 19), flip=True, scale=0.48, squash=0.8, elbow=(19, 25)),
               line_arrow((-21.5, 14), (-21.5, 4)), line_arrow((21.5, 14), (21.5, 4)))


def parent(place):
    """FATHER and MOTHER, seen from the side: the back of the open 5 hand, fingers up
    and spread, the thumb tip tapping the forehead or the chin."""
    at = profile_point(place, PARENT, PARENT_SIZE)
    return fig(profile(PARENT, PARENT_SIZE),
               hand("5back", (at[0] + 0.3, at[1]), dz=10, anchor=(-12.5, 21.5), arm=12, wrist_x=12,
                    scale=0.6),
               touch(at, r=2.0),
               (line_arrow((at[0] + 2.4, at[1] + 11.5), (at[0] + 1.5, at[1] + 3.5), heads=2) if place == "forehead" else
                line_arrow((at[0] + 4.2, at[1] - 10.2), (at[0] - 1.4, at[1] - 5.2), heads=2)),
               figure=False)


def please():
    # the flat hand on the chest rubs a small circle there: the circle beside the
    # fingers
    return fig(*hand_on_chest(), circle_arrow(14.5, 13, 3.5, 3.5, start=180, size=3))


def sad():
    # the open hands start in front of the face, palms in, the fingers over the eyes
    # and the palms over the cheeks (dashed, so that the sad face shows through), and
    # move down to end with the fingertips at the chin, in front of the upper chest
    return fig(dashed(hand("5back", (-7, 34), scale=0.42)), dashed(hand("5back", (7, 34), flip=True, scale=0.42)),
               hand("5back", (-10, 14), dz=10, arm=14, scale=0.42),
               hand("5back", (10, 14), flip=True, dz=10, arm=14, scale=0.42),
               line_arrow((-17, 47), (-17, 35)), line_arrow((17, 47), (17, 35)), expression="sad")


def sign():
    # index hands palm forward at mid-chest (the long 1 reflected and without its
    # nail, so that the index stands on the inner side and the other fingers show
    # folded down: the index fingers alone are up); each circles back toward the
    # body, a narrow upright ellipse being the circle seen from the front; one hand's
    # arrow ends at the top of its circle while the other's ends at the bottom: they
    # take turns
    return fig(hand("1longpalm", (-16, 1), flip=True, dz=10, arm=4, scale=0.5),
               hand("1longpalm", (16, 1), dz=10, arm=4, scale=0.5),
               circle_arrow(-6, 17, 3.3, 6.5, start=150, size=3.5),
               circle_arrow(6, 17, 3.3, 6.5, start=-30, size=3.5))


def sorry():
    return fig(hand("A", (6, 8), rot=-10, flip=True, dz=10, arm=8), touch((-2.5, 16)),
               circle_arrow(19.5, 17, 4.5, 4.5, start=180, size=3))


def stop():
    # the right flat hand on its edge, fingers forward, well above the upturned left
    # palm; it comes down sharply so that its little-finger edge strikes the palm
    chest = profile_point("chest", FRONT, FRONT_SIZE)
    x = chest[0] + 4
    return fig(profile(FRONT, FRONT_SIZE),
               hand("side", (x, 8), rot=-90, flip=True, dz=10, arm=4, anchor=(10, 0), scale=0.55),
               hand("Bback", (x, 30), rot=-90, dz=20, arm=4, anchor=(12, 0), scale=0.55),
               line_arrow((x + 17, 22.5), (x + 17, 14), size=3.5), touch((x + 9, 13.5)),
               figure=False)


def teach():
    # flat O hands beside the forehead, the far one a little behind and above the near
    # one, drawn large so that the thumb closing under the fingertips shows; they move
    # forward, twice: the dashed hand, where the movement ends, well clear of them, and
    # the arrow in the gap between them
    fore = profile_point("forehead", FRONT, FRONT_SIZE)
    at = (fore[0] + 6, fore[1] - 9)
    return fig(profile(FRONT, FRONT_SIZE),
               hand("flatO", (at[0] - 1, at[1] + 9.5), rot=-80, anchor=(12, 0), scale=0.55),
               hand("flatO", at, rot=-80, dz=10, anchor=(12, 0), scale=0.55),
               dashed(hand("flatO", (at[0] + 34, at[1]), rot=-80, anchor=(12, 0), scale=0.55)),
               line_arrow((at[0] + 23, at[1] + 4), (at[0] + 30.5, at[1] + 4), heads=2, size=3), figure=False)


def thank_you():
    # from the lips the hand moves forward and a little down, ending at chest height
    # with the palm up (the thumb above, the nails below)
    lips = profile_point("lips", SIDE, SIDE_SIZE)
    return fig(profile(SIDE, SIDE_SIZE),
               dashed(hand("side", (lips[0] + 2.5, lips[1] - 20.5), flip=True, anchor=(10, 0))),
               hand("side", (8, 19), rot=-85, flip=True, dz=10, arm=9, anchor=(10, 0)),
               arrow([(lips[0] + 7, lips[1] - 2), (14, 31), (27, 28)], size=3),
               touch((lips[0] + 0.8, lips[1] - 0.3)), figure=False)


def think():
    return fig(hand("1long", (-5, 51.5), rot=-35, dz=10, anchor=(3, 44), wrist_x=12, arm=14),
               touch((-5, 52), r=2.0))


def time():
    # close up, in front of the body: the left forearm across, the fist palm down (its
    # little-finger side toward the viewer: the knuckles on the left, the curled
    # fingers below) and the wrist narrower than the fist; the right X hand comes down
    # from the upper left and its hooked fingertip taps the back of the left wrist,
    # where a watch sits, twice: the arrow along the right forearm
    wrist = (-14, 20)
    return fig(hand("fistpinky", wrist, rot=90, flip=True, dz=10, arm=45, scale=0.8, wrist=12, wrist_x=9),
               hand("hooklong", (wrist[0] + 4, wrist[1] + 6.6), rot=-120, dz=20, anchor=(19, 44.5),
                    wrist_x=9, arm=28, scale=0.7),
               touch((wrist[0] + 4, wrist[1] + 6.6)),
               line_arrow((wrist[0] - 8, wrist[1] + 32), (wrist[0] - 1.1, wrist[1] + 28), heads=2),
               figure=False)


def today():
    # NOW on the left (Y hands palm up, dropping), then DAY on the right: the right
    # elbow rests on the back of the left hand and the index arcs down (dashed)
    return fig(palm_up("Yup", (-37, 46), scale=0.42, squash=0.8, elbow=(-43, 51)),
               palm_up("Yup", (-20, 46), flip=True, scale=0.42, squash=0.8, elbow=(-14, 51)),
               line_arrow((-38.5, 34), (-38.5, 25)), line_arrow((-18.5, 34), (-18.5, 25)),
               hand("side", (31, 11), rot=90, flip=True, dz=10, arm=9, anchor=(10, 0)),
               hand("1", (12, 30), dz=20, arm=17, scale=0.5, wrist=10),
               dashed(hand("1", (21, 22), rot=-50, scale=0.5)),
               arrow([(9, 52.5), (20, 52), (29, 47), (33, 42)], size=3), then_arrow((-8, 34), (-1, 34)), figure=False)


def tomorrow():
    # the thumb tip on the cheek; the hand moves forward in an arc, in front of the
    # face, to the dashed hand
    cheek = profile_point("cheek", CHEEK, CHEEK_SIZE)
    return fig(profile(CHEEK, CHEEK_SIZE),
               hand("A", cheek, rot=-10, flip=True, dz=10, anchor=(26, 31), wrist_x=12, arm=14, scale=0.45),
               dashed(hand("A", (cheek[0] + 25, cheek[1] - 4), rot=-10, flip=True, anchor=(26, 31), scale=0.45)),
               arc_arrow(18.5, 21, 9, 8, 150, 40, size=3),
               touch(cheek), figure=False)


def understand():
    return fig(hand("Sback", (-17, 30), dz=10, arm=14, scale=0.6), dashed(hand("1long", (-17, 30), scale=0.6)),
               line_arrow((-27, 44), (-27, 55), size=3))


def want():
    # claw hands palm up, held out (dashed), pull toward the body, the fingers
    # curling in more; the arrow above the forearm
    chest = profile_point("chest", FRONT, FRONT_SIZE)
    at = (chest[0] + 12, 8)
    return fig(profile(FRONT, FRONT_SIZE),
               dashed(hand("clawside", (at[0] + 20, at[1]), rot=-90, flip=True, anchor=(10, 12), scale=0.7)),
               hand("clawside2", at, rot=-90, flip=True, dz=10, arm=6, anchor=(10, 12), scale=0.7),
               line_arrow((30, 22), (4, 22), size=3), figure=False)


def water():
    # seen from the side: the W hand, palm to the left (its back to the viewer, the
    # index nearest the face), taps the chin with the index tip
    chin = profile_point("chin", WATERP, WATERP_SIZE)
    return fig(profile(WATERP, WATERP_SIZE),
               hand("Wwide", chin, dz=10, anchor=(-4.5, 37), wrist_x=12, arm=14, scale=0.5),
               touch(chin), line_arrow((chin[0] + 14, chin[1] + 3), (chin[0] + 6.5, chin[1] + 5), heads=2),
               figure=False)


def what():
    # open hands held out in front of the body, palms up, the fingers forward and a
    # little out to the sides as the viewer sees them from a little above (the palms
    # and their creases showing, the thumbs out to the sides), the forearms running
    # back up to the elbows; they shake a little from side to side: a straight arrow
    # with heads at both ends under each hand
    return fig(palm_up("5up", (-10, 19), rot=-20, scale=0.45, squash=0.7, elbow=(-17, 25)),
               palm_up("5up", (10, 19), flip=True, rot=20, scale=0.45, squash=0.7, elbow=(17, 25)),
               line_arrow((-5, 5), (-19, 5), both=True, size=2.8),
               line_arrow((5, 5), (19, 5), both=True, size=2.8), expression="question")


def when():
    # the right fingertip, held above the left one, circles once around over it on a
    # level path (the flat ellipse, its head clear of both hands), and then comes down
    # onto the left fingertip, where the contact mark is
    tip = (17.4, 25.8)
    c = (tip[0], tip[1] + 8.5)
    ring = [(c[0] + 8 * math.cos(math.radians(a)), c[1] + 3.5 * math.sin(math.radians(a)))
            for a in range(120, 120 + 330, 15)]
    return fig(hand("1", (12, 1), flip=True, dz=10, scale=0.6),
               hand("1", (tip[0] - 5, tip[1] + 15), rot=-135, dz=20, scale=0.55, anchor=(3, 41), wrist_x=12,
                    arm=12),
               arrow(ring + [(tip[0] + 0.5, tip[1] + 3)], size=3), touch((tip[0] + 1, tip[1] + 1)),
               figure=False)


def where():
    return fig(hand("1front", (-20, 20), dz=10, arm=14), line_arrow((-33, 44), (-14, 44), both=True),
               expression="question")


def who():
    # seen from the side, so that the circle stands in front of the lips, clear of the
    # face and apart from the mouth: the index finger up, its tip just in front of the
    # lips, and a round arrow about the fingertip, open where the finger comes up into it
    lips = profile_point("lips", SIDE, SIDE_SIZE)
    tip = (lips[0] + 9.5, lips[1] - 1)
    ring = [(tip[0] + 5.5 * math.cos(math.radians(a)), tip[1] + 5.5 * math.sin(math.radians(a)))
            for a in range(235, 235 - 300, -10)]
    return fig(profile(SIDE, SIDE_SIZE, expression="question"),
               hand("1long", tip, rot=-8, flip=True, dz=10, anchor=(3, 44), wrist_x=12, arm=30, scale=0.42),
               arrow(ring, size=3.5), figure=False)


def why():
    # seen from the side, so that the movement forward shows: the fingertips touch the
    # forehead (dashed), then the hand comes forward and a little down into a Y hand held
    # in front of the face, below and forward of the forehead, its palm toward the
    # signer (its back to the viewer: the kit's Y reflected)
    brow = profile_point("forehead", SIDE, SIDE_SIZE)
    return fig(profile(SIDE, SIDE_SIZE, expression="question"),
               dashed(hand("side", brow, rot=45, flip=True, anchor=(10, 40.5), scale=0.4)),
               hand("Y", (brow[0] + 21, brow[1] - 31), rot=10, flip=True, dz=10, arm=14, scale=0.42),
               touch((brow[0] + 0.5, brow[1] + 1.5), r=1.8),
               arrow([(brow[0] + 12, brow[1] - 10), (brow[0] + 17, brow[1] - 11.5), (brow[0] + 20, brow[1] - 15)],
                     size=3),
               figure=False)


def work():
    # in front of the body, drawn large without the signer, unlike TIME's hooked index
    # finger: both fists palm down (the knuckles toward the viewer), the forearms
    # crossed at the wrists in an X, the right wrist on top of the left; the right
    # wrist taps down on the back of the left wrist, twice: the contact mark at the
    # crossing, the arrow coming down onto the right wrist
    x = (0.0, 24.0)
    return fig(hand("Sback", (x[0] - 5.5, x[1] + 2), rot=70, flip=True, dz=10, arm=40, scale=0.65, anchor=(11.5, 0)),
               hand("Sback", (x[0] + 5.5, x[1] + 2), rot=-70, dz=20, arm=40, scale=0.65, anchor=(11.5, 0)),
               touch((x[0], x[1] - 1)),
               arrow([(x[0] + 9, x[1] + 15), (x[0] + 4.5, x[1] + 18.5), (x[0] + 1, x[1] + 16), (x[0], x[1] + 8.5)],
                     heads=2), figure=False)


def yes():
    # the fist nods from the wrist: an up-and-down arrow curves beside the knuckles, on
    # the side away from the head, above the shoulder (an arrow over the fist would read
    # as a shake from side to side)
    return fig(hand("S", (-20, 22), dz=10, arm=14), arc_arrow(-24, 31, 7, 6, 125, 235, both=True, size=3))


def yesterday():
    # the thumb tip beside the mouth, the fist below the jaw (the long thumb, so that
    # the fist does not cover the mouth), then back in a long arc up across the cheek,
    # below the eye, and down to the dashed hand in front of the ear: its thumb up on
    # the cheek, its fist on the jaw behind; the head stops short of the thumb
    corner = profile_point("mouth corner", CHEEK, CHEEK_SIZE)
    corner = (corner[0] - 1, corner[1] - 1)
    ear = profile_point("ear", CHEEK, CHEEK_SIZE)
    end = (ear[0] + 4.5, ear[1] - 1.5)
    return fig(profile(CHEEK, CHEEK_SIZE),
               hand("Along", corner, rot=-10, flip=True, dz=10, anchor=(26, 40), wrist_x=12, arm=14, scale=0.4),
               dashed(hand("A", end, rot=-55, flip=True, anchor=(29, 35), scale=0.34)),
               arrow([(corner[0] + 1.5, corner[1] + 3), (corner[0] + 1, corner[1] + 7.5), (corner[0] - 2, corner[1] + 10.5),
                      (end[0] + 4.5, end[1] + 4.5), (end[0] + 1.5, end[1] + 2)], size=3),
               touch(corner, r=1.8), figure=False)


ENTRIES = [
    ("Again", "repeat, once more",
     "Left flat hand palm up; the right hand bent at the knuckles, palm up, beside it.",
     "Turn the right hand over in an arc so its fingertips land in the left palm.", again),
    ("Bad", "awful",
     "Flat hand, fingers together, fingertips touching the lips, palm toward you.",
     "Move it down and away, turning it over so the palm ends facing down, low.", bad),
    ("Book", "open a book",
     "Both flat hands pressed palm to palm in front of you, fingers forward and up.",
     "Open them like a book, little-finger edges together, until the palms face up.", book),
    ("Drink", "have a drink, beverage",
     "C hand as if holding a cup, thumb under the lower lip. (Seen from the side.)",
     "Tip the hand up and toward the mouth, as if drinking from the cup.", drink),
    ("Eat", "food, meal, have a bite",
     "Flat O hand: fingertips pressed together on the thumb tip. (Seen from the side.)",
     "Bring the fingertips to the lips and tap them there twice.", eat),
    ("Family", "relatives, folks",
     "Both F hands (thumb and index tips touching), palms forward, side by side.",
     "Circle them apart, forward and around until the little fingers meet.", family),
    ("Father", "dad, daddy",
     "5 hand: fingers spread and pointing up, palm facing left. (Seen from the side.)",
     "Tap the thumb tip on the middle of the forehead twice.", father),
    ("Finished", "done, finish, already",
     "Both 5 hands in front of the chest, fingers up, palms toward you.",
     "Twist both hands sharply outward so the palms turn forward and down.", finished),
    ("Friend", "pal, buddy, friendship",
     "Both X hands: hook the right index finger over the left, left palm up.",
     "Turn the hands over and hook them again the other way: left over right.", friend),
    ("Good", "",
     "Flat hand, fingertips at the lips, palm toward you.",
     "Move it forward and down, turning palm up, into the open left palm below.", good),
    ("Goodbye", "bye, farewell",
     "Open flat hand raised beside the shoulder, palm forward, toward the person.",
     "Wave it from side to side at the wrist.", goodbye),
    ("Happy", "glad, joy, cheerful",
     "Flat hand, palm on the chest, fingers pointing left.",
     "Brush it upward on the chest, twice, with a happy face.", happy),
    ("Hello", "hi, greetings",
     "Flat hand, fingers together, the index side at the side of the forehead.",
     "Move the hand out and away from the head, like a small salute.", hello),
    ("Help", "assist, aid",
     "Left flat hand palm up; the right A hand (thumb up) rests on it.",
     "Lift both hands up together: the left hand raises the right.", help_),
    ("Home", "at home",
     "Flat O hand: the fingertips touch the corner of the mouth. (Seen from the side.)",
     "Then touch them to the cheek, higher up near the ear.", home),
    ("How", "in what way",
     "Both bent hands, fingers pointing down, the backs of the fingers together.",
     "Roll them forward, knuckles together, till palms face up. (Seen from the side.)", how),
    ("Know", "knowledge, aware, familiar",
     "Flat hand, fingers together, palm toward you.",
     "Tap the fingertips on the side of the forehead.", know),
    ("Learn", "acquire",
     "Left flat hand palm up; the right fingertips touch it, closing to a flat O.",
     "Lift the flat O to the forehead, as if putting knowledge in. Repeat.", learn),
    ("Like", "fond of, be keen on",
     "Open hand on the chest, middle finger bent to touch it. (Seen from the side.)",
     "Pull the hand forward off the chest, closing middle finger and thumb together.", like),
    ("Love", "adore",
     "Both hands in fists (S hands), palms toward you.",
     "Cross them at the wrists and hold them against the chest, over the heart.", love),
    ("Milk", "dairy",
     "Right hand in front of the shoulder, loosely open like a C, palm to the left.",
     "Squeeze it closed into a fist and open it again, a few times, as if milking.", milk),
    ("More", "extra, additional",
     "Both flat O hands in front of the body, fingertips facing each other.",
     "Tap the fingertips of the two hands together, twice.", more),
    ("Mother", "mom, mum, mommy",
     "5 hand: fingers spread and pointing up, palm facing left. (Seen from the side.)",
     "Tap the thumb tip on the chin twice.", mother),
    ("Name", "named",
     "Both H hands: index and middle fingers straight and together, crossed.",
     "Tap the right H fingers across the top of the left H fingers, twice.", name),
    ("No", "not so, nope",
     "Index and middle finger together, held out above the thumb.",
     "Snap them down onto the thumb tip, twice, like a mouth closing.", no),
    ("Now", "current, the present, at once",
     "Both Y hands (thumb and little finger out), palms up, in front of the waist.",
     "Drop both hands down a short way together, in one firm move.", now),
    ("Please", "pleasure, enjoy",
     "Flat hand, palm on the chest, fingers pointing left.",
     "Rub it in a small circle on the chest.", please),
    ("Sad", "unhappy, sorrow, feeling down",
     "Both 5 hands in front of the face, fingers up, palms toward you.",
     "Move both hands slowly down the face, with a sad face.", sad),
    ("Sign", "sign language, signing",
     "Both index fingers pointing up, palms forward, in front of the chest.",
     "Circle them alternately back toward you, one after the other.", sign),
    ("Sorry", "apologize, regret",
     "A hand (a fist, thumb up) with the palm on the chest.",
     "Rub it in a circle over the heart.", sorry),
    ("Stop", "halt, cease",
     "Left hand palm up; the right flat hand over it, fingers forward. (Side view.)",
     "Bring the right hand down sharply so its little-finger edge strikes the palm.", stop),
    ("Teach", "instruct, educate",
     "Both flat O hands beside the forehead, fingertips forward. (Seen from the side.)",
     "Move both hands forward from the head a short way, twice.", teach),
    ("Thank you", "thanks, thankful, grateful",
     "Flat hand, fingertips at the lips, palm toward you. (Seen from the side.)",
     "Move the hand forward and a little down toward the person, palm ending up.", thank_you),
    ("Think", "thought, mind",
     "Index finger (1 hand), palm toward you.",
     "Touch the fingertip to the forehead, just above the eye.", think),
    ("Time", "what time",
     "Left fist palm down; the right index finger bent like a hook (X hand).",
     "Tap the right fingertip on the back of the left wrist, where a watch is, twice.", time),
    ("Today", "this day, nowadays",
     "NOW (Y hands, palms up, drop a little), then DAY: the right index points up,",
     "its elbow on the back of the left hand: arc it down toward the left elbow.", today),
    ("Tomorrow", "next day",
     "A hand (fist, thumb up): the thumb tip on the cheek near the jaw.",
     "Move it forward in an arc away from the cheek: the future. (Seen from the side.)", tomorrow),
    ("Understand", "comprehend, get it, I see",
     "S hand (a fist) beside the forehead, palm toward you.",
     "Flick the index finger straight up, as if an idea came to you.", understand),
    ("Want", "desire",
     "Both 5 hands with the fingers bent like claws, palms up, in front of you.",
     "Pull them toward the body, curling the fingers in more. (Seen from the side.)", want),
    ("Water", "drinking water",
     "W hand, palm left: three fingers up and apart. (Seen from the side.)",
     "Tap the index fingertip on the chin twice.", water),
    ("What", "what is it, huh",
     "Both open 5 hands, palms up, in front of the body, elbows bent.",
     "Shake them a little from side to side, with a questioning face.", what),
    ("When", "at what time",
     "Left index finger pointing up; the right index finger points at its tip.",
     "Circle the right fingertip once around the left one and land on its tip.", when),
    ("Where", "what place, which way",
     "Index finger pointing up, palm forward, in front of the shoulder.",
     "Shake it quickly from side to side, with a questioning face.", where),
    ("Who", "whom",
     "Index finger up, palm in, its tip in front of the lips. (Seen from the side.)",
     "Circle the fingertip in front of the mouth, with a questioning face.", who),
    ("Why", "for what reason, how come",
     "Fingertips of the right hand touch the forehead, palm in. (Seen from the side.)",
     "Pull it forward and down into a Y hand, with a questioning face.", why),
    ("Work", "job, labor, working",
     "Both S hands (fists), palms down, the right wrist crossed over the left wrist.",
     "Tap the right wrist on the back of the left wrist, twice.", work),
    ("Yes", "yeah",
     "S hand (a fist), palm forward, held up in front of the shoulder.",
     "Nod the fist up and down from the wrist, like a head nodding yes.", yes),
    ("Yesterday", "the day before",
     "A hand (fist, thumb up): the thumb tip on the chin beside the mouth.",
     "Move it back in an arc to the cheek by the ear: the past. (Seen from the side.)", yesterday),
]
