/*
 * An entity borrows a slot and notes its generation; its destructor raises that generation, so
 * handles holding the old pair read as dead even after the slot is reused.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <string>

#include "engine/core/static.h"

namespace engine {
namespace {

struct SlotTable {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> freeSlots;
};

// Never freed: entities with static storage may end in any order.
SlotTable& Slots() {
  static auto* table = new SlotTable;
  // Set by the first entity; until then handles have generation 0, which IsAlive rejects before
  // reading the table.
  detail::Life::generations = &table->generations;
  return *table;
}

Static<Entity> application;

}  // namespace

std::vector<std::uint32_t>* detail::Life::generations = nullptr;

void detail::ThrowEmptyRef(const char* where) { throw std::logic_error(std::string("Empty reference: ") + where); }

Entity::Entity() {
  auto& [generations, freeSlots] = Slots();
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    // Starts at 1 because 0 names no life.
    generations.push_back(1);
  }
  life = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Entity::~Entity() {
  auto& [generations, freeSlots] = Slots();
  ++generations[life.slot];
  freeSlots.push_back(life.slot);
}

Owner Owner::Application() { return *application; }

}  // namespace engine
