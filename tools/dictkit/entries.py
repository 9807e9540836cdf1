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

from drawing import (CHIN, EYES, FOREHEAD, MOUTH, arc_arrow, arrow, body, circle_arrow, contact, dashed, forearm,
                     hand, line_arrow, profile, profile_point, then_arrow, wiggle)


def fig(*groups, figure=True, expression=None):
    """A drawing: the signer's outline (unless figure is False: a sign made in the
    space in front of the body, drawn larger without it, or one seen from the side,
    which brings its own) and the given parts."""
    parts = body(expression=expression) if figure else []
    for g in groups:
        parts += g if isinstance(g, list) else [g]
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
CHEEK, CHEEK_SIZE = (-6.0, 36.0), 1.5         # TOMORROW and YESTERDAY


# ------------------------------------------------------------------ the signs

def again():
    return fig(hand("edge", (32, 12), rot=90, flip=True, dz=10, arm=20, scale=0.7),
               hand("bent", (-26, 8), dz=20, arm=10, scale=0.8, anchor=(9, 0), wrist=6.5),
               arc_arrow(4, 16, 13, 24, 150, 20, size=3), contact((12, 15), a0=90), figure=False)


def bad():
    # from the lips the hand drops low in front of the body, turning over so that the
    # palm ends facing down (the thumb below, the nails above)
    lips = profile_point("lips", SIDE, SIDE_SIZE)
    return fig(profile(SIDE, SIDE_SIZE),
               dashed(hand("side", (lips[0] + 2.5, lips[1] - 19), flip=True, anchor=(10, 0))),
               hand("side", (6, 10), rot=-120, dz=10, arm=9, anchor=(10, 0)),
               arrow([(lips[0] + 6, lips[1] - 9), (13, 21), (16, 14)], size=3),
               contact((lips[0] + 0.5, lips[1]), a0=-20), figure=False)


def book():
    # palm to palm (dashed), the fingers angled forward and up; the hands open like a
    # book on the little-finger edges, the palms turning up (drawn shortened, as they
    # point toward the viewer)
    return fig(dashed(hand("edge", (-1.2, 14), scale=0.7, squash=0.8)),
               dashed(hand("edge", (1.2, 14), flip=True, scale=0.7, squash=0.8)),
               hand("B", (-3, 12), rot=55, scale=0.75, squash=0.75, dz=10),
               hand("B", (3, 12), rot=-55, flip=True, scale=0.75, squash=0.75, dz=10),
               arc_arrow(-1, 16, 20, 20, 92, 140, size=3), arc_arrow(1, 16, 20, 20, 88, 40, size=3),
               figure=False)


def drink():
    return fig(hand("C", (-16, 24), rot=5, dz=10, arm=14, scale=0.55, anchor=(14, 0)),
               arc_arrow(-9, 31, 9, 9, 200, 130))


def eat():
    return fig(hand("flatO", (-0.5, MOUTH[1]), rot=-55, dz=10, arm=14, anchor=(11, 36.5), wrist_x=12, scale=0.6),
               line_arrow((-12, 34), (-5, 38), heads=2), contact((1, MOUTH[1]), a0=0))


def family():
    # F hands side by side, palms forward; each circles out and around to the front on
    # a level path (the flat ellipse) until the little fingers meet
    return fig(hand("F", (-6, 5), dz=10, arm=4, scale=0.45), hand("F", (6, 5), flip=True, dz=10, arm=4, scale=0.45),
               arc_arrow(0, 12, 24, 6, 105, 265, steps=10), arc_arrow(0, 12, 24, 6, 75, -85, steps=10))


def father():
    return parent("forehead")


def finished():
    # both open hands, palms in, twist sharply outward: the dashed hands end palms
    # forward, turned out
    return fig(hand("5back", (-8, 5), dz=10, arm=4, scale=0.42), hand("5back", (8, 5), flip=True, dz=10, arm=4, scale=0.42),
               dashed(hand("5", (-24, 6), rot=55, scale=0.42)), dashed(hand("5", (24, 6), rot=-55, flip=True, scale=0.42)),
               arc_arrow(-8, 20, 7, 4, 20, 160, steps=8), arc_arrow(8, 20, 7, 4, 160, 20, steps=8))


