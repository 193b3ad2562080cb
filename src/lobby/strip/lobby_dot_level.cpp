/*
 * Draws one level of the strip from its Data. State compares the dot's record number with the
 * player's, and the setters turn the result into dots, an arrow and badges, at rest or animated.
 * LobbyProgressLevel passes an explicit state to SetDot when a dot has to show something other
 * than its data says. The dots share LobbyProgressLevel::newestCharacter, which decides whether a
 * new fish gets its reveal.
 */
#include "lobby/strip/lobby_dot_level.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/ui/text.h"
#include "lobby/playable_fish.h"
#include "lobby/strip/lobby_progress_level.h"
#include "lobby/widgets/pop_animator.h"

namespace game {
namespace {

constexpr float kBadgeDelay = 0.4f;  // real time

// An empty template gives a null badge, so the callers test the badge before using it.
Ref<Object> Make(const Template& badge, Object& holder) { return badge ? &badge.Instantiate(holder) : nullptr; }

}  // namespace

// Record numbers are turned into the numbers the player sees: with record 50 current and curLevel
// 250, record 52 reads 52 - 50 + 250 = 252.
void LobbyDotLevel::UpdateData(Data value) {
  data = std::move(value);
  // The numbers go on counting when the list of levels starts again.
  levelTxt->SetText(std::to_string(data.level - data.userLevel + UserSaveData::Ins()->curLevel));
}

LobbyDotLevel::DotState LobbyDotLevel::State() const {
  if (data.level == data.userLevel) return DotState::Current;
  return data.level < data.userLevel ? DotState::Done : DotState::Normal;
}

void LobbyDotLevel::SetUp(Data value) {
  UpdateData(std::move(value));
  SetDot(State(), false);
  SetArrow(State() == DotState::Current);
  // Nothing pops in during SetUp, so the wanted arrow is shown straight away.
  UpdateArrow();
  SetNewCharacter(false);
  SetBadges(data.level < UserSaveData::Ins()->curLevel, false);
}

void LobbyDotLevel::UpdateDot(bool isPlayAnim) {
  // Reads the player's record again, since it may have moved on after the data was taken.
  data.userLevel = UserSaveData::Ins()->curConfig;
  SetDot(State(), isPlayAnim);
  if (State() == DotState::Current) SetArrow(isPlayAnim);
}

void LobbyDotLevel::SetDot(DotState state, bool isPLayAnim) {
  // The normal dot stays on underneath, so the current one pops in over it and leaves no gap. In
  // the same way the done dot pops in over the current one, which is not switched off for it.
  if (state == DotState::Current) {
    PopAnimator::Show(*currentDot, isPLayAnim);
    doneDot->SetActive(false);
    return;
  }
  normalDot->SetActive(state == DotState::Normal);
  arrowCurrentDot->SetActive(false);
  if (state == DotState::Done) return PopAnimator::Show(*doneDot, isPLayAnim);
  currentDot->SetActive(false);
  doneDot->SetActive(false);
}

void LobbyDotLevel::SetArrow(bool isActiveArrow) {
  setDotPlayAnim = isActiveArrow;
  if (!isActiveArrow) arrowCurrentDot->SetActive(false);
}

void LobbyDotLevel::UpdateArrow() { arrowCurrentDot->SetActive(setDotPlayAnim); }

void LobbyDotLevel::SetBadges(bool isPassLevel, bool isPlayAnim) {
  SetHardMode(isPassLevel, isPlayAnim);
  SetChallengeMode(isPassLevel, isPlayAnim);
}

void LobbyDotLevel::SetHardMode(bool isPassLevel, bool isPlayAnim) {
  SetBadge(data.hardDifficult, *notifyHard, isPassLevel, isPlayAnim);
}

void LobbyDotLevel::SetChallengeMode(bool isPassLevel, bool isPlayAnim) {
  SetBadge(data.challengeDifficult, *notifyChallenge, isPassLevel, isPlayAnim);
}

void LobbyDotLevel::SetBadge(bool applies, Object& badge, bool isPassLevel, bool isPlayAnim) {
  // A new fish's badge takes the place of any other.
  if (!applies || !data.nameNewMain.empty()) {
    PopAnimator::Switch(*notifyDone, false);
    notifyDone->SetActive(false);
    badge.SetActive(false);
  } else if (!isPassLevel) {
    badge.SetActive(true);
  } else if (isPlayAnim) {
    // The done mark follows after the delay. The level's own badge is not switched off here.
    Tween::CallAfterReal(this, kBadgeDelay, [this] { PopAnimator::Show(*notifyDone, true); });
  } else {
    PopAnimator::Show(*notifyDone, false);
  }
}

void LobbyDotLevel::SetNewCharacter(bool isPlayAnim) {
  if (data.nameNewMain.empty()) return;
  MakeCharacterBadges();
  const bool isNewest = *LobbyProgressLevel::newestCharacter == data.nameNewMain;

  if (State() != DotState::Current) {
    // A fish ahead of the player stays covered, unless it is the newest one, which is already
    // known.
    const bool isRevealed = State() == DotState::Done || isNewest;
    notifyFishShow->SetActive(isRevealed);
    notifyFishHide->SetActive(!isRevealed);
    return;
  }
  const bool playsReveal = isPlayAnim && isNewest;
  notifyFishShow->SetActive(!playsReveal);
  // The animator is set while the holder is still off; the delayed step below then switches the
  // holder on.
  if (notifyShow) PopAnimator::Switch(*notifyShow, playsReveal);
  if (!playsReveal) return;
  Tween::CallAfterReal(this, kBadgeDelay, [this] {
    // Clearing the shared name makes the reveal a single event: later calls find no newest fish
    // and show the badge at once.
    LobbyProgressLevel::newestCharacter->clear();
    notifyFishShow->SetActive(true);
  });
}

void LobbyDotLevel::MakeCharacterBadges() {
  const FishConfig* fish = FindPlayableFish(data.nameNewMain);
  // Badges are kept while they belong to the same fish and both exist. A name that no playable
  // fish has builds nothing.
  if (!fish || (curNewMain == data.nameNewMain && notifyShow && notifyHide)) return;
  DestroyCharacterBadges();
  notifyShow = Make(fish->notifyShowModel, *notifyFishShow);
  notifyHide = Make(fish->notifyHideModel, *notifyFishHide);
  if (notifyShow) PopAnimator::Switch(*notifyShow, false);
  curNewMain = data.nameNewMain;
}

void LobbyDotLevel::DestroyCharacterBadges() {
  for (Ref<Object>* badge : {&notifyShow, &notifyHide}) {
    // The reference is emptied before the object goes, so a second call finds nothing to destroy.
    if (const auto old = std::exchange(*badge, nullptr)) old->Destroy();
  }
}

// Needed when the strip moves to another chapter, because the same dot objects then stand for
// other levels. With the fish badges gone, MakeCharacterBadges builds new ones even for the same
// name.
void LobbyDotLevel::RestartDot() {
  DestroyCharacterBadges();
  for (const auto& each : {notifyHard, notifyChallenge, notifyDone, notifyCurrent, arrowCurrentDot}) {
    each->SetActive(false);
  }
}

}  // namespace game
