#!/usr/bin/env python3
"""Poses the five customers from parts and writes their sprite sheets.

Run it after any change here; the sheets and their indexes are committed.

Figures are drawn with x = 0 on their centre line and y = 0 at the top of the cell.
The head never moves, so one set of expressions fits over every body frame.
A drawing is a list of SVG lines; lists may nest.
"""

import math
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent / "pictures/Skin/Personajes/Humanos"

CELL = (340, 360)
HAND_CELL = (400, 190)
HAND_CORNER = (100, 5)  # of the cell of the hand on the right; src/scene/CustomerScene.cpp places it there
COLUMNS = 5
ROW_GAP = 10

INK = "#3b2f4a"
WHITE = "#fffdf7"
YELLOW = "#ffc94d"
RED = "#f25f5c"
TEAL = "#4fb6a8"
BLUE = "#5b8def"
OUTLINE = 6

FACE = "M0 44C46 44 73 72 73 116C73 158 42 181 0 181C-42 181-73 158-73 116C-73 72-46 44 0 44Z"
# Palm up, with the wrist at (0, 0) and the fingers to the right.
HAND = ("M0-27C16-31 24-42 34-56C46-74 62-92 82-101C104-110 120-86 102-72Q92-64 90-57"
        "Q140-62 176-64L250-70C274-71 277-40 253-37L204-33L272-34C296-33 296-2 272-1L206-1"
        "L260 3C283 6 281 35 257 34L200 30L232 36C252 41 248 64 227 62L160 58"
        "C110 62 44 58 22 38Q12 29 0 27Z")
ELBOW = (112, 166)  # of the arm held out for change, where the big hand's sleeve takes over
WRIST = (190, 118)


# ---------------------------------------------------------------- drawing

def num(value):
    return f"{round(value, 2):g}"


def stroke(width):
    if width == OUTLINE:
        return ""
    return f' stroke-width="{num(width)}"' if width else ' stroke="none"'


def shape(path, fill, outline=OUTLINE):
    return f'<path d="{path}" fill="{fill}"{stroke(outline)}/>'


def oval(x, y, rx, ry, fill, outline=0):
    return f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}" fill="{fill}"{stroke(outline)}/>'


def dot(x, y, radius, fill, outline=0):
    return f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(radius)}" fill="{fill}"{stroke(outline)}/>'


def line(path, colour=INK, width=5):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{num(width)}"/>'


def tube(path, colour, width, outline=OUTLINE):
    return [line(path, INK, width + 2 * outline), line(path, colour, width)]


def through(*points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points)


def group(attributes, *parts):
    return [f"<g {attributes}>", parts, "</g>"]


def moved(transform, *parts):
    return group(f'transform="{transform}"', parts)


def turned(degrees, x, y, *parts):
    return moved(f"rotate({num(degrees)} {num(x)} {num(y)})", parts)


def mirrored(*parts):
    return moved("scale(-1 1)", parts)


def pair(*parts):
    """The parts and their mirror image."""
    return [parts, mirrored(parts)]


def clip_path(name, *paths):
    return [f'<clipPath id="{name}">', [f'<path d="{path}"/>' for path in paths], "</clipPath>"]


def clipped(name, *parts):
    return group(f'clip-path="url(#{name})"', parts)


def use(name):
    return f'<use href="#{name}"/>'


def mix(colour, other, amount):
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def darker(colour):
    return mix(colour, "#5a2f5a", 0.2)


def lighter(colour):
    return mix(colour, WHITE, 0.4)


def solid(name, path, colour, *details, shade=None, depth=(12, 5)):
    """An outlined shape lit from the top left, with its details kept inside it."""
    lit = moved(f"translate({-depth[0]} {-depth[1]})", shape(path, colour, 0))
    return [clip_path(name, path), shape(path, shade or darker(colour), 0),
            clipped(name, lit, details), shape(path, "none")]


def cloud(x, y, rx, ry, bumps):
    """The path of an ellipse with a scalloped edge."""
    angles = [2 * math.pi * (i + 0.5) / bumps for i in range(bumps + 1)]
    points = [(x + rx * math.sin(a), y - ry * math.cos(a)) for a in angles]
    path = through(points[0])
    for start, end in zip(points, points[1:]):
        radius = num(0.62 * math.dist(start, end))
        path += f"A{radius} {radius} 0 0 1 {num(end[0])} {num(end[1])}"
    return path + "Z"


