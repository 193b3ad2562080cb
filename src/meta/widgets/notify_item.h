#pragma once

#include "foundation/prelude.h"

namespace game {

/// A red dot that says that something waits behind a button.
class NotifyItem : public Component {
 public:
  Ref<Object> notifyObj;

  void Active(bool isShown) const { notifyObj->SetActive(isShown); }
};

}  // namespace game
