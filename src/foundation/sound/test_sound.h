#pragma once

#include "foundation/prelude.h"

namespace game {

/// For trying the music out: plays the lobby's track, and Q flips the music switch. A developer adds it to a scene.
class TestSound : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
