#include "meta/templates/register.h"

#include "meta/templates/offer_templates.h"

namespace game {

void RegisterMeta(Catalog& catalog) { RegisterOffers(catalog); }

}  // namespace game
