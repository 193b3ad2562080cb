/*
 * Places the button's optional impact effect, taken from the pool, at the target object's
 * position.
 */
#include "population/boosters/booster_ui_product.h"

#include "foundation/pool/pool_system_no_singleton.h"

namespace game {

void BoosterUIProduct::ShowImpact() const {
  if (impactBoosterSample) PoolSystemNoSingleton::RequireObjectAt(impactBoosterSample, targetTrans->Position());
}

}  // namespace game
