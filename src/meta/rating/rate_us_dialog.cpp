/*
 * Turns a star count into either a thank-you panel or the store's review flow. OnStart asks for
 * the review information ahead of time, so that a confirmed full rating can launch at once if it
 * has arrived; otherwise LaunchReview asks again and waits. _playReviewInfo carries the result
 * from one routine to the other, and isStorePageOpened tells LaunchReview that InitReview has
 * already fallen back to the store page.
 */
#include "meta/rating/rate_us_dialog.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "lobby/topbar/topbar.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {
namespace {

platform::Services& Platform() { return platform::Services::Get(); }

/// The store's address of the game's page, or nothing when the build names no store.
void OpenStore(const std::string& address) {
  if (address.empty()) return;
  Platform().device.OpenUrl(address + Platform().device.ApplicationIdentifier());
}

}  // namespace

// Not forced, so a failure here opens nothing and just leaves _playReviewInfo empty for
// LaunchReview to notice.
void RateUsDialog::OnStart() { firstRequest = engine::Routines::Start(this, InitReview(false)); }

void RateUsDialog::OnShow() {
  View::OnShow();
  phase1Obj->SetActive(true);
  phase2Obj->SetActive(false);
  Topbar::SendBehind(*this);
  for (const Ref<Object>& star : stars) star->SetActive(false);
  // Stays off until ActiveStar runs, so a rating cannot be confirmed before a choice is made.
  btnConfirm->SetInteractable(false);
  Database::Tracking(AnalyticsEventDefine::rating_open, AnalyticsValues::Player());
}

void RateUsDialog::OnAnimHideFinish() { Topbar::BringToFront(*this); }

void RateUsDialog::ActiveStar(int amount) {
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < amount);
  btnConfirm->SetInteractable(true);
}

void RateUsDialog::ConfirmBtnHandle() {
  UserSaveData::Ins()->isRated = true;
  // The star objects themselves hold the choice: ActiveStar(3) lights indices 0 to 2, lit becomes
  // 3, and with five stars the dialog turns to phase2Obj.
  const int lit =
      static_cast<int>(std::ranges::count_if(stars, [](const Ref<Object>& star) { return star->IsActive(); }));
  if (lit < std::ssize(stars)) {
    phase1Obj->SetActive(false);
    phase2Obj->SetActive(true);
  } else {
    InappRate();
    Hide();
  }
  Database::Tracking(AnalyticsEventDefine::rating_confirm, {AnalyticsValues::Player(), lit});
}

// The routine belongs to the dialog, which is kept, so it goes on while the dialog hides.
void RateUsDialog::InappRate() {
  engine::Routines::Start(this, LaunchReview());
  Hide();
}

Routine RateUsDialog::InitReview(bool force) {
  if (!_reviewManager) _reviewManager = &Platform().review;
  isStorePageOpened = false;
  const auto request = _reviewManager->RequestReviewFlow();
  co_await request;
  if (request.Succeeded()) {
    _playReviewInfo = request.Value();
  } else if (force) {
    DirectlyOpen();
    isStorePageOpened = true;
  }
}

Routine RateUsDialog::LaunchReview() {
  if (!_playReviewInfo) {
    // The early request may still be waiting; stopping it keeps it from writing _playReviewInfo
    // beside the forced one.
    firstRequest.Stop();
    co_await InitReview(true);
    // The store page is open already: nothing more is launched.
    if (isStorePageOpened) co_return;
  }
  const auto launch = _reviewManager->LaunchReviewFlow(_playReviewInfo);
  // The information serves one launch; a later launch goes through InitReview again.
  _playReviewInfo.reset();
  co_await launch;
  if (!launch.Succeeded()) DirectlyOpen();
}

std::string RateUsDialog::StorePageAddress(const std::string& page, const std::string& identifier) {
  if (page.empty()) return {};
  // A page that already has a query gets its identifier joined by an ampersand: "page?x=1" with
  // "app" gives "page?x=1&id=app", while "page" gives "page?id=app".
  const char joint = page.find('?') == std::string::npos ? '?' : '&';
  return fmt::format("{}{}id={}", page, joint, identifier);
}

void RateUsDialog::DirectlyOpen() {
  const std::string address =
      StorePageAddress(Platform().settings.links.storePage, Platform().device.ApplicationIdentifier());
  if (!address.empty()) Platform().device.OpenUrl(address);
}

void RateUsDialog::TraditionalRate() { OpenStore(Platform().settings.links.storeApp); }

}  // namespace game
