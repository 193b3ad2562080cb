/*
 * Builds the tutorial's player, the fish it meets and the rings it swims through. Contacts are
 * wired by tag: the player's body and the rings name each other's tags, and so do its mouth and
 * the other fish. Rig shapes give the sizes of the fish colliders and the places of speech, marks
 * and effects. Marks, the question sign and the rings start switched off, to be shown when they
 * are needed.
 */
#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/sound/sound_trigger.h"
#include "level/anim/spine_anim.h"
#include "level/in_game_define.h"
#include "population/templates/actor_parts.h"
#include "tutorial/actors/enemy_tutorial.h"
#include "tutorial/actors/hover.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/actors/radar_tutorial.h"
#include "tutorial/actors/swim_point_tutorial.h"
#include "tutorial/templates/tutorial_scene.h"

namespace game {
namespace {

// From highest to lowest: marks 2, player -1, prey -4, hunters -6, rings -8, with a ring's glow at
// -9.
constexpr engine::Sorting kPlayerSorting{.order = -1};
constexpr engine::Sorting kPreySorting{.order = -4};
constexpr engine::Sorting kHunterSorting{.order = -6};
constexpr engine::Sorting kMarkSorting{.order = 2};
constexpr engine::Sorting kRingSorting{.order = -8};
constexpr float kPlayerModelScale = 1.6f;
constexpr float kPlayerSpeed = 5.f;  // world units a second

/// The part of a fish that shows, and its skeleton's shapes in the units of `root`.
struct Model {
  Object& object;
  SpineAnim& anim;
  const engine::Rig& rig;
};

// The result holds references only; the objects belong to the tree under `root`.
Model AddModel(Object& root, std::string_view rig, float scale, engine::Sorting sorting) {
  Object& model = root.AddChild("Model");
  model.SetLocalScale(scale);
  SpineAnim& anim = SpineAnim::Attach(model, rig, sorting);
  return {model, anim, anim.anim->GetRig()};
}

Object& AddMark(Object& parent, std::string name, std::string_view sprite, Vec2 place, float size) {
  Object& mark = parent.AddChild(std::move(name));
  mark.SetLocalPosition(place);
  mark.Add<engine::SpriteRenderer>(sprite, kMarkSorting).size = Vec2(size);
  if (sprite == "ui/arrow") mark.SetLocalRotation(180.f);  // pointing down at the fish
  mark.Add<kit::Bob>(Vec2(0.f, 0.12f), 1.4f);
  mark.SetActive(false);
  return mark;
}

}  // namespace

MainCharacterTutorial& BuildTutorialPlayer(Object& root, Object& effects) {
  auto& player = root.Add<MainCharacterTutorial>();
  player.rigid = root.Add<Body>();
  player.speed = kPlayerSpeed;
  player.SetFacingRight(true);  // as the model stands, unturned

  const Model model = AddModel(root, "guide", kPlayerModelScale, kPlayerSorting);
  player.fishAnim = model.anim;
  const auto& body = model.rig.GetShape("body");
  const auto& mouth = model.rig.GetShape("mouth");

  // The body and mouth zones are children of the scaled model, so they take the rig's sizes as
  // they are.
  Object& bodyZone = model.object.AddChild("Body");
  bodyZone.SetTag(InGameDefine::kFishTag);
  bodyZone.Add<Collider>().SetCapsule(body.size, body.center).DetectOnly({"Swim"});

  Object& mouthZone = model.object.AddChild("Mouth");
  mouthZone.SetTag(RadarTutorial::kMouthTag);
  mouthZone.Add<Collider>().SetCircle(mouth.Radius(), mouth.center).DetectOnly({InGameDefine::kFishTag});
  mouthZone.Add<RadarTutorial>().mc = player;

  // The body's upper edge in model units: a centre at 0.1 and a height of 1 give 0.6, which puts
  // the speech point at 0.9.
  const float top = body.center.y + body.size.y * 0.5f;
  Object& speech = model.object.AddChild("ConversationPoint");
  speech.SetLocalPosition({0.f, top + 0.3f});
  player.conversationPoint = speech;
  Object& eatPoint = model.object.AddChild("EatVfxPoint");
  eatPoint.SetLocalPosition(mouth.center);
  player.eatVfxPoint = eatPoint;

  // Growing sparkles and sounds.
  const Ref<Object> growth = AddEffectChild(model.object, "growth", SoundDefine::sfxGrowUp);
  // The handler keeps its own copy of the Ref, as the local one ends with this function.
  player.OnGrowthUp.Add(player, [growth] { growth->SetActive(true); });

  Object& question = effects.AddChild("Question");
  question.Add<engine::SpriteRenderer>("ui/icon_question", kMarkSorting).size = Vec2(0.7f);
  auto& hover = question.Add<Hover>();
  hover.target = root;
  // The offset is taken from `root`, outside the model's scale, so it is scaled here: 0.75 across
  // becomes 1.2.
  hover.offset = Vec2(0.75f, top + 0.1f) * kPlayerModelScale;  // beside the head, clear of the speech bubble
  hover.lifeSeconds = 1.8f;
  SoundTrigger::OnShow(question, SoundDefine::sfxQuestion);
  question.SetActive(false);
  player.vfxQuestionObj = question;
  return player;
}

EnemyTutorial& BuildTutorialFish(Object& root, std::string_view rig, int level, float modelScale, Object& effects) {
  auto& fish = root.Add<EnemyTutorial>();
  fish.level = level;
  // The same test by which Step 7 counts the fish to be eaten, so the fish marked with an arrow
  // are the ones that count.
  const bool isPrey = level < MainCharacterTutorial::kTutorialLevel;
  root.SetLocalAngles({0.f, 180.f, 0.f});  // facing left, towards the player

  const Model model = AddModel(root, rig, modelScale, isPrey ? kPreySorting : kHunterSorting);
  fish.fishAnim = model.anim;
  const auto& body = model.rig.GetShape("body");
  const auto& mouth = model.rig.GetShape("mouth");
  // The trigger stands on the fish's own object, whose components hear of its contacts. Prey is easy to catch: its
  // trigger is a disc round the whole body. A hunter's follows its body, so that dodging it is fair.
  auto& trigger = root.Add<Collider>();
  // The collider sits on `root`, outside the scaled model, so the rig's sizes are multiplied by
  // modelScale. A 2 by 1 body at scale 0.5 gives prey a disc of radius 0.5, and a hunter a capsule
  // of 1 by 0.5.
  if (isPrey) {
    trigger.SetCircle(std::max(body.size.x, body.size.y) * 0.5f * modelScale, body.center * modelScale);
  } else {
    trigger.SetCapsule(body.size * modelScale, body.center * modelScale);
  }
  fish.coll = trigger.DetectOnly({RadarTutorial::kMouthTag});
  root.SetTag(InGameDefine::kFishTag);

  Object& mount = model.object.AddChild("MountPoint");
  mount.SetLocalPosition(mouth.center);
  fish.mountPoint = mount;

  // Scaled too, because the mark hangs on `root`: an upper edge at 0.5 with scale 2 gives 1, and
  // the arrow stands at 1.45.
  const float top = (body.center.y + body.size.y * 0.5f) * modelScale;
  fish.eatNotifyObj = isPrey ? AddMark(root, "EatMe", "ui/arrow", {0.f, top + 0.45f}, 0.6f)
                             : AddMark(root, "Danger", "ui/warning", {0.f, top + 0.5f}, 0.7f);
  // Placed under `effects` and not under the fish, so that it can go on showing after the fish is
  // switched off.
  fish.eatVfx = AddEffectChild(effects, isPrey ? "eat_small" : "eat_large",
                               isPrey ? SoundDefine::sfxEat_Chomp : SoundDefine::sfxEat_Crunchhh);
  return fish;
}

SwimPointTutorial& BuildSwimPoint(Object& root, Object& effects) {
  root.SetTag("Swim");
  auto& point = root.Add<SwimPointTutorial>();
  auto& ring = root.Add<engine::SpriteRenderer>("ui/ring", kRingSorting);
  ring.size = Vec2(1.5f);
  ring.SetColor(kit::kGold);
  Object& glow = root.AddChild("Glow");
  auto& shine = glow.Add<engine::SpriteRenderer>("ui/glow", engine::Sorting{.order = -9});
  shine.size = Vec2(2.2f);
  shine.SetColor(kit::kGold.WithAlpha(0.5f));
  glow.Add<kit::Pulse>(0.12f, 1.1f);
  // The ring is drawn 1.5 across, a radius of 0.75, so at 0.55 the fish's body has to come inside
  // the drawn edge to count.
  root.Add<Collider>().SetCircle(0.55f).DetectOnly({InGameDefine::kFishTag});
  // Also outside the ring, which switches itself off as soon as the burst starts.
  point.swimExp = AddEffectChild(effects, "sparkle_burst", SoundDefine::sfxCheckmark);
  // Hidden until NextSwim reaches this ring.
  root.SetActive(false);
  return point;
}

}  // namespace game
