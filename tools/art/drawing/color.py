"""Colour arithmetic on "#rrggbb" strings."""
import colorsys

WHITE = "#ffffff"
_SHADOW_HUE = 250 / 360  # shadows under water lean towards indigo
_LIGHT_HUE = 55 / 360  # and sunlight towards yellow


def _clamp(value):
    return max(0.0, min(1.0, value))


def _rgb(color):
    digits = color.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return [int(digits[i:i + 2], 16) / 255 for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{round(_clamp(channel) * 255):02x}" for channel in rgb)


def _turn_hue(hue, towards, most):
    gap = (towards - hue + 0.5) % 1 - 0.5
    return (hue + max(-most, min(most, gap))) % 1


def hsl(hue_degrees, saturation, lightness):
    return _hex(colorsys.hls_to_rgb(hue_degrees / 360 % 1, lightness, saturation))


def mix(a, b, share_of_b):
    return _hex(x + (y - x) * share_of_b for x, y in zip(_rgb(a), _rgb(b)))


def lighten(color, amount):
    """The colour in more light; `amount` 1 is white."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(color))
    return _hex(colorsys.hls_to_rgb(_turn_hue(h, _LIGHT_HUE, 0.05 * amount), l + (1 - l) * amount, s))


def darken(color, amount):
    """The colour in shade, cooler and richer rather than greyer; `amount` 1 is black."""
    h, s, v = colorsys.rgb_to_hsv(*_rgb(color))
    if s < 0.04:
        h = 0.6
    return _hex(colorsys.hsv_to_rgb(_turn_hue(h, _SHADOW_HUE, 0.11 * amount), _clamp(s + 0.45 * amount),
                                    v * (1 - amount)))


def saturate(color, factor):
    h, l, s = colorsys.rgb_to_hls(*_rgb(color))
    return _hex(colorsys.hls_to_rgb(h, l, _clamp(s * factor)))


def outline_of(color):
    """The outline that goes with a fill: dark, in the fill's own hue."""
    return darken(color, 0.5)
