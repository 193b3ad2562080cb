/*
 * Assembles the creatures that are not ordinary fish: jellyfish, mine, ink cloud, oyster and
 * mermaid. Most go through one helper, which adds the controller, the animated model and a
 * collider measured from the rig, after which each builder adds what is special to it. Sizes and
 * attachment points are read from named shapes of the rig, so the art and the code must agree on
 * those names. The model therefore has to be attached before anything is measured. Jellyfish, mine
 * and ink cloud are registered as templates, whereas oyster and mermaid are built directly on an
 * object that the caller supplies.
 */
#include "population/templates/creature_templates.h"

#include "engine/anim/bone_follower.h"
#include "engine/nav/spline_follower.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/feedback/vibration_trigger.h"
#include "foundation/sound/sound_trigger.h"
#include "level/anim/spine_anim.h"
#include "level/eating/fish_collide_with.h"
#include "level/in_game_define.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/ink_billow.h"
#include "population/creatures/ink_trap.h"
#include "population/creatures/mermaid/mermaid_trigger.h"
#include "population/creatures/oyster/oyster_pearl.h"
#include "population/creatures/oyster/oyster_trigger.h"
#include "population/templates/actor_parts.h"

namespace game {
namespace {

using engine::ParticleSystem;

// Reads through the creature's animation, so it may be called only once `spineAnim` has been set,
// which AddCreature does. The shape is in the model's space and does not include a lift.
const engine::Rig::Shape& ShapeOf(const CreatureController& creature, std::string_view name) {
  return creature.spineAnim->anim->GetRig().GetShape(name);
}

Object& ModelOf(const CreatureController& creature) { return creature.spineAnim->GetObject(); }

/// `id` names the rig, the page of the book and the creature in analytics. The picture stands `lift` above the root.
CreatureController& AddCreature(Object& root, const std::string& id, CreatureMoveType moveType,
                                engine::Sorting place = ActorOrder::kCreature, float lift = 0.f) {
  // The tag, controller and collider are on the root, and only the picture is on the child.
  root.SetTag(InGameDefine::kCreatureTag);
  auto& creature = root.Add<CreatureController>();
  creature.nameCreature = creature.nameAnalytic = id;
  creature.moveType = moveType;
  Object& model = root.AddChild("Model");
  model.SetLocalPosition(Vec2(0.f, lift));
  creature.spineAnim = SpineAnim::Attach(model, id, place);
  const auto& body = ShapeOf(creature, "body");
  // The collider is on the root but its shape was measured on the model, so the lift has to be
  // added again. With a body centre of (0.1, 0.2) and a lift of -0.8 the capsule is centred at
  // (0.1, -0.6); without this the picture and the contact area would drift apart.
  root.Add<Collider>().SetCapsule(body.size, body.center + Vec2(0.f, lift)).DetectOnly({InGameDefine::kFishTag});
  return creature;
}

void BuildJellyfish(Object& root) {
  // Its root is in its bell, so that it stays under the surface when the root reaches it.
  constexpr float kLift = -0.8f;
  auto& jellyfish = AddCreature(root, "jellyfish", CreatureMoveType::Jellyfish, ActorOrder::kCreature, kLift);
  jellyfish.rigid = root.Add<Body>();
  jellyfish.isCanBeSucked = true;
  AddGlow(ModelOf(jellyfish), 1.7f, Color::Hex(0xffc8f8));
}

// Handed to the mine as a builder and not registered in the catalog.
void BuildExplosion(Object& root) {
  AddEffect(root, "explosion", SoundDefine::sfxMinerExplosion);
  VibrationTrigger::OnShow(root, platform::HapticPreset::HeavyImpact);
  AddGlow(root, 3.f, Color::Hex(0xffd9a0));
}

void BuildMine(Object& root) {
  auto& mine = AddCreature(root, "mine", CreatureMoveType::Miner);
  mine.movementSpeed = 2.5f;
  // The template is made on the spot from a name and a builder function, so it does not depend on
  // a catalog entry.
  mine.vfxObject = Template("Effects/explosion", BuildExplosion);
  AddGlow(root, 1.3f, Color::Hex(0xff9080));
}

// Does without AddCreature: the cloud has no creature controller or creature tag, and its picture
// sits on the root itself. The trap's circle takes its radius from the rig's "body" shape, so a
// redrawn cloud changes its reach as well.
void BuildInkCloud(Object& root) {
  root.Add<InkTrap>();
  auto& skeleton = root.Add<engine::Skeleton>("ink_cloud", ActorOrder::kInk);
  root.Add<InkBillow>().picture = skeleton;
  root.Add<Collider>().SetCircle(skeleton.GetRig().GetShape("body").Radius()).DetectOnly({InGameDefine::kFishTag});
  // The burst ends before the cloud should; if the particle system switched off its object when
  // done, the trap and the picture would go with it.
  root.Add<ParticleSystem>("ink_burst").deactivateWhenDone = false;
  SoundTrigger::OnShow(root, SoundDefine::sfxInk);
}

// Needs the oyster's `controller` and `anim` to be set already, since it measures the "pearl"
// shape and follows the "pearl" bone of that rig. The pearl starts switched off, and carries the
// fish tag although it is a child of a creature.
Object& AddPearl(OysterTrigger& oyster, bool isBlack) {
  Object& root = oyster.GetObject().AddChild(isBlack ? "BlackPearl" : "WhitePearl");
  root.SetActive(false);
  root.SetTag(InGameDefine::kFishTag);
  root.Add<engine::SpriteRenderer>(isBlack ? "actors/pearl_black" : "actors/pearl_white", ActorOrder::kPearl);
  ParticleSystem::Attach(root, "sparkles").unitSize = 0.7f;
  AddGlow(root, 1.8f);

  auto& pearl = root.Add<OysterPearl>();
  pearl.collide = root.Add<Collider>().SetCircle(ShapeOf(*oyster.controller, "pearl").Radius()).DetectOnly({});
  pearl.boneFollower = root.Add<engine::BoneFollower>(*oyster.anim->anim, "pearl");
  pearl.controller = oyster.controller;
  pearl.trigger = oyster;
  pearl.isBlack = isBlack;
  // A black pearl is worth three times the score of a white one, and its three experience steps
  // are 3, 6 and 10 against 1, 2 and 4.
  pearl.score = isBlack ? 300 : 100;
  pearl.exp = isBlack ? std::vector{3, 6, 10} : std::vector{1, 2, 4};
  return root;
}

}  // namespace

// The order matters: first the creature, then `anim`, which is taken from it, then the mouth and
// the pearls, which are measured on that rig.
OysterTrigger& BuildOyster(Object& root) {
  using enum OysterTrigger::OysterState;
  auto& oyster = root.Add<OysterTrigger>();
  oyster.controller = AddCreature(root, "oyster", CreatureMoveType::Root, ActorOrder::kOyster);
  oyster.anim = oyster.controller->spineAnim;
  // One animation closes the oyster, and a single other one serves all three open states, which
  // differ in the pearl they show and in their last value.
  oyster.oysterAnim = {{SpineAnimType::eat, Close, 0.f},
                       {SpineAnimType::suck, OpenNothing, 30.f},
                       {SpineAnimType::suck, OpenWhitePearl, 55.f},
                       {SpineAnimType::suck, OpenBlackPearl, 15.f}};

  // The mouth is a separate object at the centre of the body, so that its snap circle and its
  // collision handler are kept apart from the creature's own collider on the root.
  Object& mouth = root.AddChild("Mouth");
  mouth.SetLocalPosition(ShapeOf(*oyster.controller, "body").center);
  oyster.fishCollide = mouth.Add<OystersColliderWith>();
  oyster.cirCollider = mouth.Add<Collider>().SetCircle(OysterTrigger::kSnapRadius).DetectOnly({});
  AddGlow(mouth, 1.6f, Color::Hex(0xb8a0ff, 0.6f));

  oyster.whitePearl = AddPearl(oyster, false);
  oyster.blackPearl = AddPearl(oyster, true);
  oyster.vfxEatSample = AddEffectChild(mouth, "snap", SoundDefine::sfxEat_Crunch);
  oyster.vfxWhitePearl = AddEffectChild(root, "pearl_white", SoundDefine::sfxGetWhitePearl);
  oyster.vfxBlackPearl = AddEffectChild(root, "pearl_black", SoundDefine::sfxGetWhitePearl);
  return oyster;
}

// The trigger is on the root, which is left switched on, while the mermaid is a child that starts
// switched off. Kept on one object, hiding her would also switch off the trigger.
MermaidTrigger& BuildMermaid(Object& root) {
  Object& body = root.AddChild("Mermaid");
  body.SetActive(false);
  auto& mermaid = AddCreature(body, "mermaid", CreatureMoveType::Mermaid);
  mermaid.movementSpeed = 3.2f;
  mermaid.spline = body.Add<engine::SplineFollower>();

  auto& trigger = root.Add<MermaidTrigger>();
  trigger.controller = mermaid;
  // This template is registered with the boosters, so both sets belong in the same catalog.
  trigger.starfish = Template::Load("Boosters/starfish_mermaid");
  trigger.model = ModelOf(mermaid);
  // The hand is a child of the model because the shape is given in the model's space; it then
  // moves and turns with her.
  trigger.spawnPoint = trigger.model->AddChild("Hand");
  trigger.spawnPoint->SetLocalPosition(ShapeOf(mermaid, "hand").center);
  trigger.vfxObj = AddEffectChild(body, "mermaid_appear", SoundDefine::ambMermaidAppear);
  ParticleSystem::Attach(*trigger.model, "mermaid_wake");
  AddGlow(body, 4.f);
  return trigger;
}

void RegisterCreatures(Catalog& catalog) {
  catalog.AddTemplate("Creatures/jellyfish", BuildJellyfish);
  catalog.AddTemplate("Creatures/mine", BuildMine);
  catalog.AddTemplate("Creatures/ink_cloud", BuildInkCloud);
}

}  // namespace game
