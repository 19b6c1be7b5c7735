/*
 * Checks a label that counts down until a timed action is available again. CUtils stores when the
 * action last ran, and the remaining time is the duration less the whole seconds since then.
 * ShowClockText keeps counting, while UpdateTimeClockText refreshes the label once; both finish by
 * showing the completion text and raising onClockComplete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiText.h"
#include "kit/scenes/CUtils.h"
#include "kit/widgets/ClockText.h"
#include "tests/support/MenuTestSupport.h"

namespace frontendtest {
namespace {

class ClockTextTest : public MenuTest {
 protected:
  // Steps one frame before returning, so a test has to store the action time before calling this
  // if the clock is to start with it.
  ClockText& Build(int duration, bool availableFirstTime) {
    engine::GameObject& object = scene.CreateObject("Clock");
    text = &object.AddComponent<engine::UiText>();
    ClockText& clockText = object.AddComponent<ClockText>();
    clockText.action = "free_gift";
    clockText.duration = duration;
    clockText.availableFirstTime = availableFirstTime;
    clockText.contentWhenComplete = "Ready!";
    clockText.onClockComplete.Subscribe(clockText, [this] { ++completes; });
    Step();
    return clockText;
  }
  // The label once per game second, starting now.
  std::vector<std::string> Shown(int seconds) {
    // Returns one entry more than the seconds asked for, because the current text comes first.
    std::vector<std::string> shown{text->text};
    for (int s = 0; s < seconds; ++s) {
      Run(1);
      shown.push_back(text->text);
    }
    return shown;
  }

  engine::UiText* text = nullptr;
  int completes = 0;
};

TEST_F(ClockTextTest, AnAvailableActionCompletesAtOnce) {
  ClockText& clockText = Build(3600, true);
  clockText.ShowClockText();
  EXPECT_EQ(text->text, "Ready!");
  EXPECT_EQ(completes, 1);
}

TEST_F(ClockTextTest, CountsDownTheSecondsLeftThenCompletes) {
  CUtils::SetActionTime("free_gift");
  clock.Advance(3597.4);
  ClockText& clockText = Build(3600, true);
  clockText.ShowClockText();
  EXPECT_EQ(clockText.remainingTime, 3) << "3597.4 s are 3597 whole seconds";
  EXPECT_EQ(Shown(3), (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "Ready!"}));
  EXPECT_EQ(completes, 1);
}

TEST_F(ClockTextTest, NeverStartedAndNotAvailableFirstStartsTheWaitNow) {
  ClockText& clockText = Build(90, false);
  clockText.UpdateTimeClockText();
  EXPECT_EQ(text->text, "00:01:30");
  EXPECT_EQ(completes, 0);
  Run(2);
  EXPECT_EQ(text->text, "00:01:30") << "shown once, not counting";
  // With the two seconds above, 102 have passed, which is more than the 90 of the wait.
  clock.Advance(100);
  clockText.UpdateTimeClockText();
  EXPECT_EQ(text->text, "Ready!");
  EXPECT_EQ(completes, 1);
}

TEST_F(ClockTextTest, LongWaitsShowEveryHour) {
  CUtils::SetActionTime("free_gift");
  // 30 hours are 108000 seconds, and the hour field does not wrap at 24.
  ClockText& clockText = Build(30 * 3600, true);
  clockText.UpdateTimeClockText();
  EXPECT_EQ(text->text, "30:00:00");
}

}  // namespace
}  // namespace frontendtest
