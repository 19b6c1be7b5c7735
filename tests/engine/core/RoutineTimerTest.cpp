/*
 * Steps a scene frame by frame and checks on which frame routines, timers and tweens run. All of
 * them belong to an owner object and are dropped with it. Time is static and shared between tests,
 * so it is reset first and frame counts start at zero; each step adds 1/60 s.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace engine {
namespace {

class RoutineTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene.Step();
  }
  Scene scene;
};

TEST_F(RoutineTimerTest, AWaitResumesOnTheFirstFrameAtWhichItsTimeHasPassed) {
  GameObject& owner = scene.CreateObject("owner");
  std::vector<std::int64_t> resumedAt;
  // A coroutine lambda reaches its captures through the lambda object, so the lambda is kept in a
  // named local that outlives the steps.
  auto routine = [&]() -> Routine {
    resumedAt.push_back(Time::frameCount);
    co_await Wait(0.5f);
    resumedAt.push_back(Time::frameCount);
    co_await NextFrame();
    resumedAt.push_back(Time::frameCount);
    co_await Wait(0.0f);
    resumedAt.push_back(Time::frameCount);
  };
  StartRoutine(owner, routine());
  EXPECT_EQ(resumedAt, std::vector<std::int64_t>{0});  // runs at once up to its first wait
  Steps(29);
  EXPECT_EQ(resumedAt.size(), 1u);
  Steps(1);  // frame 30: exactly 0.5 s of 1/60 s steps
  EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{0, 30}));
  // NextFrame resumes on frame 31, and a wait of zero still gives up one frame, so it resumes on
  // 32.
  Steps(2);
  EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{0, 30, 31, 32}));
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTimerTest, WaitUntilAndChildRoutinesRunInOrder) {
  GameObject& owner = scene.CreateObject("owner");
  bool open = false;
  std::vector<int> log;
  auto child = [&]() -> Routine {
    log.push_back(2);
    co_await Wait(0.1f);
    log.push_back(3);
  };
  auto parent = [&]() -> Routine {
    log.push_back(1);
    co_await child();
    log.push_back(4);
    co_await WaitUntil([&] { return open; });
    log.push_back(5);
  };
  StartRoutine(owner, parent());
  // The child's 0.1 s is about six frames, so ten steps let it finish and the parent go on to
  // WaitUntil, where it holds.
  Steps(10);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
  open = true;
  Steps(1);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RoutineTimerTest, NothingOwnedByADestroyedObjectRunsAfterwards) {
  GameObject& owner = scene.CreateObject("owner");
  int routineSteps = 0, tasks = 0, tweenSteps = 0;
  // The loop never ends by itself, so only the owner's destruction can remove this routine.
  auto routine = [&]() -> Routine {
    for (;;) {
      co_await NextFrame();
      ++routineSteps;
    }
  };
  StartRoutine(owner, routine());
  Timer::Schedule(owner, 0.2f, [&] { ++tasks; });
  Tween::Value(owner, 0, 1, 1.0f, [&](float) { ++tweenSteps; });
  Steps(3);
  EXPECT_EQ(routineSteps, 3);
  EXPECT_EQ(tweenSteps, 3);  // made before the first frame
  // Only 3 frames have passed and the task is due at 0.2 s, frame 12, so it is still pending here.
  scene.Destroy(owner);
  Steps(30);
  EXPECT_EQ(routineSteps, 3);
  EXPECT_EQ(tasks, 0);
  EXPECT_EQ(tweenSteps, 3);
  EXPECT_EQ(scene.Routines().Count(), 0u);
  EXPECT_EQ(scene.Timers().Count(), 0u);
  EXPECT_EQ(scene.Tweens().Count(), 0u);
}

TEST_F(RoutineTimerTest, ARoutineStoppedFromInsideItselfEndsCleanly) {
  GameObject& owner = scene.CreateObject("owner");
  RoutineId id;
  int after = 0;
  auto routine = [&]() -> Routine {
    // StartRoutine runs the routine up to its first wait before it returns the id. This wait makes
    // sure the id is set before it is used.
    co_await NextFrame();
    StopRoutine(owner, id);
    co_await NextFrame();
    ++after;
  };
  id = StartRoutine(owner, routine());
  Steps(5);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTimerTest, DelayedTasksRunOnceAtTheirTimeAndZeroMeansNextFrame) {
  GameObject& owner = scene.CreateObject("owner");
  std::vector<std::pair<int, std::int64_t>> ran;
  Timer::Schedule(owner, 0, [&] { ran.push_back({0, Time::frameCount}); });
  Timer::Schedule(owner, 0.25f, [&] {
    ran.push_back({1, Time::frameCount});
    Timer::Schedule(owner, 0, [&] { ran.push_back({2, Time::frameCount}); });
  });
  const auto cancelled = Timer::Schedule(owner, 0.1f, [&] { ran.push_back({3, Time::frameCount}); });
  Timer::Cancel(owner, cancelled);
  Steps(20);
  // 0.25 s is 15 frames. The zero delay made inside that task runs on frame 16, not again within
  // frame 15, and the cancelled task leaves no entry.
  EXPECT_EQ(ran, (std::vector<std::pair<int, std::int64_t>>{{0, 1}, {1, 15}, {2, 16}}));
}

}  // namespace
}  // namespace engine
