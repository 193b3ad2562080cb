#pragma once

#include <any>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/recycler.h"
#include "level/buffs/buff_define.h"

namespace game {

class BuffObject;
class Fish;

/// A fish's record of one kind of effect: the instances of it that are running. It lasts as long as the fish's object.
class Buff {
 public:
  explicit Buff(BuffDefine define) : buffDefine(define) {}
  Buff(const Buff&) = delete;
  Buff& operator=(const Buff&) = delete;

  BuffDefine buffDefine;
  bool forceHave = false;  // counts as held without an instance; for templates

  bool IsHave() const { return forceHave || !buff.empty(); }

  /// The instance that it started; null when the effect was refused.
  std::shared_ptr<BuffObject> AddBuff(Fish& target, BuffDefine define, float value, float duration,
                                      const std::any& transferData);
  void RemoveBuff();
  void End1Buff(BuffObject& buffObject);
  /// Drops the timers of the instances that newer ones have replaced.
  void ForgetReplaced() { replaced.clear(); }
  /// Makes room for one running instance and one replaced, so that the first of them asks nothing of the heap.
  void MakeRoom() {
    buff.reserve(1);
    replaced.reserve(1);
  }

 private:
  using Instances = std::vector<std::shared_ptr<BuffObject>, engine::Recycling<std::shared_ptr<BuffObject>>>;

  Instances buff;
  Instances replaced;  // no longer held, but still counting down
};

/// A list, since one effect may add the record of another while its own is in use.
using BuffList = std::list<Buff, engine::Recycling<Buff>>;

namespace BuffFactory {

/// Null for a kind that has no effect.
std::shared_ptr<BuffObject> GetBuff(BuffDefine define);
/// Every kind that has an effect.
const std::vector<BuffDefine>& Kinds();
/// Makes room for `count` instances of that kind to run at once, each with its countdown, so that none of them asks
/// the heap for memory.
void MakeRoom(BuffDefine define, std::size_t count);

inline constexpr BuffDefine hardCrowControl[] = {BuffDefine::Stun, BuffDefine::Root};
bool IsHardCrowControl(BuffDefine define);

bool IsHave(const BuffList& buffs, BuffDefine define);
bool IsHaveHardCrowControl(const BuffList& buffs);
inline bool IsImmortal(const BuffList& buffs) { return IsHave(buffs, BuffDefine::Invisible); }
inline bool IsImmuneAll(const BuffList& buffs) { return IsHave(buffs, BuffDefine::ResolveNImmuneAll); }

}  // namespace BuffFactory
}  // namespace game
