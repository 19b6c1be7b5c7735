// The health bars follow their own boss's lives, and the placed bars draw what they read.
#include <algorithm>

#include "BossFixture.h"
#include "bosses/HealthBars.h"
#include "engine/render/FilledBar.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiImage.h"
#include "tests/support/RecordingRenderer.h"

namespace bosstest {
namespace {

// Checks that a health bar shows the share of lives left to its own boss, first as a number and
// then in what it draws. Bosses and bars are placed from JSON, and a test takes lives by writing
// the shared static counter SphereController::a, which reaches the boss and then the bar in the
// next step. The counter is written only after a first step, because the boss sets it to its own
// lives as it starts. PlacedBarTest draws the bars into a recording renderer and measures the
// vertices.
TEST_F(BossTest, TheBarOfATenLifeBossAtFourLivesIsFilledToFourTenths) {
  SceneObjectBuilder::Placed placed =
      Place(R"([{"kind": "HealthBoss2", "position": [0, 3]}, {"kind": "BossManager2", "position": [0, 2], "lives": 10}])");
  ASSERT_EQ(placed.problem, "");
  // The bar passes its fill on to a UiImage on its own object, so one is added before the first
  // frame.
  engine::UiImage& picture = placed.objects[0]->AddComponent<engine::UiImage>();
  const HealthBoss2& bar = *placed.objects[0]->GetComponent<HealthBoss2>();
  Step();
  EXPECT_FLOAT_EQ(bar.FillAmount(), 1) << "full before and after the boss's first frame";
  SphereController::a = 4;
  // One step carries the count through boss and bar, although the bar is placed ahead of the boss:
  // 4 of 10 lives give 0.4.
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
  // One touch takes one of the four lives, so the bar drops to 3 / 4 = 0.75.
  Touch(boss);
  EXPECT_FLOAT_EQ(own.FillAmount(), 0.75f);
  // Without its own boss the bar's maxHearth stays 0, and the fill reads 1 instead of coming from
  // a division by zero.
  EXPECT_FLOAT_EQ(other.FillAmount(), 1);
  EXPECT_FLOAT_EQ(other.maxHearth, 0);
}

// Placed bars carry the world bar of the looks' pictures; drawn, its fill covers the slot
// from the left as far as the boss's lives go.
class PlacedBarTest : public BossTest {
 protected:
  static constexpr glm::vec2 FRAME{1.5f, 0.26f}, FILL{1.34f, 0.14f};

  void SetUp() override {
    BossTest::SetUp();
    // The pictures go into the looks before a test calls Place, since a bar gets them as it is
    // placed.
    looks.barFrame = Picture(FRAME);
    looks.barFill = Picture(FILL);
  }
  static engine::Sprite Picture(glm::vec2 size) {
    engine::Sprite sprite;
    // Each call makes a new Image, so its pointer is enough to tell the frame's batches from the
    // fill's. The size in world units does not depend on the 4 x 2 pixels.
    sprite.image = std::make_shared<engine::Image>(4, 2, engine::Color::White());
    sprite.size = size;
    return sprite;
  }

  // The left and right edges, in world units, of what the bar draws of `picture`.
  std::pair<float, float> Drawn(engine::GameObject& bar, const engine::Sprite& picture) {
    engine::test::RecordingRenderer renderer;
    engine::Painter painter(renderer);
    bar.GetComponent<engine::FilledBar>()->Draw(painter);
    for (const auto& batch : renderer.batches)
      if (batch.image == picture.image) {
        const auto [low, high] = std::minmax_element(batch.vertices.begin(), batch.vertices.end(),
                                                     [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
        // These are iterators to the leftmost and rightmost vertices, so their x values are the
        // edges of the drawn part.
        return {low->position.x, high->position.x};
      }
    // ADD_FAILURE marks the test failed but lets it go on, so a value still has to be returned.
    // Both edges at 0 give a width of zero.
    ADD_FAILURE() << "the bar drew nothing of " << picture.size.x << " x " << picture.size.y;
    return {0, 0};
  }
};

TEST_F(PlacedBarTest, ATenLifeBossAtFourLivesDrawsItsBarFourTenthsFull) {
  SceneObjectBuilder::Placed placed =
      Place(R"([{"kind": "HealthBoss2", "position": [0.5, 3]}, {"kind": "BossManager2", "position": [0, 2], "lives": 10}])");
  ASSERT_EQ(placed.problem, "");
  engine::GameObject& bar = *placed.objects[0];
  ASSERT_NE(bar.GetComponent<engine::FilledBar>(), nullptr);
  Step();
  SphereController::a = 4;
  Step();
  const float scale = SceneObjectBuilder::BAR_SCALE;
  const auto [frameLeft, frameRight] = Drawn(bar, looks.barFrame);
  EXPECT_NEAR(frameLeft, 0.5f - FRAME.x * scale / 2, 1e-4);
  EXPECT_NEAR(frameRight, 0.5f + FRAME.x * scale / 2, 1e-4);
  const auto [fillLeft, fillRight] = Drawn(bar, looks.barFill);
  EXPECT_NEAR(fillLeft, 0.5f - FILL.x * scale / 2, 1e-4) << "the fill starts at the slot's left";
  // Only the right edge moves with the lives: the width is 0.4 * 1.34 = 0.536 times the bar's
  // scale.
  EXPECT_NEAR(fillRight - fillLeft, 0.4f * FILL.x * scale, 1e-4);
}

TEST_F(PlacedBarTest, ABarWhoseBossIsNotInTheLevelDrawsFullWhileAnotherBossLosesLives) {
  SceneObjectBuilder::Placed placed = Place(
      R"([{"kind": "BossManager2", "position": [0, 2], "lives": 10}, {"kind": "HealthBoss", "position": [0, 3]},
          {"kind": "HearthBoss3", "position": [0, 3]}, {"kind": "HearthBoss4", "position": [0, 3]},
          {"kind": "HearthBossDacBiet", "position": [0, 3]}])");
  ASSERT_EQ(placed.problem, "");
  Step();
  SphereController::a = 4;
  Step(3);
  // Object 0 is the boss that loses lives, so the bars begin at index 1.
  for (std::size_t i = 1; i < placed.objects.size(); ++i) {
    SCOPED_TRACE(placed.objects[i]->Name());
    const auto [left, right] = Drawn(*placed.objects[i], looks.barFill);
    EXPECT_NEAR(right - left, FILL.x * SceneObjectBuilder::BAR_SCALE, 1e-4);
  }
}

}  // namespace
}  // namespace bosstest
