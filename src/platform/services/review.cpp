/*
 * Hands out the configured review page as the information for a launch, and opens that page when
 * the information comes back.
 */
#include "platform/services/review.h"

#include "platform/device/device.h"

namespace platform {

Operation<ReviewInfo> Review::RequestReviewFlow() const {
  if (url.empty()) return Operation<ReviewInfo>::Failure("No review page is set");
  return Operation<ReviewInfo>::Success({url});
}

Operation<> Review::LaunchReviewFlow(const std::optional<ReviewInfo>& info) const {
  if (info) device.OpenUrl(info->url);
  return Operation<>::Success();
}

}  // namespace platform
