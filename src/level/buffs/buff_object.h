#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/countdown.h"
#include "foundation/prelude.h"
#include "level/buffs/buff_define.h"

namespace game {

class Fish;

/// One running application of an effect, held by the fish's Buff record. The base is the effect that does nothing but
/// be there for other rules to find.
class BuffObject : public std::enable_shared_from_this<BuffObject> {
 public:
  using Done = std::function<void(BuffObject&)>;

  BuffObject(BuffDefine define, bool isStackable) : Define(define), IsStackable(isStackable) {}
  virtual ~BuffObject() = default;

  const BuffDefine Define;
  const bool IsStackable;
  float Value = 0.f;
  float Duration = 0.f;  // game seconds, rounded up to whole ones; 0 or less holds until it is removed

  virtual void Affect() {}
  /// Only the last instance of a kind to end undoes the effect.
  virtual void NotAffect() {}
  virtual void TransferData(const std::any& /*data*/) {}
  virtual void Run(Fish& target, Done done);
  virtual void Stop();

 protected:
  Ref<Fish> Target;

 private:
  std::optional<Brinebolt::Countdown> cd;
  Done onDone;
};

}  // namespace game
