"""The entries of the starter dictionary PAL1, in the order of the browser grid
(alphabetical): word, synonyms, two lines telling a learner how to make the sign, and
the drawing. Drawings are in the page frame of drawing.py: the signer faces the
viewer, so the signer's right hand is on the viewer's left.

A hand seen palm forward is drawn as the hand kit draws it; a right hand seen from the
back (palm toward the signer) and a left hand seen palm forward are the kit's drawing
reflected (flip=True).
"""
from __future__ import annotations

from drawing import (CHIN, FOREHEAD, MOUTH, arc_arrow, arrow, body, circle_arrow, contact, dashed, hand,
                     line_arrow, profile, wiggle)


def fig(*groups, figure=True):
    """A drawing: the signer's outline (unless figure is False: a sign made in the
    space in front of the body, drawn larger without it) and the given parts."""
    parts = body() if figure else []
    for g in groups:
        parts += g if isinstance(g, list) else [g]
    return parts


# ------------------------------------------------------------------ the signs

def again():
    return fig(hand("edge", (32, 12), rot=90, flip=True, dz=10, arm=20, scale=0.7),
               hand("bent", (-26, 8), dz=20, arm=10, scale=0.8, anchor=(9, 0), wrist=6.5),
               arc_arrow(4, 16, 13, 24, 150, 20, size=3), figure=False)


def family():
    return fig(hand("F", (-12, 6), dz=10, arm=6), hand("F", (12, 6), flip=True, dz=10, arm=6),
               arc_arrow(-2, 18, 26, 12, 110, 250), arc_arrow(2, 18, 26, 12, 70, -70))


def know():
    return fig(hand("Bback", (-16, 30), rot=-30, dz=10, arm=14), contact((-5, FOREHEAD[1]), a0=130))


def milk():
    return fig(hand("C", (-14, 8), dz=10, arm=8, scale=0.6, anchor=(14, 0)),
               line_arrow((3, 32), (3, 25), heads=2), line_arrow((3, 6), (3, 13), heads=2))

def stop():
    return fig(hand("edge", (24, 10), rot=90, flip=True, dz=10, arm=8), hand("edge", (12, 22), dz=20, arm=10),
               line_arrow((4, 40), (4, 26)), contact((12, 14), a0=-90))

def think():
    return fig(hand("1", (-14, 32), rot=-15, dz=10, arm=14), contact((-5, FOREHEAD[1] - 1), a0=150))


def bad():
    return fig(hand("Bback", (-3, 19), dz=10, arm=14), dashed(hand("edge", (-46, 7), rot=-90)),
               arrow([(-11, 25), (-19, 22), (-22, 18), (-23, 12)], size=3))


def book():
    return fig(dashed(hand("edge", (1, 8), scale=0.75)), dashed(hand("edge", (-1, 8), flip=True, scale=0.75)),
               hand("edge", (-2, 8), rot=45, dz=10, scale=0.75), hand("edge", (2, 8), rot=-45, flip=True, dz=20, scale=0.75),
               arc_arrow(0, 8, 33, 33, 95, 130, size=3), arc_arrow(0, 8, 33, 33, 85, 50, size=3),
               figure=False)


def drink():
    return fig(hand("C", (-16, 24), rot=5, dz=10, arm=14, scale=0.55, anchor=(14, 0)),
               arc_arrow(-14, 34, 14, 14, 200, 150))

def eat():
    return fig(hand("flatO", (-15, 20), rot=-40, dz=10, arm=14, scale=0.6), contact((1, MOUTH[1]), a0=0),
               line_arrow((-20, 42), (-10, 42), heads=2))

def father():
    return fig(hand("5", (1, FOREHEAD[1] - 1), dz=10, anchor=(36, 21), wrist_x=12, arm=14, scale=0.55, turn=0.7),
               contact((1, FOREHEAD[1]), a0=0))

