/*
 * Builds the platform services for one run and hands them out by reference. Parts owns them, and
 * the public members of Services point into it, so it is made first and lives as long as they do.
 * The living instance registers itself in `current`, where Get finds it. Update moves things on
 * from the caller's thread: network answers, finished dependency checks, remote configuration,
 * then due notifications.
 */
#include "platform/services.h"

#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/ad_screen.h"
#include "platform/ads/app_open_network.h"
#include "platform/ads/consent.h"
#include "platform/device/data_folder.h"
#include "platform/device/device.h"
#include "platform/net/curl_library.h"
#include "platform/net/http_client.h"
#include "platform/options.h"
#include "platform/save/key_value_file.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/file_storage.h"
#include "platform/services/gaming_services.h"
#include "platform/services/notifications.h"
#include "platform/services/remote_config.h"
#include "platform/services/review.h"
#include "platform/settings.h"

namespace platform {
namespace {

// Not an owner: set at the end of the constructor and cleared by the destructor.
Services* current = nullptr;

/// Whether requests can be made, and secure ones. The network library is loaded by the first call.
std::string HttpsProblem() {
  if (HttpClient::CanSpeakHttps()) return {};
  // No error here means that the library did load, so TLS is what it lacks.
  const std::string& missing = CurlLibrary::Error();
  return missing.empty() ? "libcurl was built without TLS" : missing;
}

Operation<> Verdict(const std::string& problem) {
  return problem.empty() ? Operation<>::Success() : Operation<>::Failure(problem);
}

// A check under way: the worker's result, and a copy of the operation the caller holds, which
// shares its state.
struct DependencyCheck {
  std::future<std::string> problem;
  Operation<> answer;
};

}  // namespace

// Members are built from top to bottom and destroyed in reverse, and many take references to
// earlier ones: device needs settings, folder and shell, and the ad networks need adScreen and
// consent. Moving one above something it uses would hand it an object that is not built yet.
struct Services::Parts {
  const Options options;
  const Settings settings;
  DataFolder folder{options.dataDir};
  std::unique_ptr<Shell> shell = options.headless ? std::make_unique<HeadlessShell>() : MakeDesktopShell();
  Device device{settings, folder.Path(), *shell};
  HttpClient http{settings.network};
  Analytics analytics{folder.Path() / "analytics.jsonl", settings.analytics.maxBytes};
  Attribution attribution{analytics};
  RemoteConfig remoteConfig{settings.remoteConfig, http, folder.Path() / "remote_config.json"};
  FileStorage storage{settings.storage, http};
  Notifications notifications{settings.notifications, *shell};
  GamingServices gaming = {};
  Review review{settings.links.review, device};
  std::unique_ptr<AdScreen> adScreen = MakeHouseAdScreen();
  Consent consent{settings.ads, *adScreen, folder.Path() / "consent"};
  AppOpenNetwork appOpenAds{settings.ads, *adScreen, consent};
  AdMediation mediation{settings.ads, *adScreen, consent};
  // SaveFile gives out references to these values; a map keeps them valid when further files are
  // added.
  std::map<std::string, KeyValueFile> saveFiles = {};
  // Destroyed first, being last. A future from std::async waits for its thread when it goes, so
  // the other parts still exist while a check runs out.
  std::vector<DependencyCheck> dependencyChecks = {};
};

Services::Services(const Options& options, Settings given)
    : parts(new Parts{options, std::move(given)}),
      settings(parts->settings),
      shell(*parts->shell),
      device(parts->device),
      analytics(parts->analytics),
      attribution(parts->attribution),
      remoteConfig(parts->remoteConfig),
      storage(parts->storage),
      notifications(parts->notifications),
      gaming(parts->gaming),
      review(parts->review),
      consent(parts->consent),
      appOpenAds(parts->appOpenAds),
      mediation(parts->mediation) {
  // A throw from here skips the destructor, so the instance already living stays registered, while
  // the new parts are freed by their pointer.
  if (current != nullptr) throw std::logic_error("There is one set of platform services at a time");
  current = this;
}

Services::Services(const Options& options)
    : Services(options, Settings::Load(engine::Assets::PathOf("settings.json"), options.settingsFile)) {}

// This runs before `parts` is destroyed, so from here on Get throws instead of handing out
// services that are being taken down.
Services::~Services() { current = nullptr; }

Services& Services::Get() {
  if (current == nullptr) throw std::logic_error("The platform services have not been started");
  return *current;
}

void Services::Update(float realSeconds) {
  // Simulated time would otherwise run through every time-out before the quickest server could answer.
  if (parts->options.headless) parts->http.WaitForAnswer(std::chrono::duration<float>(realSeconds));
  parts->http.Update();
  std::erase_if(parts->dependencyChecks, [](DependencyCheck& check) {
    // Waiting for zero seconds only asks whether the worker is done, so a frame is not held up.
    if (check.problem.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const std::string problem = check.problem.get();
    if (problem.empty()) {
      // Settled here and not by the worker, because an Operation's state has no lock and routines
      // look at it on this thread.
      check.answer.Succeed();
    } else {
      check.answer.Fail(problem);
    }
    return true;
  });
  remoteConfig.Update(realSeconds);
  notifications.PostDue();
}

Operation<> Services::CheckDependencies() const {
  // Loading the network library and all it stands on takes tens of milliseconds, done beside the frames of the splash.
  // A headless run waits for it instead, so that what happens on which frame does not depend on the machine.
  if (parts->options.headless) return Verdict(HttpsProblem());
  const Operation<> answer;
  // The launch policy matters: a deferred task would never report ready to the test in Update, and
  // the answer would stay open.
  parts->dependencyChecks.push_back({std::async(std::launch::async, HttpsProblem), answer});
  return answer;
}

// One name gives one object for the whole run. Two objects on the same file would each write their
// own entries over the other's. The first call reads the file and derives a key, so it is much
// slower than later ones.
KeyValueFile& Services::SaveFile(const std::string& name) {
  const auto open = parts->saveFiles.find(name);
  if (open != parts->saveFiles.end()) return open->second;
  return parts->saveFiles.try_emplace(name, parts->folder.Path() / name, settings.save.password).first->second;
}

}  // namespace platform
