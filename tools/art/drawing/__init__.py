"""The drawing library that every script under assets/art/ shares.

Coordinates are SVG's: x to the right, y down, angles in degrees clockwise. Colours are "#rrggbb".
"""
from .color import WHITE, darken, hsl, lighten, mix, outline_of, saturate
from .picture import Picture, linear, radial, vertical
from .shape import (Shape, arc, circle, corner, curve, ellipse, path, polar, polygon, polyline, rect, ribbon, smooth,
                    star)
