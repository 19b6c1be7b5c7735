#include <gtest/gtest.h>

#include <cmath>

#include "looks/art/HoleArt.h"

namespace engine {
namespace {

// Mean premultiplied red and blue over the glow just outside the stone rim, and the share
// of bright tooth pixels inside it.
struct Rim {
  double red = 0, blue = 0, teeth = 0;
};

Rim Measure(const Raster& hole) {
  Rim rim;
  int count = 0, inner = 0;
  const glm::vec2 c = hole.Center();
  const float scale = HoleArt::PIXELS / 240.0f;
  for (int y = 0; y < hole.Height(); ++y)
    for (int x = 0; x < hole.Width(); ++x) {
      const float d = glm::length(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - c);
      const glm::vec4& p = hole.Premultiplied(x, y);
      if (d > HoleArt::RIM_RADIUS + 10 * scale && d < HoleArt::RIM_RADIUS + 34 * scale) {
        rim.red += p.r;
        rim.blue += p.b;
        ++count;
      }
      // Teeth are the bright pixels inside the pit.
      if (d > HoleArt::RIM_RADIUS - 40 * scale && d < HoleArt::RIM_RADIUS - 14 * scale) {
        rim.teeth += (p.r + p.g + p.b) / 3 > 0.5f ? 1 : 0;
        ++inner;
      }
    }
  rim.red /= count;
  rim.blue /= count;
  rim.teeth /= inner;
  return rim;
}

TEST(HoleArt, GetsAngrierStageByStage) {
  Rim previous = Measure(HoleArt::Hole(0));
  for (int stage = 1; stage < HoleArt::STAGES; ++stage) {
    SCOPED_TRACE(stage);
    const Rim rim = Measure(HoleArt::Hole(stage));
    EXPECT_GT(rim.red, previous.red);
    EXPECT_GE(rim.teeth, previous.teeth);
    previous = rim;
  }
  const Rim calm = Measure(HoleArt::Hole(0)), angry = Measure(HoleArt::Hole(19));
  // Calm is cool and toothless; the last stage is red with teeth all round.
  EXPECT_GT(calm.blue, calm.red);
  EXPECT_GT(angry.red, 3 * angry.blue);
  EXPECT_LT(calm.teeth, 0.02);
  EXPECT_GT(angry.teeth, 0.1);
}

TEST(HoleArt, StagesOutsideTheRangeAreClamped) {
  const Raster low = HoleArt::Hole(-3), first = HoleArt::Hole(0);
  const Raster high = HoleArt::Hole(25), last = HoleArt::Hole(19);
  EXPECT_EQ(Measure(low).red, Measure(first).red);
  EXPECT_EQ(Measure(high).red, Measure(last).red);
}

}  // namespace
}  // namespace engine
