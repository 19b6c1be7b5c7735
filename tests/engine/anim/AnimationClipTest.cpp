/*
 * Checks clips as plain data, with no scene and no stepping. A clip is built by chaining curve
 * calls; ClipTime maps a raw time into the clip and Sample returns the properties of one target
 * path at that time. A property without a curve stays unset, which the tests tell apart from a
 * value of zero or one. The last test covers the next stage, where NodeOffset turns a sample into
 * an offset and blends two offsets.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/NodeOffset.h"

namespace engine {
namespace {

// The dialog pop used by the game's windows: a grow with an overshoot and a quick fade-in.
AnimationClip Pop() {
  // The alpha curve ends at 0.15 s, half way through the clip, and holds its last key while the
  // scale goes on to settle.
  return AnimationClip("show", 0.3f).Scale({{0, 0.6f}, {0.2f, 1.08f}, {0.3f, 1}}).Alpha({{0, 0}, {0.15f, 1}});
}

struct ScaleCase {
  float time;
  float scale;
  float alpha;
};

TEST(AnimationClipTest, SamplesKeysAndInterpolatesLinearlyBetweenThem) {
  const AnimationClip clip = Pop();
  // At 0.1 s the scale is half way from 0.6 to 1.08, which is 0.84, while alpha is two thirds of
  // the way to its key at 0.15 s.
  const std::vector<ScaleCase> cases = {
      {-1.0f, 0.6f, 0.0f},   // before the start: the first key
      {0.0f, 0.6f, 0.0f},    {0.1f, 0.84f, 2.0f / 3},  {0.15f, 0.96f, 1.0f},
      {0.2f, 1.08f, 1.0f},   {0.25f, 1.04f, 1.0f},     {0.3f, 1.0f, 1.0f},
      {5.0f, 1.0f, 1.0f},    // a clip that does not loop holds its end
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE("t = " + std::to_string(c.time));
    const ClipSample s = clip.Sample(c.time);
    // Has to be fatal, since the lines below dereference these optionals.
    ASSERT_TRUE(s.scaleX && s.scaleY && s.alpha);
    EXPECT_NEAR(*s.scaleX, c.scale, 1e-5f);
    EXPECT_NEAR(*s.scaleY, c.scale, 1e-5f);
    EXPECT_NEAR(*s.alpha, c.alpha, 1e-5f);
    EXPECT_FALSE(s.offsetX || s.offsetY || s.rotationZ || s.color);
  }
}

TEST(AnimationClipTest, KeyEaseShapesTheApproachToThatKey) {
  const AnimationClip clip = AnimationClip("slide", 1.0f)
                                 .OffsetX({{0, 0}, {1, 10, Ease::InQuad}})
                                 .OffsetY({{0, 0}, {1, 10, Ease::OutQuad}});
  const ClipSample half = clip.Sample(0.5f);
  EXPECT_NEAR(*half.offsetX, 2.5f, 1e-5f);  // 10 * 0.5^2
  EXPECT_NEAR(*half.offsetY, 7.5f, 1e-5f);  // 10 * (1 - 0.5^2)
  EXPECT_NEAR(*clip.Sample(1.0f).offsetX, 10.0f, 1e-5f);
}

TEST(AnimationClipTest, LoopingClipsWrapAndOthersHold) {
  struct Case {
    bool loop;
    float time;
    float clipTime;
  };
  const std::vector<Case> cases = {
      {true, 0.25f, 0.25f}, {true, 1.25f, 0.25f}, {true, 2.75f, 0.75f},
      {false, 0.25f, 0.25f}, {false, 2.75f, 1.0f}, {false, -3.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loop) + " t = " + std::to_string(c.time));
    const AnimationClip clip = AnimationClip("spin", 1.0f, c.loop).RotationZ({{0, 0}, {1, 360}});
    EXPECT_NEAR(clip.ClipTime(c.time), c.clipTime, 1e-5f);
    // The curve turns 360 degrees in one second, so the angle reads out the clip time: 2.75 s
    // gives 270 when looping and 360 when held.
    EXPECT_NEAR(*clip.Sample(c.time).rotationZ, 360 * c.clipTime, 1e-3f);
  }
}

TEST(AnimationClipTest, CurvesAimAtTheirOwnPathsOnly) {
  const AnimationClip clip = AnimationClip("stars", 1.0f)
                                 .Alpha({{0, 0}, {1, 1}})
                                 .Scale({{0, 2}}, "Star1")
                                 .Tint({{0, Color::Rgb(0xFF0000)}, {1, Color::Rgb(0x0000FF)}}, "Panel/Title");
  // Paths come in the order they were first used; the empty one stands for curves given no path.
  EXPECT_EQ(clip.TargetPaths(), (std::vector<std::string>{"", "Star1", "Panel/Title"}));

  const ClipSample star = clip.Sample(0.5f, "Star1");
  // The alpha curve has the empty path, and sampling a child does not hand it down.
  EXPECT_FALSE(star.alpha);
  EXPECT_FLOAT_EQ(*star.scaleX, 2);

  const ClipSample title = clip.Sample(0.5f, "Panel/Title");
  ASSERT_TRUE(title.color);
  EXPECT_NEAR(title.color->r, 0.5f, 1e-5f);
  EXPECT_NEAR(title.color->b, 0.5f, 1e-5f);
  EXPECT_FALSE(title.alpha || title.scaleX);

  // An alpha curve counts as animating the tint just as a colour curve does; a scale curve does
  // not.
  EXPECT_TRUE(clip.AnimatesTint(""));
  EXPECT_TRUE(clip.AnimatesTint("Panel/Title"));
  EXPECT_FALSE(clip.AnimatesTint("Star1"));
  EXPECT_FALSE(clip.Sample(0.5f, "Nobody").scaleX);
}

TEST(AnimationClipTest, KeysGivenOutOfOrderAreSortedAndALaterCurveReplacesAnEarlierOne) {
  const AnimationClip clip = AnimationClip("bounce", 1.0f)
                                 .ScaleX({{1, 3}, {0, 1}})
                                 .ScaleY({{0, 5}})
                                 .ScaleY({{0, 1}, {1, 2}});
  // Sorted keys take scaleX from 1 to 3, so 2 at the middle. The second ScaleY replaces the first
  // whole, giving 1.5 with no trace of the 5.
  const ClipSample s = clip.Sample(0.5f);
  EXPECT_NEAR(*s.scaleX, 2.0f, 1e-5f);
  EXPECT_NEAR(*s.scaleY, 1.5f, 1e-5f);
}

TEST(AnimationClipTest, BadLengthsAndEmptyCurvesAreHarmless) {
  const AnimationClip clip = AnimationClip("broken", -2.0f, true).Alpha({}).Scale({{0, 3}});
  // A negative length becomes 0, and the loop flag is set here as well, so wrapping must not
  // divide by that length.
  EXPECT_EQ(clip.Length(), 0.0f);
  EXPECT_EQ(clip.ClipTime(7.0f), 0.0f);
  EXPECT_FALSE(clip.Sample(1.0f).alpha);
  EXPECT_FLOAT_EQ(*clip.Sample(1.0f).scaleX, 3);
  // NaN fails every comparison, so a check for a length below 0 would not catch it.
  EXPECT_EQ(AnimationClip("nan", std::nanf("")).Length(), 0.0f);
}

TEST(NodeOffsetTest, AlphaMultipliesTheClipColourAndUnsetPropertiesStayAtRest) {
  ClipSample s;
  s.color = Color{1, 0.5f, 0, 0.8f};
  s.alpha = 0.5f;
  s.offsetY = 2;
  // The alphas multiply, 0.8 * 0.5 = 0.4, and the colour's other channels pass through. With only
  // offsetY set, x stays 0 and the scale stays 1.
  const NodeOffset o = NodeOffset::FromSample(s);
  EXPECT_EQ(o.tint, (Color{1, 0.5f, 0, 0.4f}));
  EXPECT_EQ(o.scale, glm::vec2(1, 1));
  EXPECT_EQ(o.position, glm::vec2(0, 2));
  EXPECT_EQ(o.rotationZ, 0);

  NodeOffset to;
  to.position = {4, 0};
  to.tint = Color::Clear();
  // A quarter of the way: x goes from 0 to 4 and gives 1, alpha goes from 1 to 0 and gives 0.75.
  const NodeOffset mid = NodeOffset::Blend(NodeOffset{}, to, 0.25f);
  EXPECT_EQ(mid.position, glm::vec2(1, 0));
  EXPECT_FLOAT_EQ(mid.tint.a, 0.75f);
}

}  // namespace
}  // namespace engine
