#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "foundation/localize_object.h"
#include "foundation/view/view.h"
#include "meta/toast/status_toast_data.h"

namespace game {

struct StatusToastContent {
  StatusToastDefine define = StatusToastDefine::NONE;
  LocalizeObject localizeContent;
};

/// Tells the outcome of an action in one line, and closes by itself. Its parameter is a StatusToastData.
class StatusToastDialog : public View {
 public:
  Ref<Object> statusSuccess;
  Ref<Object> successEmoji;
  Ref<ui::Text> statusSuccessTxt;
  Ref<Object> statusFailed;
  Ref<Object> failedEmoji;
  Ref<ui::Text> statusFailedTxt;
  float lifeTime = 1.5f;  // real time
  std::vector<StatusToastContent> content;

 private:
  void OnShow() override;
  void OnAnimShowFinish() override;

  Tween closing;
};

}  // namespace game
