#pragma once

#include <string>

#include "engine/ui/button.h"

namespace engine::ui {

class Text;

/// One line that the player can edit, shown in a label. A click starts editing at the end of the line; Enter, a press
/// elsewhere, something coming over it or switching the field off ends it, and Escape ends it with the earlier text.
class TextField : public Selectable {
 public:
  explicit TextField(Text& label);

  int characterLimit = 64;
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);

  bool IsEditing() const;
  void BeginEdit();
  void EndEdit();
  /// Whether something lies over its middle, such as a dialog that has come up over the one that holds it.
  bool IsCovered() const;
  /// The field that takes the keyboard, if any.
  static Ref<TextField> Editing();

 private:
  void OnPointerClick(const PointerEvent&) override;
  void OnUpdate() override;
  void OnDisable() override { EndEdit(); }
  void Edit(std::string_view typed);

  Ref<Text> label;
  std::string text;
  std::string textBeforeEdit;
  double lastEditTime = 0;  // real time
};

}  // namespace engine::ui
