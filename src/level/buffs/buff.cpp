/*
 * Creates status effects by kind and keeps the instances that run in one record. AddBuff has the
 * factory make an instance, fills it in, stores it and runs it; End1Buff takes it out again and
 * undoes the effect once no current instance is left. When an effect that does not stack is
 * applied again, the running instance moves to `replaced`, where it still counts down but no
 * longer keeps the effect alive.
 */
#include "level/buffs/buff.h"

#include <algorithm>
#include <map>
#include <vector>

#include "level/buffs/buff_objects.h"
#include "level/fish/fish.h"

namespace game {
namespace {

// Stings and stuns come and go all the time; their memory is reused once nothing holds an ended one.
template <class T, bool stackable>
std::shared_ptr<BuffObject> Make() {
  // Object and reference counts share one block, so a weak reference also keeps the memory from
  // being reused.
  return std::allocate_shared<T>(engine::Recycling<T>(), stackable);
}

using Maker = std::shared_ptr<BuffObject> (*)();

const std::map<BuffDefine, Maker>& Factory() {
  static const std::map<BuffDefine, Maker> factory{
      {BuffDefine::Invisible, Make<InvisibleBuff, false>},
      {BuffDefine::ImmuneHardCC, Make<ImmuneHardCCBuff, false>},
      {BuffDefine::ResolveCC, Make<ResolveCCBuff, false>},
      {BuffDefine::ImmuneInk, Make<ImmuneInkBuff, false>},
      {BuffDefine::InvisibleIgnoreMC, Make<InvisibleIgnoreMCBuff, false>},
      {BuffDefine::ResolveNImmuneAll, Make<ResolveNImmuneAllBuff, false>},
      {BuffDefine::Stun, Make<StunDebuff, false>},
      {BuffDefine::Root, Make<RootDebuff, false>},
      {BuffDefine::Attract, Make<AttractDebuff, false>},
      {BuffDefine::Shrink, Make<ShrinkDebuff, false>},
      {BuffDefine::Confuse, Make<ConfuseDebuff, true>},
      {BuffDefine::Collide, Make<CollideDebuff, true>},
      {BuffDefine::Ink, Make<InkDebuff, false>},
  };
  return factory;
}

}  // namespace

std::shared_ptr<BuffObject> Buff::AddBuff(Fish& target, BuffDefine define, float value, float duration,
                                          const std::any& transferData) {
  buffDefine = define;
  // Immunity is tested only on application; a hard control that is already running is not ended
  // here.
  if (BuffFactory::IsHardCrowControl(define) && target.IsHaveBuff(BuffDefine::ImmuneHardCC)) return nullptr;
  auto instance = BuffFactory::GetBuff(define);
  if (!instance) return nullptr;
  instance->Value = value;
  instance->Duration = duration;
  if (!instance->IsStackable && !buff.empty()) {
    // The one that it replaces goes on counting down, and finds the record empty or not when it ends.
    replaced.push_back(std::exchange(buff.front(), instance));
  } else {
    buff.push_back(instance);
  }
  if (transferData.has_value()) instance->TransferData(transferData);
  // Runs last, so that an instance that ends at once is already stored for End1Buff to find. The
  // callback holds a plain pointer to this record, which must stay in place as long as the
  // instance can end.
  instance->Run(target, [this](BuffObject& ended) { End1Buff(ended); });
  return instance;
}

void Buff::RemoveBuff() {
  // Timers that were replaced would undo the effect once more when they end.
  replaced.clear();
  if (buff.empty()) return;
  // A copy, so that an End1Buff reached through Stop can erase from `buff` without breaking the
  // loop.
  const auto running = buff;
  for (const auto& each : running) each->Stop();
  buff.clear();
}

void Buff::End1Buff(BuffObject& buffObject) {
  // The erasures below may drop the last stored reference, and NotAffect is still to be called on
  // the object.
  const auto keep = buffObject.shared_from_this();
  const auto same = [&buffObject](const auto& each) { return each.get() == &buffObject; };
  std::erase_if(buff, same);
  std::erase_if(replaced, same);
  // Say a stun with 1 second left is replaced by one of 5: the old one ends first, finds the new
  // one in `buff` and leaves the effect on; the new one ends 4 seconds later, finds it empty and
  // undoes the effect.
  if (buff.empty()) buffObject.NotAffect();
}

namespace BuffFactory {

std::shared_ptr<BuffObject> GetBuff(BuffDefine define) {
  const auto& factory = Factory();
  const auto found = factory.find(define);
  return found == factory.end() ? nullptr : found->second();
}

const std::vector<BuffDefine>& Kinds() {
  // Taken from the factory's map, so a kind added there appears here too, in ascending order of
  // the enum.
  static const std::vector<BuffDefine> kinds = [] {
    std::vector<BuffDefine> each;
    for (const auto& [define, maker] : Factory()) each.push_back(define);
    return each;
  }();
  return kinds;
}

void MakeRoom(BuffDefine define, std::size_t count) {
  // Instances that are made and let go leave their memory to the next ones.
  std::vector<std::shared_ptr<BuffObject>> instances;
  instances.reserve(count);
  // All of them must be alive together; made and released one by one, they could share a single
  // block.
  for (std::size_t i = 0; i < count; ++i) instances.push_back(GetBuff(define));
  instances.clear();
  Brinebolt::Countdown::MakeRoom(count);
}

bool IsHardCrowControl(BuffDefine define) {
  return std::ranges::find(hardCrowControl, define) != std::end(hardCrowControl);
}

// The kind alone does not tell, since buffDefine keeps its value after the last instance has
// ended.
bool IsHave(const BuffList& buffs, BuffDefine define) {
  return std::ranges::any_of(buffs, [define](const Buff& each) { return each.buffDefine == define && each.IsHave(); });
}

bool IsHaveHardCrowControl(const BuffList& buffs) {
  return std::ranges::any_of(buffs,
                             [](const Buff& each) { return IsHardCrowControl(each.buffDefine) && each.IsHave(); });
}

}  // namespace BuffFactory
}  // namespace game
