#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "foundation/prelude.h"
#include "foundation/sound/sound_define.h"

// What the templates of the boosters and the creatures share.

namespace game {

/// Back to front. The fish lie between -9 and -1; what can hurt or help the player is never hidden by one.
namespace ActorOrder {
inline constexpr engine::Sorting kOyster{.order = -20};
inline constexpr engine::Sorting kPearl{.order = -19};
inline constexpr engine::Sorting kCompanion{.order = 1};
inline constexpr engine::Sorting kCreature{.order = 2};
inline constexpr engine::Sorting kPickup{.order = 3};
inline constexpr engine::Sorting kInk{.order = 4};
}  // namespace ActorOrder

/// Has `object` play an effect and a sound whenever it is switched on, and switch itself off afterwards.
void AddEffect(Object& object, std::string_view preset, SoundDefine sound);
/// A switched-off child that does so.
Object& AddEffectChild(Object& parent, std::string_view preset, SoundDefine sound);
/// Lets `object` be seen on a dark map.
void AddGlow(Object& object, float radius, Color color = {});

}  // namespace game
