#pragma once

#include <string>
#include <vector>

#include "foundation/localize_object.h"
#include "foundation/singleton_scriptable_object.h"

namespace game {

/// The channel of a notification.
struct NotificationInfo {
  std::string id;
  std::string name;
  std::string description;
  std::string group;

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("description", description);
    field("group", group);
  }
};

enum class ReplayDefine { None = 0, Level = 1 };

/// A placeholder in a notification's texts.
struct ReplaceContent {
  ReplayDefine define = ReplayDefine::None;
  std::string replaceCharacter;
  int offset = 0;  // added to the player's level

  std::string UpdateContent(std::string replaceContent) const;

  void Fields(auto& field) {
    field("define", define);
    field("replaceCharacter", replaceCharacter);
    field("offset", offset);
  }
};

struct NotificationConfigData {
  NotificationInfo info;
  LocalizeObject title;
  LocalizeObject content;
  float time = 0;  // hours from scheduling
  std::vector<ReplaceContent> replaceContent;

  /// In the current language, with the placeholders filled.
  std::string Title() const;
  std::string Content() const;

  void Fields(auto& field) {
    field("info", info);
    field("title", title);
    field("content", content);
    field("time", time);
    field("replaceContent", replaceContent);
  }
};

/// The reminders that are scheduled when the player leaves.
struct NotificationConfig : SingletonScriptableObject<NotificationConfig> {
  std::vector<NotificationConfigData> lstNotify;

  void Fields(auto& field) { field("lstNotify", lstNotify); }
};

struct NotificationConvertData {
  std::string title;
  std::string content;
  float time = 0;  // hours
  NotificationInfo info;
};

/// The reminders with their texts resolved, ready to schedule. Owned by the notification step of start-up.
struct NotificationConvert {
  std::vector<NotificationConvertData> data;

  /// Refreshes one entry for each configured one; further entries stay.
  void UpdateData(const NotificationConfig& config);
};

}  // namespace game
