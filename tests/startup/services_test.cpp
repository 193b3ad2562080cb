/*
 * Checks what start-up sets up for notifications, logging, the frame rate display and attribution.
 * The notification tests stop between Launch() and the Tutorial scene to change the configuration
 * or a controller, because the step that reads them runs in that gap. Results are read from the
 * platform services or from the analytics journal in the data folder.
 */
#include "engine/core/scene.h"
#include "foundation/display/fps_display.h"
#include "platform/services/notifications.h"
#include "startup/notifications/notification_controller.h"
#include "startup/profile/profile_controller.h"
#include "startup_fixture.h"

namespace game {
namespace {

using ServicesTest = StartupTest;

const platform::Notifications& Notifications() { return platform::Services::Get().notifications; }

TEST_F(ServicesTest, ChannelGroupsAreRegisteredWheneverTheGroupChanges) {
  Launch();
  auto& list = Database::notificationConfig()->lstNotify;
  // Fills the list with copies of its first entry, so the packaged configuration must hold at
  // least one.
  list.resize(5, list.at(0));
  const char* groups[] = {"A", "A", "B", "A", ""};
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].info.id = "channel" + std::to_string(i);
    list[i].info.group = groups[i];
  }
  Play("until scene Tutorial");

  std::vector<std::string> registered;
  for (const auto& group : Notifications().Groups()) {
    EXPECT_EQ(group.name, "Main notifications");
    registered.push_back(group.id);
  }
  // A group is compared with the one just before it, not with all those seen: the second "A" adds
  // nothing, but the "A" after "B" is registered again.
  EXPECT_THAT(registered, testing::ElementsAre("A", "B", "A"));
  const auto& channels = Notifications().Channels();
  ASSERT_EQ(channels.size(), 5u);
  EXPECT_EQ(std::tuple(channels[3].id, channels[3].group, channels[3].importance), std::tuple("channel3", "A", 3));
  EXPECT_EQ(channels[4].group, "");
}

TEST_F(ServicesTest, AnInactiveReminderStepRegistersNothingButStillSchedulesOnFocusLoss) {
  Launch();
  Play("until SplashView");  // the reminders come late in the chain
  const auto controller = Scene::Find<NotificationController>();
  ASSERT_TRUE(controller);
  controller->isActive = false;
  Play("until scene Tutorial");
  // Inactive or not, the controller must become the instance, as the reminders on loss of focus
  // are still expected from it.
  EXPECT_TRUE(*NotificationController::Instance == controller);
  EXPECT_TRUE(Notifications().Groups().empty());
  EXPECT_TRUE(Notifications().Channels().empty());

  Play("focus off");
  EXPECT_EQ(Notifications().Pending().size(), Database::notificationConfig()->lstNotify.size());
}

TEST_F(ServicesTest, TheProfileSwitchesTheLogTheFrameRateAndTheAttributionEnvironment) {
  for (const bool isDev : {true, false}) {
    settings["profile"] = isDev ? "DEV" : "PRODUCTION";
    Start();
    EXPECT_EQ(ProfileController::Ins()->IsTestEnviroment(), isDev);
    EXPECT_EQ(Log::IsEnabled(), isDev);
    const auto fps = Scene::Find<FPSDisplay>();
    ASSERT_EQ(static_cast<bool>(fps), isDev);
    // The display hangs below the profile controller's object and so shares its lifetime.
    if (fps) EXPECT_TRUE(fps->GetObject().Parent() == Ref<engine::Object>(ProfileController::Ins()->GetObject()));

    std::ifstream journal(File("analytics.jsonl"));
    std::string environment;
    for (std::string line; std::getline(journal, line);) {
      const auto event = Object::parse(line);
      // Both runs use one data folder, so the journal may still hold the first run's event.
      // Keeping the last match picks the current run's.
      if (event["event"] == "attribution_start") environment = event["params"]["environment"];
    }
    EXPECT_EQ(environment, isDev ? "sandbox" : "production");
  }
}

}  // namespace
}  // namespace game
