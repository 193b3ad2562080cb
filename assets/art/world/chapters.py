"""Each chapter's round road marker."""
from _portraits import *


def scene(chapter, width, height, floor, scale):
    portrait = PORTRAITS[chapter]
    beams = [polygon([(x, 0), (x + 26, 0), (x + 10, height), (x - 50, height)]) for x in range(60, width + 60, 110)]
    sand = f"M0 {floor + 6} Q{width / 2} {floor - 18} {width} {floor + 6} L{width} {height} L0 {height} Z"
    props = "".join(place(prop, width / 2 + x * scale, floor + 8, scale * size)
                    for prop, (x, size) in zip(portrait.props * 2, ((-290, 0.9), (290, 0.85), (-410, 0.7), (410, 0.75))))
    return (graded(box(0, 0, width, floor + 8), backdrop(chapter)) + graded(beams, [(0, WHITE, 0.22), (0.8, WHITE, 0)])
            + matte(sand, portrait.sand, depth=5, line=0) + props + place(portrait.landmark, width / 2, floor + 6, scale))


def marker(chapter):
    return (flat(oval(88, 92, 84), NAVY, 0.3) + within(oval(88, 86, 74), scene(chapter, 176, 176, 134, 0.29))
            + solid(hoop(88, 86, 75, 11), GOLD, 3, 3))


def build(atlas):
    atlas.paged = True  # the lobby shows two markers, and only the world map shows the map
    for chapter in PORTRAITS:
        add(atlas, f"marker_{chapter}", 176, 176, marker(chapter))
