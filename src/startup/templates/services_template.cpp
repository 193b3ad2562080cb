/*
 * Builds the start-up chain and the ads manager, filling their fields from the platform settings.
 * Each step becomes a child object of the holder, and the order of the AddStep calls is the order
 * in which the steps run. That is why FirebaseInit stands before FirebaseRemote, and
 * FirebaseRemote before AdsInit, which needs the ad rules.
 */
#include "data/remote/firebase_remote_handle.h"
#include "foundation/kit/kit.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "startup/ads/ads_manager.h"
#include "startup/notifications/android_notifications.h"
#include "startup/notifications/notification_controller.h"
#include "startup/steps/firebase_remote.h"
#include "startup/steps/firebase_storage_init.h"
#include "startup/steps/service_init.h"
#include "startup/steps/service_steps.h"
#include "startup/templates/builders.h"

namespace game {
namespace {

constexpr engine::Sorting kTestAdSorting{engine::SortingLayer::Top, 1200};

// Appends the step to allProcess, which ServiceInit walks from the front, and returns it so that
// the caller can set its fields before the chain starts.
template <class Step>
Step& AddStep(ServiceInit& holder, std::string name) {
  Step& step = holder.GetObject().AddChild(std::move(name)).Add<Step>();
  holder.allProcess.emplace_back(step);
  return step;
}

/// What a test build shows in place of an interstitial or a rewarded video.
Object& AddTestAd(AdsManager& ads) {
  const auto canvas = kit::Canvas(ads.GetObject().AddChild("TestAd"), kTestAdSorting).Hidden();
  // Stops touches from reaching the game beneath while the test ad is shown.
  kit::Wash(canvas, "Dim", kit::kDim)->BlockTouches();
  const auto panel = kit::Panel(canvas, "Panel", {760, 560});
  kit::Icon(panel, "Picture", "ui/ad", 176).At(Anchor::Top, {0, -80});
  kit::Label(panel, "Message", "splash.test_ad").AlongBottom(200, 72, 72);
  kit::CloseButton(panel).OnClick(ads, &AdsManager::OnCloseClicked);
  return canvas;
}

}  // namespace

void BuildServiceInit(Object& root) {
  const platform::Settings& settings = platform::Services::Get().settings;
  auto& holder = root.Add<ServiceInit>();
  AddStep<AppTrackingTransparency>(holder, "AppTrackingTransparency");
  AddStep<FirebaseInit>(holder, "FirebaseInit");
  AddStep<FirebaseAnalytic>(holder, "FirebaseAnalytic");

  auto& remote = AddStep<FirebaseRemote>(holder, "FirebaseRemote");
  remote.updateRealtime = true;
  remote.onUpdateSuccess = FirebaseRemoteHandle::UpdateSuccess;
  // The handler component sits on the step's own object, so the listener lives as long as the step
  // that raises the event.
  remote.onUpdateFailed.Add(remote.GetObject().Add<FirebaseRemoteHandle>(), FirebaseRemoteHandle::UpdateFailed);

  auto& storage = AddStep<FirebaseStorageInit>(holder, "FirebaseStorageInit");
  storage.storageBucket = settings.storage.bucket;
  storage.waitSeconds = settings.startup.levelListWaitSeconds;

  AddStep<AdjustInit>(holder, "AdjustInit").init = settings.analytics.attributionToken;
  AddStep<AdsInit>(holder, "AdsInit");
  auto& notifications = AddStep<NotificationController>(holder, "NotificationController");
  notifications.android = notifications.GetObject().Add<AndroidNotifications>();
  AddStep<GamingInit>(holder, "GamingInit");
}

void BuildAdsManager(Object& root) {
  const auto& units = platform::Services::Get().settings.ads.units;
  auto& ads = root.Add<AdsManager>();
  const AdUnitId ids{units.banner, units.interstitial, units.reward, units.openApp, units.openAppWaterfall, ads};
  // Both networks receive the same unit ids, so the list ends up with two profiles that differ
  // only in their network, Amob first.
  for (const AdNetwork network : {AdNetwork::Amob, AdNetwork::Max}) ads.adProfile.push_back({network, ids, nullptr});
  ads.goUITestAds = AddTestAd(ads);
}

}  // namespace game
