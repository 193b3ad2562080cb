#pragma once

namespace game {

/// `Amob` serves app-open ads; `Max` serves interstitials, rewarded videos and the banner.
enum class AdNetwork { Amob, Max };

/// The moments at which an app-open ad may be shown. `Unknow`: none has been shown yet.
enum class AdAppOpenDefine { ColdStart, Resume, Unknow };

/// The screens that ask for a banner.
enum class AdBannerScreenDefine { uiWin, uiLose, gameplay };

}  // namespace game
