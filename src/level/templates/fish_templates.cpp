#include "level/templates/fish_templates.h"

#include <map>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/assets/json.h"
#include "engine/nav/spline_follower.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/sound/random_sound_trigger.h"
#include "foundation/sound/sound_trigger.h"
#include "level/anim/immortal_animator.h"
#include "level/anim/spine_anim.h"
#include "level/buffs/shrink_anim.h"
#include "level/eating/danger_zone.h"
#include "level/eating/field_of_view.h"
#include "level/eating/fish_body.h"
#include "level/eating/fish_collide_with.h"
#include "level/eating/radar.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/fish_vfx.h"
#include "level/fish/main_character.h"
#include "level/in_game_define.h"
#include "level/input/fish_jump_state.h"
#include "level/input/main_character_move_state.h"
#include "level/states/defend_states.h"
#include "level/states/enemy_move_state.h"
#include "level/states/fish_eaten_state.h"
#include "level/states/fish_hurt_state.h"
#include "level/states/fish_pouch_state.h"
#include "level/states/swim_states.h"
#include "population/flocks/flock_controller.h"
#include "population/movement/enemy_move_type.h"
#include "population/templates/actor_parts.h"

namespace game {
namespace {

using engine::ParticleSystem;
using engine::Rig;

// The model's own units are those of its rig; the fish's size is the model's scale.

/// The water ahead of the mouth that opens the jaw, in mouth radii: how far its centre lies ahead, and its radius.
constexpr float kRadarAhead = 1.2f;
constexpr float kRadarRadius = 2.2f;
/// The player's suck detector, a share of the mouth, so that a sucked fish is swallowed where the lips close.
constexpr float kDetectorShare = 0.6f;
/// The player's suck cone, in its model's units and degrees.
constexpr float kSuckReach = 2.6f;
constexpr float kSuckAngle = 60.f;
/// What feels for the water line during a jump: a small circle at the fish's centre.
constexpr float kWaterSensorRadius = 0.1f;
/// The ghosts of a shrinking enemy.
constexpr int kShrinkGhosts = 2;
constexpr Color kGhostTint = Color::Hex(0xd8f4ff, 0.55f);
/// The bubble that shows invulnerability.
constexpr float kBubbleScale = 1.25f;  // of the body's length
/// Glows that let a fish be seen on a dark map.
constexpr float kLampGlow = 1.6f;
constexpr Color kLampColor = Color::Hex(0xbff6ff);
constexpr float kGoldenGlow = 1.4f;
constexpr Color kGoldenColor = Color::Hex(0xffe07a);

/// The player's camera slack, widening as it grows so that a big fish does not drag the view about.
const std::vector<CameraDeadZone::DeadZoneData> kDeadZones{
    {0.04f, 0.45f, 0}, {0.05f, 0.48f, 1}, {0.06f, 0.5f, 2}, {0.07f, 0.52f, 3},
    {0.08f, 0.54f, 4}, {0.09f, 0.56f, 5}, {0.1f, 0.58f, 6}, {0.1f, 0.6f, 7},
};

/// How each species swims, unless a path or a school decides.
const std::vector<EnemyMoveType> kRoaming{EnemyMoveType::Random, EnemyMoveType::DreamTekSpline};

enum class BodyKind { Plain, Golden, Poison };

/// What sets one enemy species apart from another, beyond its rig.
struct Species {
  std::string id;
  bool isFly = false;
  BodyKind body = BodyKind::Plain;
  std::vector<EnemyMoveType> moves = kRoaming;
  bool isBarracuda = false;
  bool isCuttlefish = false;
  bool isPufferfish = false;
};

/// Whether fish.json says that the species flies. Read once a run, since every pooled copy asks.
bool IsFlyer(std::string_view id) {
  static Static<std::map<std::string, bool, std::less<>>> flyers;
  if (flyers->empty()) {
    for (const Json& entry : Json::Load("config/fish.json")["enemies"].Items()) {
      flyers->emplace(entry["nameFish"].As<std::string>(), entry["isFly"].Or(false));
    }
  }
  const auto found = flyers->find(id);
  return found != flyers->end() && found->second;
}

Species SpeciesOf(std::string_view id, bool isFly) {
  Species species{.id = std::string(id), .isFly = isFly};
  if (id == "golden_fish") {
    species.body = BodyKind::Golden;
    species.moves = {EnemyMoveType::GoldenFish};
  } else if (id == "lionfish") {
    species.body = BodyKind::Poison;
  } else if (id == "barracuda") {
    species.isBarracuda = true;
    species.moves = {EnemyMoveType::Barracuda};
  } else if (id == "cuttlefish") {
    species.isCuttlefish = true;
  } else if (id == "pufferfish") {
    species.isPufferfish = true;
  }
  return species;
}

/// The fish's skeleton, on the model that grows, hides and is bitten.
struct Rigged {
  Object& model;
  SpineAnim& anim;
  const Rig& rig;

