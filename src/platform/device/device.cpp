/*
 * Answers questions about the machine from the environment, /proc/meminfo and the list of network
 * interfaces, and passes requests for the desktop on to the shell. The constructor settles two
 * things for the whole run: the identifier, read from the data folder or drawn anew, and whether a
 * configured server lies on another machine. Language and memory are read afresh on each call, and
 * so is the network when such a server is configured.
 */
#include "platform/device/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/log.h"
#include "platform/net/web_address.h"
#include "platform/options.h"
#include "platform/save/cipher.h"
#include "platform/save/file_system.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr std::size_t kIdentifierBytes = 16;

// Accepts the stored identifier only if it is exactly 32 hexadecimal digits; a missing or cut-off
// file leads to a new one, written in its place.
std::string LoadOrCreateIdentifier(const std::filesystem::path& file) {
  std::string identifier;
  std::ifstream(file) >> identifier;
  const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
  if (identifier.size() == 2 * kIdentifierBytes && std::ranges::all_of(identifier, isHex)) return identifier;

  identifier.clear();
  for (const unsigned char byte : SecureRandomBytes(kIdentifierBytes)) identifier += fmt::format("{:02x}", byte);
  try {
    FileSystem::Real().Replace(file, identifier + "\n");
  } catch (const std::system_error& error) {
    // With storage unavailable the new identifier still serves this run, and the next start draws
    // another.
    if (IsStorageUnavailable(error)) {
      engine::Log::Warning("The device identifier could not be kept: {}", error.what());
    } else {
      engine::Fault("The device identifier could not be kept: {}", error.what());
    }
  }
  return identifier;
}

// An address that does not parse, such as an empty setting, counts as no server.
bool IsOnAnotherMachine(const std::string& url) {
  const auto address = WebAddress::Parse(url);
  return address && address->IsHttp() && !address->IsLoopback();
}

bool HasConnectedNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return true;  // when in doubt, let the request find out
  bool connected = false;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    // Passes only interfaces that are running and not loopback: the loopback interface has both
    // flags set, so its masked value differs from IFF_RUNNING. An entry may also come without an
    // address.
    if (entry->ifa_addr == nullptr || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) continue;
    connected |= entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6;
  }
  freeifaddrs(list);
  return connected;
}

}  // namespace

// The identifier is loaded through the member dataFolder, which must therefore stay declared
// before it: members are initialised in the order of their declaration.
Device::Device(const Settings& settings, std::filesystem::path folder, Shell& shell)
    : settings(settings),
      dataFolder(std::move(folder)),
      shell(shell),
      identifier(LoadOrCreateIdentifier(dataFolder / "device_id")),
      needsNetwork(IsOnAnotherMachine(settings.remoteConfig.url) || IsOnAnotherMachine(settings.storage.bucket)) {
  for (const auto& [bucket, server] : settings.storage.servers) needsNetwork |= IsOnAnotherMachine(server);
}

std::string Device::Version() const { return std::string(GameVersion()); }

const std::string& Device::ApplicationIdentifier() const { return settings.applicationId; }

std::string Device::SystemLanguage() const {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string locale = value;  // "de_AT.UTF-8", or "de:en" for LANGUAGE
    // "de_AT.UTF-8" and "de:en" both give "de"; "C.UTF-8" gives "C", and so "en".
    const std::string code = locale.substr(0, locale.find_first_of("_.@:"));
    return code == "C" || code == "POSIX" ? "en" : code;
  }
  return "en";
}

bool Device::IsNetworkReachable() const { return !needsNetwork || HasConnectedNetwork(); }

MemoryInfo Device::Memory() const {
  constexpr std::int64_t kKilobyte = 1024;
  MemoryInfo memory;
  std::ifstream table("/proc/meminfo");
  std::string name, unit;
  // Reads one line a turn: the name, the number, then the rest of the line, which may be empty. If
  // the table cannot be opened, both amounts stay 0.
  for (std::int64_t amount = 0; table >> name >> amount && std::getline(table, unit);) {
    if (name == "MemTotal:") memory.totalBytes = amount * kKilobyte;
    if (name == "MemAvailable:") memory.availableBytes = amount * kKilobyte;
  }
  return memory;
}

void Device::OpenUrl(const std::string& url) {
  if (!url.empty()) shell.OpenUrl(url);
}

void Device::OpenAppSettings() { OpenUrl(settings.links.appSettings); }

void Device::OpenNotificationSettings() { OpenUrl(settings.links.notificationSettings); }

}  // namespace platform
