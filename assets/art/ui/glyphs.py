"""White symbols that sit on buttons. Their soft outline suits every button colour."""

from _sticker.paint import *


def glyph(forms, marks=()):
    return (place(flat(forms, "#0d2c52", grow=4.5) + place(flat(forms, "#0d2c52", grow=4.5), 0, 3), opacity=0.55)
            + graded(forms, [WHITE, WHITE, "#e2eefa"]) + (flat(marks, "#41658f") if marks else ""))


def gear():
    teeth = [polar(44, 43, r, a + d) for a in range(0, 360, 45) for r, d in ((25, -15), (33, -8), (33, 8), (25, 15))]
    return Form(polygon(teeth).d + oval(44, 43, 13).d, 4)


SPEAKER = Form("M12 34 L25 34 L42 18 L42 68 L25 52 L12 52 Z", 6)

GLYPHS = {
    "pause": ([box(19, 14, 18, 58, 7), box(51, 14, 18, 58, 7)],),
    "play": ([polygon([(27, 18), (70, 43), (27, 68)], 12)],),
    "forward": ([polygon([(14, 23), (40, 43), (14, 63)], 9), polygon([(48, 23), (74, 43), (48, 63)], 9)],),
    "close": ([stroke("M23 22 L65 64 M65 22 L23 64", 17)],),
    "plus": ([stroke("M44 18 L44 68 M19 43 L69 43", 17)],),
    "minus": ([stroke("M19 43 L69 43", 17)],),
    "home": ([Form("M44 13 L77 43 L67 43 L67 71 L54 71 L54 50 L34 50 L34 71 L21 71 L21 43 L11 43 Z", 7)],),
    "restart": ([arc(43, 45, 25, 100, 395, 12), polygon([(68, 13), (73, 38), (48, 35)], 5)],),
    "left": ([stroke("M55 17 L29 43 L55 69", 16)],),
    "right": ([stroke("M33 17 L59 43 L33 69", 16)],),
    "up": ([stroke("M18 55 L44 29 L70 55", 16)],),
    "sound": ([SPEAKER, arc(44, 43, 16, 50, 130, 7), arc(44, 43, 31, 45, 135, 7)],),
    "music": ([oval(24, 63, 13, 11), oval(61, 56, 13, 11), stroke("M33 62 L33 22 M70 55 L70 15", 8),
               polygon([(33, 20), (70, 12), (70, 25), (33, 33)], 7)],),
    "vibration": ([box(29, 11, 30, 64, 8), stroke("M18 26 L11 35 L18 43 L11 51 L18 60 M70 26 L77 35 L70 43 L77 51 L70 60", 5)],
                  [box(34, 19, 20, 42, 3), oval(44, 68, 2.6)]),
    "joystick": ([oval(44, 24, 15), stroke("M44 30 L44 58", 10), box(13, 56, 62, 19, 9)], [oval(62, 65, 3.5)]),
    "swipe": ([stroke("M40 34 L40 60", 13), box(34, 48, 36, 29, 12), stroke("M24 56 L38 70", 11),
               stroke("M14 17 L68 17 M21 10 L13 17 L21 24 M61 10 L69 17 L61 24", 5)],
              [stroke("M48 50 L48 57 M58 51 L58 58", 2.5)]),
    "gear": ([gear()],),
    "pencil": ([polygon([(15, 72), (19, 53), (58, 14), (73, 29), (34, 68)], 5)],
               [stroke("M51 21 L66 36 M21 53 L34 66", 3.5)]),
    "copy": ([box(31, 28, 42, 48, 8), stroke("M18 56 L18 21 Q18 13 26 13 L55 13", 8)],
             [stroke("M41 43 L63 43 M41 53 L63 53 M41 63 L54 63", 4)]),
    "info": ([oval(44, 18, 9), stroke("M36 39 L45 39 L45 68 M34 69 L56 69", 12)],),
    "question": ([stroke("M27 29 C28 8 63 9 61 30 C60 41 44 40 44 51", 13), oval(44, 71, 8)],),
    "globe": ([oval(44, 43, 33)], [stroke(oval(44, 43, 14, 31).d, 3.5), stroke("M15 32 L73 32 M15 54 L73 54", 3.5)]),
    "flag": ([stroke("M20 13 L20 74", 8), Form("M22 17 C40 6 52 28 73 16 L73 46 C52 58 40 36 22 47 Z", 4)],),
    "person": ([oval(44, 27, 16), Form("M16 72 C16 44 72 44 72 72 Z", 6)],),
    "shield": ([Form("M44 11 Q58 20 72 20 C72 50 62 66 44 75 C26 66 16 50 16 20 Q30 20 44 11 Z", 4)],
               [stroke("M32 42 L41 51 L57 33", 6)]),
    "page": ([polygon([(21, 12), (52, 12), (68, 28), (68, 74), (21, 74)], 6)],
             [stroke("M31 38 L58 38 M31 50 L58 50 M31 62 L48 62", 4.5)]),
}


def build(atlas):
    for name, parts in GLYPHS.items():
        add(atlas, f"icon_{name}", 88, 88, glyph(*parts))
