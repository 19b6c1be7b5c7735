#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerTracker.h"

namespace engine {
namespace {

TEST(InputScriptTest, UnlistedStepsCarryHeldAndPositionButNoEdges) {
  auto script = InputScript::Parse("# a press and a drag\n3 100 200 HD\n6 120 210 H\n9 120 210 U\n");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->FrameAt(1), PointerFrame{});
  EXPECT_TRUE(script->FrameAt(3).wentDown);
  const PointerFrame carried = script->FrameAt(4);
  EXPECT_TRUE(carried.held);
  EXPECT_FALSE(carried.wentDown);
  EXPECT_EQ(carried.position, glm::vec2(100, 200));
  EXPECT_EQ(script->FrameAt(7).position, glm::vec2(120, 210));
  EXPECT_FALSE(script->FrameAt(10).held);
}

TEST(InputScriptTest, MalformedLinesAreRejectedWithTheLineNumber) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1 2 3\n", "line 1: expected"},
      {"1 2 3 HX\n", "line 1: unknown flag 'X'"},
      {"5 0 0 H\n4 0 0 -\n", "line 2: steps must increase"},
      {"0 0 0 H\n", "line 1: steps count from 1"},
      {"1 0 0 H extra\n", "line 1: unexpected text"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(InputScriptTest, RecordingReplaysToTheSameFramesEveryStep) {
  InputRecorder recorder;
  std::vector<PointerFrame> fed;
  for (int step = 1; step <= 40; ++step) {
    PointerFrame f;
    f.held = step >= 10 && step < 30;
    f.wentDown = step == 10;
    f.wentUp = step == 30;
    f.position = {static_cast<float>(step >= 10 ? 50 + step : 0), 300.5f};
    f.back = step == 35;
    fed.push_back(f);
    recorder.Record(step, f);
  }
  auto replay = InputScript::Parse(recorder.Script().ToText());
  ASSERT_TRUE(replay);
  for (int step = 1; step <= 40; ++step) EXPECT_EQ(replay->FrameAt(step), fed[step - 1]) << "step " << step;
}

// A mouse hovering with no button down moves the pointer; the recording keeps those moves,
// so a replay shows the same moves on the same steps.
TEST(InputScriptTest, AHoverIsRecordedAndReplaysAsTheSameMoves) {
  InputRecorder recorder;
  std::vector<bool> movedLive;
  Input::Reset();
  for (int step = 1; step <= 30; ++step) {
    PointerFrame f;
    f.position = step < 5 ? glm::vec2(0, 0) : step < 20 ? glm::vec2(100 + 3 * step, 400 - step) : glm::vec2(157, 381);
    recorder.Record(step, f);
    Input::BeginStep(f);
    movedLive.push_back(Input::PointerMoved());
  }
  EXPECT_FALSE(movedLive[0]) << "a pointer never moved has not moved";
  EXPECT_TRUE(movedLive[5]);
  EXPECT_FALSE(movedLive[25]) << "a pointer at rest";
  auto replay = InputScript::Parse(recorder.Script().ToText());
  ASSERT_TRUE(replay);
  Input::Reset();
  for (int step = 1; step <= 30; ++step) {
    Input::BeginStep(replay->FrameAt(step));
    EXPECT_EQ(Input::PointerMoved(), movedLive[static_cast<std::size_t>(step - 1)]) << "step " << step;
    EXPECT_FALSE(Input::GetPointer());
  }
  Input::Reset();
  EXPECT_FALSE(Input::PointerMoved());
}

TEST(PointerTrackerTest, AClickBetweenTwoStepsStillShowsAsHeldWithBothEdges) {
  PointerTracker tracker;
  tracker.PointerDown({10, 20});
  tracker.PointerUp({11, 21});
  const PointerFrame f = tracker.TakeFrame();
  EXPECT_TRUE(f.held && f.wentDown && f.wentUp);
  EXPECT_EQ(f.position, glm::vec2(11, 21));
  const PointerFrame next = tracker.TakeFrame();
  EXPECT_FALSE(next.held || next.wentDown || next.wentUp);
}

}  // namespace
}  // namespace engine
