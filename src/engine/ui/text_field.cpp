/*
 * Edits one line of plain text held in its own string and mirrored to a label. A single shared
 * reference names the field being edited, so starting one ends the other. While editing, each
 * update checks for cover, blinks the caret and passes the typed characters to Edit.
 */
#include "engine/ui/text_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/inspector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

constexpr double kBlinkSeconds = 1.0;

Static<Ref<TextField>> editing;

}  // namespace

TextField::TextField(Text& label) : label(label), text(label.GetText()) {
  TextStyle style = label.Style();
  style.richText = false;
  style.wrap = false;
  label.SetStyle(style);
}

void TextField::SetText(std::string value) {
  text = std::move(value);
  label->SetText(text);
}

bool TextField::IsEditing() const { return Editing().Get() == this; }
Ref<TextField> TextField::Editing() { return *editing; }

void TextField::BeginEdit() {
  if (IsEditing()) return;
  if (const auto other = Editing()) other->EndEdit();
  editing = this;
  textBeforeEdit = text;
  lastEditTime = Time::Now(Clock::Real);
}

void TextField::EndEdit() {
  if (!IsEditing()) return;
  // The reference is cleared before the event, so that a handler may start another edit. The
  // handler gets a copy, which a SetText made inside it cannot change.
  editing = nullptr;
  label->showCaret = false;
  onEndEdit(std::string(text));
}

bool TextField::IsCovered() const {
  const auto rect = GetObject().Get<RectTransform>();
  return rect && Inspector::PressedAt(rect->ScreenRect().Center()).Get() != &GetObject();
}

void TextField::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) BeginEdit();
}

void TextField::OnUpdate() {
  if (!IsEditing()) return;
  // A dialog that has come up over the field takes the keyboard from it, as a press on that dialog would.
  if (IsCovered()) return EndEdit();
  // Lit for the first half of each second since the last input, so the caret stays visible during
  // steady typing.
  label->showCaret = std::fmod(Time::Now(Clock::Real) - lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2;
  if (Input::WasPressed(Key::Escape)) {
    // The earlier text is restored first, so that onEndEdit reports it.
    SetText(textBeforeEdit);
    EndEdit();
  } else if (!Input::Typed().empty()) {
    Edit(Input::Typed());
  }
}

void TextField::Edit(std::string_view typed) {
  lastEditTime = Time::Now(Clock::Real);
  bool entered = false;
  // Input is applied in order, and whatever follows a newline is dropped: "ab\bc" adds "ac". At
  // the limit further characters are skipped, but a backspace still works.
  while (!typed.empty() && !entered) {
    const char32_t code = TakeCharacter(typed);
    entered = code == U'\n';
    if (code == U'\b') DropLastCharacter(text);
    if (code >= U' ' && CountCharacters(text) < characterLimit) AppendCharacter(text, code);
  }
  label->SetText(text);
  if (entered) EndEdit();
}

}  // namespace engine::ui
