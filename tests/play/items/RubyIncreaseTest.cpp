// The ruby box: a touching ball opens it once for 1 to 4 rubies and flips the first-play
// flag; anything else touching it only refreshes the ruby display.
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "kit/store/CurrencyController.h"
#include "play/items/RubyIncrease.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

// Opens forty boxes one after another in a single scene and compares the ruby balance before and
// after each touch. Every round touches its box with an untagged object first, then twice with a
// ball, and removes its objects before the next round begins.
class RubyIncreaseTest : public prefstest::PrefsTest {};

TEST_F(RubyIncreaseTest, ABallOpensTheBoxOnceForOneToFourRubiesAndFlipsTheFlag) {
  engine::Random::Seed(9);
  engine::Scene scene("RubyIncreaseTest");
  std::set<int> rewards;
  for (int i = 0; i < 40; ++i) {
    RubyIncrease& box = scene.CreateObject("RubyBox").AddComponent<RubyIncrease>();
    // The reference turns false once the box is destroyed, which the plain reference cannot show;
    // box itself is used only before the steps below.
    const engine::Ref<RubyIncrease> kept(&box);
    engine::GameObject& ball = scene.CreateObject("Ball");
    ball.SetTag("Sphere");
    engine::GameObject& other = scene.CreateObject("Other");
    scene.Step();
    const int before = CurrencyController::GetBalance();
    const bool flag = RubyIncrease::flag;
    box.OnTriggerEnter(other);
    EXPECT_EQ(CurrencyController::GetBalance(), before) << "only a ball opens it";
    box.OnTriggerEnter(ball);
    // The box still exists at this second touch, so the box itself must refuse to pay again.
    box.OnTriggerEnter(ball);
    EXPECT_GE(box.x, 1);
    EXPECT_LE(box.x, 4);
    EXPECT_EQ(CurrencyController::GetBalance(), before + box.x) << "opened once";
    EXPECT_NE(RubyIncrease::flag, flag);
    rewards.insert(box.x);
    // At 60 steps a second this is 0.25 s, just past the 0.2 s.
    for (int f = 0; f < 15; ++f) scene.Step();
    EXPECT_FALSE(kept) << "the box goes 0.2 s after it opens";
    scene.Destroy(ball);
    scene.Destroy(other);
    scene.Step();
  }
  EXPECT_EQ(rewards, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
