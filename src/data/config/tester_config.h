#pragma once

#include <string>
#include <vector>

namespace game {

/// The devices that see the developer tools: "testers" in the settings. Owned by the Database.
struct TesterConfig {
  std::vector<std::string> testers;  // device identifiers

  bool IsTester() const;
};

}  // namespace game
