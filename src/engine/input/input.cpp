/*
 * Keeps two sets of input: calls from outside write to `queued`, readers see `current`, and
 * BeginFrame swaps them, so that what a frame reads stays the same while it runs. `fingersDown`
 * stands outside the swap, because it follows pointers across frames and decides which moves and
 * lifts count.
 */
#include "engine/input/input.h"

#include <bitset>
#include <vector>

#include "engine/core/static.h"

namespace engine {
namespace {

// Backspace has to stay the last Key, since it sizes the bitsets.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Backspace) + 1;

struct Happenings {
  std::vector<Touch> touches;
  std::string typed;
  std::bitset<kKeyCount> held;
  std::bitset<kKeyCount> pressed;
};

Static<Happenings> queued;
Static<Happenings> current;
Static<std::vector<int>> fingersDown;

std::size_t IndexOf(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

void Input::PointerDown(int pointer, Vec2 screenPoint) {
  // A second Down without an Up ends the first touch with a Cancel, so one pointer never has two
  // touches open.
  if (std::erase(*fingersDown, pointer) > 0) queued->touches.push_back({Touch::Phase::Cancel, pointer});
  fingersDown->push_back(pointer);
  queued->touches.push_back({Touch::Phase::Down, pointer, screenPoint});
}

void Input::PointerMove(int pointer, Vec2 screenPoint) {
  if (std::ranges::count(*fingersDown, pointer) > 0)
    queued->touches.push_back({Touch::Phase::Move, pointer, screenPoint});
}

void Input::PointerUp(int pointer, Vec2 screenPoint) {
  if (std::erase(*fingersDown, pointer) > 0) queued->touches.push_back({Touch::Phase::Up, pointer, screenPoint});
}

void Input::Wheel(Vec2 screenPoint, float notches) {
  queued->touches.push_back({Touch::Phase::Wheel, 0, screenPoint, notches});
}

void Input::SetKey(Key key, bool isDown) {
  queued->held[IndexOf(key)] = isDown;
  if (!isDown) return;
  // Stays set after a release, so a key tapped within one frame reads as pressed though not held.
  queued->pressed[IndexOf(key)] = true;
  if (key == Key::Backspace) queued->typed += '\b';
  if (key == Key::Enter) queued->typed += '\n';
}

void Input::Type(std::string_view utf8) { queued->typed += utf8; }

void Input::ReleaseAll() {
  for (const int pointer : *fingersDown) queued->touches.push_back({Touch::Phase::Cancel, pointer});
  fingersDown->clear();
  queued->held.reset();
}

std::span<const Touch> Input::Touches() { return current->touches; }
bool Input::IsHeld(Key key) { return current->held[IndexOf(key)]; }
bool Input::WasPressed(Key key) { return current->pressed[IndexOf(key)]; }
const std::string& Input::Typed() { return current->typed; }

Vec2 Input::KeyDirection() {
  const auto either = [](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.f : 0.f; };
  return Normalized(Vec2(either(Key::Right, Key::D) - either(Key::Left, Key::A),
                         either(Key::Up, Key::W) - either(Key::Down, Key::S)));
}

void Input::BeginFrame() {
  std::swap(*current, *queued);
  queued->touches.clear();
  queued->typed.clear();
  queued->pressed.reset();
  // Only changes are queued, so held keys must be carried over; otherwise the swap would bring
  // back the state of an older frame.
  queued->held = current->held;
}

}  // namespace engine
