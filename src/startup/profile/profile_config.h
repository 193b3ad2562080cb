#pragma once

#include <vector>

namespace game {

enum class ProfileType { DEV, PRODUCTION };

struct ProfileConfigData {
  ProfileType profile = ProfileType::DEV;
  bool isShowLog = false;  // the log and the frame-rate overlay

  void Fields(auto& field) {
    field("profile", profile);
    field("isShowLog", isShowLog);
  }
};

/// What each build profile switches. Which of them this run has is the setting "profile".
class ProfileConfig {
 public:
  std::vector<ProfileConfigData> profiles;

  ProfileType CurrentProfile() const;
  bool IsTestEnviroment() const { return CurrentProfile() == ProfileType::DEV; }
  /// The first entry for that profile, or null.
  const ProfileConfigData* Find(ProfileType profile) const;

  void Fields(auto& field) { field("profiles", profiles); }
};

}  // namespace game
