#pragma once

#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace game {

/// A box whose one text can be set from outside. Added by its template.
class DynamicTextBox : public Component {
 public:
  Ref<ui::Text> contentTxt;

  void SetContent(std::string_view value) { contentTxt->SetText(value); }
};

}  // namespace game
