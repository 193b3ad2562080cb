/*
 * Builds two small prompts, one for a missing connection and one for reminders, on a shared
 * layout. Each public builder adds its dialog component to the root, lets BuildPrompt lay out the
 * frame, picture, text and buttons, and binds the two returned buttons to that component.
 * BuildPrompt knows nothing of the dialogs, so what a press does is decided by its callers.
 */
#include "lobby/dialogs/internet_connection_dialog.h"
#include "lobby/dialogs/notification_dialog.h"
#include "lobby/templates/builders.h"

namespace game {
namespace {

struct Prompt {
  kit::Widget<ui::Button> close, action;
};

/// A picture, the texts "prompts.<topic>_title" and "prompts.<topic>", and one button.
Prompt BuildPrompt(Object& root, std::string_view topic, std::string_view picture, std::string action,
                   std::string_view actionKey) {
  const auto frame = kit::DialogFrame(root, fmt::format("prompts.{}_title", topic));
  kit::Icon(frame.body, "Picture", picture, 320);
  kit::Paragraph(frame.body, "Message", fmt::format("prompts.{}", topic));
  kit::Spacer(frame.body, 4);
  return {kit::CloseButton(frame.panel), kit::Button(frame.body, std::move(action), actionKey).Wide(520)};
}

}  // namespace

void BuildInternetConnectionDialog(Object& root) {
  auto& dialog = root.Add<InternetConnectionDialog>();
  // The topic is only the stem of the text keys: "offline" gives "prompts.offline_title" and
  // "prompts.offline".
  const Prompt prompt = BuildPrompt(root, "offline", "meta/no_internet", "TryAgain", "common.try_again");
  prompt.close.OnClick(dialog, &InternetConnectionDialog::CloseBtnHandle);
  prompt.action.OnClick(dialog, &InternetConnectionDialog::TryAgainBtnHandle);
}

void BuildNotificationDialog(Object& root) {
  auto& dialog = root.Add<NotificationDialog>();
  const Prompt prompt = BuildPrompt(root, "reminders", "meta/bell", "TurnOn", "prompts.turn_on");
  prompt.close.OnClick(dialog, &View::Hide);
  prompt.action.OnClick(dialog, &NotificationDialog::TurnOnBtnHandle);
}

}  // namespace game
