#pragma once

namespace game {

enum class StatusToastDefine { NONE, AdNotAvailable, NoInternet, SaveFailed };

/// The only parameter of the StatusToastDialog.
struct StatusToastData {
  bool status = false;  // success
  StatusToastDefine content = StatusToastDefine::NONE;
};

}  // namespace game