def finished():
    return fig(hand("5back", (-12, 6), dz=10, arm=8), hand("5back", (12, 6), flip=True, dz=10, arm=8),
               arc_arrow(-13, 22, 11, 6, 50, 170), arc_arrow(13, 22, 11, 6, 130, 10))


def friend():
    return fig(hand("hooklong", (-24, 36), rot=-90, dz=20, scale=0.6, anchor=(9, 0), arm=10),
               hand("hooklong", (24, 22), rot=90, dz=10, scale=0.6, anchor=(9, 0), arm=10),
               arc_arrow(0, 29, 20, 22, 55, 125), arc_arrow(0, 29, 20, 22, 235, 305), figure=False)


def good():
    return fig(hand("Bback", (-3, 19), dz=10, arm=14), hand("edge", (26, 8), rot=90, flip=True, dz=20, arm=6),
               arc_arrow(0, 26, 15, 15, 210, 285))


def goodbye():
    return fig(hand("B", (-24, 28), dz=10, arm=14), arc_arrow(-24, 41, 10, 9, 55, 125, both=True))


def happy():
    return fig(hand("Bback", (-12, 14), rot=-90, dz=10, arm=14),
               line_arrow((10, 10), (10, 24), heads=2), line_arrow((14, 10), (14, 24), heads=2))


def hello():
    return fig(hand("B", (-19, 39), rot=-22, dz=10, arm=14), line_arrow((-19, 60), (-34, 55)))


def help_():
    return fig(hand("edge", (20, 8), rot=90, flip=True, dz=10, arm=10), hand("A", (0, 9), dz=20, arm=8),
               line_arrow((-14, 8), (-14, 22)))


def home():
    return fig(hand("flatO", (-16, 22), rot=-50, dz=10, arm=14, scale=0.6), arrow([(-3, 42), (-6, 45), (-6, 49)]))

def how():
    return fig(hand("bent", (-30, 30), rot=-75, dz=10, arm=14, scale=0.8, anchor=(9, 0), wrist=6.5),
               hand("bent", (30, 30), rot=75, flip=True, dz=12, arm=14, scale=0.8, anchor=(9, 0), wrist=6.5),
               arrow([(-6, 8), (-14, 6), (-20, 10), (-21, 18)], size=3),
               arrow([(6, 8), (14, 6), (20, 10), (21, 18)], size=3), figure=False)


def learn():
    return fig(hand("edge", (22, 6), rot=90, flip=True, dz=10, arm=10),
               hand("flatO", (-18, 40), rot=-50, dz=20, arm=14), arrow([(8, 12), (0, 22), (-8, 32)]))

def like():
    return fig(hand("open8", (-8, 4), dz=10, arm=6), line_arrow((-20, 16), (-32, 10)))


def love():
    return fig(hand("Sback", (-1, 11), rot=-35, dz=20, arm=14, scale=0.55),
               hand("Sback", (1, 11), rot=35, flip=True, dz=10, arm=14, scale=0.55))


def more():
    return fig(hand("flatO", (-22, 12), rot=-75, dz=10, arm=10), hand("flatO", (22, 12), rot=75, flip=True, dz=20, arm=10),
               contact((0, 17), a0=90), line_arrow((-12, 24), (-4, 24), heads=2), line_arrow((12, 24), (4, 24), heads=2))


def mother():
    return fig(hand("5", (1, CHIN[1] + 1), dz=10, anchor=(36, 21), wrist_x=12, arm=14, scale=0.55, turn=0.7),
               contact((1, CHIN[1] + 2), a0=0))

def name():
    return fig(hand("H", (-16, 22), rot=-25, dz=20, anchor=(9, 5), arm=12, wrist=12),
               hand("H", (16, 10), rot=25, flip=True, dz=10, anchor=(9, 5), arm=10, wrist=12),
               line_arrow((6, 36), (4, 28), heads=2))


def no():
    return fig(hand("no", (-22, 6), dz=10, anchor=(9, 0), arm=6, wrist=12, scale=0.9),
               arc_arrow(13, 24.5, 6, 11, 80, -80, heads=2, size=3), figure=False)


