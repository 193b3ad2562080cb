/*
 * Gives a new profile a default name, made of "User" and the last five characters of the device
 * identifier.
 */
#include "data/save/user_info.h"

#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

UserInfo::UserInfo() {
  constexpr std::size_t kDigitsInName = 5;
  const std::string& identifier = platform::Services::Get().device.UniqueIdentifier();
  userName = "User" + identifier.substr(identifier.size() - kDigitsInName);
}

}  // namespace game
