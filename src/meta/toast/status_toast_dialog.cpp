#include "meta/toast/status_toast_dialog.h"

#include <algorithm>

namespace game {

void StatusToastDialog::OnShow() {
  closing.Kill();
  const auto& data = Param<StatusToastData>(0);
  for (const auto& part : {statusSuccess, successEmoji}) part->SetActive(data.status);
  for (const auto& part : {statusFailed, failedEmoji}) part->SetActive(!data.status);
  const auto message = std::ranges::find(content, data.content, &StatusToastContent::define);
  (data.status ? statusSuccessTxt : statusFailedTxt)
      ->SetText(message == content.end() ? "" : message->localizeContent.Content());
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
