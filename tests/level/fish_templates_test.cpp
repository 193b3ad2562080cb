/*
 * Builds each species from its template and checks that the finished object has the parts its
 * rules rely on. The species come from the game's own config lists, so a fish added there is
 * covered without a change here. Make creates an object with a template function as its builder,
 * and the cases then read the components, the states and the drawn rig from it. Positions are
 * compared with the rig's named shapes, so that what bites or is bitten lies where it is drawn.
 */
#include "level/templates/fish_templates.h"

#include <set>

#include "engine/anim/skeleton.h"
#include "engine/assets/json.h"
#include "engine/physics/collider.h"
#include "level/anim/spine_anim.h"
#include "level/eating/field_of_view.h"
#include "level/eating/fish_body.h"
#include "level/eating/fish_collide_with.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/main_character.h"
#include "level/in_game_define.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::IsSupersetOf;

// Gives the names in one list of the fish config, in the order of the file.
std::vector<std::string> Ids(std::string_view list) {
  std::vector<std::string> ids;
  for (const Json& entry : Json::Load("config/fish.json")[list].Items())
    ids.push_back(entry["nameFish"].As<std::string>());
  return ids;
}

// As a set, so neither the order nor a repeated state matters to the comparisons.
std::set<FishStateType> StatesOf(const Fish& fish) {
  std::set<FishStateType> states;
  for (const auto& state : fish.allState) states.insert(state->State());
  return states;
}

/// Where the rig's mouth is drawn, in the world.
Vec2 DrawnMouth(const Fish& fish) {
  const auto& rig = fish.anim->anim->GetRig();
  // The shape's centre is in the model's space, so going through the model brings in its scale as
  // well as the root's place and facing.
  return fish.Model().ToWorld(rig.GetShape("mouth").center);
}

class FishTemplatesTest : public EngineTest {
 protected:
  template <class Build>
  Object& Make(std::string name, Build build) {
    return Object::Create(std::move(name), {}, build);
  }
};

TEST_F(FishTemplatesTest, EveryEnemyHasTheBodyTheMouthAndTheStatesThatItsRulesAskFor) {
  for (const std::string& id : Ids("enemies")) {
    SCOPED_TRACE(id);
    Object& root = Make(id, [&id](Object& object) { BuildEnemy(object, id); });
    const auto enemy = root.Get<EnemyController>();
    // Asserted rather than expected, because the lines below go through these references.
    ASSERT_TRUE(enemy && enemy->model && enemy->anim && enemy->fishCollideWith && enemy->radar && enemy->dangerZone);
    EXPECT_EQ(enemy->anim->anim->GetRig().Name(), id);
    EXPECT_TRUE(enemy->Model().HasTag(InGameDefine::kFishTag));
    EXPECT_TRUE(enemy->model->collide);
    std::set<FishStateType> wanted{FishStateType::Idle,    FishStateType::Moving,    FishStateType::Eaten,
                                   FishStateType::Attract, FishStateType::Pouch,     FishStateType::EndLevel,
                                   FishStateType::RunAway, FishStateType::MoveOutMap};
    if (id == "barracuda") wanted.insert(FishStateType::Hurt);
    if (id == "cuttlefish" || id == "pufferfish") wanted.insert(FishStateType::Defend);
    // A superset, so a species may have more states than its rules ask for.
    EXPECT_THAT(StatesOf(*enemy), IsSupersetOf(wanted));
    root.Destroy();
  }
}

TEST_F(FishTemplatesTest, TheSpecialSpeciesHaveTheirOwnBodies) {
  const auto build = [this](const std::string& id) {
    return Make(id, [&id](Object& object) { BuildEnemy(object, id); }).Get<EnemyController>();
  };
  EXPECT_TRUE(build("golden_fish")->model.As<GoldenBody>());
  EXPECT_TRUE(build("lionfish")->model.As<PoisonBody>());
  EXPECT_TRUE(build("flying_fish")->isFly);
  EXPECT_TRUE(build("gull")->isFly);
  const auto barracuda = build("barracuda");
  ASSERT_TRUE(barracuda->subBody.As<TailBody>());
  EXPECT_TRUE(barracuda->subBody->GetObject().HasTag(InGameDefine::kAimTag));
  // The place where the tail can be bitten has to coincide with the marker drawn by the rig.
  EXPECT_EQ(Vec2(barracuda->subBody->GetObject().LocalPosition()),
            barracuda->anim->anim->GetRig().GetShape("marker").center);
}

TEST_F(FishTemplatesTest, ABiteLandsWhereTheMouthIsDrawnAtAnySizeAndFacing) {
  for (const std::string& id : {std::string("pip"), std::string("shark")}) {
    SCOPED_TRACE(id);
    Object& root = Make(id, [&id](Object& object) {
      if (id == "pip") {
        BuildPlayer(object, id);
      } else {
        BuildEnemy(object, id);
      }
    });
    const auto fish = root.Get<Fish>();
    Ref<FishCollideWith> mouth = root.GetInChildren<FishCollideWith>(true);
    ASSERT_TRUE(mouth);
    const auto collider = mouth->GetObject().Get<Collider>();
    // Place, size and facing change after the build, so the mouth can only match if it follows the
    // model and was not fixed in place once. The half turn about y mirrors x, which brings the
    // mouth to the left of the root at x = 3.
    root.SetPosition(Vec3(3.f, 1.f, 0.f));
    fish->Model().SetLocalScale(2.5f);
    root.SetLocalAngles({0.f, 180.f, 0.f});
    RunFrames(1);
    const Vec2 drawn = DrawnMouth(*fish);
    EXPECT_LT(drawn.x, 3.f);  // it faces left
    EXPECT_NEAR(collider->Bounds().Center().x, drawn.x, 1e-3f);
    EXPECT_NEAR(collider->Bounds().Center().y, drawn.y, 1e-3f);
    // The rig's radius is unscaled, so the collider's width must be twice that radius times 2.5.
    const float radius = fish->anim->anim->GetRig().GetShape("mouth").Radius() * 2.5f;
    EXPECT_NEAR(collider->Bounds().Size().x, 2.f * radius, 1e-3f);
  }
}

TEST_F(FishTemplatesTest, EveryPlayableFishIsMainAndCanJumpSuckAndBeEaten) {
  for (const std::string& id : Ids("mains")) {
    SCOPED_TRACE(id);
    Object& root = Make(id, [&id](Object& object) { BuildPlayer(object, id); });
    const auto player = root.Get<MainCharacter>();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->isMain);
    EXPECT_TRUE(player->fov && player->detectSuck && player->collideWith.As<MainCharacterCollideWith>());
    EXPECT_EQ(player->detectSuck->Layer(), FieldOfView::kDetectorLayer);
    EXPECT_FALSE(player->deadZoneData.empty());
    // Jump is asked of playable fish here but is not among the states wanted of enemies.
    EXPECT_THAT(StatesOf(*player),
                IsSupersetOf({FishStateType::Idle, FishStateType::Moving, FishStateType::Eaten, FishStateType::Jump}));
    root.Destroy();
  }
}

}  // namespace
}  // namespace game
