#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

/// The copies of one template. Idle ones wait switched off in a container far from the play area. A copy that its user
/// has switched off counts as returned, and is taken back when no idle one is left. Owned by a PoolManager.
class Pool {
 public:
  /// The container is made under `holder`.
  Pool(Template source, Object& holder);

  /// Switches on the copy that has been idle longest, after making `preloadCount` more if there is none.
  Object& RequiredObject(int preloadCount);
  void ReturnObject(Object& copy);
  bool HasHandedOut(Object& copy) const;

  /// Destroys the idle copies, those that can be taken back among them.
  void CleanUp();
  void DestroyAllCopies();
  void DestroyContainer();

  /// How many copies all pools have handed out and taken back so far, the two added together.
  static std::uint64_t Turnover();

  int FreeCount() const { return static_cast<int>(freeObjects.size()); }
  const std::vector<Ref<Object>>& FreeList() const { return freeObjects; }
  std::vector<Ref<Object>> AllList() const;

 private:
  void UpdateFreeObject();
  void PreLoad(int size);
  void ReturnToContainer(Object& copy);
  Object& Container();

  Template source;
  Ref<Object> holder;
  Ref<Object> container;
  std::vector<Ref<Object>> freeObjects;
  std::vector<Ref<Object>> requiredObjects;
};

}  // namespace game
