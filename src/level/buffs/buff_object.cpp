#include "level/buffs/buff_object.h"

#include <utility>

#include "level/fish/fish.h"

namespace game {

void BuffObject::Run(Fish& target, Done done) {
  // Its effect may end it at once, which lets go of the record's hold on it.
  const auto keep = shared_from_this();
  Target = &target;
  onDone = std::move(done);
  Affect();
  if (Duration <= 0.f || !onDone) return;
  if (!cd) cd.emplace(Ref<Component>(&target));
  cd->RunRenew(Duration, 1.f, [this] {
    const auto stillHere = shared_from_this();
    if (auto done = std::exchange(onDone, nullptr)) done(*this);
  });
}

void BuffObject::Stop() {
  const auto keep = shared_from_this();
  if (cd) cd->Stop();
  if (auto done = std::exchange(onDone, nullptr)) done(*this);
}

}  // namespace game
