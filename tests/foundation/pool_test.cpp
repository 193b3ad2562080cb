/*
 * Follows pooled copies of a template from request to return, reuse and cleaning. Requests go
 * through static calls that work on the pool component the fixture has put in the scene, and the
 * tests then look into that pool's lists to see what happened. A copy goes back either by
 * ReturnObject or simply by being switched off. The last test turns to PoolSystem, which outlives
 * a scene change.
 */
#include "engine/ui/rect_transform.h"
#include "foundation/pool/pool_system.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Pools = PoolSystemNoSingleton;

// Counts how often a copy has been switched on, so 0 proves that a waiting copy has not been
// enabled even once.
struct Coin : Component {
  int appearances = 0;
  void OnEnable() override { ++appearances; }
};

class PoolTest : public EngineTest {
 protected:
  std::size_t CopyCount() const { return pools.GetPool(coin)->AllList().size(); }
  std::vector<Ref<Object>> Take(int count) const {
    std::vector<Ref<Object>> copies;
    for (int i = 0; i < count; ++i) copies.push_back(Pools::RequireObject(coin));
    return copies;
  }

  // Has to exist before the static calls are made, since they find this component.
  Pools& pools = Object::Create("Pool").Add<Pools>();
  Template coin{"Test/Coin", [](Object& root) { root.Add<Coin>(); }};
};

TEST_F(PoolTest, CopiesAreMadeFiveAtATimeAndWaitUnseen) {
  const auto first = Pools::RequireObject<Coin>(coin);
  EXPECT_EQ(first->appearances, 1);
  EXPECT_EQ(first->GetObject().Path(), "Pool/Coins/Coin");
  EXPECT_EQ(first->GetObject().Position(), Vec3(-5000, -5000, 0));
  // The last free copy has been built along with the first one but is still waiting.
  EXPECT_EQ(pools.GetPool(coin)->FreeList().back()->Get<Coin>()->appearances, 0);
  // One copy is already out, so these four use up the first five. The next request finds none free
  // and makes five more.
  Take(4);
  EXPECT_EQ(CopyCount(), 5u);
  Take(1);
  EXPECT_EQ(CopyCount(), 10u);
}

TEST_F(PoolTest, SwitchedOffCopiesComeBackAndDestroyedOnesDoNot) {
  const auto copies = Take(5);
  // Switching it off hands it back, so the destroyed copy may still be queued when the next
  // request comes and has to be passed over.
  copies[0]->SetActive(false);
  copies[0]->Destroy();
  copies[3]->SetParent({});
  copies[3]->SetPosition(Vec2(1, 2));
  copies[3]->SetActive(false);
  // The first five were all taken, so this has to be the one switched off last. Its position is
  // set back too, although it had been moved and given another parent.
  EXPECT_EQ(Pools::RequireObject(coin), copies[3]);
  EXPECT_EQ(copies[3]->Position(), Vec3(-5000, -5000, 0));
  // Five less the destroyed one: the request was met without building a new batch.
  EXPECT_EQ(CopyCount(), 4u);
}

TEST_F(PoolTest, AReturnedCopyQueuesUpOnceAndAStrangerIsLeftAlone) {
  const auto copies = Take(4);
  Pools::ReturnObject(*copies[0]);
  Pools::ReturnObject(*copies[0]);
  Pools::ReturnObject(coin, *copies[0]);
  // One copy of the five was still free, and three returns of the same copy add just one more.
  EXPECT_EQ(pools.GetPool(coin)->FreeCount(), 2);
  // Returned copies join the back of the queue, so the unused one goes out first.
  EXPECT_EQ(Take(2).back(), copies[0]);

  Object& stranger = Object::Create("Stranger");
  Pools::ReturnObject(stranger);
  EXPECT_TRUE(stranger.IsActive());
}

TEST_F(PoolTest, AnInterfaceCopyKeepsItsPlaceWhenReturned) {
  // The template is a temporary that ends with this statement, yet the copy can still be returned
  // below.
  const auto icon = Pools::RequireObject(Template("Test/Icon", [](Object& root) { ui::RectOf(root); }));
  icon->SetParent({});
  icon->SetPosition(Vec2(30, 40));
  Pools::ReturnObject(*icon);
  // Unlike the coin above, a copy with a rect transform is not sent to the far position.
  EXPECT_EQ(icon->Position2D(), Vec2(30, 40));
}

TEST_F(PoolTest, ASteadyFlowAllocatesNothing) {
  Object& water = Object::Create("Water");
  std::array<Ref<Object>, 12> swimming;
  const auto flow = [&] {
    for (std::size_t i = 0; i < 300; ++i) {
      Ref<Object>& slot = swimming[i % swimming.size()];
      // From the thirteenth step on, the oldest copy is handed back before another is requested.
      // At most twelve are out at once, so three batches of five are enough.
      if (slot) slot->SetActive(false);
      slot = Pools::RequireObject(coin);
      slot->SetParent(water);
      RunFrames(1);
    }
  };
  // The first run may allocate while the pool and its buffers grow. The second repeats the same
  // work and must get by with what is there.
  flow();
  const std::size_t before = AllocationCount();
  flow();
  EXPECT_EQ(AllocationCount(), before);
}

TEST_F(PoolTest, EachWayOfCleaningSparesWhatItShould) {
  const auto inUse = Take(1).front();
  // Moved out of the pool's own holder, so that it can outlive the holder when CleanPool removes
  // it.
  inUse->SetParent({});
  const auto idle = pools.GetPool(coin)->FreeList().front();
  Pools::Cleanup();
  RunFrames(1);
  // Cleanup destroys the copies that wait, and leaves the one in use alone.
  EXPECT_FALSE(idle);
  Pools::CleanPool(coin);
  RunFrames(1);
  EXPECT_TRUE(inUse);
  EXPECT_FALSE(pools.GetObject().FindChild("Coins"));

  const auto forgotten = Take(1).front();
  Pools::CleanAll();
  const auto released = Take(1).front();
  // CleanAll forgets the copies without destroying them, so the next request starts a new pool
  // with a new holder.
  EXPECT_NE(released->Parent(), forgotten->Parent());
  Pools::ReleasePool(coin);
  RunFrames(1);
  EXPECT_TRUE(forgotten);
  // ReleasePool also destroys copies in use, but just those its pool still knows.
  EXPECT_FALSE(released);
}

TEST_F(PoolTest, TheLastingPoolFindsTemplatesByKeyOrPath) {
  EXPECT_FALSE(PoolSystem::RequireObject("Test/Star"));
  // Added after the failed request, which shows that a miss is not remembered.
  Catalog::Current().AddTemplate("Test/Star", [](Object&) {});
  PoolSystem::SetObject("gold", coin);
  const auto star = PoolSystem::RequireObject("Test/Star");
  EXPECT_EQ(PoolSystem::RequireObject("gold")->Name(), "Coin");

  Catalog::Current().AddScene("Elsewhere", [](Object&) {});
  Scene::Load("Elsewhere");
  RunFrames(1);
  EXPECT_TRUE(star);
  // The other pool lived on an object of the old scene and went with it, while the lasting pool's
  // copy is still there.
  EXPECT_FALSE(Pools::Ins());
}

}  // namespace
}  // namespace game
