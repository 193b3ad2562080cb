#pragma once

namespace engine {
class Catalog;
}

namespace game {

/// The scene "Lobby", its screens and dialogs, the chapters' backgrounds and the levels' tip cards.
void RegisterLobby(engine::Catalog& catalog);

}  // namespace game
