#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"

namespace app {
namespace {

// Every starter level, played headless with no shots, fills up until the fifth ball falls
// into the hole, and nobody takes the continue offer.
TEST(StarterLevelRunTest, EachLevelPlayedWithNoShotsEndsLost) {
  for (int level = 1; level <= 10; ++level) {
    Options o;
    o.headless = true;
    o.level = level;
    o.seed = 100 + level;
    std::ostringstream out;
    ASSERT_EQ(RunHeadless(o, out), 0) << "level " << level << ": " << out.str();
    const auto result = nlohmann::json::parse(out.str());
    EXPECT_EQ(result["level"], level);
    EXPECT_EQ(result["won"], false) << "level " << level;
    EXPECT_EQ(result["reason"], "gave_up") << "level " << level;
  }
}

}  // namespace
}  // namespace app
