#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"
#include "level/score/level_report.h"

namespace game {

class CollectGoldAnim;

/// One card of a result: a kind of fish, or the starfish, and how many were eaten.
class ReportObject : public Component {
 public:
  static bool IsStarfish(const LevelReport::MenuReport& entry);

  Ref<ui::Image> avatarImg;
  Ref<ui::Text> amountTxt;
  engine::Sprite starfishSprite;  // that entry has no picture of its own
  // The lose panel's cards have none of these.
  Ref<CollectGoldAnim> anim;
  Ref<Object> destinationPoint;
  Ref<Object> perfectObj;

  void SetUp(const LevelReport::MenuReport& entry);
  /// Writes the count against the most that there were.
  void UpdateAmountTimeMode();
  void ActivePerfect(bool isPerfect);
  /// Sends a handful of coins to `destinationPoint`.
  void PlayAnim(Callback<> on1GoldDone);

 private:
  int total = 0;
  int reportCount = 0;
};

}  // namespace game