def lines_of(drawing):
    if isinstance(drawing, str):
        yield drawing
    else:
        for part in drawing:
            yield from lines_of(part)


# ---------------------------------------------------------------- the figure

class Customer:
    """What all customers share. Each one sets its colours and fills in the hooks."""

    skin = skin_shade = palm = blush = brow = None
    top = sleeve = cuff = None
    crown = None  # path of the hair or hat that lies over the face
    build = 66  # half the width of the chest
    lashes = False

    # Hooks, back to front. `swing` runs from -1 to 1 over the walk.

    def hair_behind(self, swing):
        return []

    def clothes(self):
        """Drawn inside the torso's outline."""
        return []

    def collar(self, swing):
        """Drawn over the torso and moving with it."""
        return []

    def dangling(self, swing):
        """Hangs from the head, over the body but never over the face."""
        return []

    def markings(self):
        """Drawn on the skin, under the features."""
        return []

    def hair(self):
        return []

    def accessories(self):
        """Drawn over the features."""
        return []

    # Head

    def head(self):
        """Everything of the head that is the same in every mood."""
        fringe_shadow = moved("translate(0 8)", shape(self.crown, self.skin_shade, 0))
        cheeks = pair(oval(47, 142, 13, 8.5, self.blush))
        return [solid("face", FACE, self.skin, fringe_shadow, cheeks, shade=self.skin_shade, depth=(8, 4)),
                self.markings(), self.hair()]

    def ears(self):
        return pair(oval(74, 124, 13, 15, self.skin, OUTLINE), line("M77 119q5 4 1 11", self.skin_shade, 4))

    def eye(self, side, mood):
        x = 29 * side
        if mood in ("blink", "laugh"):
            lid, corner = ("M18 119q11 11 22 0", "M39 120l6-2") if mood == "blink" else \
                          ("M18 123q11-19 22 0", "M38 119l7-2")
            return moved(f"scale({side} 1)", line(lid, width=5.5), line(corner, width=4) if self.lashes else [])
        size = 1.1 if mood == "oh" else 1
        return [line(f"M{36 * side} 112l{7 * side}-4", width=4) if self.lashes else [],
                oval(x, 118, 9.5 * size, 12.5 * size, INK),
                dot(x + 2.5, 113.5, 3.8 * size, "#fff"), dot(x - 3.5, 123.5, 1.8 * size, "#fff")]

    def brows(self, mood):
        path = {"laugh": "M20 95q9-7 19-1", "oh": "M17 92q9 7 22 7"}.get(mood, "M20 97q9-6 19 0")
        return pair(line(path, self.brow))

    def mouth(self, mood):
        if mood == "laugh":
            path = "M-22 146Q0 150 22 146C22 162 12 171 0 171C-12 171-22 162-22 146Z"
            return [shape(path, "#a8374a", 0), shape("M-13 166q13-13 26 0q-13 9-26 0z", "#ff8f8a", 0),
                    shape("M-20 147h40l-3 8h-34z", "#fff", 0), shape(path, "none", 5)]
        if mood == "oh":
            return shape("M-10 163c0-16 20-16 20 0q0 4-10 3q-10 1-10-3z", "#a8374a", 4.5)
        return line("M-18 150q18 19 36 0", width=5.5)

    def nose(self):
        return line("M-6 135q6 6 12 0", mix(self.skin_shade, INK, 0.35), 4.5)

    def face(self, mood):
        return [use("head"), self.eye(-1, mood), self.eye(1, mood), self.brows(mood),
                self.mouth(mood), self.nose(), self.accessories()]

    # Body

    def torso(self):
        w = self.build
        path = (f"M-24 192C{-w + 20} 194 {-w} 200 {-w} 232Q{-w + 4} 280 {-w - 6} 380H{w + 6}"
                f"Q{w - 4} 280 {w} 232C{w} 200 {w - 20} 194 24 192Z")
        return solid("chest", path, self.top, self.clothes(), depth=(18, 0))

    def neck(self):
        return [shape("M-21 170v26c6 22 36 22 42 0v-26z", self.skin, 0),
                shape("M-21 170v20q21 12 42 0v-20z", self.skin_shade, 0),
                shape("M-21 170v26c6 22 36 22 42 0v-26z", "none")]

    def open_hand(self):
        crease = mix(self.skin_shade, self.palm, 0.25)
        palm = [oval(108, -2, 76, 44, self.palm),
                line("M40 6Q78-2 86-40M150-42Q132-4 152 36", crease, 4.5),
                line("M226-59v14M238-25v15M230 10v14M208 41l-1 10M68-80l13 11", crease, 4)]
        return [solid("palm", HAND, self.skin, palm, shade=self.skin_shade, depth=(4, 7)),
                line("M204-33h-16M206-1h-16M200 30l-14-1")]

    def forearm(self):
        """From the elbow on. The sleeve widens as it nears the player."""
        length = math.dist(ELBOW, WRIST)
        slope = math.degrees(math.atan2(WRIST[1] - ELBOW[1], WRIST[0] - ELBOW[0]))
        sleeve = f"M0-20.5L{num(length)}-32V32L0 20.5"
        cuff = [shape("M-12-36h16q12 0 12 12v48q0 12-12 12h-16q-8-36 0-72z", self.cuff),
                line("M-4-20h10M-5-7h12M-5 7h12M-4 20h10", darker(self.cuff), 3.5)]
        return [moved(f"translate({ELBOW[0]} {ELBOW[1]}) rotate({num(slope)})", shape(sleeve, self.sleeve)),
                moved(f"translate({WRIST[0]} {WRIST[1]})", use("palm-up"),
                      moved(f"rotate({num(slope * 0.7)})", cuff))]

    def arm(self, elbow, wrist=None):
        """The arm on the right of the screen, as (behind the torso, in front of it)."""
        upper = f"M{self.build - 20} 219Q{num(elbow[0] - 5)} 221 {num(elbow[0])} {num(elbow[1])}"
        behind = tube(upper + (through(elbow, wrist) if wrist else ""), self.sleeve, 35)
        if not wrist:
            return behind, []
        return behind, line(through(elbow, wrist), self.sleeve, 35)

    def walking_arm(self, forward):
        """`forward` is 1 with the hand up before the chest and -1 with the arm swung back and out."""
        w = self.build
        elbow = (w + 19 - 10 * forward, 272 + 4 * min(forward, 0))
        angle = math.radians(88 * forward if forward > 0 else 24 * forward)
        length = 42 - 8 * max(forward, 0)
        wrist = (elbow[0] - length * math.sin(angle), elbow[1] + length * math.cos(angle))
        behind, front = self.arm(elbow, wrist)
        place = f"translate({num(wrist[0])} {num(wrist[1])}) rotate({num(math.degrees(angle))})"
        crease = length - 14 * max(forward, 0)
        edges = line(f"M20.5 0v{num(-length)}M-20.5 0v{num(-crease)}", width=OUTLINE) if forward > 0 else []
        fist = [shape("M-15 6C-22 12-29 22-23 27Q-20 29-16 27C-14 46 19 46 19 25Q19 14 15 6Z", self.skin, 5.5),
                line("M-3 31v8M8 30v8", width=3.5),
                shape("M-21-4h42q4 9 0 17h-42q-4-8 0-17z", self.cuff, 5.5)]
        return behind, [front if forward > 0 else [], moved(place, edges, moved("translate(0 5)", fist))]

    def paying_arm(self, step):
        """The arm rises over the shopping; at the last step the big hand takes over."""
        shoulder = (self.build - 20, 219)
        if step == 3:
            bend, end, fist = ([e + (w - e) * share for e, w in zip(ELBOW, WRIST)] for share in (-0.3, 0.1, 0.45))
            return [dot(*fist, 18, self.skin, 5.5), tube(through(shoulder, bend, end), self.sleeve, 35)], []
        wrist, size, angle = {1: ((self.build + 22, 250), 0.24, -10), 2: ((104, 186), 0.3, -55)}[step]
        hand = moved(f"scale({size})", shape(HAND, "none", 9 / size - OUTLINE), use("palm-up"))
        cuff = shape("M-9-21h12q5 21 0 42h-12q-5-21 0-42z", self.cuff, 5)
        return (tube(through(shoulder, wrist), self.sleeve, 35),
                moved(f"translate({wrist[0]} {wrist[1]}) rotate({angle})", hand, cuff))

    def figure(self, left_arm, right_arm, swing=0):
        body = [mirrored(left_arm[0]), right_arm[0], use("torso"), self.neck(), self.collar(swing)]
        hands = [mirrored(left_arm[1]), right_arm[1]]
        sway = f"translate({num(3 * swing)} {num(3 * abs(swing))}) rotate({num(4 * swing)} 0 200)"
        return [self.hair_behind(swing), moved(sway, body), self.ears(), self.dangling(swing),
                moved(sway, hands), use("smile")]

    def walking(self, swing):
        return self.figure(self.walking_arm(-swing), self.walking_arm(swing), swing)

    def paying(self, step):
        arm = self.paying_arm(step)
        return self.figure(arm, arm)


