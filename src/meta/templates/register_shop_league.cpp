/*
 * Passes the catalog on to the shop, league and settings registrars, one after the other.
 */
#include "meta/templates/register_shop_league.h"

#include "meta/templates/league_templates.h"
#include "meta/templates/settings_templates.h"
#include "meta/templates/shop_templates.h"

namespace game {

void RegisterShopLeagueAndSettings(Catalog& catalog) {
  RegisterShop(catalog);
  RegisterLeague(catalog);
  RegisterSettings(catalog);
}

}  // namespace game
