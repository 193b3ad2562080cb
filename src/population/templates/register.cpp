/*
 * Fills one catalog with the population's templates by calling the registration function of each
 * group in turn: maps, schools, boosters and creatures.
 */
#include "population/templates/register.h"

#include "population/templates/booster_templates.h"
#include "population/templates/creature_templates.h"
#include "population/templates/flock_templates.h"
#include "population/templates/map_template.h"

namespace game {

void RegisterPopulation(Catalog& catalog) {
  RegisterMaps(catalog);
  RegisterFlocks(catalog);
  RegisterBoosters(catalog);
  RegisterCreatures(catalog);
}

}  // namespace game
