#include "meta/templates/register.h"

#include "meta/templates/offer_templates.h"
#include "meta/templates/player_dialogs.h"

namespace game {

void RegisterMeta(Catalog& catalog) {
  RegisterOffers(catalog);
  RegisterPlayerDialogs(catalog);
}

}  // namespace game
