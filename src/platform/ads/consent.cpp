/*
 * Holds the player's answer on ads in memory and as one word in a file. The constructor reads the
 * file, LoadAndShowFormIfRequired asks only if an answer is required and none is known, and Keep
 * stores a new one. Operations that need no card are finished when returned; the one for the form
 * succeeds when the card is answered.
 */
#include "platform/ads/consent.h"

#include <fstream>

#include "engine/core/log.h"
#include "platform/ads/ad_screen.h"
#include "platform/save/file_system.h"

namespace platform {
namespace {

constexpr std::string_view kAllowed = "allowed";
constexpr std::string_view kRefused = "refused";
constexpr const char* kFailsOnPurpose = "The consent service is set to fail";

}  // namespace

Consent::Consent(const Settings::Ads& settings, AdScreen& screen, std::filesystem::path file)
    : settings(settings), screen(screen), answerFile(std::move(file)) {
  std::string word;
  std::ifstream(answerFile) >> word;
  // A missing file leaves the word empty, and an unknown word also counts as no answer, so the
  // player can be asked again.
  if (word == kAllowed || word == kRefused) answer = word == kAllowed;
}

Operation<> Consent::UpdateInformation(RequestParameters parameters) {
  isUnderAge = parameters.underAgeOfConsent;
  return settings.Fails("consent") ? Operation<>::Failure(kFailsOnPurpose) : Operation<>::Success();
}

Operation<> Consent::LoadAndShowFormIfRequired() {
  return IsRequired() && !answer ? ShowPrivacyOptionsForm() : Operation<>::Success();
}

Operation<> Consent::ShowPrivacyOptionsForm() {
  if (settings.Fails("consent")) return Operation<>::Failure(kFailsOnPurpose);
  if (screen.HasCard()) return Operation<>::Failure("Another card is on screen");
  const Operation<> form;
  screen.ShowConsentCard([this, form](bool allowed) {
    // Kept before the operation succeeds, so whoever waits on it finds the new answer.
    Keep(allowed);
    form.Succeed();
  });
  return form;
}

void Consent::Keep(bool allowed) {
  // Set before the write, so the answer holds for this run even if the file cannot be replaced.
  answer = allowed;
  try {
    FileSystem::Real().Replace(answerFile, allowed ? kAllowed : kRefused);
  } catch (const std::system_error& error) {
    if (!IsStorageUnavailable(error)) return engine::Fault("The answer on ads could not be kept: {}", error.what());
    engine::Log::Warning("The answer on ads could not be kept: {}", error.what());
  }
}

}  // namespace platform
