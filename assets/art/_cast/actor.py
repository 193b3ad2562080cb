"""An actor: pictures hung on bones, which become a rig for the game or one still picture for the interface."""
from dataclasses import dataclass

from drawing import Picture, Shape

PART_MARGIN = 7  # drawing units round a part's outline, for its strokes


@dataclass
class Bone:
    parent: str
    at: tuple
    hidden: bool


@dataclass
class Part:
    bone: str
    picture: Picture
    extent: Shape
    bend: tuple


class Actor:
    """Everything is drawn in one space, in its rest pose; `unit` (world units per drawing unit) and `centre` place it.

    `clips` names the file of assets/rigs/clips/ that moves the bones. Parts are drawn in the order they were added.
    """

    def __init__(self, name, clips, unit=0.01, centre=(0, 0)):
        self.name, self.clips, self.unit, self.centre = name, clips, unit, centre
        self.bones, self.parts, self.shapes = {}, {}, {}
        self.bone("root", None, centre)

    def bone(self, name, parent, at, hidden=False):
        """A hidden bone's parts, and its children's, show only while a clip raises its alpha."""
        self.bones[name] = Bone(parent, tuple(at[:2]), hidden)

    def part(self, name, bone, extent, bend=None):
        """Returns the empty picture of a new part that covers the shape `extent`.

        With `bend` (other bone, from, to), the part follows its own bone up to the point `from` and the other from `to`.
        """
        picture = Picture.around(extent, PART_MARGIN)
        self.parts[name] = Part(bone, picture, extent, bend)
        return picture

    def shape(self, name, at, size=(0, 0)):
        """A place that the game needs to know: a point, or with a size a collider."""
        self.shapes[name] = (tuple(at[:2]), size)

    def add_to(self, atlas, pixels_per_unit):
        """Adds the parts' sprites and the rig file."""
        parts = []
        for name, part in self.parts.items():
            origin = self.bones[part.bone].at
            entry = {"bone": part.bone,
                     "sprite": atlas.add(f"{self.name}.{name}", part.picture, anchor=origin, trim=True, unit=self.unit,
                                         resolution=pixels_per_unit * self.unit)}
            if part.bend:
                other, start, end = part.bend
                entry["bend"] = {"bone": other, "from": self._world(start, origin), "to": self._world(end, origin)}
            parts.append(entry)
        bones = [{"name": name, "at": self._world(bone.at, self.bones[bone.parent].at if bone.parent else self.centre),
                  **({"parent": bone.parent} if bone.parent else {}), **({"alpha": 0} if bone.hidden else {})}
                 for name, bone in self.bones.items()]
        shapes = {name: {"at": self._world(at, self.centre), "size": [round(side * self.unit, 4) for side in size]}
                  for name, (at, size) in self.shapes.items()}
        left, _, right, _ = self.extent().bounds()
        atlas.add_rig_file(self.name, {"clips": self.clips, "length": round((right - left) * self.unit, 4),
                                       "bones": bones, "parts": parts, "shapes": shapes})

    def extent(self, shown=None):
        """The outlines of the visible parts."""
        return sum(part.extent for part in self._visible(shown))

    def still(self, angles=None, shown=None):
        """One picture of the actor, with some bones turned ({bone: degrees}) or shown or hidden ({bone: bool})."""
        picture = Picture.around(self.extent(shown), PART_MARGIN)
        for part in self._visible(shown):
            turns = "".join("rotate(%g %g %g)" % ((angles or {}).get(name, 0), *self.bones[name].at)
                            for name in self._chain(part.bone))
            picture.raw(f'<g transform="{turns}">')
            picture.place(part.picture)
            picture.raw("</g>")
        return picture

    def _visible(self, shown):
        return [part for part in self.parts.values()
                if all((shown or {}).get(name, not self.bones[name].hidden) for name in self._chain(part.bone))]

    def _chain(self, bone):
        return [*self._chain(self.bones[bone].parent), bone] if bone else []

    def _world(self, point, origin):
        return [round((point[0] - origin[0]) * self.unit, 4), round((origin[1] - point[1]) * self.unit, 4)]
