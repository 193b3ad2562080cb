#pragma once

#include <any>

#include "level/buffs/buff_object.h"
#include "level/eating/fish_collide_with.h"

namespace game {

/// Cannot be eaten. With a duration it also blinks.
class InvisibleBuff : public BuffObject {
 public:
  explicit InvisibleBuff(bool isStackable) : BuffObject(BuffDefine::Invisible, isStackable) {}
  void Affect() override;
  void NotAffect() override;
};

class ImmuneHardCCBuff : public BuffObject {
 public:
  explicit ImmuneHardCCBuff(bool isStackable) : BuffObject(BuffDefine::ImmuneHardCC, isStackable) {}
};

/// Clears Stun and Root, and then itself.
class ResolveCCBuff : public BuffObject {
 public:
  explicit ResolveCCBuff(bool isStackable) : BuffObject(BuffDefine::ResolveCC, isStackable) {}
  void Affect() override;
};

class ImmuneInkBuff : public BuffObject {
 public:
  explicit ImmuneInkBuff(bool isStackable) : BuffObject(BuffDefine::ImmuneInk, isStackable) {}
};

class InvisibleIgnoreMCBuff : public BuffObject {
 public:
  explicit InvisibleIgnoreMCBuff(bool isStackable) : BuffObject(BuffDefine::InvisibleIgnoreMC, isStackable) {}
};

/// Clears every other effect and touches nothing until it ends.
class ResolveNImmuneAllBuff : public BuffObject {
 public:
  explicit ResolveNImmuneAllBuff(bool isStackable) : BuffObject(BuffDefine::ResolveNImmuneAll, isStackable) {}
  void Affect() override;
  void NotAffect() override;
};

class StunDebuff : public BuffObject {
 public:
  explicit StunDebuff(bool isStackable) : BuffObject(BuffDefine::Stun, isStackable) {}
  void Affect() override;
  void NotAffect() override;
};

class RootDebuff : public BuffObject {
 public:
  explicit RootDebuff(bool isStackable) : BuffObject(BuffDefine::Root, isStackable) {}
  void Affect() override;
  void NotAffect() override;
};

/// Pulls the fish to a lure, whose object is the data.
class AttractDebuff : public BuffObject {
 public:
  explicit AttractDebuff(bool isStackable) : BuffObject(BuffDefine::Attract, isStackable) {}
  Ref<Object> DestinationTrans;
  void Affect() override;
  void NotAffect() override;
  void TransferData(const std::any& data) override;
};

/// Holds the fish still; an enemy then shrinks to the smallest size.
class ShrinkDebuff : public BuffObject {
 public:
  explicit ShrinkDebuff(bool isStackable) : BuffObject(BuffDefine::Shrink, isStackable) {}
  float timeCount = 0.f;
  void Affect() override;
  void NotAffect() override;
};

/// Reverses the controls. The data is the bite on the poisonous fish.
class ConfuseDebuff : public BuffObject {
 public:
  explicit ConfuseDebuff(bool isStackable) : BuffObject(BuffDefine::Confuse, isStackable) {}
  FishCollideWith::CollideWithData collideWithData;
  void Affect() override;
  void NotAffect() override;
  void TransferData(const std::any& data) override;
};

/// Pushes the fish to a point, which is the data.
class CollideDebuff : public BuffObject {
 public:
  explicit CollideDebuff(bool isStackable) : BuffObject(BuffDefine::Collide, isStackable) {}
  Vec3 destination;
  void Affect() override;
  void TransferData(const std::any& data) override;
};

class InkDebuff : public BuffObject {
 public:
  explicit InkDebuff(bool isStackable) : BuffObject(BuffDefine::Ink, isStackable) {}
  void Affect() override;
  void NotAffect() override;
};

}  // namespace game
