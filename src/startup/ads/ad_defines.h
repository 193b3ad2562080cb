#pragma once

namespace game {

/// The screens that may ask for a banner.
enum class AdBannerScreenDefine { uiWin = 0, uiLose = 1, gameplay = 2 };

/// The moments at which an app-open ad may be shown.
enum class AdAppOpenDefine { ColdStart = 0, Resume = 1, Unknow = 2 };

}  // namespace game