def now():
    return fig(hand("Y", (-14, 6), rot=-30, flip=True, dz=10, arm=6), hand("Y", (14, 6), rot=30, dz=10, arm=6),
               line_arrow((-26, 26), (-26, 16)), line_arrow((26, 26), (26, 16)))


def please():
    return fig(hand("Bback", (-12, 14), rot=-90, dz=10, arm=14), circle_arrow(-3, 15, 14, 8, start=100))


def sad():
    return fig(hand("5back", (-9, 30), dz=10, arm=12), hand("5back", (9, 30), flip=True, dz=10, arm=12),
               line_arrow((-20, 50), (-20, 36)), line_arrow((20, 50), (20, 36)))


def sign():
    return fig(hand("1", (-14, 4), flip=True, rot=-25, dz=10, arm=6), hand("1", (14, 4), rot=25, dz=10, arm=6),
               circle_arrow(-8, 26, 4, 4, start=0), circle_arrow(8, 26, 4, 4, start=180, clockwise=True))

def sorry():
    return fig(hand("A", (6, 8), rot=-10, flip=True, dz=10, arm=8), circle_arrow(-8, 16, 6, 6, start=0))


def teach():
    return fig(hand("flatO", (-23, 32), rot=-5, dz=10, arm=14), hand("flatO", (23, 32), rot=5, flip=True, dz=10, arm=14),
               line_arrow((-24, 56), (-36, 60)), line_arrow((24, 56), (36, 60)))


def thank_you():
    return fig(hand("Bback", (-3, 19), dz=10, arm=14), dashed(hand("edge", (-46, 14), rot=-90, flip=True)),
               arrow([(-11, 26), (-18, 24), (-22, 21)], size=3))


def time():
    return fig(hand("S", (14, 18), rot=90, flip=True, dz=10, arm=40, scale=0.8),
               hand("hook", (13, 25), rot=-105, dz=20, anchor=(20.5, 34.5), wrist_x=9, arm=40, scale=0.8),
               line_arrow((30, 48), (30, 37), heads=2), figure=False)

def today():
    return fig(hand("edge", (22, 5), rot=90, flip=True, dz=10, arm=30, scale=0.6),
               hand("1", (-2, 33), dz=20, arm=24, scale=0.6), dashed(hand("1", (16.4, 24.4), rot=-50, scale=0.6, arm=24)),
               arc_arrow(-2, 9, 50, 50, 97, 62, size=3), figure=False)


def tomorrow():
    return fig(profile((-6, 36), 1.5), hand("Along", (-1, 29), dz=10, anchor=(26, 40), wrist_x=12, arm=14, scale=0.6),
               dashed(hand("Along", (32, 33), anchor=(26, 40), scale=0.6)), arc_arrow(18, 23, 15, 16, 150, 60),
               figure=False)


def understand():
    return fig(hand("Sback", (-17, 30), dz=10, arm=14, scale=0.6), dashed(hand("1long", (-17, 30), scale=0.6)),
               line_arrow((-28, 45), (-28, 57), size=3))


def want():
    return fig(hand("claw", (-14, 4), rot=-15, flip=True, dz=10, arm=6), hand("claw", (14, 4), rot=15, dz=10, arm=6),
               line_arrow((-24, 30), (-24, 20)), line_arrow((24, 30), (24, 20)))

def water():
    return fig(hand("W", (-2, 37), rot=10, dz=10, anchor=(25, 37), wrist_x=12, arm=14, turn=0.7), contact((-1, 36), a0=0))

def what():
    return fig(hand("5", (-16, 2), rot=20, flip=True, dz=10, arm=4), hand("5", (16, 2), rot=-20, dz=10, arm=4),
               arrow(wiggle((-9, 24), (9, 24)), both=True))

def when():
    return fig(hand("1", (12, 1), flip=True, dz=10, scale=0.75),
               hand("1", (13, 39), rot=-135, dz=20, scale=0.65, anchor=(3, 39), wrist_x=12, arm=12),
               circle_arrow(18.5, 31, 9, 6.5, start=150, clockwise=True), figure=False)

