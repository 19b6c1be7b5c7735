// The counted bosses on a real chain: the chain's own explosions count their lives down.
#include "bosses/BossManagers.h"
#include "bosses/BossOutlet.h"
#include "tests/chain/SpecialFixture.h"

namespace chaintest {
namespace {

class HitCounter : public BossOutlet {
 public:
  std::vector<int> hits;
  void GiveCompliment(const glm::vec3&, int) override {}
  void AddScore(int) override {}
  void WinLevel() override {}
  void OnBossHit(std::string_view, int livesLeft) override { hits.push_back(livesLeft); }
};

class CountedBossTest : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    BossOutlet::current = &outlet;
    // Built as a template, so that the boss sets the counter to its lives once they are set.
    engine::GameObject& holder = scene->Instantiate([](engine::GameObject& o) { o.AddComponent<BossManager2>().lives = 5; });
    boss = holder.GetComponent<BossManager2>();
    Step();
  }
  void TearDown() override {
    BossOutlet::current = nullptr;
    ShotTest::TearDown();
  }

  HitCounter outlet;
  BossManager2* boss = nullptr;
};

TEST_F(CountedBossTest, TwoBlackEndedGroupsInOneFrameTakeTwoLivesAndShowOneHit) {
  const std::vector<Sphere*> front = Run({G, BLACK, BLACK, BLACK, Y}, 2);
  const std::vector<Sphere*> back = Run({R, BLACK, BLACK, BLACK, B}, -1);
  const std::vector<Sphere*> plain = Run({Y, G, G, G, R}, -3.8f);
  ASSERT_EQ(boss->maxlife, 5);
  Chain().OnListSpheresChanged(*front[2], 3);
  Chain().OnListSpheresChanged(*back[2], 3);
  Chain().OnListSpheresChanged(*plain[2], 3);  // a group of another colour counts nothing
  Step();
  EXPECT_EQ(boss->lives, 3);
  EXPECT_EQ(outlet.hits, std::vector<int>{3});
}

}  // namespace
}  // namespace chaintest
