/*
 * Hands one catalog to each area's register function in turn; the game's constructor runs this
 * before it checks the configuration, which names templates.
 */
#include "app/catalog.h"

#include "engine/core/template.h"
#include "level/templates/register.h"
#include "lobby/templates/register.h"
#include "meta/templates/register.h"
#include "population/templates/register.h"
#include "startup/templates/register.h"
#include "tutorial/templates/register.h"

namespace game {

void FillCatalog(engine::Catalog& catalog) {
  RegisterLevel(catalog);
  RegisterPopulation(catalog);
  RegisterStartup(catalog);
  RegisterMeta(catalog);
  RegisterLobby(catalog);
  RegisterTutorial(catalog);
}

}  // namespace game