# ---------------------------------------------------------------- the customers

class CurlyWoman(Customer):
    skin, skin_shade, palm, blush, brow = "#a86d47", "#8e5638", "#c68f68", "#c9695a", INK
    top, sleeve, cuff = YELLOW, YELLOW, WHITE
    curls, shine = "#4f3438", "#7a5450"
    crown = ("M-76 112C-88 60-50 32 0 32C50 32 88 60 76 112Q60 108 60 92Q42 92 37 76Q20 84 9 70"
             "Q-6 82-20 72Q-32 86-47 80Q-48 96-62 97Q-62 110-76 112Z")
    build = 62
    lashes = True

    def hair_behind(self, swing):
        ringlets = pair(line("M72 46q13 0 14 13M94 84q11 5 7 17M96 124q8 9 0 18", self.shine, 4.5))
        return turned(4 * swing, 0, 100,
                      shape(cloud(0, 101, 112, 78, 15), self.curls), ringlets)

    def hair(self):
        band = "M-75 88C-70 50-40 33 0 33C40 33 70 50 75 88C58 62 34 52 0 52C-34 52-58 62-75 88Z"
        petals = [dot(54 + 11 * math.sin(i * math.tau / 5), 54 - 11 * math.cos(i * math.tau / 5), 9, WHITE, 4)
                  for i in range(5)]
        return [shape(self.crown, self.curls), shape(band, RED, 5), line("M-46 52q14-9 30-10", lighter(RED), 4),
                petals, dot(54, 54, 7, YELLOW, 4)]

    def dangling(self, swing):
        return [turned(22 * swing, x, 138, tube(f"M{x} 138a13 14 0 1 0 .1 0", YELLOW, 5, 3.5)) for x in (-79, 79)]

    def clothes(self):
        return [dot(x + 16 * (row % 2), 252 + 25 * row, 5, WHITE) for row in range(5) for x in range(-64, 65, 32)]

    def collar(self, swing):
        beads = [dot(34 * math.sin(a), 195 + 33 * math.cos(a), 7.5, TEAL, 4)
                 for a in (-1.35, 1.35, -0.9, 0.9, -0.45, 0.45, 0)]
        return turned(7 * swing, 0, 195, beads)


