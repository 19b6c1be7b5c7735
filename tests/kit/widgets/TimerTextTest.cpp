/*
 * Runs a timer label through passing seconds and reads back the text it shows. Build makes the
 * object with its text and timer and points `text` at the label; a test then steps once, advances
 * with Run and compares, while `completes` counts the end-of-countdown events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiText.h"
#include "kit/widgets/TimerText.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

class TimerTextTest : public FrontendTest {
 protected:
  TimerText& Build(int value, bool countUp, bool runOnStart) {
    engine::GameObject& object = scene.CreateObject("Timer");
    text = &object.AddComponent<engine::UiText>();
    TimerText& timer = object.AddComponent<TimerText>();
    timer.timeValue = value;
    timer.countUp = countUp;
    timer.runOnStart = runOnStart;
    timer.onCountDownComplete.Subscribe(timer, [this] { ++completes; });
    return timer;
  }
  // Reads before it runs, so the text after the last second is not in the list. Counting down from
  // 2, EverySecond(2) returns 00:02 and 00:01 and leaves 00:00 on the label.
  std::vector<std::string> EverySecond(int seconds) {
    std::vector<std::string> shown;
    for (int s = 0; s < seconds; ++s) {
      shown.push_back(text->text);
      Run(1);
    }
    return shown;
  }

  engine::UiText* text = nullptr;
  int completes = 0;
};

TEST_F(TimerTextTest, CountsUpFromItsValue) {
  Build(58, true, true);
  Step();
  EXPECT_EQ(EverySecond(4), (std::vector<std::string>{"00:58", "00:59", "01:00", "01:01"}));
}

TEST_F(TimerTextTest, CountsDownToZeroThenCompletesOnce) {
  TimerText& timer = Build(2, false, true);
  Step();
  EXPECT_EQ(EverySecond(2), (std::vector<std::string>{"00:02", "00:01"}));
  EXPECT_EQ(text->text, "00:00");
  EXPECT_EQ(completes, 0) << "zero is shown for a second first";
  Run(1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(timer.isRunning);
  Run(3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(text->text, "00:00");
}

TEST_F(TimerTextTest, StandsStillUntilRunAndStopsOnStop) {
  TimerText& timer = Build(10, true, false);
  Step();
  Run(2);
  EXPECT_EQ(text->text, "00:10");
  timer.Run();
  Run(2.02f);
  EXPECT_EQ(text->text, "00:12");
  timer.Stop();
  Run(3);
  EXPECT_EQ(timer.timeValue, 12);
  // 3725 seconds are 62 minutes and 5 seconds, or 1 hour, 2 minutes and 5 seconds. Without the
  // hour field the minutes must run past 59.
  timer.SetTime(3725);
  EXPECT_EQ(text->text, "62:05");
  timer.showHour = true;
  timer.UpdateText();
  EXPECT_EQ(text->text, "01:02:05");
  timer.showSecond = false;
  timer.UpdateText();
  EXPECT_EQ(text->text, "62:05") << "hours show only with minutes and seconds";
}

}  // namespace
}  // namespace frontendtest
