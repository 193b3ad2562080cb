#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// Reveals the text on its object letter by letter. The whole text is laid out first, so words do not jump lines.
class Typewriter : public Element {
 public:
  float charactersPerSecond = 40.f;
  Clock clock = Clock::Real;
  Event<> onTextShown;

  void ShowText(std::string_view text);
  bool IsTyping() const { return typing; }
  /// Shows the rest at once.
  void Skip();

 private:
  void OnUpdate() override;

  bool typing = false;
  float typed = 0.f;  // characters
};

}  // namespace engine::ui