class Grandfather(Customer):
    skin, skin_shade, palm, blush, brow = "#f9cfae", "#ebb08e", "#fde0c8", "#f5a090", "#a3a3b8"
    top, sleeve, cuff = "#55b567", "#bcd4fb", WHITE
    crown = "M-10 45C-24 32-14 20-4 30C-4 14 14 16 10 31C22 24 30 36 14 45Q2 42-10 45Z"
    build = 74

    def hair_behind(self, swing):
        return [turned(7 * swing, 60 * side, 100, shape(cloud(69 * side, 94, 19, 26, 6), WHITE),
                       line(f"M{78 * side} 86q{6 * side} 7 {2 * side} 15", "#d5d6e4", 4)) for side in (-1, 1)]

    def markings(self):
        return [line("M-18 70q18-6 36 0M-12 79q12-4 24 0", self.skin_shade, 4),
                line("M-52 78q7-14 21-19", lighter(self.palm), 6)]

    def hair(self):
        return shape(self.crown, WHITE, 5)

    def brows(self, mood):
        path = {"laugh": "M22 86q10-7 21 0", "oh": "M20 82q10 7 23 8"}.get(mood, "M22 89q10-6 21 1")
        return pair(tube(path, WHITE, 6, 3))

    def mouth(self, mood):
        if mood in ("smile", "blink"):
            return line("M-19 157q19 21 38 0")
        return moved("translate(0 163) scale(.85) translate(0 -154)", super().mouth(mood))

    def accessories(self):
        return [pair(shape("M29 96a22 21 0 1 0 .1 0z", "none", 4.5), line("M51 115l21-4", width=4.5)),
                line("M-7 114q7-5 14 0", width=4.5),
                shape("M0 139C12 132 24 143 40 141C38 157 12 158 0 149C-12 158-38 157-40 141C-24 143-12 132 0 139Z",
                      WHITE, 4.5),
                oval(0, 133, 11, 9, mix(self.skin, self.blush, 0.6), 4)]

    def clothes(self):
        diamonds = [shape(f"M{x} 270l16 20l-16 20l-16-20z", colour, 0)
                    for x, colour in zip(range(-64, 65, 32), [YELLOW, "#ffe9c7"] * 3)]
        return [diamonds, shape("M-46 190L0 262L46 190Z", darker(self.top), 5),
                shape("M-34 190L0 244L34 190Z", self.sleeve, 5)]

    def collar(self, swing):
        return [pair(shape("M0 204L23 186L36 197L22 220Z", WHITE, 5)),
                turned(12 * swing, 0, 212, pair(shape("M0 212L25 200Q31 213 25 226Z", RED, 5)), dot(0, 212, 7, RED, 5))]


