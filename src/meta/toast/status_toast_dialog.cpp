#include "meta/toast/status_toast_dialog.h"

#include <algorithm>

#include "level/in_game_define.h"

namespace game {

void StatusToastDialog::OnShow() {
  closing.Kill();
  const auto& data = Param<StatusToastData>(0);
  for (const auto& part : {statusSuccess, successEmoji}) part->SetActive(data.status);
  for (const auto& part : {statusFailed, failedEmoji}) part->SetActive(!data.status);
  const auto message = std::ranges::find(content, data.content, &StatusToastContent::define);
  ui::Text& text = *(data.status ? statusSuccessTxt : statusFailedTxt);
  // Bound to its key, so that a language chosen while the toast is up rewrites it too.
  if (message != content.end() && InGameDefine::LocalizeIsValidate(message->localizeContent.localizedContent)) {
    text.SetKey(message->localizeContent.localizedContent);
  } else {
    text.SetText(message == content.end() ? "" : message->localizeContent.defaultContent);
  }
  View::OnShow();
}

void StatusToastDialog::OnAnimShowFinish() {
  View::OnAnimShowFinish();
  // Protected, or leaving a level in the meantime would leave the toast standing.
  // A lost save is worth the time to read it twice.
  const bool isLong = Param<StatusToastData>(0).content == StatusToastDefine::SaveFailed;
  closing = Tween::CallAfterReal(this, isLong ? 3 * lifeTime : lifeTime, &StatusToastDialog::Hide).Protected();
}

}  // namespace game
