/*
 * Checks the layers a ball is drawn in: body, gloss, then a mark or symbol. DrawBall puts a look
 * from the library on a turned ball and paints it into a recording renderer, and the tests read
 * the batches in drawing order. The direction of a quad's bottom edge tells whether that layer
 * turned: (1, 0) is upright, (0, 1) a quarter turn.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Painter.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/BallSprite.h"
#include "tests/support/RecordingRenderer.h"

namespace engine {
namespace {

using test::RecordingRenderer;

// Direction of a drawn quad's bottom edge (first to second vertex).
glm::vec2 EdgeDirection(const RecordingRenderer::Batch& batch) {
  return glm::normalize(batch.vertices[1].position - batch.vertices[0].position);
}

class BallSpriteTest : public ::testing::Test {
 protected:
  // The switch is static and so shared by all ball sprites. Without this reset, a test that turns
  // it on would add a layer in the tests after it, even when it fails halfway.
  void TearDown() override { BallSprite::SetColorBlindSymbols(false); }

  // Draws one ball turned by `degrees` and returns the batches, one per layer.
  std::vector<RecordingRenderer::Batch> DrawBall(const BallLook& look, float degrees) {
    // Each call adds another ball to the same scene, but only the new sprite is drawn, into a
    // renderer of its own, so earlier balls add no batches.
    GameObject& ball = scene.CreateObject("Ball");
    ball.SetPosition({1, 2, 0});
    ball.SetRotationZ(degrees);
    auto& sprite = ball.AddComponent<BallSprite>(look);
    RecordingRenderer renderer;
    Painter painter(renderer);
    sprite.Draw(painter);
    return renderer.batches;
  }

  ArtLibrary art;
  Scene scene;
};

TEST_F(BallSpriteTest, TheBodyTurnsWithTheBallAndTheGlossStaysPut) {
  const BallLook look = art.NormalBall(2);
  const auto batches = DrawBall(look, 90);
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].image, look.body.image);
  EXPECT_EQ(batches[1].image, look.gloss.image);
  // Body quad turned a quarter; gloss quad square to the screen.
  EXPECT_NEAR(EdgeDirection(batches[0]).x, 0, 1e-4);
  EXPECT_NEAR(EdgeDirection(batches[0]).y, 1, 1e-4);
  EXPECT_NEAR(EdgeDirection(batches[1]).x, 1, 1e-4);
  EXPECT_NEAR(EdgeDirection(batches[1]).y, 0, 1e-4);
  // Both centred on the ball.
  for (const auto& b : batches) {
    // Vertices 0 and 2 are opposite corners, so their midpoint is the quad's centre at any angle.
    const glm::vec2 centre = (b.vertices[0].position + b.vertices[2].position) / 2.0f;
    EXPECT_NEAR(centre.x, 1, 1e-4);
    EXPECT_NEAR(centre.y, 2, 1e-4);
  }
}

TEST_F(BallSpriteTest, NonRollingBallsKeepTheirPictureUpright) {
  const auto batches = DrawBall(art.Ball(SphereKind::Arrow), 45);
  // Had the body turned by 45 degrees, x would be about 0.71.
  ASSERT_FALSE(batches.empty());
  EXPECT_NEAR(EdgeDirection(batches[0]).x, 1, 1e-4);
}

TEST_F(BallSpriteTest, MarksAndSymbolsAreDrawnUnturnedOnTop) {
  const auto hidden = DrawBall(art.Ball(SphereKind::Hidden), 30);
  ASSERT_EQ(hidden.size(), 3u);
  EXPECT_EQ(hidden[2].image, art.GetSprite("ball/hidden/mark").image);
  EXPECT_NEAR(EdgeDirection(hidden[2]).x, 1, 1e-4);

  EXPECT_EQ(DrawBall(art.NormalBall(4), 30).size(), 2u);
  BallSprite::SetColorBlindSymbols(true);
  const auto symbols = DrawBall(art.NormalBall(4), 30);
  ASSERT_EQ(symbols.size(), 3u);
  EXPECT_EQ(symbols[2].image, art.GetSprite("ball/symbol/4").image);
  EXPECT_NEAR(EdgeDirection(symbols[2]).x, 1, 1e-4);
  // Kinds without a colour have no symbol to show.
  EXPECT_EQ(DrawBall(art.Ball(SphereKind::Stone), 30).size(), 2u);
}

TEST_F(BallSpriteTest, ALookWithoutABodyDrawsNothing) { EXPECT_TRUE(DrawBall(BallLook{}, 0).empty()); }

}  // namespace
}  // namespace engine
