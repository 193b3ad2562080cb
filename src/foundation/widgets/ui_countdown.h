#pragma once

#include <cstdint>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace game {

/// Shows a remaining time in whole seconds, in a warning colour near the end, and tells when it has run out. The two
/// kinds below make it run, on game time. Added by a screen's template.
class UICountdownExt : public Component {
 public:
  enum class TimeFormat { ss, mm_ss, hh_mm_ss, dd_hh_mm_ss };

  bool hideValuetxtWhenDone = false;
  Ref<ui::Text> cdValueTxt;
  TimeFormat timeFormat = TimeFormat::ss;
  Color normalColorTxt;
  Color warningColorTxt;
  std::int64_t warningTime = 0;
  Event<> onCountdownDone;

  /// Writes into `label`, and keeps to its colour until `warningColorTxt` is set.
  void Use(ui::Text& label, TimeFormat format);

  std::int64_t TotalTime() const { return totalTime; }
  bool IsRemindCd() const { return totalTime > 0; }

  virtual void SetUp(std::int64_t timeCd, bool isAdditive = false);
  virtual void Run() {}
  void SetUpAndRun(std::int64_t timeCd, bool isAdditive = false);

 protected:
  virtual void UpdateValueTxt(std::int64_t seconds);

  std::int64_t totalTime = 0;
  bool isUpdateValueTxt = false;
};

/// Ticks once a second. It needs its text.
class UIDigitalCountdown : public UICountdownExt {
 public:
  void Run() override;

 private:
  Routine Tick();

  RoutineHandle cdCoroutine;
};

/// Drains a filled image, and keeps a button out of use meanwhile.
class UIClassicCountdown : public UICountdownExt {
 public:
  Ref<ui::Image> maskCdImg;
  Ref<ui::Button> btn;  // optional, as the text is

  void SetUp(std::int64_t timeCd, bool isAdditive = false) override;
  void Run() override;

 private:
  void OnUpdate() override;
  void Complete();
  void ShowText(bool isShown);

  float cd = 0.f;  // the seconds of the current run
  bool isRun = false;
};

}  // namespace game
