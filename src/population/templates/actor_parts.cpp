/*
 * Gives objects an effect with its sound, or a light, so that the builders of boosters and
 * creatures set these up in one way.
 */
#include "population/templates/actor_parts.h"

#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "foundation/sound/sound_trigger.h"

namespace game {

void AddEffect(Object& object, std::string_view preset, SoundDefine sound) {
  object.Add<engine::ParticleSystem>(preset);
  SoundTrigger::OnShow(object, sound);
}

Object& AddEffectChild(Object& parent, std::string_view preset, SoundDefine sound) {
  Object& child = parent.AddChild(std::string(preset));
  // Off before the effect goes on, so that neither picture nor sound starts until the owner
  // switches the child on.
  child.SetActive(false);
  AddEffect(child, preset, sound);
  return child;
}

void AddGlow(Object& object, float radius, Color color) {
  auto& light = object.Add<engine::Light2D>();
  light.radius = radius;
  light.SetColor(color);
}

}  // namespace game
