#pragma once

#include <filesystem>
#include <optional>

#include "platform/operation.h"
#include "platform/settings.h"

namespace platform {

class AdScreen;

/// Whether the player allows ads. The question is put at start-up only where the settings require it, and can always
/// be opened from the game's privacy options; the answer is kept in the data folder. Owned by Services.
class Consent {
 public:
  struct RequestParameters {
    bool underAgeOfConsent = false;
  };

  Consent(const Settings::Ads& settings, AdScreen& screen, std::filesystem::path answerFile);

  Operation<> UpdateInformation(RequestParameters parameters);
  Operation<> LoadAndShowFormIfRequired();
  Operation<> ShowPrivacyOptionsForm();
  bool CanRequestAds() const { return answer.value_or(!IsRequired()); }
  /// The player said no: no ad is ready, whatever has been loaded.
  bool IsRefused() const { return answer == false; }

 private:
  /// A child cannot consent, and so is not asked.
  bool IsRequired() const { return settings.consentRequired && !isUnderAge; }
  void Keep(bool allowed);

  const Settings::Ads& settings;
  AdScreen& screen;
  std::filesystem::path answerFile;
  std::optional<bool> answer;
  bool isUnderAge = false;
};

}  // namespace platform