class Grandmother(Customer):
    skin, skin_shade, palm, blush, brow = "#e6b283", "#d09667", "#f3cba3", "#ee8f7c", "#77738c"
    top, sleeve, cuff = "#b79ced", "#b79ced", "#d9c9f7"
    silver = "#e4e3ee"
    crown = ("M-75 122C-98 108-92 84-80 76C-76 52-42 39 0 39C42 39 76 52 80 76C92 84 98 108 75 122"
             "Q60 112 59 90C36 90 10 82 0 66C-10 82-36 90-59 90Q-60 112-75 122Z")
    build = 70
    lashes = True

    def hair_behind(self, swing):
        return turned(10 * swing, 0, 74,
                      tube("M-44 40L44 27", YELLOW, 4, 4), dot(48, 27, 7, RED, 4.5),
                      oval(0, 36, 33, 24, self.silver, OUTLINE),
                      line("M-18 32q6-11 20-10M6 32q8-4 14 1", darker(self.silver), 4))

    def markings(self):
        return pair(line("M49 119l7 0M48 126l6 3M26 148q3 4 1 9", self.skin_shade, 3.5))

    def hair(self):
        strands = pair(line("M14 58q16 16 42 17M70 84q8 10 5 22", darker(self.silver), 4))
        return solid("hair", self.crown, self.silver, strands, line("M0 66v-14", width=4.5),
                     line("M-58 62q12-10 28-11", "#fff", 6), shade="#c9c7dc", depth=(8, 3))

    def brows(self, mood):
        return moved("translate(0 2)", super().brows(mood))

    def dangling(self, swing):
        return [turned(24 * swing, x, 136, line(f"M{x} 136v12", width=4), dot(x, 154, 7.5, WHITE, 4.5))
                for x in (-78, 78)]

    def clothes(self):
        return [shape("M-30 190Q-28 240 0 268Q28 240 30 190Z", WHITE, 5), line("M0 268V380"),
                [dot(12, y, 5, YELLOW, 3.5) for y in (282, 306, 330)],
                pair(shape("M30 296h26v18q0 12-13 12t-13-12z", self.cuff, 4.5))]

    def collar(self, swing):
        tail = [shape("M0 0C-18 12-18 34-4 48C12 36 14 14 0 0Z", RED, 5), dot(-3, 19, 3, WHITE), dot(-3, 32, 3, WHITE)]
        return [[moved(f"translate(12 216) rotate({num(angle + 20 * swing)})", tail) for angle in (-34, 12)],
                shape("M-28 180Q0 196 28 180Q42 188 38 200Q4 234-38 200Q-42 188-28 180Z", RED, 5),
                [dot(x, y, 3, WHITE) for x, y in ((-27, 196), (-13, 204), (0, 199), (26, 198))],
                dot(12, 215, 9, RED, 5)]


