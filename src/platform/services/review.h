#pragma once

#include <optional>
#include <string>

#include "platform/operation.h"

namespace platform {

class Device;

/// What a review is launched with.
struct ReviewInfo {
  std::string url;
};

/// The store's review flow. Here it is the page that the setting "links.review" names; with none, asking fails.
/// Owned by Services.
class Review {
 public:
  Review(std::string url, Device& device) : url(std::move(url)), device(device) {}

  Operation<ReviewInfo> RequestReviewFlow() const;
  /// Without information it does nothing and succeeds: the caller has already fallen back on the store page.
  Operation<> LaunchReviewFlow(const std::optional<ReviewInfo>& info) const;

 private:
  std::string url;
  Device& device;
};

}  // namespace platform
