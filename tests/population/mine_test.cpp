/*
 * Sets off a map's mines by letting the player bite a stun pickup, and checks that they are
 * replaced. Mines are recognised among the creatures by their move type. The first test leaves the
 * replacement delay as it is and counts mines; the second sets it to zero, so that bursting and
 * respawning overlap in the pool, and judges by position whether a replacement starts anew.
 */
#include "data/database.h"
#include "engine/core/scene.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/eating/fish_collide_with.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "population/boosters/booster_controller.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/waves/miner_move.h"
#include "population/creatures/waves/miner_trigger.h"
#include "population/level_on_map.h"

namespace game {
namespace {

using namespace testing;

/// The second level, moved to a map with mines.
class MineTest : public LevelOnMapTest {
 protected:
  MineTest() : LevelOnMapTest("Maps/kelp_2") {}

  /// The player bites a stun pickup.
  static void Stun() {
    MainCharacter& player = *GameController::Ins()->MainChar();
    const Vec3 mouth = player.collideWith->GetObject().Position();
    const auto pickup =
        PoolSystemNoSingleton::RequireObjectAt(Template::Load("Boosters/stun"), mouth).Get<BoosterController>();
    pickup->Active("Stun", 0.f, 0.5f, {Owner::Application(), [](Ref<BoosterController>) {}});
    // The bite is called directly, so the stun does not depend on the physics noticing a contact.
    pickup->BeingEaten(*player.collideWith);
  }

  static int LiveMines() {
    int count = 0;
    for (const auto& creature : Scene::FindAll<CreatureController>()) {
      if (creature->moveType == CreatureMoveType::Miner) ++count;
    }
    return count;
  }
};

TEST_F(MineTest, TheStunSetsOffEveryMineAndEachPostGetsOneBack) {
  driver.WaitUntil("mines", [] { return LiveMines() > 0; });
  // Gives the remaining posts time to send up their mines, since the count that follows is the
  // standard for all rounds.
  driver.Wait(1.f);
  const int posts = LiveMines();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Stun();
    // Long enough for the mines to burst and short enough that no replacement is there yet.
    driver.Wait(0.3f);
    EXPECT_EQ(LiveMines(), 0);
    driver.Wait(5.5f);  // each post sends up a new one after its delay
    EXPECT_EQ(LiveMines(), posts);
  }
}

TEST_F(MineTest, AMineTakenAgainFromThePoolStartsAFreshLifeAtTheBottom) {
  struct Post {
    Vec2 spawn, post;
  };
  std::vector<Post> posts;
  for (const auto& trigger : Scene::FindAll<MinerTrigger>()) {
    trigger->delaySpawn = 0.f;  // the replacement is taken from the pool while the burst is still being handled
    posts.push_back({trigger->minerSpawn->Position2D(), trigger->GetObject().Position2D()});
  }
  const auto postOf = [&posts](const CreatureController& mine) {
    const Vec2 at = mine.GetObject().Position2D();
    // Compares x alone, because a mine on its way up can be far below its post. With posts at x =
    // -3 and x = 4, a mine at x = -2.5 is 0.5 and 6.5 away and belongs to the first. The list must
    // not be empty, as the result is dereferenced.
    return *std::ranges::min_element(posts, {}, [at](const Post& each) { return std::abs(each.post.x - at.x); });
  };
  const auto mines = [] {
    std::vector<Ref<CreatureController>> found;
    for (const auto& creature : Scene::FindAll<CreatureController>()) {
      if (creature->moveType == CreatureMoveType::Miner) found.push_back(creature);
    }
    return found;
  };
  const auto allAtTheirPosts = [&] {
    const auto live = mines();
    // all_of is true for an empty range, so the wait would end at once if no mine were there.
    return !live.empty() && std::ranges::all_of(live, [&](const Ref<CreatureController>& mine) {
      return engine::Distance(mine->GetObject().Position2D(), postOf(*mine).post) < 0.5f;
    });
  };
  // The copies that burst go back to the pool, and the next burst takes them out again.
  std::vector<Ref<CreatureController>> burst;
  int reused = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    driver.WaitUntil("the mines at their posts", allAtTheirPosts);
    const auto before = mines();
    // Copies from all rounds are kept, as the pool may hand one back later than the next round.
    burst.insert(burst.end(), before.begin(), before.end());
    Stun();
    driver.Wait(0.3f);
    const auto after = mines();
    ASSERT_EQ(after.size(), before.size());
    std::vector<float> distances;
    for (const auto& mine : after) {
      // A copy that burst twice is in the list twice, so this sum shows that reuse happened, not
      // how often.
      reused += static_cast<int>(std::ranges::count(burst, mine));
      EXPECT_TRUE(mine->IsActived());
      // A new life: it starts where mines come from, and swims to its post again.
      const Post home = postOf(*mine);
      const Vec2 at = mine->GetObject().Position2D();
      // A copy that kept its old place would still be at its post and fail here.
      EXPECT_LT(engine::Distance(at, home.spawn), engine::Distance(at, home.post));
      distances.push_back(engine::Distance(at, home.post));
    }
    driver.Wait(0.5f);
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_LT(engine::Distance(after[i]->GetObject().Position2D(), postOf(*after[i]).post), distances[i]);
    }
  }
  EXPECT_GT(reused, 0) << "the pool handed back copies that had burst";
}

}  // namespace
}  // namespace game
