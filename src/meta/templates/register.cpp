/*
 * Forwards one catalog to the offer, player and shop registrars, so that callers need a single
 * call.
 */
#include "meta/templates/register.h"

#include "meta/templates/offer_templates.h"
#include "meta/templates/player_dialogs.h"
#include "meta/templates/register_shop_league.h"

namespace game {

void RegisterMeta(Catalog& catalog) {
  RegisterOffers(catalog);
  RegisterPlayerDialogs(catalog);
  RegisterShopLeagueAndSettings(catalog);
}

}  // namespace game