def friend():
    return fig(hand("hooklong", (-24, 36), rot=-90, dz=20, scale=0.6, anchor=(9, 0), arm=10),
               hand("hooklong", (24, 22), rot=90, dz=10, scale=0.6, anchor=(9, 0), arm=10),
               arc_arrow(0, 29, 14, 14, 100, 40), arc_arrow(0, 29, 14, 14, 280, 220), figure=False)


def good():
    # from the lips down into the left palm, turning palm up (the dashed hand)
    return fig(hand("Bback", (-3, 19), dz=10, arm=14), hand("edge", (26, 8), rot=90, flip=True, dz=20, arm=6),
               dashed(hand("side", (0, 14), rot=-90, flip=True)),
               arrow([(5, 27), (9, 23), (10, 18)], size=3), contact((14, 12), a0=90))


def goodbye():
    return fig(hand("B", (-24, 28), dz=10, arm=14), arc_arrow(-24, 34, 15, 15, 60, 120, both=True))


def happy():
    return fig(hand("Bback", (-12, 14), rot=-90, dz=10, arm=14), contact((-2, 14), a0=-30),
               circle_arrow(-16, 21, 3, 6, start=-90, heads=2, size=2.4))


def hello():
    return fig(hand("B", (-19, 39), rot=-22, dz=10, arm=14), dashed(hand("B", (-33, 35), rot=22)),
               line_arrow((-19, 60), (-34, 55)))


def help_():
    return fig(hand("edge", (20, 8), rot=90, flip=True, dz=20, arm=10),
               hand("A", (-2, 7), dz=10, arm=6), contact((-7, 9.5), a0=200),
               line_arrow((-10, 12), (-10, 24)))


def home():
    # the fingertips touch the corner of the mouth, then the cheek near the ear (dashed)
    corner, cheek = (-3, MOUTH[1] - 0.5), (-6.5, 44.5)
    return fig(hand("flatO", corner, rot=-12, dz=10, arm=14, anchor=(11, 36.5), wrist_x=12, scale=0.45),
               dashed(hand("flatO", cheek, rot=-38, anchor=(11, 36.5), scale=0.45)),
               contact(corner, a0=-20), contact(cheek, a0=150),
               arrow([(corner[0] - 0.5, corner[1] + 2), (cheek[0] + 1.5, cheek[1] - 2)], size=2))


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
    return fig(hand("Bback", (-16, 30), rot=-30, dz=10, arm=14), contact((-5, FOREHEAD[1]), a0=130))


def learn():
    # the fingers grasp from the left palm (dashed), and the flat O is put at the forehead
    return fig(hand("edge", (22, 6), rot=90, flip=True, dz=10, arm=10),
               dashed(hand("claw", (6, 26), rot=180, scale=0.45)),
               hand("flatO", (-18, 40), rot=-50, dz=20, arm=14), contact((6, 10), a0=-90),
               contact((-4, 53), a0=150), arrow([(2, 20), (-9, 28), (-14, 36)], heads=2, size=3))


def like():
    # the middle finger on the chest; the hand pulls forward, closing middle finger and
    # thumb together (the dashed hand)
    chest = profile_point("chest", FRONT, FRONT_SIZE)
    at = (chest[0] + 8.5, 2)
    return fig(profile(FRONT, FRONT_SIZE),
               hand("open8side", at, flip=True, dz=10, arm=4, anchor=(10, 0), scale=0.55),
               dashed(hand("8side", (at[0] + 22, at[1]), flip=True, anchor=(10, 0), scale=0.55)),
               contact((chest[0] - 0.5, at[1] + 15), a0=180),
               line_arrow((at[0] + 4, at[1] + 20), (at[0] + 18, at[1] + 20), size=3), figure=False)


def love():
    return fig(hand("Sback", (-1, 11), rot=-35, dz=20, arm=14, scale=0.55),
               hand("Sback", (1, 11), rot=35, flip=True, dz=10, arm=14, scale=0.55))


def milk():
    # a C hand squeezes into a fist (dashed), and opens again
    return fig(hand("C", (-14, 8), dz=10, arm=8, anchor=(14, 0)),
               dashed(hand("fistside", (10, 8), scale=0.55)),
               line_arrow((-2, 17), (8, 17), heads=2))


