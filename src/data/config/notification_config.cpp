/*
 * Builds the final texts of the notifications: UpdateData asks each configured entry for its title
 * and content, which are resolved in the current language and then passed through the placeholders
 * in turn. The level comes from the save data at that moment, so the results age until the next
 * UpdateData.
 */
#include "data/config/notification_config.h"

#include "data/save/user_save_data.h"

namespace game {
namespace {

std::string Resolve(const LocalizeObject& text, const std::vector<ReplaceContent>& placeholders) {
  std::string resolved = text.Content();
  for (const ReplaceContent& placeholder : placeholders) resolved = placeholder.UpdateContent(std::move(resolved));
  return resolved;
}

}  // namespace

std::string ReplaceContent::UpdateContent(std::string replaceContent) const {
  // An empty search text would match at every position, and the loop below would never end.
  if (define != ReplayDefine::Level || replaceCharacter.empty()) return replaceContent;
  const std::string level = std::to_string(std::int64_t{UserSaveData::Ins()->curLevel} + offset);
  // The search resumes behind the inserted number; otherwise replacing "1" by "12" would find its
  // own output again.
  for (auto at = replaceContent.find(replaceCharacter); at != std::string::npos;
       at = replaceContent.find(replaceCharacter, at + level.size())) {
    replaceContent.replace(at, replaceCharacter.size(), level);
  }
  return replaceContent;
}

std::string NotificationConfigData::Title() const { return Resolve(title, replaceContent); }
std::string NotificationConfigData::Content() const { return Resolve(content, replaceContent); }

void NotificationConvert::UpdateData(const NotificationConfig& config) {
  // The list only grows, since transform needs an existing element for each one it writes.
  if (data.size() < config.lstNotify.size()) data.resize(config.lstNotify.size());
  std::ranges::transform(config.lstNotify, data.begin(), [](const NotificationConfigData& each) {
    return NotificationConvertData{each.Title(), each.Content(), each.time, each.info};
  });
}

}  // namespace game
