/*
 * Checks the easing curves by value, tweens by stepping a scene at 1/60 s, and events by the order
 * and number of calls. A tween passes its progress through an ease, hands the result to a callback
 * or a position, and reports completion once. Tweens and some event subscriptions are tied to an
 * owner object.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop casts the numbers between the first and last names back to Ease, so a new ease is
  // covered only if it is declared between these two.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 0), 0, 1e-5) << e;
    EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 1), 1, 1e-5) << e;
  }
}

TEST(EaseTest, ShapesAtKnownPoints) {
  // The bounce entry is taken at 1/2.75, the moment the curve first touches its end value.
  const struct {
    Ease ease;
    float t, value;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
      {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::OutBounce, 1 / 2.75f, 1.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(ApplyEase(c.ease, c.t), c.value, 1e-4) << static_cast<int>(c.ease);
  EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0);     // pulls back first
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1);    // overshoots
  EXPECT_GT(ApplyEase(Ease::OutElastic, 0.1f), 1);
}

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  Scene scene;
};

TEST_F(TweenTest, AValueTweenFollowsItsEaseAndCompletesOnce) {
  GameObject& o = scene.CreateObject();
  float value = -1;
  int completions = 0;
  Tween::Value(o, 4.0f, 1.0f, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] {
    ++completions;
  });
  for (int i = 0; i < 15; ++i) scene.Step();
  // Half the time has passed with a linear ease: 4 + (1 - 4) * 0.5 = 2.5.
  EXPECT_NEAR(value, 2.5f, 1e-4);  // 0.25 s of 0.5 s
  // These steps run 15 frames past the end, which shows that completion is not reported again.
  for (int i = 0; i < 30; ++i) scene.Step();
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PingPongGoesThereAndBackThenStops) {
  GameObject& o = scene.CreateObject();
  std::vector<float> samples;
  bool done = false;
  // Each loop is one direction, so two loops of 0.5 s take 60 frames. Each step adds one sample,
  // so index 29 is the 30th step and index 44 the 45th.
  Tween::Value(o, 0, 10, 0.5f, [&](float v) { samples.push_back(v); })
      .SetEase(Ease::Linear)
      .SetLoops(LoopType::PingPong, 2)
      .OnComplete([&] { done = true; });
  for (int i = 0; i < 70; ++i) scene.Step();
  ASSERT_GE(samples.size(), 60u);
  EXPECT_NEAR(samples[29], 10, 1e-3);  // top after 0.5 s
  EXPECT_NEAR(samples[44], 5, 0.2);    // half way back
  EXPECT_NEAR(samples.back(), 0, 1e-3);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, SpeedBasedMoveTakesDistanceOverSpeedAndStopAllCancelsWithoutCompletion) {
  GameObject& a = scene.CreateObject();
  // SetSpeedBased turns the 12 from a duration into units per second, so 6 units take half a
  // second.
  Tween::Move(a, {6, 0, 0}, 12.0f).SetSpeedBased().SetEase(Ease::Linear);  // 0.5 s
  for (int i = 0; i < 15; ++i) scene.Step();
  EXPECT_NEAR(a.Position().x, 3, 1e-3);
  for (int i = 0; i < 15; ++i) scene.Step();
  EXPECT_NEAR(a.Position().x, 6, 1e-4);

  GameObject& b = scene.CreateObject();
  bool completed = false;
  // The path starts at the object's own position, the origin, and the one second covers all of it,
  // not each leg.
  Tween::MovePath(b, {{1, 0, 0}, {1, 1, 0}}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  for (int i = 0; i < 45; ++i) scene.Step();  // 0.75 s of a 2-unit path: at (1, 0.5)
  EXPECT_NEAR(b.Position().x, 1, 1e-3);
  EXPECT_NEAR(b.Position().y, 0.5f, 1e-3);
  Tween::StopAll(b);
  for (int i = 0; i < 30; ++i) scene.Step();
  EXPECT_FALSE(completed);
  EXPECT_NEAR(b.Position().y, 0.5f, 1e-3);
}

TEST(EventTest, SubscriptionsEndWithTheirTokenOrOwnerAndRemovalDuringInvokeIsSafe) {
  Time::Reset();
  Scene scene;
  Event<int> event;
  std::vector<int> got;
  // Declared before the first subscriber, whose callback captures it by reference and cancels it.
  Subscription second;
  auto first = event.Subscribe([&](int v) {
    got.push_back(v);
    second.Cancel();  // a subscriber removed while the event runs is not called after
  });
  second = event.Subscribe([&](int v) { got.push_back(v * 10); });
  GameObject& owner = scene.CreateObject();
  // No token is kept here; this subscription lasts as long as its owner.
  event.Subscribe(owner, [&](int v) { got.push_back(v * 100); });
  event(1);
  // The 10 is missing because the first callback cancelled the second before its turn.
  EXPECT_EQ(got, (std::vector<int>{1, 100}));
  scene.Destroy(owner);
  scene.Step();
  {
    // The token ends the subscription at the closing brace, so -2 is recorded but -3 is not.
    Subscription temporary = event.Subscribe([&](int v) { got.push_back(-v); });
    event(2);
  }
  event(3);
  EXPECT_EQ(got, (std::vector<int>{1, 100, 2, -2, 3}));
  EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace engine
