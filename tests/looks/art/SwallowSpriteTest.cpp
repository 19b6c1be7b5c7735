/*
 * Samples the swallow animation at chosen times, without scene or drawing, and checks its start,
 * its end and the trend between them.
 */
#include <gtest/gtest.h>

#include "looks/art/SwallowSprite.h"

namespace engine {
namespace {

TEST(SwallowSprite, ShrinksAndSpinsIntoTheHoleFasterAndFaster) {
  const SwallowSprite swallow({}, {1, 2}, {1.2f, 2.1f}, 1.0f);
  const auto start = swallow.At(0);
  EXPECT_EQ(start.position, glm::vec2(1, 2));
  EXPECT_FLOAT_EQ(start.scale, 1);
  EXPECT_FLOAT_EQ(start.light, 1);
  // Starting values that the first sample beats. If the turn starts at 0, the first step counts as
  // 0 - (-1) = 1 degree, so the second sample must turn about that much or more.
  float previousScale = 2, previousTurn = -1, previousStep = -1;
  for (float t = 0; t <= SwallowSprite::LENGTH; t += SwallowSprite::LENGTH / 20) {
    const auto f = swallow.At(t);
    EXPECT_LT(f.scale, previousScale);
    EXPECT_GT(f.degrees, previousTurn);
    EXPECT_GE(f.degrees - previousTurn, previousStep - 1e-3f);  // the spin speeds up
    previousStep = f.degrees - previousTurn;
    previousScale = f.scale;
    previousTurn = f.degrees;
  }
  // Checked apart from the loop, whose summed float steps may miss the exact end.
  const auto end = swallow.At(SwallowSprite::LENGTH);
  EXPECT_NEAR(end.position.x, 1.2f, 1e-5f);
  EXPECT_NEAR(end.position.y, 2.1f, 1e-5f);
  EXPECT_NEAR(end.scale, 0, 1e-5f);
  EXPECT_NEAR(end.degrees, 360 * SwallowSprite::TURNS, 1e-3f);
  EXPECT_LT(end.light, 0.6f);
  // Past its length it stays gone.
  EXPECT_NEAR(swallow.At(SwallowSprite::LENGTH * 2).scale, 0, 1e-5f);
}

TEST(SwallowSprite, KeepsTheBallsOwnSize) {
  // Start and hole coincide, leaving only the size to change.
  const SwallowSprite swallow({}, {0, 0}, {0, 0}, 0.55f);
  EXPECT_FLOAT_EQ(swallow.At(0).scale, 0.55f);
  EXPECT_LT(swallow.At(SwallowSprite::LENGTH / 2).scale, 0.55f);
}

}  // namespace
}  // namespace engine
