/*
 * Reads the run's profile from the settings by enumerator name and looks up the entry that belongs
 * to it.
 */
#include "startup/profile/profile_config.h"

#include "engine/core/enum_name.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {

// A name that matches no enumerator counts as PRODUCTION, so a misspelt setting does not turn on
// the test environment.
ProfileType ProfileConfig::CurrentProfile() const {
  return engine::EnumFromName<ProfileType>(platform::Services::Get().settings.profile)
      .value_or(ProfileType::PRODUCTION);
}

const ProfileConfigData* ProfileConfig::Find(ProfileType profile) const {
  const auto entry = std::ranges::find(profiles, profile, &ProfileConfigData::profile);
  return entry != profiles.end() ? &*entry : nullptr;
}

}  // namespace game
