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
  closing = Tween::CallAfterReal(this, lifeTime, &StatusToastDialog::Hide).Protected();
}

}  // namespace game
