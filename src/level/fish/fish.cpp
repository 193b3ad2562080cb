/*
 * Runs what the player and the enemies share: states, death, timed effects, facing and animation.
 * SetState guards the changes and ChangeState carries them out, calling ExitState on the old state
 * and EnterState on the new; OnUpdate and OnPhysicsStep then drive the current one. The canMove
 * flag, hard control buffs and EndLevel can each hold a fish back, and MoveNormal takes it back to
 * Moving once none does. A life ends in DeadActive, which clears buffs and tweens before it calls
 * onDead.
 */
#include "level/fish/fish.h"

#include <numbers>

#include "engine/physics/body.h"
#include "engine/render/drawable.h"
#include "level/anim/spine_anim.h"
#include "level/buffs/buff_object.h"
#include "level/eating/field_of_view.h"
#include "level/eating/fish_body.h"
#include "level/fish/fish_vfx.h"

namespace game {
namespace {

constexpr float kMix = 0.2f;           // blend weight of a clip played over another
constexpr float kPushDistance = 1.5f;  // units that a defender's push carries a fish
constexpr float kArrived = 0.02f;      // units from a point that count as being there
constexpr float kFullTurn = 2.f * std::numbers::pi_v<float>;

}  // namespace

void Fish::SetLevel(int value) { level = value; }

void Fish::SetHp(int value) {
  hp = value;
  if (hp <= 0 && isActived) DeadActive();
}

bool Fish::CanMove() const {
  return canMove && !BuffFactory::IsHaveHardCrowControl(buffs) && curState != FishStateType::EndLevel;
}

bool Fish::CanEat() const { return !BuffFactory::IsImmortal(buffs) && curState != FishStateType::Defend; }

bool Fish::CanFirstFuryEat() const { return !BuffFactory::IsImmortal(buffs) && !model.As<PoisonBody>(); }

Object& Fish::Model() const { return model->GetObject(); }

void Fish::SetSortingOrder(int order) {
  if (sortingGroup) sortingGroup->sorting.order = order;
}

// States

FishState* Fish::StateOf(FishStateType define) {
  if (!hasStateDic) {
    for (const auto& state : allState) {
      if (!state) continue;
      Ref<FishState>& slot = stateDic[static_cast<std::size_t>(state->State())];
      // The first state of a type in allState wins. The flag is raised only when a state was
      // found, so an empty list is searched again next time.
      if (!slot) slot = state;
      hasStateDic = true;
    }
  }
  const auto index = static_cast<std::size_t>(define);
  return index < stateDic.size() ? stateDic[index].Get() : nullptr;
}

void Fish::SetState(FishStateType define, const std::any& data) {
  if (define == curState) return;
  // Through here Eaten can be left for Pouch only; StartMoving gets round this by writing curState
  // itself.
  if (curState == FishStateType::Eaten && define != FishStateType::Pouch) return;
  ChangeState(define, data);
}

void Fish::ChangeState(FishStateType define, const std::any& data) {
  FishState* next = StateOf(define);
  if (!next) {
    Fault("{} has no state {}", GetObject().Name(), static_cast<int>(define));
    return;
  }
  if (FishState* current = StateOf(curState)) current->ExitState();
  // Set before EnterState, so that a state which changes the fish's state on entry is not
  // overwritten afterwards.
  curState = define;
  // Gives back the mouth that Hold took, when Release had to wait.
  if (define == FishStateType::Moving && std::exchange(awaitsRelease, false)) ActiveEatCollide(true);
  next->EnterState(*this, Model(), Vec3(initScale), data);
}

void Fish::StartMoving() {
  // The last life may have ended in Eaten or Moving, and from either SetState would not enter
  // Moving.
  curState = FishStateType::Idle;
  awaitsRelease = false;
  SetState(FishStateType::Moving);
}

void Fish::MoveNormal() {
  if (!isActived) return;
  // CanMove reads this flag, so it goes first; a hard control buff can still keep the fish where
  // it is.
  canMove = true;
  if (CanMove()) SetState(FishStateType::Moving);
}

void Fish::ForceMoveNormal() {
  if (!isActived) return;
  canMove = true;
  if (CanMove()) ForceState(FishStateType::Moving);
}

void Fish::OnUpdate() {
  if (!isActived) return;
  // An enemy's Moving runs on physics steps, and most fish are moving: those need not look their state up.
  if (curState != FishStateType::Moving || isMain) {
    if (FishState* current = StateOf(curState)) current->UpdateState();
  }
  // Asked again, as the state's update may have ended this life.
  if (isActived && IsHaveBuff(BuffDefine::Ink)) WobbleInInk();
}

void Fish::OnPhysicsStep() {
  if (!isActived) return;
  FishState* current = StateOf(curState);
  if (!current) return;
  if (curState != FishStateType::Moving) return current->StepState();
  if (!BuffFactory::IsHaveHardCrowControl(buffs)) current->UpdateState();
}

// Meals and death

namespace {
// Shared by all fish. It shows that something has changed and is no count of deaths: a fish that
// is eaten and then dies adds 2.
std::uint64_t turnover = 0;
}  // namespace

std::uint64_t Fish::Turnover() { return turnover; }
void Fish::NoteTurnover() { ++turnover; }

void Fish::BeingEaten(FishCollideWith& target) {
  ++turnover;
  canMove = false;
  SetState(FishStateType::Eaten, Ref<FishCollideWith>(target));
}

void Fish::BeingSuck(FieldOfView& target) {
  canMove = false;
  SetState(FishStateType::Eaten, Ref<FieldOfView>(target));
}

void Fish::BeingPouch(const FishCollideWith::CollideWithData& target) {
  canMove = false;
  SetState(FishStateType::Pouch, target);
}

void Fish::BeingHurt(const Vec3& direction, float duration) {
  canMove = false;
  SetState(FishStateType::Idle);
  // A direction of (1, 0) from x 2 gives x 3.5; OutBack swings a little past that and returns.
  // Until the push is done canMove stays false, and MoveNormal then sets it again.
  const Vec2 to = rigid->Position() + Vec2(direction) * kPushDistance;
  Tween::MoveBody(rigid, to, duration).Ease(Ease::OutBack).OnComplete(this, [this] { MoveNormal(); });
}

void Fish::EatenDone(const Vec3& point) {
  if (!isMain || !vfx) return;
  const auto effect = vfx->PlayMultipleVfxWithAction(FishVfxAction::Eat, point);
  if (effect) effect->SetLocalScale(LocalScale());
}

void Fish::DeadActive() {
  ++turnover;
  hp = -1;
  // Cleared before the buffs go, so that a MoveNormal called during their removal does nothing.
  isActived = false;
  if (vfx) vfx->StopSingleVfxWithAction(FishVfxAction::Suck);
  for (Buff& record : buffs) record.RemoveBuff();
  // Comes after the buffs, because a Release during their removal could set it again.
  awaitsRelease = false;
  KillTweens();
  GetObject().SetActive(false);
  // Taken out before the call, so that the callback can start a new life with an onDead of its
  // own, which is not cleared afterwards.
  const auto whenDead = std::exchange(onDead, nullptr);
  whenDead(this);
}

// Tweens are killed by target, so each object that one may run on is named here; one left running
// would reach into the next life.
void Fish::KillTweens() {
  Tween::KillOf(this);
  Tween::KillOf(GetObject());
  if (rigid) Tween::KillOf(rigid);
  if (model) {
    Tween::KillOf(model);
    Tween::KillOf(model->GetObject());
  }
  if (display) Tween::KillOf(display);
  for (const auto& state : allState) {
    if (state) Tween::KillOf(state);
  }
}

// Effects with a duration

BuffList Fish::MakeSpareRecords() {
  // Stings, lures, ink, bites and bumps reach any fish in the middle of play.
  BuffList spare;
  for (const BuffDefine define : BuffFactory::Kinds()) spare.emplace_back(define).MakeRoom();
  return spare;
}

std::shared_ptr<BuffObject> Fish::StartBuff(BuffDefine buff, float value, float duration,
                                            const std::any& transferData) {
  const bool isRefused =
      BuffFactory::IsHardCrowControl(buff) && BuffFactory::IsImmuneAll(buffs) && BuffFactory::IsImmortal(buffs);
  if (isRefused) return nullptr;
  auto record = std::ranges::find(buffs, buff, &Buff::buffDefine);
  if (record == buffs.end()) {
    const auto spare = std::ranges::find(spareRecords, buff, &Buff::buffDefine);
    if (spare != spareRecords.end()) {
      // Splicing moves the prepared record over without an allocation.
      buffs.splice(buffs.end(), spareRecords, spare);
      record = std::prev(buffs.end());
    } else {
      record = buffs.emplace(buffs.end(), buff);
    }
  }
  return record->AddBuff(*this, buff, value, duration, transferData);
}

void Fish::AddBuff(BuffDefine buff, float value, float duration, const std::any& transferData) {
  StartBuff(buff, value, duration, transferData);
}

void Fish::AddTimedBuff(BuffDefine buff, float value, float duration, const std::any& transferData) {
  const auto instance = StartBuff(buff, value, duration, transferData);
  // AddBuff, by contrast, does not stop an instance that has no duration.
  if (instance && duration <= 0.f) instance->Stop();
}

void Fish::RemoveBuff(BuffDefine buff) {
  const auto record = std::ranges::find(buffs, buff, &Buff::buffDefine);
  // The record stays in `buffs`, where the next StartBuff of that kind finds it.
  if (record != buffs.end()) record->RemoveBuff();
}

void Fish::RemoveAllBuffWithout(BuffDefine buff) {
  for (Buff& record : buffs) {
    if (record.buffDefine != buff) record.RemoveBuff();
  }
}

void Fish::Hold() {
  SetState(FishStateType::Idle);
  ActiveEatCollide(false);
  awaitsRelease = false;
}

void Fish::Release() {
  if (!CanMove()) {
    // ChangeState finishes the release on the next change to Moving.
    awaitsRelease = true;
    return;
  }
  awaitsRelease = false;
  SetState(FishStateType::Moving);
  // Called directly, since SetState does nothing for a fish that is already Moving.
  ActiveEatCollide(true);
}

void Fish::WobbleInInk() {
  Model().SetLocalPosition(Vec3(std::cos(inkAngle), std::sin(inkAngle), 0.f) * inkRadius);
  inkAngle += inkSpeed * Time::Delta();
  // Keeps the angle within one turn, so that it does not lose precision as time goes on.
  if (inkAngle > kFullTurn) inkAngle -= kFullTurn;
}

// Facing and swimming

void Fish::Flip() {
  facingRight = !facingRight;
  UpdateFlip();
}

void Fish::UpdateFlip() {
  const Vec3& angles = GetObject().LocalAngles();
  GetObject().SetLocalAngles({angles.x, facingRight ? 0.f : 180.f, angles.z});
  ChangeIdle();
}

void Fish::FaceTowards(float directionX) {
  if ((directionX > 0.f && !facingRight) || (directionX < 0.f && facingRight)) Flip();
}

bool Fish::SwimTowards(Vec2 target, float speed) {
  const Vec2 from = rigid->Position();
  // Measured before the step, so arrival is reported by the call after the one that gets there.
  // The step length assumes one call per physics step.
  const bool wasThere = engine::Distance(from, target) < kArrived;
  FaceTowards(target.x - from.x);
  rigid->MovePosition(engine::MoveTowards(from, target, speed * Time::kPhysicsStep));
  return wasThere;
}

// Animation

void Fish::ChangeIdle() {
  if (anim) anim->PlayAnim(SpineAnimType::idle, 0, true);
}

void Fish::PlayOnce(SpineAnimType type, int track) {
  if (!anim) return;
  anim->PlayAnim(type, track, false, 1.f, backToIdle, kMix);
}

void Fish::ChangeEat() { PlayOnce(SpineAnimType::eat, 1); }

void Fish::ChangeSuck() {
  if (!anim) return;
  // Removes the bite that ChangeEat plays on track 1, which would otherwise go on over the suck on
  // track 0.
  anim->ClearTrack(1);
  PlayOnce(SpineAnimType::suck, 0);
}

}  // namespace game