class BeardedMan(Customer):
    skin, skin_shade, palm, blush, brow = "#cf9265", "#b7784f", "#e4b088", "#dd7d68", INK
    top, sleeve, cuff = BLUE, BLUE, "#a5c1f8"
    beard = "#5f3d34"
    crown = "M-76 88C-80 40-46 18 0 18C46 18 80 40 76 88Q0 56-76 88Z"
    build = 72

    def hair_behind(self, swing):
        return pair(shape("M66 78Q90 84 82 114H60Z", self.beard))

    def markings(self):
        beard = ("M-73 88H-62C-60 112-64 146-42 150C-32 150-26 137 0 140C26 137 32 150 42 150C64 146 60 112 62 88H73"
                 "C82 150 58 185 0 185C-58 185-82 150-73 88Z")
        return [shape(beard, self.beard, 5),
                shape("M-27 153Q-26 145 0 148Q26 145 27 153C26 178-26 178-27 153Z", self.skin, 0),
                pair(line("M52 158l-4 5M40 165l-3 5", mix(self.beard, WHITE, 0.2), 3.5))]

    def brows(self, mood):
        return moved("translate(0 2)", super().brows(mood))

    def mouth(self, mood):
        return moved("translate(0 159) scale(.92) translate(0 -157)", super().mouth(mood))

    def hair(self):
        panel = [shape("M-42 76C-42 40-24 18 0 18C24 18 42 40 42 76Z", WHITE, 4.5),
                 shape("M0 30l4 8l9 1l-6 6l1 9l-8-4l-8 4l1-9l-6-6l9-1z", YELLOW, 3.5),
                 line("M-63 60q3-14 13-22", lighter(RED), 5)]
        return [oval(0, 16, 9, 5, RED, 5), solid("cap", self.crown, RED, panel),
                shape("M-84 86C-60 54 60 54 84 86Q86 96 72 92Q0 70-72 92Q-86 96-84 86Z", darker(RED))]

    def clothes(self):
        return shape("M-34 290H34Q38 314 52 322V350H-52V322Q-38 314-34 290Z", mix(BLUE, WHITE, 0.2), 5)

    def collar(self, swing):
        cords = [turned(16 * swing, x, 214, tube(f"M{x} 214v42", WHITE, 4.5, 3.5), dot(x, 260, 6, YELLOW, 4))
                 for x in (-18, 18)]
        return [cords, pair(shape("M0 224C30 224 62 208 62 188Q60 170 40 168L22 184Q22 200 0 210Z", self.cuff))]


class PlaitedGirl(Customer):
    skin, skin_shade, palm, blush, brow = "#fddcc2", "#f1bd9d", "#ffebda", "#f9a99b", "#b5552d"
    top, sleeve, cuff = WHITE, "#ff9db0", WHITE
    ginger, ginger_shade = "#f0853f", "#d3672f"
    crown = ("M-76 124C-96 64-56 28 0 28C56 28 96 64 76 124Q60 108 56 84Q44 80 34 66Q26 82 4 84L8 72"
             "Q-18 88-56 86Q-60 110-76 124Z")
    build = 56
    lashes = True

    def markings(self):
        return pair([dot(x, y, 2, "#cf7f55") for x, y in ((39, 138), (47, 143), (53, 136))])

    def hair(self):
        strands = [line("M34 66q-2-16-12-26M8 72q6-8 8-16", self.ginger_shade, 4),
                   line("M-58 66q10-18 32-23", lighter(self.ginger), 6)]
        return [solid("hair", self.crown, self.ginger, strands, shade=self.ginger_shade, depth=(10, 0)),
                tube("M52 69l16-8", TEAL, 6, 3.5)]

    def ears(self):
        return []

    def dangling(self, swing):
        def plait(lean):
            """Each link hangs from the one above, so the plait curves as it swings."""
            chain = [shape("M0 0C-18 10-18 28-10 38L-3 31L3 41C18 30 18 10 0 0Z", self.ginger, 5),
                     pair(shape("M0 3L20-7Q25 4 20 14Z", YELLOW, 4.5)), dot(0, 3, 6, YELLOW, 4.5)]
            for width in (14, 16, 17, 18):
                link = [oval(0, 4, width, 16, self.ginger, 5), line("M8-4Q6 8-5 12", self.ginger_shade, 4)]
                chain = [moved(f"translate(0 22) rotate({num(lean)})", chain), link]
            return moved(f"translate(73 122) rotate({num(lean - 10)})", chain)

        return [mirrored(plait(-5 * swing)), plait(5 * swing)]

    def clothes(self):
        denim = "#4a9fc4"
        return [[line(f"M-70 {y}q70 10 140 0", self.sleeve, 9) for y in range(208, 320, 19)],
                pair(tube("M35 190L28 250", denim, 10, 4.5)),
                shape("M-38 244H38Q38 296 70 304V384H-70V304Q-38 296-38 244Z", denim, 5),
                pair(dot(27, 255, 5.5, YELLOW, 3.5)),
                shape("M0 304C-30 286-14 266 0 280C14 266 30 286 0 304Z", RED, 4)]


