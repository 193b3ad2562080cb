"""The world map: one road that winds down seven ledges, from the lagoon to the deep. The game adds the levels' dots."""
from _portraits import *

LAYOUT = json.loads((SCENERY_FOLDER / "world_map.json").read_text())
WIDTH, HEIGHT = LAYOUT["size"]
ROADS = {chapter: [(WIDTH / 2 + x, HEIGHT / 2 - y) for x, y in road] for chapter, road in LAYOUT["roads"].items()}


def ledge(index, chapter):
    portrait, rng, y = PORTRAITS[chapter], Random(index), ROADS[chapter][2][1] - 4
    xs = range(130, WIDTH - 100, 90)
    top = curve([(62, y + 2), *((x, y - 38 + rng.uniform(-4, 4)) for x in xs), (WIDTH - 62, y + 2),
                 *((x, y + 38 + rng.uniform(-4, 4)) for x in reversed(xs))])
    rock = curve([(64, y, 0), *((x, y + 58 + i % 2 * rng.uniform(8, 22), 0.6) for i, x in enumerate(range(100, WIDTH - 70, 56))), (WIDTH - 64, y, 0)])
    landmark_x = (660, 300, 700, 330, 640, 290, 620)[index]
    spots = [x for x in range(135, WIDTH - 110, 79) if abs(x - landmark_x) > 85]
    props = "".join(place(portrait.props[i % len(portrait.props)], x + rng.uniform(-10, 10), y - 28, rng.uniform(0.27, 0.37), flip=i % 3 == 1)
                    for i, x in enumerate(spots))
    return (matte(rock, portrait.stone, depth=8, line=3) + matte(top, portrait.sand, depth=6, line=3) + props
            + place(portrait.landmark, landmark_x, y - 26, 0.42))


def road():
    points = []
    for stretch in ROADS.values():
        if points:
            x, y = points[-1]
            out = math.copysign(1, x - WIDTH / 2)
            points += [(x + out * 62, y + 40), (x + out * 80, y + 100), (x + out * 62, y + 160)]
        points += stretch
    line = curve(points, closed=False)
    dashes = f'<g stroke-dasharray="10 18">{flat(stroke(line.d, 7), "#e8793a")}</g>'
    return flat(stroke(line.d, 27), "#8a5522", 0.4) + flat(stroke(line.d, 20), "#fffaea") + dashes


def sea():
    rng = Random(1)
    stops = [(0, "#6cc4f8"), (0.13, "#d9f4ff"), (0.1301, "#62dfe0")]
    stops += [((ROADS[c][2][1] - 50) / HEIGHT, look_of(c)["water"][1]) for c in list(ROADS)[1:]] + [(1, "#151443")]
    sky = halo(130, 80, 150, "#fff6c4") + flat(oval(130, 80, 36), "#fff5b8") + "".join(
        place(cloud(x), x, y, scale) for x, y, scale in ((330, 105, 0.4), (850, 95, 0.34), (520, 66, 0.22)))
    surf = flat(curve([(x, 203 + 3 * math.sin(x / 14)) for x in range(0, WIDTH + 20, 14)], 7, False), WHITE)
    life = "".join(place(shape, x, y, scale, opacity=0.22) for shape, x, y, scale in
                   ((school(1), 620, 378, 0.3), (turtle(), 300, 570, 0.3), (whale(), 690, 770, 0.2), (school(3), 250, 975, 0.3),
                    (manta(), 680, 1170, 0.25)))
    bubbles = "".join(bubble(rng.uniform(30, WIDTH - 30), rng.uniform(240, HEIGHT), rng.uniform(4, 10), 0.5) for _ in range(46))
    return graded(box(0, 0, WIDTH, HEIGHT), stops) + sky + surf + life + bubbles


def build(atlas):
    window = box(12, 12, WIDTH - 24, HEIGHT - 24, 56)
    ledges = "".join(ledge(index, chapter) for index, chapter in enumerate(ROADS))
    frame = flat(stroke(window.d, 23), "#0d4f86") + flat(stroke(window.d, 14), CREAM)
    add(atlas, "map", WIDTH, HEIGHT, within(window, sea() + ledges + road()) + frame)
