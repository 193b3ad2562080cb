// The remote configuration's values as the applier takes them. The input is a JSON object of keys, as the server
// gives them out: a text arrives as it stands, anything else as its JSON text.
#include <nlohmann/json.hpp>

#include "data/remote/firebase_remote_handle.h"
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto object = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
  if (!object.is_object()) return 0;
  platform::ConfigValues values;
  for (const auto& [key, value] : object.items()) {
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  if (!game::FirebaseRemoteHandle::UpdateSuccess(values)) game::FirebaseRemoteHandle::UpdateFailed();
  return 0;
}
