/*
 * Supplies rows to the recycling list and builds the rank-up out of chained tweens. Either SetUp
 * stores the rows and reloads the list; when an old rank is given, a routine then scrolls to that
 * place and lays the clone over it. StartAnim lifts the clone, waits, then scrolls to the new rank
 * and lands it. Views exist only for rows in sight and are reused, so state such as the hidden
 * player row is applied again in GetCellView.
 */
#include "meta/league/leaderboard_scroller_controller.h"

#include "meta/league/leaderboard_scroller_item.h"

namespace game {
namespace {

constexpr float kLiftWait = 0.65f;     // real time, between the lift and the scroll
constexpr float kLandSeconds = 0.3f;   // the clone's flight onto a row in sight
constexpr float kLandDelay = 0.1f;     // before it settles
constexpr float kAfterScroll = 0.02f;  // real time
constexpr float kDefeatedStep = 0.1f;  // between the overtaken rows
constexpr float kJumpSeconds = 1.f;    // to the player's row

}  // namespace

void LeaderboardScrollerController::OnCreate() {
  if (cloneScrollItem) cloneScrollItem->GetObject().SetActive(false);
}

void LeaderboardScrollerController::Begin(std::vector<LeaderboardAnimScrollerData> rows) {
  playDefeatedAnim = false;
  // Rows are as high as the row design, which is measured once on a copy that nobody sees.
  if (scrollItemSample && !isRowMeasured) {
    Object& probe = scrollItemSample.Instantiate(GetObject());
    probe.SetActive(false);
    scrollHeight = ui::RectOf(probe).Size().y;
    probe.Destroy();
    isRowMeasured = true;
  }
  // The old view may be reused for another row; GetCellView sets this again when it builds the
  // player's row.
  userScrollItem = nullptr;
  _data = std::move(rows);
  scroller->SetSource(*this);
  scroller->Reload();
  // A routine still waiting from an earlier set-up would go on to move the new board as well.
  positioning.Stop();
  positioning = StartRoutine(FirstPositioning());
}

void LeaderboardScrollerController::SetUp(std::vector<LeaderboardAnimScrollerData> rows,
                                          std::optional<LeaderboardAnimScrollerData> oldRank, int visible) {
  oldRankData = std::move(oldRank);
  totalCellVisible = visible;
  Begin(std::move(rows));
}

void LeaderboardScrollerController::SetUp(std::vector<LeaderboardAnimScrollerData> rows) {
  oldRankData.reset();
  Begin(std::move(rows));
}

Object& LeaderboardScrollerController::GetCellView(ui::RecyclingList& list, int dataIndex) {
  auto& item = list.TakeCell<LeaderboardScrollerItem>(scrollItemSample);
  const LeaderboardAnimScrollerData& row = _data[dataIndex];
  item.SetUp(row);
  // A reused view may have been hidden for the player, so visibility is set for whichever row it
  // now shows.
  item.Active(!(row.isMainUser && isHideUserCell));
  // Covers rows below the player that come into sight after PlayDefeatedAnim; they play without a
  // delay.
  if (playDefeatedAnim && row.rank > userRank) item.RunDefeatedAnim(0.f);
  if (row.isMainUser) {
    userScrollItem = item;
    userRank = row.rank;
  }
  return item.GetObject();
}

Routine LeaderboardScrollerController::FirstPositioning() {
  if (!oldRankData) co_return;
  const bool inside = std::ssize(_data) >= oldRankData->rank && oldRankData->rank >= 1;
  co_await EndOfFrame();
  co_await EndOfFrame();
  const int last = std::max(0, static_cast<int>(_data.size()) - 1);
  // A rank outside the board starts at the last row: rank 250 of 200 rows gives row 199, and the
  // clone then keeps its position.
  const int row = inside ? oldRankData->rank - 1 : last;
  const int wholeCellsBelow = totalCellVisible / 2;
  // With 8 visible rows of height 120 the offset is 4 * 120 = 480.
  const float below = inside && !isUserCellOnTop ? scrollHeight * static_cast<float>(wholeCellsBelow) : 0.f;
  scroller->JumpTo(row, below);
  co_await EndOfFrame();
  if (!cloneScrollItem) co_return;
  // A view can be found only while its row is in sight, so the clone is placed a frame after the
  // jump.
  const Ref<Object> view = scroller->CellAt(row);
  if (inside && view) cloneScrollItem->GetObject().SetPosition(view->Position2D());
  cloneScrollItem->SetUp(*oldRankData);
  if (view) ui::RectOf(cloneScrollItem->GetObject()).SetSize(ui::RectOf(*view).Size());
}

void LeaderboardScrollerController::LandOn(Ref<Object> target, float seconds, const Callback<>& onDone) {
  Object& clone = cloneScrollItem->GetObject();
  // Without a target the clone flies to where it already is, so the chain still reaches onDone.
  const Vec2 to = target ? target->Position2D() : clone.Position2D();
  animation = Tween::Move(clone, to, seconds).RealTime().OnComplete(this, [this, onDone] {
    animation = Tween::Scale(cloneScrollItem->GetObject(), 1.f, scaleOutTime)
                    .Ease(scaleOutEase)
                    .Delay(kLandDelay)
                    .RealTime()
                    .OnComplete(this, [onDone] { onDone(); });
  });
}

// Without a clone the board has nothing to lift, and the animation is over at once.
void LeaderboardScrollerController::StartAnim(int newRank, Callback<> onDone) {
  if (!cloneScrollItem) return onDone();
  // Rank 3 becomes row 2. Ranks outside the board are clamped to its first or last row; an empty
  // board gives 0, which is why _data is checked before it is read below.
  const int i = std::clamp(newRank - 1, 0, std::max(0, static_cast<int>(_data.size()) - 1));
  // An animation still running would move the same clone.
  animation.Kill();
  animation =
      Tween::Scale(cloneScrollItem->GetObject(), scaleOutFactor, scaleOutTime)
          .Ease(scaleOutEase)
          .RealTime()
          .OnComplete(this, [this, i, onDone = std::move(onDone)] {
            animation = Tween::CallAfterReal(this, kLiftWait, [this, i, onDone] {
              const int rank = _data.empty() ? 1 : _data[i].rank;
              // With 8 visible rows this means ranks 1 to 4, if in sight. The list then goes to
              // its top in a fifth of scrollTime, 0.14 s by default, and the clone lands
              // afterwards.
              const bool nearTop = scroller->CellAt(i) && i < totalCellVisible / 2;
              cloneScrollItem->RankAnimRun(rank, scrollTime);
              if (nearTop) {
                scroller->JumpTo(0, 0.f, scrollTime / 5.f, scrollEase,
                                 {this, [this, i, onDone] { LandOn(scroller->CellAt(i), kLandSeconds, onDone); }});
                return;
              }
              // A target serves one run: taking it clears it, so a later climb without a new one
              // lands on this list's own row. Scroll and flight overlap here instead of following
              // each other.
              if (const Ref<Object> target = std::exchange(cloneScrollItemTarget, nullptr)) {
                scroller->JumpTo(i, 0.f, scrollTime, scrollEase);
                Tween::CallAfterReal(this, kAfterScroll, [this, target, onDone] {
                  // The row under the target moves with the scroll, so aim where it will stop.
                  LandOn(target, scrollTime, onDone);
                });
                return;
              }
              // Here the scroll has to end first, because the new row may have no view until then.
              scroller->JumpTo(i, 0.f, scrollTime, scrollEase,
                               {this, [this, i, onDone] {
                                  Tween::CallAfterReal(this, kAfterScroll, [this, i, onDone] {
                                    LandOn(scroller->CellAt(i), kLandSeconds, onDone);
                                  });
                                }});
            });
          });
}

void LeaderboardScrollerController::ToggleCloneCell(bool isShown) {
  if (cloneScrollItem) cloneScrollItem->GetObject().SetActive(isShown);
  // Kept for views built later; the next line deals with the one already there, unless it has been
  // reused for an opponent.
  isHideUserCell = isShown;
  if (userScrollItem && userScrollItem->data.isMainUser) userScrollItem->Active(!isShown);
}

void LeaderboardScrollerController::PlayDefeatedAnim() {
  playDefeatedAnim = true;
  if (!userScrollItem) return;  // nobody has seen the player's row: the rows will play as they come into sight
  // A rank is also the index of the row just below it: rank 5 sits at row 4, so the walk starts at
  // row 5. That row plays at once, row 6 after 0.1 s, and so on to the last row in sight.
  const int start = userScrollItem->data.rank;
  for (int k = 0;; ++k) {
    const Ref<Object> view = scroller->CellAt(start + k);
    if (!view) break;
    view->Get<LeaderboardScrollerItem>()->RunDefeatedAnim(static_cast<float>(k) * kDefeatedStep);
  }
}

void LeaderboardScrollerController::JumpToCellIndex(int rank) {
  scroller->JumpTo(std::max(0, rank - 1), 0.f, kJumpSeconds, Ease::OutQuart);
}

Ref<Object> LeaderboardScrollerController::GetCellTransform(int index) const { return scroller->CellAt(index); }

// The routine keeps a pointer to the event, so the event must outlive the wait. Each call raises
// it once at most.
void LeaderboardScrollerController::WaitToBeginDrag(Event<>& event) { StartRoutine(DoWaitDragging(&event)); }

Routine LeaderboardScrollerController::DoWaitDragging(Event<>* event) {
  co_await Until([this] { return scroller->IsDragging(); });
  (*event)();
}

}  // namespace game
