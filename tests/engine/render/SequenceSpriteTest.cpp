/*
 * Checks which frame a SequenceSprite shows as its Scene is stepped, using four frames at ten per
 * second, so one pass lasts 0.4 s. Run turns seconds into scene steps, and the tests with frames
 * stop halfway through a frame (0.15, 0.35, 0.45 s) so that a small timing error cannot change the
 * index.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SequenceSprite.h"

namespace engine {
namespace {

SpriteSequence FourFrames(bool loop) {
  SpriteSequence s;
  s.name = "test";
  s.framesPerSecond = 10;
  s.loop = loop;
  for (int i = 0; i < 4; ++i) s.frames.push_back({"f" + std::to_string(i), std::make_shared<const Image>(1, 1), {0, 0, 1, 1}, {1, 1}});
  return s;
}

class SequenceSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  SequenceSprite& Make(bool loop, bool hide) {
    return scene.CreateObject("Effect").AddComponent<SequenceSprite>(FourFrames(loop), hide);
  }
  void Run(float seconds) {
    // Counts 60 steps to a second; adding 0.5 rounds to the nearest step, so 0.15 s gives 9.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.Step();
  }
  Scene scene;
};

TEST_F(SequenceSpriteTest, OneShotPlaysThroughThenHidesOrHolds) {
  SequenceSprite& hides = Make(false, true);
  SequenceSprite& holds = Make(false, false);
  Run(0.15f);
  EXPECT_EQ(hides.FrameIndex(), 1);
  Run(0.2f);
  EXPECT_EQ(hides.FrameIndex(), 3);
  EXPECT_FALSE(hides.Finished());
  Run(0.1f);
  EXPECT_TRUE(hides.Finished());
  EXPECT_EQ(hides.FrameIndex(), -1);
  EXPECT_EQ(holds.FrameIndex(), 3);
  hides.Restart();
  EXPECT_EQ(hides.FrameIndex(), 0);
}

TEST_F(SequenceSpriteTest, LoopsWrap) {
  SequenceSprite& loop = Make(true, true);
  // 27 steps end half a frame into the second pass, so the index is 0 again.
  Run(0.45f);
  EXPECT_EQ(loop.FrameIndex(), 0);
  EXPECT_FALSE(loop.Finished());
}

TEST_F(SequenceSpriteTest, AnEmptySequenceDrawsNothing) {
  SequenceSprite& empty = scene.CreateObject("Empty").AddComponent<SequenceSprite>();
  Run(0.1f);
  EXPECT_EQ(empty.FrameIndex(), -1);
}

}  // namespace
}  // namespace engine
