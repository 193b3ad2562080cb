/*
 * Moves copies between two lists, idle ones in freeObjects and handed-out ones in requiredObjects,
 * so that a request can reuse an object. RequiredObject looks in the idle list first, then takes
 * back handed-out copies that were switched off, and only then instantiates more. Either list can
 * hold references to objects destroyed elsewhere, so RequiredObject and UpdateFreeObject drop
 * those before using the rest.
 */
#include "foundation/pool/pool.h"

#include <algorithm>
#include <utility>

#include "engine/ui/rect_transform.h"
#include "foundation/ext/list_ext.h"

namespace game {
namespace {

constexpr Vec3 kInitPosition{-5000.f, -5000.f, 0.f};

std::uint64_t turnover = 0;

bool IsGone(const Ref<Object>& copy) { return !copy || copy->IsDoomed(); }

void DestroyEach(std::vector<Ref<Object>>& copies) {
  for (const auto& copy : copies) {
    if (copy) copy->Destroy();
  }
  copies.clear();
}

}  // namespace

Pool::Pool(Template source, Object& holder) : source(std::move(source)), holder(holder) {}

Object& Pool::RequiredObject(int preloadCount) {
  // Has to come first: UpdateFreeObject does nothing while the list has entries, so dead
  // references alone would keep it from taking copies back.
  std::erase_if(freeObjects, IsGone);
  UpdateFreeObject();
  if (freeObjects.empty()) PreLoad(preloadCount);
  Object& copy = *ListExt::Shift(freeObjects);
  copy.SetActive(true);
  ++turnover;
  requiredObjects.emplace_back(copy);
  return copy;
}

std::uint64_t Pool::Turnover() { return turnover; }

void Pool::ReturnObject(Object& copy) {
  ++turnover;
  copy.SetActive(false);
  ReturnToContainer(copy);
  std::erase(requiredObjects, Ref(copy));
  // A copy returned twice must not be listed twice, or two requests would receive the same object.
  if (!ListExt::Contains(freeObjects, Ref(copy))) freeObjects.emplace_back(copy);
}

bool Pool::HasHandedOut(Object& copy) const { return ListExt::Contains(requiredObjects, Ref(copy)); }

void Pool::CleanUp() {
  UpdateFreeObject();
  DestroyEach(freeObjects);
}

void Pool::DestroyAllCopies() {
  DestroyEach(freeObjects);
  DestroyEach(requiredObjects);
}

void Pool::DestroyContainer() {
  if (container) container->Destroy();
}

std::vector<Ref<Object>> Pool::AllList() const {
  auto all = freeObjects;
  all.insert(all.end(), requiredObjects.begin(), requiredObjects.end());
  return all;
}

void Pool::UpdateFreeObject() {
  if (!freeObjects.empty()) return;
  // The dead entries go first because isReturned dereferences each one.
  std::erase_if(requiredObjects, IsGone);
  const auto isReturned = [](const Ref<Object>& copy) { return !copy->IsActive(); };
  std::ranges::copy_if(requiredObjects, std::back_inserter(freeObjects), isReturned);
  std::erase_if(requiredObjects, isReturned);
  for (const auto& copy : freeObjects) ReturnToContainer(*copy);
}

void Pool::PreLoad(int size) {
  // Built switched off, so that a copy makes no sound and no splash until it is handed out.
  for (int i = 0; i < size; ++i) {
    freeObjects.emplace_back(source.Instantiate(Container(), [](Object& copy) { copy.SetActive(false); }));
  }
}

void Pool::ReturnToContainer(Object& copy) {
  copy.SetParent(Container());
  // A piece of the interface keeps its placement.
  if (!copy.Get<ui::RectTransform>()) copy.SetLocalPosition(Vec3());
}

Object& Pool::Container() {
  // DestroyContainer may have removed it, so each use checks and makes a new one if needed.
  if (IsGone(container)) {
    container = holder->AddChild(std::string(source.Name()) + "s");
    container->SetPosition(kInitPosition);
  }
  return *container;
}

}  // namespace game