def where():
    return fig(hand("1", (-20, 24), flip=True, dz=10, arm=14), line_arrow((-30, 50), (-12, 50), both=True))

def who():
    return fig(hand("1", (-2, 20), dz=10, arm=10), circle_arrow(-6.5, 40, 5, 4.5, start=0, size=2.8))

def why():
    return fig(hand("Y", (-26, 20), dz=10, arm=14), contact((-3, FOREHEAD[1]), a0=120),
               arc_arrow(-6, 38, 14, 14, 110, 160))

def work():
    return fig(hand("S", (14, 16), rot=90, flip=True, dz=10, arm=40, scale=0.8),
               hand("S", (10, 28), rot=-105, dz=20, arm=50, scale=0.8),
               line_arrow((26, 54), (26, 43), heads=2), figure=False)

def yes():
    return fig(hand("S", (-20, 22), dz=10, arm=14), arc_arrow(-22, 30, 14, 12, 135, 215, both=True, size=3))

def yesterday():
    return fig(profile((-6, 36), 1.5), hand("Along", (4.5, 25.5), dz=10, anchor=(26, 40), wrist_x=12,
                                              arm=14, scale=0.6),
               arc_arrow(-3, 27, 10, 10, 20, 115, size=3), figure=False)


ENTRIES = [
    ("Again", "repeat, once more",
     "Left flat hand palm up; the right hand bent at the knuckles, palm up, beside it.",
     "Turn the right hand over in an arc so its fingertips land in the left palm.", again),
    ("Bad", "awful, wrong, poor",
     "Flat hand, fingers together, fingertips at the lips, palm toward you.",
     "Move it down and away, turning it over so the palm ends facing down.", bad),
    ("Book", "open a book, volume",
     "Both flat hands pressed palm to palm in front of you, fingers forward.",
     "Open them like a book, little-finger edges together, until palms face up.", book),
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
     "5 hand: fingers spread and pointing up, palm facing left.",
     "Tap the thumb tip on the middle of the forehead twice.", father),
    ("Finished", "done, finish, over, already",
     "Both 5 hands in front of the chest, fingers up, palms toward you.",
     "Twist both hands sharply outward so the palms turn forward and down.", finished),
    ("Friend", "pal, buddy, friendship",
     "Both X hands: hook the right index finger over the left, left palm up.",
     "Turn the hands over and hook them again the other way: left over right.", friend),
    ("Good", "well, fine, nice",
     "Flat hand, fingertips at the lips, palm toward you.",
     "Move it forward and down, turning palm up, into the open left palm below.", good),
    ("Goodbye", "bye, farewell, see you",
     "Open flat hand raised beside the shoulder, palm toward the person.",
     "Bend the fingers down and up together a few times: a wave.", goodbye),
    ("Happy", "glad, joy, cheerful",
     "Flat hand, palm on the chest, fingers pointing left.",
     "Brush it up the chest and off, a few times in small forward circles.", happy),
    ("Hello", "hi, greetings",
     "Flat hand, fingers together, the index side at the side of the forehead.",
     "Move the hand out and away from the head, like a small salute.", hello),
    ("Help", "assist, aid, support",
     "Left flat hand palm up; the right A hand (thumb up) rests on it.",
     "Lift both hands up together: the left hand raises the right.", help_),
    ("Home", "house, at home",
     "Flat O hand: fingertips touch the cheek near the corner of the mouth.",
     "Then touch them again higher on the same cheek, near the ear.", home),
    ("How", "in what way",
     "Both bent hands, fingers pointing down, the backs of the fingers together.",
     "Roll the hands forward and up together until the palms face up.", how),
    ("Know", "knowledge, aware, familiar",
     "Flat hand, fingers together, palm toward you.",
     "Tap the fingertips on the side of the forehead, once or twice.", know),
    ("Learn", "study, pick up, acquire",
     "Left flat hand palm up; the right fingertips touch it, closing to a flat O.",
     "Lift the flat O to the forehead, as if putting knowledge in. Repeat.", learn),
    ("Like", "fond of, be keen on",
     "Open hand on the chest, middle finger bent toward it, thumb out.",
     "Pull the hand away from the chest, closing middle finger and thumb together.", like),
    ("Love", "hug, adore, care for",
     "Both hands in fists (S hands), palms toward you.",
     "Cross them at the wrists and hold them against the chest, over the heart.", love),
    ("Milk", "dairy",
     "Hand in front of the body, palm facing left, loosely open like a C.",
     "Squeeze it closed into a fist and open it again, a few times, as if milking.", milk),
    ("More", "extra, additional, plus",
     "Both flat O hands in front of the body, fingertips facing each other.",
     "Tap the fingertips of the two hands together, twice.", more),
    ("Mother", "mom, mum, mommy",
     "5 hand: fingers spread and pointing up, palm facing left.",
     "Tap the thumb tip on the chin twice.", mother),
    ("Name", "call, named, called",
     "Both H hands: index and middle fingers straight and together.",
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
    ("Sorry", "apologize, regret, excuse me",
     "A hand (a fist, thumb up) with the palm on the chest.",
     "Rub it in a circle over the heart.", sorry),
    ("Stop", "halt, quit, cease",
     "Left flat hand palm up; the right flat hand on its edge, raised above it.",
     "Bring the right hand down sharply so its little-finger edge strikes the palm.", stop),
    ("Teach", "instruct, educate, show how",
     "Both flat O hands beside the forehead, fingertips pointing forward.",
     "Move both hands forward from the head a short way, twice.", teach),
    ("Thank you", "thanks, thankful, grateful",
     "Flat hand, fingertips at the lips or chin, palm toward you.",
     "Move the hand forward and down toward the person, palm ending up.", thank_you),
    ("Think", "thought, consider, mind",
     "Index finger (1 hand), palm toward you.",
     "Touch the fingertip to the forehead, just above the eye.", think),
    ("Time", "clock, hour, watch",
     "Left fist palm down; the right index finger bent like a hook (X hand).",
     "Tap the right fingertip on the back of the left wrist, where a watch is.", time),
    ("Today", "this day, nowadays",
     "NOW (Y hands, palms up, drop a little), then DAY: the right index points up,",
     "its elbow on the back of the left hand: arc it down toward the left elbow.", today),
    ("Tomorrow", "next day",
     "A hand (fist, thumb up): the thumb tip on the cheek near the jaw.",
     "Move it forward in an arc away from the cheek: the future. (Seen from the side.)", tomorrow),
    ("Understand", "comprehend, get it, I see",
     "S hand (a fist) beside the forehead, palm toward you.",
     "Flick the index finger straight up, as if an idea came to you.", understand),
    ("Want", "wish, desire, need",
     "Both 5 hands with the fingers bent like claws, palms up, in front of you.",
     "Pull them toward the body, curling the fingers in a little more.", want),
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
     "Shake it quickly from side to side a few times.", where),
    ("Who", "whom",
     "Index finger pointing up, palm toward you, in front of the lips.",
     "Make small circles with the fingertip in front of the mouth.", who),
    ("Why", "for what reason, how come",
     "Fingertips of the right hand touch the forehead, palm toward you.",
     "Pull the hand forward and down, changing it into a Y hand on the way.", why),
    ("Work", "job, labor, working",
     "Both S hands (fists), palms down, the right wrist crossed over the left wrist.",
     "Tap the right wrist on the back of the left wrist, twice.", work),
    ("Yes", "yeah, okay, agree",
     "S hand (a fist), palm forward, held up in front of the shoulder.",
     "Nod the fist up and down from the wrist, like a head nodding yes.", yes),
    ("Yesterday", "the day before",
     "A hand (fist, thumb up): the thumb tip on the chin beside the mouth.",
     "Move it back in an arc to the cheek by the ear: the past. (Seen from the side.)", yesterday),
]