def more():
    return fig(hand("flatO", (-22, 12), rot=-75, dz=10, arm=10), hand("flatO", (22, 12), rot=75, flip=True, dz=20, arm=10),
               contact((0, 17), a0=90), line_arrow((-12, 24), (-4, 24), heads=2), line_arrow((12, 24), (4, 24), heads=2))


def mother():
    return parent("chin")


def name():
    # the right H fingers cross over the left ones and tap them
    return fig(hand("H", (20, 14), flip=True, dz=10, anchor=(9, 5), arm=10, wrist=12),
               hand("H", (-16, 26), rot=-35, dz=20, anchor=(9, 5), arm=12, wrist=12),
               contact((2, 20.5), a0=-90), line_arrow((-8, 25), (-3, 20), heads=2))


def no():
    return fig(hand("no", (-22, 6), dz=10, anchor=(9, 0), arm=6, wrist=12, scale=0.9),
               arc_arrow(13, 24.5, 6, 11, 80, -80, heads=2, size=3), figure=False)


def now():
    # Y hands palm up in front of the waist (thumb out to the side, little finger toward
    # the viewer) drop a short way together
    return fig(palm_up("Y", (-13, 18), scale=0.6, squash=0.75, elbow=(-27, 10)),
               palm_up("Y", (13, 18), flip=True, scale=0.6, squash=0.75, elbow=(27, 10)),
               line_arrow((-15, 8), (-15, 1)), line_arrow((15, 8), (15, 1)))


def parent(place):
    """FATHER and MOTHER, seen from the side: the back of the open 5 hand, fingers up
    and spread, the thumb tip tapping the forehead or the chin."""
    at = profile_point(place, PARENT, PARENT_SIZE)
    return fig(profile(PARENT, PARENT_SIZE),
               hand("5back", (at[0] + 0.5, at[1]), rot=-12, dz=10, anchor=(-12.5, 21.5), arm=12, wrist_x=12,
                    scale=0.6),
               contact((at[0] - 0.5, at[1] + 0.5), a0=180),
               line_arrow((at[0] + 8, at[1] - 6), (at[0] + 2.5, at[1] - 3), heads=2), figure=False)


def please():
    return fig(hand("Bback", (-12, 14), rot=-90, dz=10, arm=14), contact((-2, 14), a0=-30),
               circle_arrow(-3, 15, 12, 7, start=120))


def sad():
    # the hands move down from in front of the face (dashed), which shows sadness
    return fig(dashed(hand("5back", (-12, 31), scale=0.42)), dashed(hand("5back", (12, 31), flip=True, scale=0.42)),
               hand("5back", (-11, 4), dz=10, arm=4, scale=0.42), hand("5back", (11, 4), flip=True, dz=10, arm=4, scale=0.42),
               line_arrow((-22, 42), (-22, 28)), line_arrow((22, 42), (22, 28)), expression="sad")


def sign():
    return fig(hand("1front", (-14, 4), rot=10, dz=10, arm=6), hand("1front", (14, 4), rot=-10, flip=True, dz=10, arm=6),
               circle_arrow(-13, 27, 3, 5, start=180), circle_arrow(13, 27, 3, 5, start=0, clockwise=True))


def sorry():
    return fig(hand("A", (6, 8), rot=-10, flip=True, dz=10, arm=8), contact((2, 20), a0=0),
               circle_arrow(-8, 16, 6, 6, start=0))


def stop():
    # the right hand, fingers forward, strikes the upturned left palm with its little-finger edge
    chest = profile_point("chest", FRONT, FRONT_SIZE)
    x = chest[0] + 4
    return fig(profile(FRONT, FRONT_SIZE),
               hand("side", (x, 10), rot=-90, flip=True, dz=10, arm=4, anchor=(10, 0), scale=0.55),
               hand("Bback", (x, 15.5), rot=-90, dz=20, arm=4, anchor=(12, 0), scale=0.5),
               line_arrow((x + 22, 20), (x + 22, 12), size=3), contact((x + 12, 13), a0=-90), figure=False)


def teach():
    # flat O hands at the forehead move forward, twice
    fore = profile_point("forehead", FRONT, FRONT_SIZE)
    at = (fore[0] + 7, fore[1] - 7)
    return fig(profile(FRONT, FRONT_SIZE),
               hand("flatO", at, rot=-80, dz=10, anchor=(12, 0), scale=0.5),
               dashed(hand("flatO", (at[0] + 20, at[1]), rot=-80, anchor=(12, 0), scale=0.5)),
               line_arrow((at[0] + 6, at[1] + 10), (at[0] + 18, at[1] + 10), heads=2, size=3), figure=False)


