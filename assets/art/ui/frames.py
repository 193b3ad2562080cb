"""The kit's stretchable frames, controls and plain shapes."""

from _sticker.paint import *

BUTTON_COLORS = {"green": GREEN, "orange": ORANGE, "blue": BLUE, "red": RED, "grey": GREY, "purple": PURPLE}
SHADOW = "#06264a"


def panel():
    rim, page = box(6, 6, 196, 190, 66), box(24, 23, 160, 152, 48)
    return (flat(box(4, 14, 200, 193, 68), SHADOW, 0.3) + flat(rim, "#0d4f86", grow=5) + flat(rim, "#2fb4e9")
            + edge(rim, "#1784c7", 0, -9) + edge(rim, "#a5ecff", 0, 5) + flat(page, "#136eae", grow=3)
            + flat(page, CREAM) + edge(page, "#f0d7a4", 0, 8) + edge(page, WHITE, 0, -4, 0.7))


def inset(color):
    shape = box(2, 2, 92, 92, 30)
    return flat(shape, color) + edge(shape, dark(color, 0.1), 0, 6) + edge(shape, WHITE, 0, -3, 0.45)


def raised(color, rim):
    shape = box(5, 5, 86, 86, 27)
    return (flat(shape, rim, grow=4) + flat(shape, color) + edge(shape, mix(color, rim, 0.5), 0, -8)
            + edge(shape, WHITE, 0, 4, 0.7))


def glossy(outer, face, gloss, color):
    return (flat(outer, dark(color, 0.6), grow=4) + flat(outer, dark(color, 0.28))
            + graded(face, [light(color, 0.3), color, dark(color, 0.05)]) + edge(face, WHITE, 0, 4, 0.55)
            + edge(face, light(color, 0.35), 0, -3, 0.7) + graded(gloss, [(0, WHITE, 0.42), (1, WHITE, 0.08)]))


def button(color):
    return (flat(box(2, 12, 108, 116, 42), SHADOW, 0.25)
            + glossy(box(5, 5, 102, 113, 38), box(5, 5, 102, 100, 38), box(14, 13, 84, 42, 21), color)
            + shine("M18 34 Q20 22 31 19", 6, 0.9))


def round_button(color):
    return (flat(oval(64, 68, 60), SHADOW, 0.25)
            + glossy(oval(64, 62, 57), oval(64, 57, 55, 52), oval(64, 36, 39, 25), color)
            + flat(arc(64, 59, 44, -58, -30, 6), WHITE, 0.9))


def ribbon(color):
    tail = Form("M84 44 L10 44 L32 86 L10 128 L92 128 Z", 8)
    end = solid(tail, dark(color, 0.17), 4, 7) + flat("M58 106 L96 106 L96 131 Z", dark(color, 0.55))
    band = box(56, 8, 168, 100, 20)
    return (end + place(end, 280, flip=True) + flat(band, dark(color, 0.55), grow=4)
            + graded(band, [light(color, 0.25), color]) + edge(band, dark(color, 0.22), 0, -9)
            + edge(band, WHITE, 0, 4, 0.55) + graded(box(66, 17, 148, 34, 13), [(0, WHITE, 0.28), (1, WHITE, 0.04)]))


def tab(color, ink):
    shape = box(5, 5, 86, 140, 32)
    return (flat(shape, ink, grow=4) + graded(shape, [light(color, 0.3), color, color]) + edge(shape, WHITE, 0, 5, 0.6))


def groove(w, h, color):
    shape = box(4, 4, w - 8, h - 8, h / 2 - 4)
    return flat(shape, dark(color, 0.45), grow=3.5) + flat(shape, color) + edge(shape, dark(color, 0.22), 0, 7)


def bar_fill(color):
    shape = box(1, 1, 54, 38, 19)
    return (graded(shape, [light(color, 0.3), color]) + edge(shape, dark(color, 0.2), 0, -6)
            + flat(box(10, 6, 36, 9, 4.5), WHITE, 0.5))


def joystick_base():
    arrows = "".join(place(flat(polygon([(0, -96), (-12, -82), (12, -82)], 6), WHITE, 0.85), 120, 120, turn=a)
                     for a in range(0, 360, 90))
    return (radial(120, 120, 114, [(0, NAVY, 0.12), (0.7, NAVY, 0.22), (1, WHITE, 0.35)])
            + flat(hoop(120, 120, 114, 6), WHITE, 0.8) + flat(hoop(120, 120, 64, 3), WHITE, 0.25) + arrows)


def skill_button():
    return (flat(oval(88, 88, 86), NAVY, 0.45) + radial(88, 70, 98, ["#7fe0ff", "#2a9fe8", "#1668bd"], oval(88, 88, 78))
            + solid(hoop(88, 88, 78, 9), "#cdeeff", 0, 3) + graded(oval(88, 50, 50, 31), [(0, WHITE, 0.45), (1, WHITE, 0)]))


def rays():
    beams = [polygon([(112, 112), polar(112, 112, 130, a - 8), polar(112, 112, 130, a + 8)]) for a in range(0, 360, 30)]
    return radial(112, 112, 111, [(0, WHITE, 1), (0.45, WHITE, 0.55), (1, WHITE, 0)], beams) + halo(112, 112, 80, WHITE)


