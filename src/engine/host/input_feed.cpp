/*
 * Turns SDL's events into calls on Input. FeedInput branches on the event's type: pointer and
 * wheel positions become shares of the window, are flipped so that y points up, and end as pixels
 * counted from the corner that FitScreen gives. Keys go through FeedKey, which looks up their
 * place in a fixed table. FeedKeyNamed builds a key event by hand and sends it down that same
 * path, so a named key and a real one are treated alike.
 */
#include "engine/host/input_feed.h"

#include <array>
#include <string>
#include <utility>

#include "engine/host/key_feed.h"
#include "engine/host/screen_fit.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr int kMousePointer = 0;

// By place on the keyboard, so that WASD is the same four keys in every layout.
constexpr std::array<std::pair<SDL_Scancode, Key>, 15> kKeys{{
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},  // a phone's back key
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
}};

void FeedKey(const SDL_KeyboardEvent& event) {
  // Some phones name their back key only by what it means.
  const SDL_Scancode place =
      event.keysym.sym == SDLK_AC_BACK ? SDL_SCANCODE_AC_BACK : static_cast<SDL_Scancode>(event.keysym.scancode);
  for (const auto& [scancode, key] : kKeys) {
    // A held key's repeats are dropped, so Input hears one press; Backspace is let through each
    // time it repeats.
    const bool counts = !event.repeat || key == Key::Backspace;
    if (scancode == place && counts) Input::SetKey(key, event.state == SDL_PRESSED);
  }
}

// Keeps the low 16 bits of SDL's 64-bit finger id and adds 1, giving 1 to 65536, so that no finger
// shares the mouse's pointer 0.
int PointerOf(const SDL_TouchFingerEvent& event) { return 1 + static_cast<std::uint16_t>(event.fingerId); }

}  // namespace

bool FeedKeyNamed(std::string_view name, bool isDown) {
  const std::string text(name);
  SDL_Event event{};
  event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = isDown ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = SDL_GetScancodeFromName(text.c_str());
  event.key.keysym.sym = SDL_GetKeyFromName(text.c_str());
  // Either code is enough, as FeedKey can know the back key by its meaning alone. A real key that
  // the table lacks still returns true, though Input hears nothing.
  if (event.key.keysym.scancode == SDL_SCANCODE_UNKNOWN && event.key.keysym.sym == SDLK_UNKNOWN) return false;
  FeedKey(event.key);
  return true;
}

void FeedInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels) {
  // From shares of the window, counted from its top left.
  const auto toScreen = [&](Vec2 share) {
    // In a window of 800 by 1600 pixels, the share (0.25, 0.1) becomes (0.25, 0.9), then (200,
    // 1440), less the fitted area's corner.
    return Vec2(share.x, 1.f - share.y) * windowPixels - FitScreen(windowPixels).min;
  };
  const auto mouseAt = [&](int x, int y) { return toScreen(Vec2(x, y) / windowPoints); };
  const auto finger = [&] { return toScreen({event.tfinger.x, event.tfinger.y}); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::PointerDown(kMousePointer, mouseAt(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::PointerUp(kMousePointer, mouseAt(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      // Moves without the left button held are dropped, so Input gets no hovering.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
      return Input::PointerMove(kMousePointer, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Input::Wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN: return Input::PointerDown(PointerOf(event.tfinger), finger());
    case SDL_FINGERMOTION: return Input::PointerMove(PointerOf(event.tfinger), finger());
    case SDL_FINGERUP: return Input::PointerUp(PointerOf(event.tfinger), finger());
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    case SDL_TEXTINPUT: return Input::Type(event.text.text);
    default: return;
  }
}

}  // namespace engine
