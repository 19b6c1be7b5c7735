#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"

namespace app {
namespace {

// Every starter level, played headless with no shots, fills up until the fifth ball falls
// into the hole, and nobody takes the continue offer. Where a tip or the first level's
// lesson holds the chain for a touch that nobody gives, the level waits, lost by the clock;
// where a time bomb comes (level 10), its countdown ends the level first.
TEST(StarterLevelRunTest, EachLevelPlayedWithNoShotsEndsLost) {
  for (int level = 1; level <= 10; ++level) {
    const bool waits = level == 1 || level == 2 || level == 4 || level == 5 || level == 6 || level == 7 || level == 8;
    Options o;
    o.headless = true;
    o.level = level;
    o.seed = 100 + level;
    o.maxSeconds = 120;
    std::ostringstream out;
    ASSERT_EQ(RunHeadless(o, out), 0) << "level " << level << ": " << out.str();
    const auto result = nlohmann::json::parse(out.str());
    EXPECT_EQ(result["level"], level);
    EXPECT_EQ(result["won"], false) << "level " << level;
    const char* reason = waits ? "time_limit" : level == 10 ? "timebomb" : "gave_up";
    EXPECT_EQ(result["reason"], reason) << "level " << level;
  }
}

}  // namespace
}  // namespace app
