#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

/// Where creatures go, in any map: an entry of assets/config/creature_layouts.json. A place is given as shares of the
/// water, from (0, 0) at the left end of the sea floor to (1, 1) at the top right. Times are seconds.
struct CreatureLayout {
  struct Wave {
    int wave = 1;  // the growth stage, from 1
    float delayWhenStart = 0.f;
    float delaySpawn = 1.f;

    void Fields(auto& field) {
      field("wave", wave);
      field("delayWhenStart", delayWhenStart);
      field("delaySpawn", delaySpawn);
    }
  };
  struct Jellyfish : Wave {
    Vec2 across{0.f, 1.f};  // it rises somewhere between these two

    void Fields(auto& field) {
      Wave::Fields(field);
      field("across", across);
    }
  };
  struct Mine : Wave {
    Vec2 at;

    void Fields(auto& field) {
      Wave::Fields(field);
      field("at", at);
    }
  };
  struct Oyster {
    float x = 0.5f;
    float timeClose = 3.f;

    void Fields(auto& field) {
      field("x", x);
      field("timeClose", timeClose);
    }
  };
  struct Mermaid {
    std::vector<Vec2> path;  // from left to right; she swims its mirror image the other way
    bool rightToLeft = false;
    int starfish = 10;

    void Fields(auto& field) {
      field("path", path);
      field("rightToLeft", rightToLeft);
      field("starfish", starfish);
    }
  };

  std::vector<Jellyfish> jellyfish;
  std::vector<Mine> mines;
  std::vector<Oyster> oysters;
  Mermaid mermaid;  // none while it has no path

  void Fields(auto& field) {
    field("jellyfish", jellyfish);
    field("mines", mines);
    field("oysters", oysters);
    field("mermaid", mermaid);
  }
};

}  // namespace game
