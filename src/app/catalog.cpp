#include "app/catalog.h"

#include "engine/core/template.h"

namespace game {

void FillCatalog([[maybe_unused]] engine::Catalog& catalog) {}

}  // namespace game
