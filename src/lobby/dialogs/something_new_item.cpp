/*
 * Fills one pooled row with an entry's pictures and name, and leaves its flight to FlyAway.
 */
#include "lobby/dialogs/something_new_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/widgets/fly_away.h"

namespace game {

void SomethingNewItem::SetUp(const SomethingNewDialog::SomethingNewData& entry) {
  isFish = entry.isFish;
  iconImg->SetSprite(entry.icon);
  bgImg->SetSprite(entry.bg.empty() ? defaultBg : entry.bg);
  nameTxt->SetText(entry.name);
  // The flight shrinks the object, and a pooled item may come back that way, so each use starts
  // from full size.
  GetObject().SetLocalScale(1.f);
  GetObject().SetLocalAngles({});
}

void SomethingNewItem::RunAnim(float delay, Vec2 destinationPoint, Callback<> onMoveDone, Callback<> onAnimDone) {
  FlyAway(GetObject(), delay, destinationPoint, std::move(onMoveDone), std::move(onAnimDone));
}

}  // namespace game
