#pragma once

// The widgets that the lobby's components hold by Ref.

#include "foundation/prelude.h"

namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
class TextField;
class Toggle;
class ViewContainer;
}  // namespace engine::ui
