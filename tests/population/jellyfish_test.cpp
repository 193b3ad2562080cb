#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/waves/jellyfish_trigger.h"
#include "population/level_on_map.h"

namespace game {
namespace {

/// The second level, moved to a map with jellyfish.
class JellyfishTest : public LevelOnMapTest {
 protected:
  JellyfishTest() : LevelOnMapTest("Maps/kelp_3") {}

  /// One that has risen into the water where the player's fish may swim.
  static Ref<CreatureController> Jellyfish() {
    for (const auto& creature : Scene::FindAll<CreatureController>()) {
      const bool inReach = creature->GetObject().Position().y > -8.f;
      if (creature->moveType == CreatureMoveType::Jellyfish && creature->IsActived() && inReach) return creature;
    }
    return nullptr;
  }

  /// Puts the player's fish on the jellyfish, or well away from it, and lets the physics see it.
  void Touch(const CreatureController& jellyfish, bool touching) {
    MainCharacter& player = *GameController::Ins()->MainChar();
    player.GetObject().SetPosition(jellyfish.GetObject().Position2D() + Vec2(touching ? 0.f : 12.f, 0.f));
    player.rigid->velocity = {};
    driver.Frame();
    driver.Frame();
  }
  bool Stunned() const { return GameController::Ins()->MainChar()->IsHaveBuff(BuffDefine::Stun); }
};

TEST_F(JellyfishTest, ItStingsTheSameFishAgainOnlyOnceItsCountdownIsOver) {
  for (const auto& trigger : Scene::FindAll<JellyfishTrigger>()) trigger->stunCountdown = 1.f;
  driver.WaitUntil("a jellyfish", [] { return static_cast<bool>(Jellyfish()); });
  const Ref<CreatureController> jellyfish = Jellyfish();
  Touch(*jellyfish, false);
  Touch(*jellyfish, true);
  EXPECT_TRUE(Stunned());

  driver.Wait(0.3f);
  Touch(*jellyfish, false);
  GameController::Ins()->MainChar()->RemoveBuff(BuffDefine::Stun);
  Touch(*jellyfish, true);
  EXPECT_FALSE(Stunned()) << "stung again before its countdown was over";

  Touch(*jellyfish, false);
  driver.Wait(0.7f);  // a second after the first sting
  ASSERT_TRUE(jellyfish->IsActived());
  Touch(*jellyfish, true);
  EXPECT_TRUE(Stunned());
}

}  // namespace
}  // namespace game
