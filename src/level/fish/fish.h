#pragma once

#include <any>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "level/buffs/buff.h"
#include "level/eating/fish_collide_with.h"
#include "level/states/fish_state.h"

namespace engine {
class SortingGroup;
}

namespace game {

class FieldOfView;
class FishBody;
class FishVfx;
class SpineAnim;
enum class SpineAnimType;

/// Anything that swims, eats and is eaten: its size, its worth, the effects on it and the host of its states. The
/// object is used again and again; a life runs from the subclass's set-up to DeadActive.
///
/// The current state is updated every frame, except Moving: an enemy's runs on physics steps instead, and the player's
/// on both. Tweens that are owned by the fish, its body, its model's object or one of its states end at its death.
class Fish : public Component {
  // What a fish reads of itself in every frame and step comes first, so that it lies together: the fish are many, and
  // each of them lies elsewhere in memory.
 public:
  bool isActived = false;  // alive and taking part
  bool canMove = false;    // cleared while it is bitten, sucked, pushed or pouched
  bool facingRight = true;
  bool isMain = false;

 private:
  bool hasStateDic = false;
  FishStateType curState = FishStateType::Idle;
  float directionMove = 1.f;

 public:
  float curSpeed = 0.f;
  Ref<Body> rigid;  // from the template
  BuffList buffs;

 private:
  // By state, filled once from allState; a fish asks for its state in every step.
  std::array<Ref<FishState>, kFishStateKinds> stateDic;

 public:
  // From the template.
  Ref<FishBody> model;  // its object is what grows, shrinks and hides
  Ref<SpineAnim> anim;
  Ref<FishVfx> vfx;
  Ref<engine::SortingGroup> sortingGroup;
  Ref<Object> display;          // tilts and spins; positive is nose up
  Ref<Object> eatTextVfxPoint;  // where score labels fly first
  Ref<Object> scorTextPoint;
  std::vector<Ref<FishState>> allState;
  float inkRadius = 0.35f;
  float inkSpeed = 8.f;  // radians a second

  std::string nameFish;
  std::string nameAnalytic;
  float initScale = 1.f;
  Callback<Ref<Fish>> onDead;  // once

  /// How often a fish has been eaten, has died or, the player's, come back to life so far, the three added together.
  static std::uint64_t Turnover();
  static void NoteTurnover();

  /// Its size: a fish eats those of a lower level, and is drawn behind them.
  int Level() const { return level; }
  void SetLevel(int value);
  int Hp() const { return hp; }
  /// An active fish dies at 0.
  void SetHp(int value);
  /// The bites that it can absorb.
  virtual int Shield() const { return shield; }
  virtual void SetShield(int value) { shield = value; }
  /// What an enemy's eater gains; the player's progress in its stage.
  float Exp() const { return exp; }
  void SetExp(float value) { exp = value; }
  int Score() const { return score; }
  void SetScore(int value) { score = value; }
  int Gold() const { return gold; }
  /// For the last member of a school that the player has eaten whole.
  float ExpFlock() const { return expFlock; }
  int ScoreFlock() const { return scoreFlock; }
  /// The score of each bite of a fish that takes several; empty for any other.
  const std::vector<float>& ListScore() const { return listScore; }
  /// -1 while it is confused, else 1.
  float DirectionMove() const { return directionMove; }
  void SetDirectionMove(float value) { directionMove = value; }

  bool CanMove() const;
  /// Whether it may be eaten.
  bool CanEat() const;
  bool CanFirstFuryEat() const;

  Ref<Body> Rigid() const { return rigid; }
  Object& Model() const;
  const Vec3& LocalScale() const { return Model().LocalScale(); }
  void SetSortingOrder(int order);

  // States
  FishStateType CurState() const { return curState; }
  bool IsState(FishStateType state) const { return curState == state; }
  /// Does nothing for the current state, and only Pouch follows Eaten.
  void SetState(FishStateType define, const std::any& data = {});
  void ForceState(FishStateType define) { ChangeState(define, {}); }
  /// Lets go of it, and has it swim unless something else holds it. The second also gets it out of Eaten.
  virtual void MoveNormal();
  void ForceMoveNormal();
  virtual void ReverseMove(Fish& /*targetDanger*/) {}
  virtual void AttackMove(Fish& /*targetWeaker*/) {}

  // Meals and death
  void BeingEaten(FishCollideWith& target);
  void BeingSuck(FieldOfView& target);
  void BeingPouch(const FishCollideWith::CollideWithData& target);
  void BeingHurt(const Vec3& direction, float duration);
  /// This fish has swallowed another at `point`.
  void EatenDone(const Vec3& point);
  virtual void GainExp(float /*gain*/) {}
  virtual void OnDamage(int damage) { SetHp(hp - damage); }
  virtual void DeadActive();
  virtual void ActiveEatCollide(bool /*isActive*/) {}
  virtual void ActiveAllCollide(bool /*isActive*/) {}

  // Effects with a duration
  /// Without a duration it holds until it is removed.
  virtual void AddBuff(BuffDefine buff, float value = 0.f, float duration = 0.f, const std::any& transferData = {});
  /// For a duration that comes from a level's data: 0 or less ends at once.
  void AddTimedBuff(BuffDefine buff, float value, float duration, const std::any& transferData = {});
  virtual void RemoveBuff(BuffDefine buff);
  void RemoveAllBuffWithout(BuffDefine buff);
  bool IsHaveBuff(BuffDefine buff) const { return BuffFactory::IsHave(buffs, buff); }
  /// Stands still with its mouth shut.
  void Hold();
  /// Swims and bites again: now, or as soon as nothing else holds it.
  void Release();

  // Facing and swimming
  bool IsFacingRight() const { return GetObject().LocalAngles().y == 0.f; }
  /// Straight ahead, along x.
  Vec2 Forward() const { return {facingRight ? 1.f : -1.f, 0.f}; }
  void Flip();
  virtual void UpdateFlip();
  /// Turns round if it looks the other way; 0 turns nothing.
  void FaceTowards(float directionX);
  /// One physics step towards `target`, facing it. True when it stood there already.
  bool SwimTowards(Vec2 target, float speed);

  // Animation
  void ChangeIdle();
  virtual void ChangeEat();
  void ChangeSuck();

 protected:
  /// Starts a life in Moving, without leaving the state that the last one ended in.
  void StartMoving();
  /// Plays a clip once, and then idles.
  void PlayOnce(SpineAnimType type, int track);

  float exp = 0.f;
  float expFlock = 0.f;
  int score = 0;
  int scoreFlock = 0;
  std::vector<float> listScore;
  int gold = 0;

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  /// Null when its template lacks that state.
  FishState* StateOf(FishStateType define);
  void ChangeState(FishStateType define, const std::any& data);
  std::shared_ptr<BuffObject> StartBuff(BuffDefine buff, float value, float duration, const std::any& transferData);
  void WobbleInInk();
  void KillTweens();

  Callback<> backToIdle{this, &Fish::ChangeIdle};  // a fish plays a clip whenever it sees food
  // Records made with the fish, one for each kind of effect, so that the first of each is given from memory the fish
  // already has: each moves to the end of `buffs` when it is first used, where it would have been made then.
  BuffList spareRecords = MakeSpareRecords();
  static BuffList MakeSpareRecords();
  int level = 0;
  int hp = 0;
  int shield = 0;
  float inkAngle = 0.f;
  bool awaitsRelease = false;
};

/// Marks a fish's animation.
class ForceFishAnim : public Component {};

}  // namespace game
