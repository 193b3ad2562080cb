"""League crests, level badges, the level road's dots, the profile frame and the language flags."""

from _sticker.emblems import *

CREST_FIELDS = {"bronze": "#8a4a2a", "silver": "#4a6fa5", "gold": "#d9402f", "platinum": "#1f6fc4", "champion": "#4a2199"}


def crest(tier, metal, field):
    """Each tier adds to the one below: fins, more fins, a pearl, a crown."""
    shield = drawing.path("M64 24 Q80 34 98 33 C100 74 90 100 64 116 C38 100 28 74 30 33 Q48 34 64 24 Z")
    trim = GOLD if tier == 4 else metal
    fins = "".join(solid(taper([(48, 62 + 11 * i), (24 + 4 * i, 54 + 16 * i), (7 + 6 * i, 32 + 23 * i)], [18, 19, 3]), trim, 3, 3)
                   for i in reversed(range(min(tier, 3))))
    topper = {3: solid(oval(64, 18, 11), "#f3e6ff", 3, 4, ink=dark(metal, 0.55), top=WHITE), 4: at(crown(), 64, 20, 0.36)}
    return (fins + place(fins, 128, flip=True) + solid(Form(shield, 5), metal, 4, 5)
            + solid(shield.scaled(0.76, about=(64, 68)), field, 2, 0, flat(box(64, 0, 64, 128), NAVY, 0.18))
            + at(gold_star(trim), 64, 65, 0.37) + topper.get(tier, "") + sparkle(92, 38, 8))


def level_badge(color):
    plate = drawing.polygon([(6, 56), (42, 8), (166, 8), (202, 56), (166, 104), (42, 104)], 16)
    face = drawing.polygon([(19, 56), (47, 18), (161, 18), (189, 56), (161, 94), (47, 94)], 12)
    return solid(plate, GOLD, 4, 5) + solid(face, color, 2.5, 0) + flat(box(50, 23, 108, 24, 12), WHITE, 0.2)


def road_dot(color, mark=""):
    return (flat(oval(48, 52, 43), NAVY, 0.3) + solid(oval(48, 46, 41), "#f3e6c8", 3, 4, ink="#7a5a34", top=WHITE)
            + solid(oval(48, 45, 32), color, 2, 5) + (mark or flat(arc(48, 45, 23, -70, -20, 5), WHITE, 0.8)))


def road_pin(color, emblem):
    pin = "M48 106 C36 92 8 78 8 47 C8 -6 88 -6 88 47 C88 78 60 92 48 106 Z"
    return solid(pin, color, 4, 5, ink=WHITE) + emblem


def profile_frame():
    """White, to be tinted with the frame's colour."""
    studs = [oval(x, y, 9) for x in (27, 181) for y in (27, 181)]
    return (solid(stroke(box(16, 16, 176, 176, 46).d, 20), "#e9e9e9", 4, 5, ink="#6a6a6a", top=WHITE)
            + solid(studs, "#f4f4f4", 3, 3, ink="#8a8a8a", top=WHITE))


def flag(field):
    cloth = box(5, 5, 134, 94, 18)
    return (flat(cloth, NAVY, grow=4) + within(cloth, field) + edge(cloth, NAVY, 0, -7, 0.25)
            + flat(box(13, 11, 118, 30, 13), WHITE, 0.2))


def union_flag():
    saltire, cross = "M5 5 L139 99 M139 5 L5 99", "M72 0 L72 104 M0 52 L144 52"
    return (flat(box(0, 0, 144, 104), "#23479c") + flat(stroke(saltire, 19), WHITE) + flat(stroke(saltire, 7), "#e0333f")
            + flat(stroke(cross, 31), WHITE) + flat(stroke(cross, 18), "#e0333f"))


def book_backdrop():
    weeds = [taper([(x, 200), (x + 8, 160), (x - 4, 200 - h)], [14, 12, 2]) for x, h in ((18, 84), (34, 60), (160, 66), (176, 92))]
    tile = box(0, 0, 192, 192, 30)
    return within(tile, graded(tile, ["#a5ecfb", "#3fb2e6"]) + halo(96, 84, 100, WHITE, 0.7) + flat(weeds, "#2a9fc4", 0.7)
                  + flat("M0 172 Q50 158 100 170 Q150 182 192 166 L192 192 L0 192 Z", "#f5e3ae", 0.9)
                  + bubble(160, 44, 9, 0.7) + bubble(172, 22, 5, 0.7))


def build(atlas):
    for tier, (name, field) in enumerate(CREST_FIELDS.items()):
        add(atlas, f"league_{name}", 320, 320, place(crest(tier, METALS[name], field), scale=2.5))
    for name, color in (("normal", "#2a8fe8"), ("hard", "#e03a4e"), ("challenge", "#8f4fe8")):
        add(atlas, f"level_{name}", 208, 112, level_badge(color), border=(72, 0, 72, 0))
    add(atlas, "dot_normal", 96, 96, road_dot("#7f9dbd"))
    add(atlas, "dot_current", 96, 96, road_dot(ORANGE))
    add(atlas, "dot_done", 96, 96, road_dot(GREEN, flat(stroke("M33 46 L44 57 L63 34", 9), WHITE)))
    add(atlas, "pin_hard", 96, 112, road_pin("#e03a4e", at(skull(), 48, 47, 0.48)))
    add(atlas, "pin_challenge", 96, 112, road_pin("#8f4fe8", at(stopwatch(ORANGE), 48, 46, 0.5)))
    add(atlas, "pin_done", 96, 112, road_pin(GREEN, at(gold_star(), 48, 45, 0.5)))
    add(atlas, "pin_blank", 96, 112, road_pin("#8fdcff", ""))
    add(atlas, "frame", 208, 208, profile_frame())
    add(atlas, "book_bg", 192, 192, book_backdrop())
    add(atlas, "flag_en", 144, 104, flag(union_flag()))
    add(atlas, "flag_es", 144, 104, flag(flat(box(0, 0, 144, 104), "#d9302f") + flat(box(0, 29, 144, 46), "#ffc72e")))
    add(atlas, "flag_de", 144, 104, flag(flat(box(0, 0, 144, 37), "#2b2b33") + flat(box(0, 36, 144, 32), "#e0332f")
                                        + flat(box(0, 67, 144, 37), "#ffc72e")))
