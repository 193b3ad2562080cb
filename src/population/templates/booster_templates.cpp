/*
 * Builds the pickups that the player collects, the bursts shown on collecting them, and the
 * companions and effects that some of them release. One table drives the pickups and impacts: each
 * row yields two templates that share an id. The pieces find each other by template name, since a
 * pickup loads its impact and its skill's sample by path, so the names registered at the end must
 * agree with those in the table and in the pickup builder.
 */
#include "population/templates/booster_templates.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/feedback/vibration_trigger.h"
#include "foundation/sound/sound_trigger.h"
#include "level/in_game_define.h"
#include "population/boosters/companions/loony_lure_attract.h"
#include "population/boosters/companions/shield_fish.h"
#include "population/boosters/companions/shrink_missle.h"
#include "population/creatures/mermaid/booster_mermaid_controller.h"
#include "population/templates/actor_parts.h"

namespace game {
namespace {

using engine::ParticleSystem;
using enum BoosterDefine;
using enum SoundDefine;

// One row of the table below. The id is part of the template names and of the picture's name, so
// changing it touches all three.
struct PickupKind {
  BoosterDefine define;
  const char* id;
  SoundDefine sound;
  const char* sample = "";  // the skill's effect or companion
};

// The row "shrink", for example, becomes "Boosters/shrink" and "Impacts/shrink", is drawn with
// "actors/pickup_shrink" and loads "Companions/missile" as its sample. The array has static
// storage, which the builders rely on because they keep references to its rows.
constexpr PickupKind kKinds[] = {
    {Starfish, "starfish", sfxGetStarfish},
    {Speed_Boost, "speed_boost", sfxGetSpeedUp},
    {Shrink, "shrink", sfxGetFeature, "Companions/missile"},
    {Lightbulb, "lightbulb", sfxGetFeature, "Effects/light_bulb"},
    {Lightbean, "lightbean", sfxGetFeature, "Effects/light_bean"},
    {First_Fury, "first_fury", sfxGetFuryBonus},
    {Shield_Fish, "shield_fish", sfxGetFeature, "Companions/guardian"},
    {Extra_Life, "extra_life", sfxGet1Up},
    {Frenzy_Bonus, "frenzy_bonus", sfxGetFuryBonus},
    {Stun, "stun", sfxGetFeature, "Effects/stun_flash"},
    {Time_Bonus, "time_bonus", sfxTimeBonus},
    {Loony_Lure, "loony_lure", sfxGetFeature, "Companions/lure"},
    {Starfish_Mermaid, "starfish_mermaid", sfxGetStarfish},
};

constexpr float kPickupRadius = 0.6f;
constexpr float kPickupGlow = 1.5f;
constexpr float kSwayDegrees = 9.f;
constexpr float kSwaySeconds = 0.9f;

// Adds the derived controller with a body of its own, so that the starfish sinks slowly and spins,
// unlike the other pickups, which get no body here. It returns the base type, which lets the
// pickup builder fill in the shared fields the same way for both.
BoosterController& AddThrownStarfish(Object& root) {
  auto& starfish = root.Add<BoosterMermaidController>();
  starfish.score = 50;
  starfish.rb = root.Add<Body>();
  starfish.rb->gravityScale = 0.08f;
  starfish.rb->angularVelocity = -70.f;
  return starfish;
}

// Physics and logic sit on the root while the picture, glow and sparkles sit on a child. The sway
// therefore turns only what is seen and leaves the root to the controller.
void BuildPickup(Object& root, const PickupKind& kind) {
  const std::string id = kind.id;
  auto& pickup = kind.define == Starfish_Mermaid ? AddThrownStarfish(root) : root.Add<BoosterController>();
  root.SetTag(InGameDefine::kBoosterTag);
  pickup.booster = kind.define;
  pickup.coll = root.Add<Collider>().SetCircle(kPickupRadius).DetectOnly({});
  pickup.vfxSample = Template::Load(kind.sample);
  // Must match the name under which the impact of the same id is registered.
  pickup.vfxImpact = Template::Load("Impacts/" + id);
  pickup.weightImpact = 100.f;
  pickup.vfxLeave = ParticleSystem::TemplateOf("bubble_pop");

  Object& model = root.AddChild("Model");
  pickup.model = model;
  model.Add<engine::SpriteRenderer>("actors/pickup_" + id, ActorOrder::kPickup);
  AddGlow(model, kPickupGlow);
  ParticleSystem::Attach(model, "sparkles");
  // The sway starts at one extreme, because the tween runs from the current angle to the opposite
  // one: from -9 to 9 degrees in 0.9 seconds and back again, 1.8 seconds for a full swing.
  model.SetLocalRotation(-kSwayDegrees);
  Tween::Rotate(model, kSwayDegrees, kSwaySeconds).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
}

// Only the sound differs between kinds; the effect and the light vibration are shared by all
// impacts.
void BuildImpact(Object& root, SoundDefine sound) {
  AddEffect(root, "booster_impact", sound);
  VibrationTrigger::OnShow(root, platform::HapticPreset::LightImpact);
}

// Its collider looks for the fish tag alone, and the trail's sound is tied to the object being
// shown, so it belongs to each launch and not to the pickup.
void BuildMissile(Object& root) {
  auto& missile = root.Add<ShrinkMissle>();
  missile.rigid = root.Add<Body>();
  missile.vfxHit = ParticleSystem::TemplateOf("shrink");
  root.Add<Collider>().SetCircle(0.3f).DetectOnly({InGameDefine::kFishTag});
  root.Add<engine::SpriteRenderer>("actors/missile", ActorOrder::kCompanion);
  ParticleSystem::Attach(root, "missile_trail");
  SoundTrigger::OnShow(root, sfxShrinkTrail);
}

void BuildGuardian(Object& root) {
  auto& guardian = root.Add<ShieldFish>();
  guardian.speed = 2.5f;
  guardian.model = root.AddChild("Model");
  guardian.model->Add<engine::Skeleton>("guardian", ActorOrder::kCompanion);
  ParticleSystem::Attach(*guardian.model, "shield").unitSize = 0.7f;
}

// The line and the body are on the root, the lure's picture on a child. The child is offset by the
// negated centre of the rig's "head" shape, which brings the head onto the root: a head at (0.4,
// 0.1) gives an offset of (-0.4, -0.1). Both directions use the same offset.
void BuildLure(Object& root) {
  auto& lure = root.Add<LoonyLureAttract>();
  lure.rigid = root.Add<Body>();
  lure.line = root.Add<engine::LineRenderer>();
  lure.line->sorting = ActorOrder::kCompanion;
  lure.line->SetColor(Color::Hex(0xf4fbff, 0.85f));
  lure.model = root.AddChild("Model");
  const auto& skeleton = lure.model->Add<engine::Skeleton>("lure", ActorOrder::kCompanion);
  AddGlow(*lure.model, kPickupGlow);
  ParticleSystem::Attach(*lure.model, "bubble_trail");
  // It hangs behind the end of its line, and is turned over to keep its hook down when it is pulled to the left.
  lure.localPosLeftToRight = lure.localPosRightToLeft = Vec3(-skeleton.GetRig().GetShape("head").center, 0.f);
  // Half a turn about the x axis flips the picture top to bottom, not left to right.
  lure.eulerRightToLeft = {180.f, 0.f, 0.f};
  SoundTrigger::OnShow(root, sfxFishing);
}

}  // namespace

void RegisterBoosters(Catalog& catalog) {
  for (const PickupKind& kind : kKinds) {
    // The lambda holds a reference to the row itself, not to a loop copy; iterating by value here
    // would leave it dangling.
    catalog.AddTemplate(std::string("Boosters/") + kind.id, [&kind](Object& root) { BuildPickup(root, kind); });
    catalog.AddTemplate(std::string("Impacts/") + kind.id, [&kind](Object& root) { BuildImpact(root, kind.sound); });
  }
  catalog.AddTemplate("Companions/missile", BuildMissile);
  catalog.AddTemplate("Companions/guardian", BuildGuardian);
  catalog.AddTemplate("Companions/lure", BuildLure);
  catalog.AddTemplate("Effects/stun_flash", [](Object& root) { AddEffect(root, "stun_flash", sfxStun); });
  // The two lights have a particle system only, without the sound that the stun flash gets through
  // the shared helper.
  catalog.AddTemplate("Effects/light_bulb", [](Object& root) { root.Add<ParticleSystem>("light_bulb"); });
  catalog.AddTemplate("Effects/light_bean", [](Object& root) { root.Add<ParticleSystem>("light_bean"); });
}

}  // namespace game
