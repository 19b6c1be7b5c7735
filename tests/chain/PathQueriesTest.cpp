/*
 * Checks two distance queries of the chain on straight waypoints whose lengths are chosen so that
 * the results can be worked out by hand.
 */
#include "ChainFixture.h"

namespace chaintest {
namespace {

class PathQueriesTest : public ChainTest {
 protected:
  // A chain on hand-made waypoints (a straight line with the given segment lengths).
  SphereController& OnSegments(const std::vector<float>& lengths) {
    Build(Level({{{0, 0, 0}, {0, -1, 0}}}, {}));
    Step();
    std::vector<glm::vec3> points{{0, 0, 0}};
    for (float l : lengths) points.push_back(points.back() - glm::vec3(0, l, 0));
    // Replaces the path only after the first step, when Paths::instance exists; lengths {1, 1, 1}
    // give four points from y 0 to -3.
    Paths::instance->waypoints[0] = Waypoints(points);
    return Chain();
  }
};

TEST_F(PathQueriesTest, TheDistanceToTheHoleIsRoundedToHundredthsHalfToEven) {
  // 2.125 is 212.5 hundredths and goes to the even 212, while 237.5 goes up to 238.
  const std::pair<float, float> cases[] = {{2.125f, 2.12f}, {2.375f, 2.38f}, {7.123f, 7.12f}, {0.005f, 0.0f}};
  for (const auto& [toEnd, shown] : cases) {
    scene = std::make_unique<engine::Scene>("Case");
    chains.clear();
    SphereController& chain = OnSegments({toEnd / 2, toEnd / 2});
    EXPECT_FALSE(chain.KhoangCachLo()) << "no balls, no distance";
    Sphere* front = chain.Spawn(true, SphereKind::Sphere1);
    front->PlaceAt({0, -toEnd / 4, 0});  // measured from the waypoint that begins its segment
    ASSERT_TRUE(chain.KhoangCachLo());
    EXPECT_FLOAT_EQ(*chain.KhoangCachLo(), shown) << toEnd;
  }
}

TEST_F(PathQueriesTest, DistanceToLastIsStraightFromTheStartToTheNewestBall) {
  SphereController& chain = OnSegments({1, 1, 1});
  EXPECT_FLOAT_EQ(chain.DistanceToLast(), 0);
  Sphere* a = chain.Spawn(true, SphereKind::Sphere1);
  Sphere* b = chain.Spawn(false, SphereKind::Sphere2);
  a->PlaceAt({0, -2.5f, 0});
  b->PlaceAt({0.3f, -0.4f, 0});
  // The newest ball counts, not the front one: sqrt(0.09 + 0.16) = 0.5, where the distance down
  // the path would be 0.4.
  EXPECT_FLOAT_EQ(chain.DistanceToLast(), 0.5f);
}

}  // namespace
}  // namespace chaintest
