/*
 * Turns the frame's touches into calls on pointer handlers, and Escape into a press of a back
 * button. A finger that lands on an object gets an entry in `fingers`, which later touches with
 * the same pointer number look up, and which goes when the finger lifts or is cancelled. The entry
 * says which object has the press and which handler has the drag. A wheel turn keeps no entry.
 */
#include "engine/ui/pointer.h"

#include "engine/core/static.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/inspector.h"
#include "engine/ui/space.h"
#include "engine/ui/text_field.h"

namespace engine::ui {
namespace {

using Hook = void (PointerHandler::*)(const PointerEvent&);

/// A finger that is down on the interface.
struct Finger {
  PointerEvent event;
  Ref<PointerHandler> dragged;
};

Static<std::vector<Finger>> fingers;

/// Asks the object's enabled handlers in turn until one says yes.
template <class Question>
PointerHandler* FindHandler(const Object& object, Question question) {
  // By index, since a handler may add components.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    auto* handler = dynamic_cast<PointerHandler*>(object.Components()[i].get());
    if (handler && handler->IsLive() && question(*handler)) return handler;
  }
  return nullptr;
}

template <class Question>
PointerHandler* FindHandlerUpward(Ref<Object> object, Question question) {
  for (; object; object = object->Parent()) {
    if (auto* handler = FindHandler(*object, question)) return handler;
  }
  return nullptr;
}

void Tell(Ref<PointerHandler> handler, Hook hook, const PointerEvent& event) {
  // A handler can be disabled in mid-drag; while it is, it hears nothing, not even OnEndDrag.
  if (handler && handler->IsLive()) Guarded("a pointer handler", [&] { (*handler.*hook)(event); });
}

void TellPressed(Hook hook, const PointerEvent& event) {
  if (!event.pressed) return;
  FindHandler(*event.pressed, [&](PointerHandler& handler) {
    Tell(handler, hook, event);
    // The answer is no whatever happened, so the search goes on and every enabled handler of the
    // object hears the event.
    return false;
  });
}

/// Looks for a handler that takes the drag, and ends the press when that belongs to another object.
void OfferDrag(Finger& finger, bool pressIsTold) {
  PointerEvent& event = finger.event;
  finger.dragged = FindHandlerUpward(event.pressed, [&](PointerHandler& handler) { return handler.TakesDrag(event); });
  if (!finger.dragged) return;
  // A handler on the pressed object itself leaves the press standing: OnPointerUp still comes at
  // the release, though no click does.
  if (&finger.dragged->GetObject() != event.pressed.Get()) {
    if (pressIsTold) TellPressed(&PointerHandler::OnPointerUp, event);
    event.pressed = nullptr;
  }
  Tell(finger.dragged, &PointerHandler::OnBeginDrag, event);
}

void Press(const Touch& touch) {
  const auto pressed = Inspector::PressedAt(touch.screenPoint);
  // Comes before the return below, so that a touch on empty space ends the typing too.
  if (const auto field = TextField::Editing(); field && pressed.Get() != &field->GetObject()) field->EndEdit();

  // An object listens to one finger at a time.
  const auto holdsIt = [&](const Finger& other) { return other.event.pressed == pressed; };
  // A finger turned away here gets no entry, so Follow drops its later moves and its release.
  if (!pressed || std::ranges::any_of(*fingers, holdsIt)) return;

  const Vec2 point = FromScreen(touch.screenPoint);
  Finger& finger = fingers->emplace_back(Finger{{.pointer = touch.pointer,
                                                 .position = point,
                                                 .pressPosition = point,
                                                 .screenPoint = touch.screenPoint,
                                                 .pressed = pressed}});
  // Goes before OnPointerDown: if a handler further up takes the drag at once, the press is
  // cleared and the object hears neither down nor up.
  OfferDrag(finger, false);
  TellPressed(&PointerHandler::OnPointerDown, finger.event);
}

void Move(Finger& finger, Vec2 screenPoint) {
  PointerEvent& event = finger.event;
  if (screenPoint == event.screenPoint) return;
  event.screenPoint = screenPoint;
  // Needs the old position, so it precedes the next line: from 10 to 14 the delta is 4. When a
  // drag begins here, OnBeginDrag and the first OnDrag get this same delta.
  event.delta = FromScreen(screenPoint) - event.position;
  event.position = FromScreen(screenPoint);
  if (!finger.dragged) OfferDrag(finger, true);
  Tell(finger.dragged, &PointerHandler::OnDrag, event);
}

void Release(const Finger& finger, bool mayClick) {
  const PointerEvent& event = finger.event;
  // Worked out before the hooks run, since OnPointerUp may change what is under the finger.
  const bool isClick = mayClick && !finger.dragged && Inspector::PressedAt(event.screenPoint) == event.pressed;
  TellPressed(&PointerHandler::OnPointerUp, event);
  if (isClick) TellPressed(&PointerHandler::OnPointerClick, event);
  Tell(finger.dragged, &PointerHandler::OnEndDrag, event);
}

void Follow(const Touch& touch) {
  const auto finger = std::ranges::find(*fingers, touch.pointer, [](const Finger& each) { return each.event.pointer; });
  if (finger == fingers->end()) return;
  // A lifting finger is moved first, so that the click test sees where it left the screen.
  if (touch.phase != Touch::Phase::Cancel) Move(*finger, touch.screenPoint);
  if (touch.phase == Touch::Phase::Move) return;
  Release(*finger, touch.phase == Touch::Phase::Up);
  fingers->erase(finger);
}

/// The topmost back button on screen, when nothing lies over its middle.
Ref<Button> BackButton() {
  const std::vector<VisibleObject> shown = Inspector::Visible();
  for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
    const auto button = each->object->Get<Button>();
    if (!button || !button->answersBack || !each->isControl) continue;
    const bool isCovered = Inspector::PressedAt(each->screenRect.Center()) != each->object;
    // The first candidate decides: when it is covered, the search ends without trying buttons
    // further down.
    return isCovered ? nullptr : button;
  }
  return nullptr;
}

}  // namespace

void BackKey::Dispatch() {
  if (!Input::WasPressed(Key::Escape)) return;
  // A field being typed in takes the key for itself, unless a dialog has come up over it.
  if (const auto field = TextField::Editing()) {
    if (!field->IsCovered()) return;
    field->EndEdit();
  }
  if (const auto button = BackButton()) Guarded("the back key", [&] { button->Press(); });
}

void Pointers::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == Touch::Phase::Down) {
      Press(touch);
    } else if (touch.phase == Touch::Phase::Wheel) {
      FindHandlerUpward(Inspector::HitAt(touch.screenPoint),
                        [&](PointerHandler& each) { return each.OnWheel(touch.wheel); });
    } else {
      Follow(touch);
    }
  }
}

}  // namespace engine::ui
