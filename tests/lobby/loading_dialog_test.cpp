#include "lobby/loading/loading_dialog.h"

#include <fmt/core.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "meta/meta_fixture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// What the dialog showed in one frame.
struct Shown {
  double time;
  bool isOnMap;
  float value;
  std::string text;
  bool isLevelBuilt;
  bool isLobbyOpen;
};

class LoadingDialogTest : public MetaTest {
 protected:
  /// Follows the dialog from the frame it opens until it has gone, and checks on the way that each look's text tells
  /// its slider's value.
  std::vector<Shown> Follow() {
    starts = 0;
    driver.WaitUntil("the loading dialog", [] { return static_cast<bool>(engine::Scene::Find<LoadingDialog>()); });
    const Ref<LoadingDialog> dialog = engine::Scene::Find<LoadingDialog>();
    std::vector<Shown> frames;
    while (dialog->GetObject().IsActive()) {
      const bool isOnMap = dialog->worldMapData.splashObj->IsActive();
      EXPECT_NE(isOnMap, dialog->defaultData.splashObj->IsActive());
      const auto& look = isOnMap ? dialog->worldMapData : dialog->defaultData;
      const float value = look.slider->Value();
      EXPECT_EQ(look.loadingTxt->GetText(), fmt::format("{}%", static_cast<int>(value * 100.f)));
      frames.push_back({driver.Elapsed(), isOnMap, value, look.loadingTxt->GetText(), *GameController::IsReady,
                        playtest::Driver::Find("LobbyFishFeatureUnlockView").has_value()});
      if (frames.back().isLevelBuilt && (frames.size() == 1 || !frames[frames.size() - 2].isLevelBuilt)) {
        // Beside the level's own listener, which it has just set.
        GameEvent::OnLevelStart->Add(*dialog, [this, slider = look.slider] {
          ++starts;
          valueAtStart = slider->Value();
        });
      }
      driver.Frame();
      if (frames.size() > 60 * 60) throw std::logic_error("the loading dialog stays");
    }
    return frames;
  }

  /// The first frame that shows the slider full, and the last one before it that it was still empty.
  static std::pair<const Shown*, const Shown*> Ends(const std::vector<Shown>& frames) {
    const auto full = std::ranges::find_if(frames, [](const Shown& each) { return each.value == 1.f; });
    const auto empty = std::ranges::find_if(frames, [](const Shown& each) { return each.value > 0.f; });
    if (full == frames.end() || empty == frames.begin() || empty == frames.end()) return {};
    return {&*std::prev(empty), &*full};
  }

  int starts = 0;  // of the level, while the dialog was followed
  float valueAtStart = 0.f;
};

struct Entry {
  const char* name;
  int level, config;
  bool isOnMap;
  double firstLeg, toFull;  // seconds from the slider's first move
};

class LoadingEntry : public LoadingDialogTest, public testing::WithParamInterface<Entry> {};

TEST_P(LoadingEntry, WaitsForTheLevelThenFillsInTwoLegsAndOnlyThenStartsIt) {
  const Entry& entry = GetParam();
  OpenLobby(entry.level);
  Save().curConfig = entry.config;
  Play("tap Play");
  const auto frames = Follow();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front().isOnMap, entry.isOnMap);
  EXPECT_EQ(frames.back().isOnMap, entry.isOnMap);

  const auto [empty, full] = Ends(frames);
  ASSERT_TRUE(empty && full);
  // Nothing moves until the level stands, and then it starts at once.
  for (const Shown* each = frames.data(); each <= empty; ++each) EXPECT_EQ(each->text, "0%");
  EXPECT_TRUE(empty->isLevelBuilt);
  EXPECT_FALSE(frames.front().isLevelBuilt);
  EXPECT_NEAR(full->time - empty->time, entry.toFull, 3 * kFrame);

  // The first leg stops somewhere from half to 78% and rests there for half a second.
  const double restStart = empty->time + entry.firstLeg + 2 * kFrame;
  const double restEnd = empty->time + entry.firstLeg + 0.5 - 2 * kFrame;
  std::vector<float> rests;
  for (const Shown& each : frames) {
    if (each.time >= restStart && each.time <= restEnd) rests.push_back(each.value);
  }
  ASSERT_FALSE(rests.empty());
  EXPECT_EQ(std::ranges::min(rests), std::ranges::max(rests));
  EXPECT_GE(rests.front(), 0.5f);
  EXPECT_LE(rests.front(), 0.78f);

  // The level starts once, when the slider is full.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(valueAtStart, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Looks, LoadingEntry,
                         testing::Values(Entry{"OnTheWorldMap", 3, 3, true, 2.0, 2.0 + 0.5 + 2.0 / 3.0},
                                         Entry{"BeyondTheMapsDots", 63, 3, false, 2.0 / 3.0,
                                               2.0 / 3.0 + 0.5 + 2.0 / 9.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingDialogTest, TheWayBackShowsThePlainLookFillsItInASecondAndThenOpensTheLobby) {
  OpenLobby();
  Play(
      "tap Play\nuntil tappable PreBooster/Play\ntap PreBooster/Play\nuntil tappable Pause\ntap Pause\n"
      "until tappable UiPause/GiveUp\ntap UiPause/GiveUp");
  const auto frames = Follow();
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(std::ranges::none_of(frames, &Shown::isOnMap));
  const auto [empty, full] = Ends(frames);
  ASSERT_TRUE(empty && full);
  EXPECT_NEAR(full->time - empty->time, 1.0, 3 * kFrame);
  EXPECT_EQ(starts, 0);
  // The lobby's first view opens once the slider is full, and not before.
  for (const Shown* each = frames.data(); each < full; ++each) EXPECT_FALSE(each->isLobbyOpen);
  Play("until LobbyFishFeatureUnlockView/Play");
}

}  // namespace
}  // namespace game
