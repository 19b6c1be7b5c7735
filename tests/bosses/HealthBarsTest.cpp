// The health bars follow their own boss's lives.
#include "BossFixture.h"
#include "bosses/HealthBars.h"
#include "engine/ui/UiImage.h"

namespace bosstest {
namespace {

TEST_F(BossTest, TheBarOfATenLifeBossAtFourLivesIsFilledToFourTenths) {
  SceneObjectBuilder::Placed placed =
      Place(R"([{"kind": "HealthBoss2", "position": [0, 3]}, {"kind": "BossManager2", "position": [0, 2], "lives": 10}])");
  ASSERT_EQ(placed.problem, "");
  engine::UiImage& picture = placed.objects[0]->AddComponent<engine::UiImage>();
  const HealthBoss2& bar = *placed.objects[0]->GetComponent<HealthBoss2>();
  Step();
  EXPECT_FLOAT_EQ(bar.FillAmount(), 1) << "full before and after the boss's first frame";
  SphereController::a = 4;
  Step();
  EXPECT_FLOAT_EQ(HealthBoss2::hearth, 4);
  EXPECT_FLOAT_EQ(bar.maxHearth, 10);
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(picture.fillAmount, 0.4f);
  SphereController::a = -3;  // counts past the death leave the bar empty, not below
  Step();
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0);
}

TEST_F(BossTest, ABarReadsOnlyItsOwnBossAndStaysWithoutIt) {
  SceneObjectBuilder::Placed placed = Place(
      R"([{"kind": "BossManager", "position": [0, 2], "lives": 4}, {"kind": "HearthBoss3", "position": [0, 3]},
          {"kind": "HealthBoss", "position": [0, 3]}])");
  ASSERT_EQ(placed.problem, "");
  BossManager& boss = *placed.objects[0]->GetComponent<BossManager>();
  const HearthBoss3& other = *placed.objects[1]->GetComponent<HearthBoss3>();
  const HealthBoss& own = *placed.objects[2]->GetComponent<HealthBoss>();
  Step();
  Touch(boss);
  EXPECT_FLOAT_EQ(own.FillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(other.FillAmount(), 1);
  EXPECT_FLOAT_EQ(other.maxHearth, 0);
}

}  // namespace
}  // namespace bosstest