def thank_you():
    # from the lips the hand moves forward and a little down, ending at chest height
    # with the palm up (the thumb above, the nails below)
    lips = profile_point("lips", SIDE, SIDE_SIZE)
    return fig(profile(SIDE, SIDE_SIZE),
               dashed(hand("side", (lips[0] + 2.5, lips[1] - 19), flip=True, anchor=(10, 0))),
               hand("side", (8, 19), rot=-85, flip=True, dz=10, arm=9, anchor=(10, 0)),
               arrow([(lips[0] + 6, lips[1] - 3), (14, 30), (27, 27)], size=3),
               contact((lips[0] + 0.5, lips[1]), a0=-20), figure=False)


def think():
    return fig(hand("1long", (-4, 51.5), rot=-35, dz=10, anchor=(3, 44), wrist_x=12, arm=14),
               contact((-4, 52), a0=60))


def time():
    # the left fist palm down, the forearm across; the right X taps the back of the wrist
    wrist = (-11, 25)
    return fig(hand("fistside", (-14, 20), rot=90, flip=True, dz=10, arm=40, scale=0.8, wrist_x=9),
               hand("hook", (wrist[0], wrist[1] + 1.5), rot=-145, dz=20, anchor=(20.5, 34.5), wrist_x=9, arm=40,
                    scale=0.8),
               contact(wrist, a0=-60), line_arrow((wrist[0] + 10, wrist[1] + 12), (wrist[0] + 4, wrist[1] + 5), heads=2),
               figure=False)


def today():
    # NOW on the left (Y hands palm up, dropping), then DAY on the right
    return fig(palm_up("Y", (-40, 42), scale=0.32), palm_up("Y", (-24, 42), flip=True, scale=0.32),
               line_arrow((-46, 40), (-46, 32)), line_arrow((-18, 40), (-18, 32)),
               hand("side", (38, 12), rot=90, flip=True, dz=10, arm=9, anchor=(10, 0)),
               hand("1", (12, 30), dz=20, arm=16, scale=0.5, wrist=10),
               dashed(hand("1", (21, 20), rot=-50, scale=0.5)),
               arc_arrow(12, 14, 24, 24, 80, 45, size=3), then_arrow((-13, 34), (-5, 34)), figure=False)


def tomorrow():
    cheek = profile_point("jaw", CHEEK, CHEEK_SIZE)
    return fig(profile(CHEEK, CHEEK_SIZE), hand("Along", (-1, 29), dz=10, anchor=(26, 40), wrist_x=12, arm=14, scale=0.6),
               dashed(hand("Along", (32, 33), anchor=(26, 40), scale=0.6)), arc_arrow(14, 24, 15, 12, 160, 70),
               contact(cheek, a0=180), figure=False)


def understand():
    return fig(hand("Sback", (-17, 30), dz=10, arm=14, scale=0.6), dashed(hand("1long", (-17, 30), scale=0.6)),
               line_arrow((-21, 45), (-21, 57), size=3))


def want():
    # claw hands palm up pull toward the body, the fingers curling further (dashed)
    chest = profile_point("chest", FRONT, FRONT_SIZE)
    at = (chest[0] + 28, 8)
    return fig(profile(FRONT, FRONT_SIZE),
               hand("clawside", at, rot=-90, flip=True, dz=10, arm=6, anchor=(10, 12), scale=0.7),
               dashed(hand("clawside2", (at[0] - 20, at[1] + 2), rot=-90, flip=True, anchor=(10, 12), scale=0.7)),
               line_arrow((at[0] + 2, at[1] + 12), (at[0] - 10, at[1] + 12), size=3), figure=False)


def water():
    return fig(hand("W", (-2, 37), rot=10, dz=10, anchor=(25, 37), wrist_x=12, arm=14, turn=0.7),
               contact((-1, 36), a0=0), line_arrow((-8, 39), (-3.5, 37.5), heads=2))


