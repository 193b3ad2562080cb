/*
 * Looks up the packaged profile asset and, on creation, applies its log switch to both loggers and
 * the frame-rate overlay.
 */
#include "startup/profile/profile_controller.h"

#include "foundation/ext/log_ext.h"
#include "foundation/singleton_scriptable_object.h"
#include "startup/profile/profile_config.h"

namespace game {

const ProfileConfig& ProfileController::profileConfig() const {
  // Static because a reference to it is returned. Having no entries, it makes Find give null, and
  // OnCreate then leaves the log switches as they are.
  static const ProfileConfig kWithoutEntries;
  const ProfileConfig* packaged = SingletonScriptableObject<ProfileConfig>::Instance("Profile Config");
  return packaged != nullptr ? *packaged : kWithoutEntries;
}

bool ProfileController::IsTestEnviroment() const { return profileConfig().IsTestEnviroment(); }

void ProfileController::OnCreate() {
  const ProfileConfigData* entry = profileConfig().Find(profileConfig().CurrentProfile());
  if (entry == nullptr) return;
  LogExt::isLog = entry->isShowLog;
  Log::SetEnabled(entry->isShowLog);
  if (entry->isShowLog) LogExt::ShowFPS(GetObject());
}

}  // namespace game