def build(atlas):
    atlas.preview = True  # the splash draws its bar from it
    add(atlas, "panel", 208, 208, panel(), border=(84, 88, 84, 84))
    for name, color in (("card", "#f3dfb2"), ("slot", "#bfe4f5"), ("slot_dark", "#1f5f9c")):
        add(atlas, name, 96, 96, inset(color), border=40)
    for name, color, rim in (("card_raised", "#fffdf5", "#dcb877"), ("card_gold", "#ffe680", "#e08f14"),
                             ("card_green", "#d3f5ae", "#55ad33"), ("card_blue", "#c9efff", "#3a9bd9"),
                             ("card_red", "#ffd5cc", "#df5a4e"), ("card_grey", "#dde2e8", "#97a3b3")):
        add(atlas, name, 96, 96, raised(color, rim), border=40)
    selection = stroke(box(8, 8, 80, 80, 26).d, 8)
    add(atlas, "selection", 96, 96, flat(selection, "#d9770b", grow=3) + flat(selection, "#ffdd45"), border=40)
    for name, color in (("ribbon", "#ff7a45"), ("ribbon_blue", "#4a7fe8")):
        add(atlas, name, 280, 140, ribbon(color), border=(112, 0, 112, 0))
    for name, color in BUTTON_COLORS.items():
        add(atlas, f"button_{name}", 112, 128, button(color), border=(48, 60, 48, 48))
        add(atlas, f"round_{name}", 128, 128, round_button(color))
    add(atlas, "tab_on", 96, 96, tab("#ffb52e", "#a8560c"), border=(42, 8, 42, 42))
    add(atlas, "tab_off", 96, 96, tab("#5fa9db", "#1a5c94"), border=(42, 8, 42, 42))
    add(atlas, "switch_on", 96, 80, groove(96, 80, GREEN), border=(42, 0, 42, 0))
    add(atlas, "switch_off", 96, 80, groove(96, 80, "#b4bcc8"), border=(42, 0, 42, 0))
    add(atlas, "switch_knob", 88, 88, flat(oval(44, 47, 40), SHADOW, 0.25)
                 + solid(oval(44, 42, 36), "#f5ecd9", 3.5, 7, ink="#8d7a5c", top=WHITE))
    add(atlas, "bar_track", 72, 56, groove(72, 56, "#1c4f85"), border=(30, 0, 30, 0))
    for name, color in (("green", GREEN), ("gold", GOLD), ("blue", "#35c4ff"), ("red", RED), ("white", "#eeeeee")):
        add(atlas, f"bar_{name}", 56, 40, bar_fill(color), border=(22, 0, 22, 0))
    pill = box(3, 3, 74, 66, 33)
    add(atlas, "pill_dark", 80, 72, flat(pill, "#0b2f5c", 0.62) + flat(stroke(pill.d, 3), WHITE, 0.4), border=35)
    speech = box(5, 5, 118, 118, 44)
    add(atlas, "bubble", 128, 128, flat(speech, "#1a6fb0", grow=4.5) + flat(speech, WHITE)
                 + edge(speech, "#d8eefb", 0, -9), border=54)
    tail = "M8 14 Q24 30 22 52 Q46 40 58 14"
    add(atlas, "bubble_tail", 64, 60, flat(stroke(tail, 9), "#1a6fb0")
                 + flat([Form(tail + " Z"), polygon([(0, 6), (64, 6), (64, 14), (0, 14)])], "#d8eefb"))
    add(atlas, "thought", 144, 160, solid([oval(76, 66, 62), oval(30, 133, 11), oval(12, 150, 5)], "#e9f7ff", 3.5, 7,
                                            ink="#2a86c7", top=WHITE))
    add(atlas, "dot", 56, 56, flat(oval(28, 28, 27), WHITE) + solid(oval(28, 28, 22), "#f5352f", 0, 5)
                 + shine("M17 24 Q19 17 26 16", 4))
    for name, color in (("badge_red", RED), ("badge_green", GREEN), ("badge_blue", BLUE)):
        add(atlas, name, 72, 56, flat(box(1, 1, 70, 54, 27), WHITE) + solid(box(5, 5, 62, 46, 23), color, 0, 5),
                     border=(30, 0, 30, 0))
    add(atlas, "joystick_base", 240, 240, joystick_base())
    add(atlas, "joystick_knob", 128, 128, flat(oval(64, 68, 59), SHADOW, 0.25)
                 + solid(oval(64, 62, 55), "#aee3fb", 4, 9, ink="#2479b8", top=WHITE)
                 + graded(oval(64, 61, 34), ["#93d2f2", "#f0fbff"]) + flat(arc(64, 62, 45, -65, -25, 6), WHITE))
    add(atlas, "skill_button", 176, 176, skill_button())
    add(atlas, "circle", 192, 192, flat(oval(96, 96, 95), WHITE))
    add(atlas, "ring", 160, 160, flat(hoop(80, 80, 70, 18), WHITE))
    add(atlas, "rounded", 72, 72, flat(box(0, 0, 72, 72, 32), WHITE), border=34)
    add(atlas, "rounded_small", 32, 32, flat(box(0, 0, 32, 32, 12), WHITE), border=14)
    add(atlas, "rounded_outline", 72, 72, flat(stroke(box(4, 4, 64, 64, 28).d, 7), WHITE), border=34)
    add(atlas, "rays", 224, 224, rays())
    add(atlas, "glow", 96, 96, halo(48, 48, 47, WHITE))
    add(atlas, "sparkle", 64, 64, halo(32, 32, 24, WHITE, 0.8) + sparkle(32, 32, 30))
