/*
 * Runs the lobby's top bar: its place among the dialogs, the animations for gold and starfish, and
 * the strip that shows progress through the levels. Most entry points are static and look the bar
 * up through Ins, doing nothing when there is none. Dialogs that cover the bar are kept in
 * coveredBy, and the bar returns to the front when that list is empty. The strip is built once,
 * when the chapters are known, and isFirstShowProgressLevel stays true until then.
 */
#include "lobby/topbar/topbar.h"

#include <algorithm>
#include <cmath>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/view_container.h"
#include "foundation/pool/pool_system.h"
#include "foundation/sound/sound_trigger.h"
#include "foundation/view/dialog_manager.h"
#include "level/game_event.h"
#include "level/in_game_define.h"
#include "lobby/lobby_controller.h"
#include "lobby/strip/lobby_progress_level.h"
#include "lobby/topbar/ui_currency.h"
#include "lobby/topbar/use_gold_anim.h"
#include "lobby/widgets/collect_gold_anim.h"

namespace game {
namespace {

constexpr int kOrderBehind = -1;
constexpr int kOrderInFront = 1000;
constexpr float kSpendEffectDepth = -10.f;

// Counts are rounded up, so a part of 40 still gets its coin: CoinsFor(40, 40) is 39 / 40 + 1 = 1
// and CoinsFor(41, 40) is 2, within the limit of kMaxCoins.
constexpr int kGoldPerCoin = 40;
constexpr int kStarfishPerPicture = 2;

constexpr int kShopTab = 1;
constexpr int kShopSource = 1;  // analytics: the top bar's button

/// A new player reaches the lobby only after a level, so up to here the strip moves on at its first showing.
constexpr int kLastOpeningLevel = 2;

int CurLevel() { return UserSaveData::Ins()->curLevel; }

/// For a positive amount.
int CoinsFor(int amount, int perCoin) { return std::min((amount - 1) / perCoin + 1, CollectGoldAnim::kMaxCoins); }

}  // namespace

Ref<Topbar> Topbar::Ins() {
  // Searches again as long as the cached reference is empty, so the result can still be null. The
  // bar is built switched off, which is why the search has to reach inactive objects too.
  if (!*intance) intance = Scene::Find<Topbar>(true);
  return *intance;
}

bool Topbar::Enable() { return Ins() && Ins()->GetObject().IsActive(); }

void Topbar::SetEnable(bool value) {
  const auto bar = Ins();
  if (!bar) return;
  bar->GetObject().SetActive(value);
  // Switching on also undoes PutOutOfUse; switching off leaves the flag as it was.
  if (value) bar->canvasGroup->interactable = true;
}

void Topbar::PutOutOfUse() {
  // The bar stays visible and merely stops reacting, until SetEnable(true).
  if (const auto bar = Ins()) bar->canvasGroup->interactable = false;
}

void Topbar::SortingLayer(std::string_view layer) {
  if (const auto bar = Ins()) bar->canvas->sorting.layer = engine::SortingLayerNamed(layer);
}

void Topbar::SortingOrder(int order) {
  if (const auto bar = Ins()) bar->canvas->sorting.order = order;
}

void Topbar::SetAlpha(float alpha) {
  if (const auto bar = Ins()) bar->canvasGroup->SetAlpha(alpha);
}

void Topbar::SendBehind(const Component& dialog) {
  const auto bar = Ins();
  if (!bar) return;
  const Ref<const Object> cover = dialog.GetObject();
  // A dialog is listed once however often it asks, so a single BringToFront is enough to release
  // it.
  if (std::ranges::count(bar->coveredBy, cover) == 0) bar->coveredBy.push_back(cover);
  SortingLayer(InGameDefine::LayerView);
  SortingOrder(kOrderBehind);
}

void Topbar::BringToFront(const Component& dialog) {
  const auto bar = Ins();
  if (!bar) return;
  // Releases this dialog alone. If A and B both cover the bar, bringing it to the front for A
  // leaves B in the list, and the bar stays behind until B closes as well.
  std::erase(bar->coveredBy, Ref<const Object>(dialog.GetObject()));
  bar->ForgetClosedDialogs();
}

void Topbar::BringToFront() {
  if (const auto bar = Ins()) bar->ForgetClosedDialogs();
}

void Topbar::ForgetClosedDialogs() {
  // A dialog counts as closed when its object is gone, when it is inactive in the scene, or when
  // its ViewContainer is no longer shown. One without a ViewContainer covers the bar for as long
  // as it is active.
  std::erase_if(coveredBy, [](const Ref<const Object>& dialog) {
    if (!dialog || !dialog->IsActiveInScene()) return true;
    const auto view = dialog->Get<ui::ViewContainer>();
    return view && !view->IsShown();
  });
  if (!coveredBy.empty()) return;
  SortingLayer(InGameDefine::LayerDialog);
  SortingOrder(kOrderInFront);
}

void Topbar::OnUpdate() {
  // Checked on every update, so a dialog that closes without calling BringToFront still gives the
  // bar back.
  if (!coveredBy.empty()) ForgetClosedDialogs();
}

void Topbar::GoldAnimStartPosition(Vec2 position) {
  if (const auto bar = Ins()) bar->goldAnimStart->GetObject().SetPosition(Vec3(position, 0.f));
}

void Topbar::GoldAnimStartCanvasPosition(Vec2 anchoredPosition) {
  if (const auto bar = Ins()) bar->goldAnimStart->SetAnchoredPosition(anchoredPosition);
}

void Topbar::StarfishAnimStartPosition(Vec2 position) {
  if (const auto bar = Ins()) bar->starfishAnimStart->GetObject().SetPosition(Vec3(position, 0.f));
}

void Topbar::SpendGoldStartPosition(Vec2 position) {
  const auto bar = Ins();
  if (!bar) return;
  Object& effect = *bar->spendGoldVfx;
  effect.SetPosition(position);
  // The first call places the effect in the world; this one keeps the resulting local x and y and
  // replaces just the depth, so the two cannot change places.
  effect.SetLocalPosition(Vec3(Vec2(effect.LocalPosition()), kSpendEffectDepth));
  effect.SetActive(true);
  effect.Get<engine::ParticleSystem>()->Play();
  bar->spendGoldSound->PlayWithEvent();
}

void Topbar::ShopButtonEnable(bool value) {
  if (const auto bar = Ins()) bar->openShopBtn->SetEnabled(value);
}

void Topbar::WorldMapButtonEnable(bool value) {
  if (const auto bar = Ins()) bar->worldMapBtn->SetEnabled(value);
}

int Topbar::CurrentCurrency() { return Ins() ? Ins()->uICurrency->CurCurrency() : 0; }

void Topbar::OnCreate() {
  // From level 3 on, the strip counts as already showing the current level, so its first showing
  // does not animate. At levels 1 and 2 the field is left alone, and BuildProgressLevel moves the
  // strip on.
  if (CurLevel() > kLastOpeningLevel) curLevelProgressLevel = CurLevel();
  GameEvent::OnUpdateLocalize->Add(this, &Topbar::UpdateChapterLocalize);
}

// Takes a copy from the pool and puts it under the bar. A pooled copy can still carry the scale
// and place of its last use, so both are set anew, the world position after the change of parent.
// The template must carry a CollectGoldAnim, as the result is used unchecked.
CollectGoldAnim& Topbar::TakeFlight(const Template& flight, const Object& start) {
  Object& copy = *PoolSystem::RequireObject(flight, 1);
  copy.SetParent(GetObject(), false);
  copy.SetLocalScale(1.f);
  copy.SetPosition(Vec3(start.Position2D(), 0.f));
  return *copy.Get<CollectGoldAnim>();
}

void Topbar::PlayGoldAnim(int startVal, int valInc) {
  // Finished flights are dropped first, so a spending shifts just those still under way.
  std::erase_if(goldFlights,
                [](const Ref<CollectGoldAnim>& flight) { return !flight || !flight->GetObject().IsActive(); });
  if (valInc <= 0) {
    // Coins still on their way were counted from the balance before this spending: they count on below it.
    for (const auto& flight : goldFlights) flight->ShiftCount(valInc);
    // An amount of zero comes this way too and shows "0"; a spending of 30 shows "-30".
    return useGoldAnim->PlayAnim(std::to_string(valInc), false);
  }
  CollectGoldAnim& flight = TakeFlight(goldAnim, *goldAnimStart);
  goldFlights.push_back(flight);
  // A gain of 100 gives 99 / 40 + 1 = 3 coins, while the counter still gets the full amount.
  flight.Active(CoinsFor(valInc, kGoldPerCoin), valInc, targetAnim->Position2D(), startVal, updateTxt);
}

void Topbar::PlayStarfishAnim(int startVal, int valInc) {
  if (valInc <= 0) return useGoldAnim->PlayAnim(std::to_string(valInc), false);
  CollectGoldAnim& flight = TakeFlight(starfishAnim, *starfishAnimStart);
  // Only the latest flight is remembered, so StopStarfishAnim acts on that one.
  currentStarfishCollectGoldAnim = flight;
  flight.SetVFXPoint(targetStarfishAnim);
  flight.Active(CoinsFor(valInc, kStarfishPerPicture), valInc, targetStarfishAnim->Position2D(), startVal,
                updateStarfishTxt);
}

void Topbar::StopStarfishAnim() {
  if (!currentStarfishCollectGoldAnim) return;
  currentStarfishCollectGoldAnim->StopCoinsAnim();
  currentStarfishCollectGoldAnim->GetObject().SetActive(false);
}

void Topbar::ShowShop() {
  DialogManager::Ins()->Show(UIViewId::Dialogs::ShopDialog, {kShopTab});
  Database::Tracking(AnalyticsEventDefine::shop_open, {kShopSource, AnalyticsValues::Player()});
}

void Topbar::WorldMapBtnHandle() {
  // The map needs the lobby's current character, so without a lobby controller the button does
  // nothing.
  if (!*LobbyController::Ins) return;
  DialogManager::Ins()->Show(UIViewId::Dialogs::WorldMapDialog, {LobbyController::Ins->currentMc});
}

void Topbar::ShowProgressLevel(bool isShown) {
  progressLevel->GetObject().SetActive(isShown);
  worldMapBtn->SetEnabled(isShown);
}

void Topbar::ShowAndSetUpProgressLevel(Callback<> onUpdateDone) {
  // Once the strip is built it is simply shown again, and onUpdateDone is not called on this path.
  if (!isFirstShowProgressLevel) return ShowProgressLevel(true);
  StartRoutine(SetUpProgressLevel(std::move(onUpdateDone)));
}

bool Topbar::HasChapters() {
  const auto& chapters = Database::Ins()->groupLevel;
  return chapters && !chapters->groupLevel.empty();
}

Routine Topbar::SetUpProgressLevel(Callback<> onUpdateDone) {
  ShowProgressLevel(false);
  // IsShowNewCharacter can build the strip during this wait. BuildProgressLevel then returns at
  // once, and the callback still runs.
  co_await Until(&Topbar::HasChapters);
  BuildProgressLevel();
  onUpdateDone();
}

void Topbar::BuildProgressLevel() {
  if (!isFirstShowProgressLevel) return;
  progressLevel->SetUp();
  ShowProgressLevel(true);
  chapterTxt->SetText(progressLevel->GetChapter());
  // Has to be cleared before the call below, which returns early while the flag is set.
  isFirstShowProgressLevel = false;
  if (CurLevel() <= kLastOpeningLevel) ShowAndUpdateProgressLevel(true);
}

void Topbar::ShowAndUpdateProgressLevel(bool ignoreUpdateChapter) {
  // Does nothing before the strip is built or when it already stands at the current level, so
  // repeated calls start one animation per level.
  if (isFirstShowProgressLevel || curLevelProgressLevel == CurLevel()) return;
  ShowProgressLevel(true);
  progressLevel->ActivePassLevel({this, [this, ignoreUpdateChapter](const std::string& title) {
                                    // With ignoreUpdateChapter set, the strip moves on but the
                                    // chapter's title stays as it was.
                                    if (!ignoreUpdateChapter) chapterTxt->SetText(title);
                                  }});
  curLevelProgressLevel = CurLevel();
}

void Topbar::UpdateChapterLocalize() {
  if (progressLevel->currentLocalizeObj) chapterTxt->SetText(progressLevel->GetChapter());
}

// Reports a fish that the player has yet to be shown, and records it as met in the same call, so
// asking again returns false. At level 1 the fish is recorded but not reported: the result is
// false and the name stays empty.
bool Topbar::IsShowNewCharacter(std::string& newNameCharacter) {
  newNameCharacter.clear();
  auto& met = UserSaveData::Ins()->inventory.newCharacter1stTimes;
  const bool isFirstFish = CurLevel() == 1;
  // A lobby left before its strip was built (Play tapped while it came in) would otherwise never present the fish
  // that the next level brings: the strip is built here, as soon as the chapters are known.
  if (!isFirstFish && isFirstShowProgressLevel && HasChapters()) BuildProgressLevel();
  std::string name;
  if (!progressLevel->HaveNewCharacter1stTimes(name) || std::ranges::count(met, name) > 0) return false;
  // If the chapters are still unknown, leaves before the fish is recorded, so that a later call
  // can present it.
  if (!isFirstFish && isFirstShowProgressLevel) return false;

  met.push_back(name);
  LobbyProgressLevel::newestCharacter = name;
  if (!isFirstFish) newNameCharacter = name;
  return !isFirstFish;
}

}  // namespace game