def what():
    # open hands held out palms up, fingers toward the viewer, shaking a little side to side
    return fig(palm_up("5", (-14, 20), elbow=(-27, 14)), palm_up("5", (14, 20), flip=True, elbow=(27, 14)),
               arrow(wiggle((-10, 23), (10, 23), waves=2), both=True), expression="question")


def when():
    return fig(hand("1", (12, 1), flip=True, dz=10, scale=0.75),
               hand("1", (13, 39), rot=-135, dz=20, scale=0.65, anchor=(3, 39), wrist_x=12, arm=12),
               circle_arrow(18.5, 31, 9, 6.5, start=130, clockwise=True), contact((15, 34), a0=-30), figure=False)


def where():
    return fig(hand("1", (-20, 24), flip=True, dz=10, arm=14), line_arrow((-29, 45), (-13, 45), both=True))


def who():
    # the index fingertip circles in front of the lips
    return fig(hand("1long", (0, MOUTH[1] + 1), dz=10, anchor=(3, 44), wrist_x=12, arm=14),
               circle_arrow(0, MOUTH[1] + 1, 4, 3, start=0, size=2.4))


def why():
    # the fingertips at the forehead (dashed), then forward and down into a Y hand
    return fig(dashed(hand("Bback", (-16, 30), rot=-30)), hand("Y", (-26, 16), dz=10, arm=12),
               contact((-5, FOREHEAD[1]), a0=130), arc_arrow(-14, 38, 10, 10, 100, 175))


def work():
    # S hands palm down, the right wrist taps the back of the left wrist
    wrist = (-11, 25)
    return fig(hand("fistside", (-14, 20), rot=90, flip=True, dz=10, arm=40, scale=0.8, wrist_x=9),
               hand("fistside", (wrist[0] - 2, wrist[1] + 6), rot=-125, dz=20, arm=40, scale=0.7, wrist_x=9),
               contact((wrist[0] + 2, wrist[1]), a0=-60),
               line_arrow((wrist[0] + 19, wrist[1] + 5), (wrist[0] + 15, wrist[1] - 1), heads=2),
               figure=False)


def yes():
    return fig(hand("S", (-20, 22), dz=10, arm=14), arc_arrow(-14, 30, 10, 10, 135, 215, both=True, size=3))


def yesterday():
    # from the chin, back in an arc to the cheek near the ear (dashed)
    chin = profile_point("chin", CHEEK, CHEEK_SIZE)
    cheek = (chin[0] - 14, chin[1] + 10)
    return fig(profile(CHEEK, CHEEK_SIZE),
               hand("Along", chin, dz=10, anchor=(26, 40), wrist_x=12, arm=14, scale=0.6),
               dashed(hand("Along", cheek, anchor=(26, 40), scale=0.6)),
               arc_arrow(chin[0] - 7, chin[1] + 2, 7, 9, 10, 140, size=2.6),
               contact(chin, a0=-30), figure=False)


