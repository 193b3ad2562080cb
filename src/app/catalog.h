#pragma once

namespace engine {
class Catalog;
}

namespace game {

inline constexpr const char* kFirstScene = "Splash";

/// Adds every scene and template of the game.
void FillCatalog(engine::Catalog& catalog);

}  // namespace game
