// Repeated warnings are logged once; the memory of what was said stays bounded.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogOnce.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// LogOnce is reached through static functions, so a message said in one test would still count as
// said in the next. Forgetting before and after each test keeps the results independent of the
// order in which tests run.
class LogOnceTest : public ::testing::Test {
 protected:
  void SetUp() override { LogOnce::Forget(); }
  void TearDown() override { LogOnce::Forget(); }
  testsupport::LogCapture log;
};

TEST_F(LogOnceTest, AnIdenticalMessageIsLoggedOnceAndDifferentOnesEachOnce) {
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_EQ(LogOnce::Error("Drawing 64 triangles failed: bad uv"), frame == 0);
    LogOnce::Warn("No store page is set");
  }
  LogOnce::Error("Drawing 65 triangles failed: bad uv");
  EXPECT_EQ(log.Count("Drawing 64 triangles failed: bad uv"), 1);
  EXPECT_EQ(log.Count("Drawing 65 triangles failed: bad uv"), 1);
  EXPECT_EQ(log.Count("No store page is set"), 1);
  EXPECT_EQ(log.Count("[error]"), 2);
  EXPECT_EQ(log.Count("[warning]"), 1);
  // Three different messages were said, two errors and one warning, so the note appears three
  // times, once with the single logged copy of each.
  EXPECT_EQ(log.Count("repeats of this message are not logged"), 3) << "the log says that repeats are left out";
}

TEST_F(LogOnceTest, AnEndlessRunOfDifferentMessagesStartsTheMemoryAfresh) {
  ASSERT_TRUE(LogOnce::Warn("the first"));
  // Counting from 1 leaves room for "the first", so the memory is now exactly full.
  for (std::size_t i = 1; i < LogOnce::MAX_REMEMBERED; ++i) ASSERT_TRUE(LogOnce::Warn("other " + std::to_string(i)));
  EXPECT_FALSE(LogOnce::Warn("the first")) << "still remembered while the memory has room";
  EXPECT_TRUE(LogOnce::Warn("one too many"));
  EXPECT_TRUE(LogOnce::Warn("the first")) << "forgotten once the memory started afresh";
  // The call above stored the message again in the fresh memory.
  EXPECT_FALSE(LogOnce::Warn("the first"));
}

}  // namespace
}  // namespace engine
