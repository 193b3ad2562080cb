#pragma once

#include "foundation/view/view.h"

namespace game {

/// The cycle of daily gifts, opened from the lobby.
class DailyRewardDialog : public View {
 public:
  static constexpr int kOpenedByButton = 1;
  static constexpr int kOpenedAutomatically = 2;

  /// One of the two above, for analytics. Set by the opener.
  static inline Static<int> sourceOpen;
};

}  // namespace game