CUSTOMERS = [CurlyWoman(), Grandfather(), Grandmother(), BeardedMan(), PlaitedGirl()]


# ---------------------------------------------------------------- sheets

def sprites(customer):
    """Each sprite of a sheet as (name, corner, size, drawing)."""
    figures = [(f"{frame:04}", customer.walking((frame - 4) / 3)) for frame in range(1, 8)]
    figures += [(f"{10 + step:04}", customer.paying(step)) for step in (1, 2, 3)]
    # An expression is the whole face again, cut along the middle of its outlines so that no seam shows.
    figures += [(f"expresion_{number:02}", group('mask="url(#overlay)"', customer.face(mood)))
                for number, mood in enumerate(("blink", "laugh", "oh"))]
    for number, (name, drawing) in enumerate(figures):
        row, column = divmod(number, COLUMNS)
        corner = (column * CELL[0], row * (CELL[1] + ROW_GAP))
        yield name, corner, CELL, clipped("cell", moved(f"translate({CELL[0] // 2} 0)", drawing))

    # The hands lie one above the other in what is left of the last row.
    x, y = corner[0] + CELL[0] + ROW_GAP, corner[1]
    hand = moved(f"translate({-HAND_CORNER[0]} {-HAND_CORNER[1]})", use("hand"))
    yield "mano_dar", (x, y), HAND_CELL, moved(f"translate({HAND_CELL[0]} 0)", mirrored(hand))
    yield "mano_recibir", (x, y + HAND_CELL[1] + ROW_GAP), HAND_CELL, hand


def write_sheet(customer, path):
    parts = {"head": customer.head(), "smile": customer.face("smile"),
             "torso": customer.torso(), "palm-up": customer.open_hand(),
             "hand": customer.forearm()}
    definitions = [clip_path("cell", f"M0 0H{CELL[0]}V{CELL[1]}H0Z"),
                   '<mask id="overlay">', shape(FACE, "#fff", 0), shape(customer.crown, "#fff", 0), "</mask>",
                   [group(f'id="{name}"', drawing) for name, drawing in parts.items()]]
    cells, index = [], []
    for name, (x, y), (width, height), drawing in sprites(customer):
        cells += [f"<!-- {name} -->", moved(f"translate({x} {y})", drawing)]
        index.append(f'  <sprite name="{name}" x="{x}" y="{y}" width="{width}" height="{height}"/>')

    width, height = COLUMNS * CELL[0], y + HAND_CELL[1]
    pen = f'stroke="{INK}" stroke-width="{OUTLINE}" stroke-linejoin="round" stroke-linecap="round"'
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
           "<!-- Written by media/customers.py: make changes there. -->",
           "<defs>", definitions, "</defs>", group(pen, cells), "</svg>"]
    for suffix, text in ((".svg", svg), (".xml", ["<sheet>", index, "</sheet>"])):
        path.with_suffix(suffix).write_text("\n".join(lines_of(text)) + "\n", encoding="utf-8")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for number, customer in enumerate(CUSTOMERS, 1):
        write_sheet(customer, OUTPUT / f"atlas_pnj_humano_{number:02}")


if __name__ == "__main__":
    main()
