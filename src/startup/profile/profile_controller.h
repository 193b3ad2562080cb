#pragma once

#include "foundation/singleton_mono.h"

namespace game {

class ProfileConfig;

/// Applies the build profile's log switch, and tells whoever asks whether this is a test build. The first scene makes
/// it before anything that logs.
class ProfileController : public SingletonMono<ProfileController> {
 public:
  const ProfileConfig& profileConfig() const;
  bool IsTestEnviroment() const;

 private:
  void OnCreate() override;
};

}  // namespace game
