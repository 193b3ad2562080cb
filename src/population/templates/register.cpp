#include "population/templates/register.h"

namespace game {

void RegisterPopulation([[maybe_unused]] Catalog& catalog) {}

}  // namespace game
