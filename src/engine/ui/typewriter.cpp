/*
 * Sets the whole text with no letters visible, then raises the visible count frame by frame until
 * Skip ends the run.
 */
#include "engine/ui/typewriter.h"

#include "engine/ui/text.h"

namespace engine::ui {

void Typewriter::ShowText(std::string_view text) {
  GetObject().Get<Text>()->SetText(text).visibleLetters = 0;
  typing = true;
  typed = 0.f;
}

void Typewriter::Skip() {
  // Cleared before the event is raised, so a listener may start the next text and a repeated Skip
  // raises nothing.
  if (!std::exchange(typing, false)) return;
  GetObject().Get<Text>()->visibleLetters = Text::kAllLetters;
  onTextShown();
}

void Typewriter::OnUpdate() {
  if (!typing) return;
  Text& label = *GetObject().Get<Text>();
  typed += charactersPerSecond * Time::Delta(clock);
  label.visibleLetters = static_cast<int>(typed);
  if (label.visibleLetters >= label.LetterCount()) Skip();
}

}  // namespace engine::ui