ENTRIES = [
    ("Again", "repeat, once more",
     "Left flat hand palm up; the right hand bent at the knuckles, palm up, beside it.",
     "Turn the right hand over in an arc so its fingertips land in the left palm.", again),
    ("Bad", "awful",
     "Flat hand, fingers together, fingertips at the lips, palm toward you.",
     "Move it down and away, turning it over so the palm ends facing down, low.", bad),
    ("Book", "open a book, volume",
     "Both flat hands pressed palm to palm in front of you, fingers forward and up.",
     "Open them like a book, little-finger edges together, until the palms face up.", book),
    ("Drink", "have a drink, beverage",
     "C hand as if holding a cup, thumb just below the lower lip.",
     "Tip the hand up and toward the mouth, as if drinking from the cup.", drink),
    ("Eat", "food, meal, have a bite",
     "Flat O hand: the fingertips pressed together against the thumb tip.",
     "Bring the fingertips to the lips and tap them there twice.", eat),
    ("Family", "relatives, folks",
     "Both F hands (thumb and index tips touching), palms forward, side by side.",
     "Circle them apart, forward and around until the little fingers meet.", family),
    ("Father", "dad, daddy",
     "5 hand: fingers spread and pointing up, palm facing left. (Seen from the side.)",
     "Tap the thumb tip on the middle of the forehead twice.", father),
    ("Finished", "done, finish, over, already",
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
     "Brush it up the chest and off in small forward circles, twice.", happy),
    ("Hello", "hi, greetings",
     "Flat hand, fingers together, the index side at the side of the forehead.",
     "Move the hand out and away from the head, like a small salute.", hello),
    ("Help", "assist, aid",
     "Left flat hand palm up; the right A hand (thumb up) rests on it.",
     "Lift both hands up together: the left hand raises the right.", help_),
    ("Home", "at home",
     "Flat O hand: the fingertips touch the corner of the mouth.",
     "Then touch them to the cheek, higher up near the ear.", home),
    ("How", "in what way",
     "Both bent hands, fingers pointing down, the backs of the fingers together.",
     "Roll them forward, knuckles together, till palms face up. (Seen from the side.)", how),
    ("Know", "knowledge, aware, familiar",
     "Flat hand, fingers together, palm toward you.",
     "Tap the fingertips on the side of the forehead.", know),
    ("Learn", "pick up, acquire",
     "Left flat hand palm up; the right fingertips touch it, closing to a flat O.",
     "Lift the flat O to the forehead, as if putting knowledge in. Repeat.", learn),
    ("Like", "fond of, be keen on",
     "Open hand on the chest, middle finger bent to touch it. (Seen from the side.)",
     "Pull the hand forward off the chest, closing middle finger and thumb together.", like),
    ("Love", "adore",
     "Both hands in fists (S hands), palms toward you.",
     "Cross them at the wrists and hold them against the chest, over the heart.", love),
    ("Milk", "dairy",
     "Hand in front of the body, palm facing left, loosely open like a C.",
     "Squeeze it closed into a fist and open it again, a few times, as if milking.", milk),
    ("More", "extra, additional",
     "Both flat O hands in front of the body, fingertips facing each other.",
     "Tap the fingertips of the two hands together, twice.", more),
    ("Mother", "mom, mum, mommy",
     "5 hand: fingers spread and pointing up, palm facing left. (Seen from the side.)",
     "Tap the thumb tip on the chin twice.", mother),
    ("Name", "named, called",
     "Both H hands: index and middle fingers straight and together, crossed.",
     "Tap the right H fingers across the top of the left H fingers, twice.", name),
    ("No", "not so, nope",
     "Index and middle finger together, held out above the thumb.",
     "Snap them down onto the thumb tip, twice, like a mouth closing.", no),
    ("Now", "current, present, at once",
     "Both Y hands (thumb and little finger out), palms up, in front of the waist.",
     "Drop both hands down a short way together, in one firm move.", now),
    ("Please", "pleasure, enjoy",
     "Flat hand, palm on the chest, fingers pointing left.",
     "Rub it in a small circle on the chest.", please),
    ("Sad", "unhappy, sorrow, down",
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
    ("Teach", "instruct, educate, show how",
     "Both flat O hands beside the forehead, fingertips forward. (Seen from the side.)",
     "Move both hands forward from the head a short way, twice.", teach),
    ("Thank you", "thanks, thankful, grateful",
     "Flat hand, fingertips at the lips, palm toward you. (Seen from the side.)",
     "Move the hand forward and a little down toward the person, palm ending up.", thank_you),
    ("Think", "thought, mind",
     "Index finger (1 hand), palm toward you.",
     "Touch the fingertip to the forehead, just above the eye.", think),
    ("Time", "clock, watch",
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
     "W hand: index, middle and ring fingers up and apart, palm facing left.",
     "Tap the index fingertip on the chin twice.", water),
    ("What", "what is it, huh",
     "Both open 5 hands, palms up, in front of the body, elbows bent.",
     "Shake them a little from side to side, with a questioning face.", what),
    ("When", "at what time",
     "Left index finger pointing up; the right index finger points at its tip.",
     "Circle the right fingertip once around the left one and land on its tip.", when),
    ("Where", "what place, which way",
     "Index finger pointing up, palm forward, in front of the shoulder.",
     "Shake it quickly from side to side.", where),
    ("Who", "whom",
     "Index finger pointing up, palm toward you, its tip in front of the lips.",
     "Make small circles with the fingertip in front of the mouth.", who),
    ("Why", "for what reason, how come",
     "Fingertips of the right hand touch the forehead, palm toward you.",
     "Pull the hand forward and down, changing it into a Y hand on the way.", why),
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