  const Rig::Shape& Shape(std::string_view name) const { return rig.GetShape(name); }
  Vec2 Point(std::string_view name) const { return rig.HasShape(name) ? Shape(name).center : Vec2(); }
  /// A child of the model at one of the rig's points.
  Object& PointChild(std::string name, std::string_view shape) const {
    Object& child = model.AddChild(std::move(name));
    child.SetLocalPosition(Point(shape));
    return child;
  }
};

/// Root, then Display (which tilts and spins), then Model (the picture and the body that is bitten).
Rigged AddModel(Object& root, Fish& fish, std::string_view rigName) {
  fish.rigid = root.Add<Body>();
  fish.sortingGroup = root.Add<engine::SortingGroup>();
  Object& display = root.AddChild("Display");
  fish.display = display;
  Object& model = display.AddChild("Model");
  model.SetTag(InGameDefine::kFishTag);
  SpineAnim& anim = SpineAnim::Attach(model, rigName);
  fish.anim = anim;
  return {model, anim, anim.anim->GetRig()};
}

FishBody& AddBody(const Rigged& rigged, Fish& fish, BodyKind kind) {
  FishBody* body = nullptr;
  switch (kind) {
    case BodyKind::Golden: body = &rigged.model.Add<GoldenBody>(); break;
    case BodyKind::Poison: body = &rigged.model.Add<PoisonBody>(); break;
    case BodyKind::Plain: body = &rigged.model.Add<FishBody>(); break;
  }
  const auto& shape = rigged.Shape("body");
  rigged.model.SetLayer(fish.isMain ? FishBody::kPlayerLayer : FishBody::kEnemyLayer);
  body->parent = fish;
  body->collide = rigged.model.Add<Collider>().SetCapsule(shape.size, shape.center).DetectOnly({});
  fish.model = *body;
  return *body;
}

/// The mouth and, just ahead of it, the radar that opens it.
template <class Mouth>
Mouth& AddMouth(const Rigged& rigged, Fish& fish, std::initializer_list<std::string_view> food) {
  const auto& shape = rigged.Shape("mouth");
  Object& object = rigged.PointChild("Mouth", "mouth");
  auto& mouth = object.Add<Mouth>();
  mouth.parent = fish;
  object.Add<Collider>().SetCircle(shape.Radius()).DetectOnly(food);
  return mouth;
}

Radar& AddRadar(const Rigged& rigged, Fish& fish, std::initializer_list<std::string_view> food) {
  const auto& shape = rigged.Shape("mouth");
  Object& object = rigged.model.AddChild("Radar");
  object.SetLocalPosition(shape.center + Vec2(shape.Radius() * kRadarAhead, 0.f));
  auto& radar = object.Add<Radar>();
  radar.parent = fish;
  object.Add<Collider>().SetCircle(shape.Radius() * kRadarRadius).DetectOnly(food);
  return radar;
}

/// A golden bubble and a shimmer while the fish cannot be eaten.
void AddInvulnerability(const Rigged& rigged) {
  auto& animator = rigged.model.Add<ImmortalAnimator>();
  animator.picture = rigged.anim.anim;
  auto& bubble = ParticleSystem::Attach(rigged.model, "immortal", false);
  bubble.loop = true;
  bubble.unitSize = rigged.rig.Length() * kBubbleScale;
  bubble.GetObject().SetLocalPosition(rigged.Shape("body").center);
  animator.bubble = bubble.GetObject();
  animator.SetEnabled(false);
  rigged.anim.animator = animator;
}

/// Plays one of `sounds` whenever `object` is switched on.
void AddSound(Object& object, const std::vector<SoundDefine>& sounds) {
  if (sounds.size() == 1) {
    SoundTrigger::OnShow(object, sounds.front());
  } else if (!sounds.empty()) {
    RandomSoundTrigger::OnShow(object, sounds);
  }
}

/// A copy of an effect to leave in the water, with its sound.
Template EffectSample(std::string_view preset, std::vector<SoundDefine> sounds) {
  std::string path = "Effects/fish/" + std::string(preset);
  return Template(std::move(path), [preset = std::string(preset), sounds = std::move(sounds)](Object& root) {
    root.Add<ParticleSystem>(preset);
    AddSound(root, sounds);
  });
}

/// How an occasion shows: on the fish, in the water where it happens, or both, and what it sounds like.
struct Effect {
  std::string_view onFish;
  std::string_view inWater;
  Vec2 at;
  std::vector<SoundDefine> sounds;
};

void AddVfx(FishVfx& vfx, const Rigged& rigged, FishVfxAction action, const Effect& look) {
  FishEffect effect;
  if (!look.onFish.empty()) {
    auto& system = ParticleSystem::Attach(rigged.model, look.onFish, false);
    system.GetObject().SetLocalPosition(look.at);
    AddSound(system.GetObject(), look.sounds);
    effect.attached = system;
  }
  if (!look.inWater.empty())
    effect.sample = EffectSample(look.inWater, look.onFish.empty() ? look.sounds : std::vector<SoundDefine>{});
  vfx.vfxs.push_back({action, effect});
}

/// The effects of the buffs that any fish may suffer. They are silent: the buffs and the lost guardian sound for the
/// player's fish alone, or a stun booster would ring out once for every fish on the map.
void AddCommonVfx(FishVfx& vfx, const Rigged& rigged) {
  const Vec2 top = rigged.Point("top");
  const Vec2 centre = rigged.Shape("body").center;
  AddVfx(vfx, rigged, FishVfxAction::Stun, {"stun", {}, top, {}});
  AddVfx(vfx, rigged, FishVfxAction::Confuse, {"confuse", {}, top, {}});
  AddVfx(vfx, rigged, FishVfxAction::Ink, {"ink", {}, centre, {}});
  AddVfx(vfx, rigged, FishVfxAction::Shield, {"shield", "shield", centre, {}});
}

void AddStates(Fish& fish, std::initializer_list<FishState*> states) {
  for (FishState* state : states) fish.allState.emplace_back(state);
}

// Enemies

/// Ghosts of the fish that close in on it while a missile shrinks it.
ShrinkAnim& AddShrinkGhosts(Object& display, std::string_view rigName) {
  Object& ghosts = display.AddChild("Ghosts");
  auto& shrink = ghosts.Add<ShrinkAnim>();
  shrink.isSpecial = true;
  for (int i = 0; i < kShrinkGhosts; ++i) {
    Object& ghost = ghosts.AddChild("Ghost");
    auto& picture = ghost.Add<engine::Skeleton>(rigName);
    picture.SetColor(kGhostTint);
    shrink.shrinkObjs.emplace_back(picture);
    shrink.parentTrans.emplace_back(ghost);
    ghost.SetActive(false);
  }
  return shrink;
}

DangerZone& AddDangerZone(Object& root, EnemyController& enemy, const Species& species) {
  Object& object = root.AddChild("Danger");
  DangerZone* zone = nullptr;
  if (species.isCuttlefish) {
    auto& cuttlefish = object.Add<CuttlefishDangerZone>();
    cuttlefish.capsuleColl = object.Add<Collider>().SetCapsule({2.f, 1.f}).DetectOnly({InGameDefine::kFishTag});
    zone = &cuttlefish;
  } else if (species.isPufferfish) {
    zone = &object.Add<PufferfishDangerZone>();
  } else {
    zone = &object.Add<DangerZone>();
  }
  if (!species.isCuttlefish)
    zone->circleCollider = object.Add<Collider>().SetCircle(1.f).DetectOnly({InGameDefine::kFishTag});
  zone->parent = enemy;
  return *zone;
}

/// The marker on the barracuda's flank that the player bites, one hit point at a time.
TailBody& AddBiteMarker(const Rigged& rigged, EnemyController& enemy) {
  const auto& shape = rigged.Shape("marker");
  Object& marker = rigged.PointChild("Marker", "marker");
  marker.SetTag(InGameDefine::kAimTag);
  auto& picture = marker.Add<engine::SpriteRenderer>("actors/bite_marker");
  picture.size = shape.size;
  auto& body = marker.Add<TailBody>();
  body.parent = enemy;
  body.collide = marker.Add<Collider>().SetCircle(shape.Radius()).DetectOnly({});
  enemy.subBody = body;
  return body;
}

void AddEnemyVfx(FishVfx& vfx, const Rigged& rigged) {
  AddCommonVfx(vfx, rigged);
  // An enemy shows its Eat effect when it has eaten the player.
  AddVfx(vfx, rigged, FishVfxAction::Eat, {"eat", {}, rigged.Point("mouth"), {SoundDefine::sfxFishBone}});
  AddVfx(vfx, rigged, FishVfxAction::Rage, {"rage", {}, rigged.Point("top"), {SoundDefine::sfxWhoosh}});
  AddVfx(vfx, rigged, FishVfxAction::EatBigSize, {{}, "eat_big_size", {}, {}});
}

EnemyController& BuildEnemyOf(Object& root, const Species& species, Ref<FlockController> flock) {
  auto& enemy = root.Add<EnemyController>();
  enemy.nameFish = enemy.nameAnalytic = species.id;
  enemy.isFly = species.isFly;
  enemy.isInFlock = static_cast<bool>(flock);
  const Rigged rigged = AddModel(root, enemy, species.id);
  AddBody(rigged, enemy, species.body);
  AddInvulnerability(rigged);

  enemy.fishCollideWith = AddMouth<FishCollideWith>(rigged, enemy, {InGameDefine::kFishTag});
  enemy.radar = AddRadar(rigged, enemy, {InGameDefine::kFishTag});
  enemy.dangerZone = AddDangerZone(root, enemy, species);
  enemy.offsetHead = rigged.PointChild("Head", "head");
  enemy.offsetTail = rigged.PointChild("Tail", "tail");
  enemy.eatVfxPoint = rigged.PointChild("EatVfx", "mouth");
  enemy.eatTextVfxPoint = enemy.eatVfxPoint;
  enemy.scorTextPoint = rigged.PointChild("ScoreText", "top");
  enemy.shrinkAnim = AddShrinkGhosts(*enemy.display, species.id);

  auto& follower = root.Add<engine::SplineFollower>();
  follower.SetEnabled(false);
  enemy.splineFollower = follower;

  auto& vfx = root.Add<FishVfx>();
  enemy.vfx = vfx;
  AddEnemyVfx(vfx, rigged);

  auto& moving = root.Add<EnemyMoveState>();
  moving.moveState = flock ? std::vector{EnemyMoveType::Flock} : species.moves;
  moving.flockController = flock;
  enemy.moveState = moving;
  follower.onBeginningReached.Add(moving, &EnemyMoveState::BeginningReached);
  follower.onEndReached.Add(moving, &EnemyMoveState::EndReached);

  auto& eaten = root.Add<FishEatenState>();
  eaten.flockController = flock;
  eaten.isBaracuda = species.isBarracuda;
  auto& runAway = root.Add<FishRunAwayState>();
  runAway.isFly = species.isFly;
  AddStates(enemy,
            {&root.Add<FishIdleState>(), &moving, &eaten, &root.Add<FishAttractState>(), &root.Add<FishPouchState>(),
             &root.Add<FishEndLevelState>(), &runAway, &root.Add<FishMoveOutMapState>()});

  if (species.isBarracuda) {
    auto& hurt = root.Add<FishHurtState>();
    hurt.aimPointObj = AddBiteMarker(rigged, enemy).GetObject();
    hurt.offsetPoint = enemy.eatVfxPoint;
    AddStates(enemy, {&hurt});
  }
  if (species.isCuttlefish) {
    auto& defend = root.Add<CuttlefishDefendState>();
    Object& inkPoint = rigged.PointChild("Ink", "ink");
    defend.inkPointTrans = inkPoint;
    defend.inkTrailObj = ParticleSystem::Attach(inkPoint, "ink", false).GetObject();
    defend.inkTrapObj = Template::Load("Creatures/ink_cloud");
    AddStates(enemy, {&defend});
  }
  if (species.isPufferfish) {
    auto& defend = root.Add<PufferfishDefendState>();
    const auto& spikes = rigged.Shape("spikes");
    Object& zone = rigged.PointChild("Spikes", "spikes");
    auto& push = zone.Add<DefendZone>();
    push.parent = enemy;
    zone.Add<Collider>().SetCircle(spikes.Radius()).DetectOnly({InGameDefine::kFishTag});
    zone.SetActive(false);
    defend.defendObj = zone;
    defend.bodyCollide = enemy.model->collide;
    AddStates(enemy, {&defend});
  }
  if (species.id == "anglerfish" && rigged.rig.HasShape("lamp")) {
    AddGlow(rigged.PointChild("Lamp", "lamp"), kLampGlow, kLampColor);
  }
  if (species.body == BodyKind::Golden) AddGlow(rigged.model, kGoldenGlow, kGoldenColor);
  return enemy;
}

// The player

void AddPlayerVfx(FishVfx& vfx, const Rigged& rigged) {
  using enum SoundDefine;
  AddCommonVfx(vfx, rigged);
  const Vec2 mouth = rigged.Point("mouth");
  const Vec2 tail = rigged.Point("tail");
  AddVfx(vfx, rigged, FishVfxAction::Eat, {{}, "eat", {}, {sfxChomp, sfxChompBubble}});
  // The skills sound when they are used, even while their effect is still showing.
  AddVfx(vfx, rigged, FishVfxAction::Suck, {"suck", {}, mouth, {}});
  AddVfx(vfx, rigged, FishVfxAction::SpeedBoost, {"speed_boost", {}, tail, {}});
  AddVfx(vfx, rigged, FishVfxAction::Dash, {"dash", {}, tail, {}});
  AddVfx(vfx, rigged, FishVfxAction::Rage, {"rage", {}, rigged.Point("top"), {}});
  // The word that a meal earns, by the size of the prey.
  AddVfx(vfx, rigged, FishVfxAction::EatSmall, {{}, "eat_small", {}, {sfxEat_Gulp, sfxEat_Slurp}});
  AddVfx(vfx, rigged, FishVfxAction::EatMedium, {{}, "eat_medium", {}, {sfxEat_Chomp, sfxEat_Munch}});
  AddVfx(vfx, rigged, FishVfxAction::EatLarge, {{}, "eat_large", {}, {sfxEat_Crunch, sfxEat_Delicious}});
  AddVfx(vfx, rigged, FishVfxAction::EatSuperLarge, {{}, "eat_super_large", {}, {sfxEat_Crunchhh, sfxEat_Satisfying}});
  AddVfx(vfx, rigged, FishVfxAction::EatBigSize, {{}, "eat_big_size", {}, {sfxEat_Crunchhh, sfxEat_Satisfying}});
}

FieldOfView& AddSuckCone(const Rigged& rigged, MainCharacter& player) {
  Object& object = rigged.PointChild("SuckCone", "mouth");
  auto& cone = object.Add<FieldOfView>();
  cone.parent = player;
  cone.fov = kSuckAngle;
  cone.startingAngle = kSuckAngle / 2.f;
  cone.viewDistance = kSuckReach;
  cone.edgeCollider = object.Add<Collider>().DetectOnly(
      {InGameDefine::kFishTag, InGameDefine::kBoosterTag, InGameDefine::kCreatureTag});
  cone.SetUp();
  return cone;
}

Object& AddSuckDetector(const Rigged& rigged) {
  Object& detector = rigged.PointChild("SuckDetector", "mouth");
  detector.SetLayer(FieldOfView::kDetectorLayer);
  detector.Add<Collider>().SetCircle(rigged.Shape("mouth").Radius() * kDetectorShare).DetectOnly({});
  return detector;
}

}  // namespace

MainCharacter& BuildPlayer(Object& root, std::string_view id) {
  auto& player = root.Add<MainCharacter>();
  player.isMain = true;
  player.nameFish = player.nameAnalytic = std::string(id);
  const Rigged rigged = AddModel(root, player, id);
  AddBody(rigged, player, BodyKind::Plain);
  AddInvulnerability(rigged);

  player.collideWith = AddMouth<MainCharacterCollideWith>(
      rigged, player, {InGameDefine::kFishTag, InGameDefine::kAimTag, InGameDefine::kBoosterTag});
  player.radar = AddRadar(rigged, player, {InGameDefine::kFishTag, InGameDefine::kBoosterTag});
  player.fov = AddSuckCone(rigged, player);
  player.detectSuck = AddSuckDetector(rigged);
  player.eatTextVfxPoint = rigged.PointChild("EatText", "mouth");
  player.scorTextPoint = rigged.PointChild("ScoreText", "top");
  player.effectPoint = rigged.PointChild("Effects", "body");
  player.yummyPoint = rigged.PointChild("Yummy", "top");
  player.checkWaterPoint = rigged.PointChild("Back", "top");
  player.shieldFishPoint = root.AddChild("ShieldPoint");
  player.deadZoneData = kDeadZones;

  auto& vfx = root.Add<FishVfx>();
  player.vfx = vfx;
  AddPlayerVfx(vfx, rigged);
  auto& growth = ParticleSystem::Attach(rigged.model, "growth", false);
  growth.GetObject().SetLocalPosition(rigged.Shape("body").center);
  player.onGrowth.Add(growth, [&growth] {
    growth.GetObject().SetActive(true);
    growth.Play();
  });

  auto& moving = root.Add<MainCharacterMoveState>();
  moving.movementSmoothing = player.movementSmoothing;
  player.moveState = moving;
  // The jump hears the water line through a sensor of its own at the fish's centre.
  Object& sensor = root.AddChild("WaterSensor");
  auto& jump = sensor.Add<FishJumpState>();
  jump.splashWaterSample = EffectSample("splash", {});  // the jump sounds it
  sensor.Add<Collider>().SetCircle(kWaterSensorRadius).DetectOnly({InGameDefine::kWaterTag});
  player.jumpState = jump;

  AddStates(player, {&root.Add<FishIdleState>(), &moving, &root.Add<FishEatenState>(), &jump});
  return player;
}

EnemyController& BuildEnemy(Object& root, std::string_view id, Ref<FlockController> flock) {
  return BuildEnemyOf(root, SpeciesOf(id, IsFlyer(id)), flock);
}

void RegisterFish(Catalog& catalog) {
  const Json fish = Json::Load("config/fish.json");
  for (const Json& entry : fish["mains"].Items()) {
    const auto id = entry["nameFish"].As<std::string>();
    catalog.AddTemplate("Fish/" + id, [id](Object& root) { BuildPlayer(root, id); });
  }
  for (const Json& entry : fish["enemies"].Items()) {
    const Species species = SpeciesOf(entry["nameFish"].As<std::string>(), entry["isFly"].Or(false));
    catalog.AddTemplate("Fish/" + species.id, [species](Object& root) { BuildEnemyOf(root, species, {}); });
  }
}

}  // namespace game
