#pragma once

#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "foundation/localize_object.h"
#include "foundation/view/view.h"

namespace game {

class DynamicTextBox;
class LanguageGroup;
class UIUpdateInputRect;

/// The player's profile: the name, the device's identifier, a few statistics and the language on one panel, and the
/// picker of avatars and frames on the other. Opened from the lobby's profile button.
class UserProfileDialog : public View {
 public:
  Ref<Object> profileObj, avatarObj;
  Ref<UIUpdateInputRect> uIUpdateInputRect;
  Ref<ui::TextField> userNameTxt;
  Ref<ui::Text> uuidTxt, stageClearedTxt, fishEatenTxt, goldCollectedTxt, starfishCollectedTxt;
  Ref<LanguageGroup> languageGroup;
  Ref<Object> languageView;  // the panel that holds the language list
  Ref<Object> copyStatus;
  Ref<DynamicTextBox> validateUserName;
  LocalizeObject stageCleardContentLocalize, invalidUserNameLocalize, lengthUserNameLocalize;

  void TogglePopup();
  void ShowLanguageDialog();
  void HideLanguageDialog();
  void CopyBtnHandle();
  void SaveUserName();

  /// "-" before the first level is passed.
  static std::string StageClearedText(const std::string& caption, int curLevel);
  /// The language as analytics names it, or "error" for a saved index that the configuration lacks.
  static std::string LanguageAnalyticsName(int idxLanguage);

 private:
  static constexpr float kMessageSeconds = 1.2f;  // real time

  void OnShow() override;
  void OnHide() override;
  void UpdateLocalizeString();

  bool flagPopup = false;                                       // the picker is showing
  const LocalizeObject* nameMessage = &lengthUserNameLocalize;  // the one shown last, kept for a change of language
  Tween copyHiding, messageHiding;
};

}  // namespace game
