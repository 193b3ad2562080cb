#pragma once

#include <string>

#include "platform/operation.h"

namespace platform {

/// The start of the gaming services, which fixes the environment that this run belongs to. Owned by Services.
class GamingServices {
 public:
  Operation<> Initialize(std::string environmentName) {
    if (environmentName.empty()) return Operation<>::Failure("The environment has no name");
    environment = std::move(environmentName);
    return Operation<>::Success();
  }

  /// Empty until started.
  const std::string& Environment() const { return environment; }

 private:
  std::string environment;
};

}  // namespace platform
