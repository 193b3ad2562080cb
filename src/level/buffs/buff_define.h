#pragma once

namespace game {

/// The timed effects on a fish: helpful below 1000, harmful from there on.
enum class BuffDefine {
  None = 0,
  Movement_Speed_Boost = 1,
  Invisible = 2,          // cannot be eaten
  ImmuneHardCC = 3,       // refuses Stun and Root
  ResolveCC = 4,          // clears Stun and Root
  ImmuneInk = 5,          // ink clouds pass it by
  InvisibleIgnoreMC = 6,  // only the player can eat it
  ResolveNImmuneAll = 7,  // loses every other effect, and touches nothing
  Stun = 1000,            // stands still and cannot bite
  Root = 1001,            // the same without the stars
  Attract = 1002,         // is pulled to a lure; the data is its Ref<Object>
  Shrink = 1003,          // stands still; an enemy then shrinks to level 1
  Confuse = 1004,         // steers backwards; the data is a FishCollideWith::CollideWithData
  Collide = 1005,         // is pushed to a point; the data is a Vec3
  Ink = 1006,             // wobbles
};

/// One application of an effect.
struct BuffData {
  BuffDefine buff = BuffDefine::None;
  float value = 0.f;
  float duration = 0.f;
};

}  // namespace game
