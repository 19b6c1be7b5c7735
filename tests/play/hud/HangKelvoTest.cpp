/*
 * Checks the display at the end of a path, which turns the front ball's distance from the hole
 * into a picture from 0 to 19 and adds smoke with a sound when the front is near. The picture rule
 * is tested by itself; the other tests play a small level, wait until the balls are out and freeze
 * it through GameState::pauseGame. They then put the front on a chosen waypoint and run a frame,
 * in which the display takes the new distance into khoangcach. With two paths, each display must
 * follow its own chain. The pause flag outlives a test, so the fixtures clear it when they finish.
 */
#include "play/hud/HangKelvo.h"

#include "chain/ChainOutlet.h"
#include "tests/play/PlayFixture.h"

namespace playtest {
namespace {

// Below ten the picture is the number of whole half units covered since ten, plus one: at 9.5 it
// is 1 + 1 = 2, and at 5 it is 10 + 1 = 11. From one unit inwards it stays at 19, so 0.3 does not
// run past the last picture.
TEST(HangKelvoPictureTest, OnePictureMoreForEachHalfUnitFromTenIn) {
  const std::pair<float, int> cases[] = {
      {30, 0}, {10, 0}, {9.99f, 1}, {9.51f, 1}, {9.5f, 2}, {9.01f, 2}, {9, 3}, {5, 11},
      {1.51f, 17}, {1.5f, 18}, {1.01f, 18}, {1, 19}, {0.3f, 19}, {0, 19},
  };
  for (const auto& [distance, picture] : cases) EXPECT_EQ(HangKelvo::PictureFor(distance), picture) << distance;
}

class HangKelvoTest : public PlayTest {
 protected:
  // A straight path of 30 units whose waypoints are 1.5 units apart; the front is held
  // still so the test can put it where it likes.
  void SetUp() override {
    PlayTest::SetUp();
    Play(R"({"paths": [[[0, 15], [0, -15]]], "attacks": [{"listBalls": "1 2 3"}]})");
    ASSERT_TRUE(StepUntil([&] { return SphereController::instance && SphereController::instance->completeSpawning; }, 10));
    // Frozen only once the whole chain is out, so that from here on the front moves by FrontAt
    // alone.
    GameState::pauseGame = true;
    display = scene->FindObjectOfType<HangKelvo>();
    ASSERT_TRUE(display);
  }
  void TearDown() override {
    GameState::pauseGame = false;
    PlayTest::TearDown();
  }
  // Puts the front on the segment that begins `distance` from the hole.
  void FrontAt(float distance) {
    Sphere* front = SphereController::instance->spheres.front().Get();
    const Waypoints& path = SphereController::instance->GetWaypoints();
    // The tolerance is far smaller than the 1.5 units between waypoints, so no more than one can
    // match.
    for (int i = 0; i < path.Count(); ++i)
      if (std::fabs(path.LengthToEnd(i) - distance) < 0.01f) {
        // Index and position are changed together, so that the ball's place on the path agrees
        // with where it stands.
        front->pathIndex = i;
        front->PlaceAt(path[i]);
        Step();
        return;
      }
    // Reached when the distance is no multiple of 1.5, such as 10; without it the test would go on
    // with the front in its old place.
    FAIL() << "no waypoint " << distance << " from the hole";
  }
  HangKelvo* display = nullptr;
};

TEST_F(HangKelvoTest, ItSitsAtTheHoleAndReadsTheFront) {
  EXPECT_NEAR(display->Position().y, -15, 1e-4f);
  FrontAt(12);
  EXPECT_FLOAT_EQ(display->khoangcach, 12);
  EXPECT_EQ(display->Picture(), 0);
  FrontAt(6);
  EXPECT_FLOAT_EQ(display->khoangcach, 6);
  EXPECT_EQ(display->Picture(), HangKelvo::PictureFor(6));
}

TEST_F(HangKelvoTest, SmokeComesOnceWithinNineUnitsAndGoesWhenPushedBack) {
  FrontAt(12);
  FrontAt(9);
  EXPECT_FALSE(display->smokeHole) << "9 units is not yet within 9";
  FrontAt(7.5f);
  ASSERT_TRUE(display->smokeHole);
  // A second handle on the smoke, kept so that the test can still ask about the object after the
  // display has let go of its own.
  const engine::Ref<engine::GameObject> first = display->smokeHole;
  EXPECT_EQ(Sounds("Ganchet"), 1);
  FrontAt(6);
  FrontAt(1.5f);
  EXPECT_EQ(display->smokeHole, first) << "no second smoke";
  EXPECT_EQ(Sounds("Ganchet"), 1);
  EXPECT_EQ(scene->Find("HoleSmoke"), first.Get());
  FrontAt(10.5f);
  EXPECT_FALSE(display->smokeHole);
  Step();
  // The display drops its handle first; a frame later the object itself is gone and this handle
  // reads as empty.
  EXPECT_FALSE(first);
  // Coming near again counts as a new approach, with new smoke and a second sound.
  FrontAt(7.5f);
  EXPECT_TRUE(display->smokeHole);
  EXPECT_EQ(Sounds("Ganchet"), 2);
}

TEST_F(HangKelvoTest, AnEmptyChainLeavesPictureAndSmokeAsTheyAre) {
  FrontAt(7.5f);
  const int picture = display->Picture();
  // Goes through a copy of the list, since destroying balls may change the chain's own list during
  // the loop.
  for (const auto& s : std::vector<engine::Ref<Sphere>>(SphereController::instance->spheres))
    if (s) s->MyDestroy();
  Step(3);
  // The front was at 7.5, which gives picture 6; with no ball left to measure, the display must
  // neither fall back to 0 nor drop its smoke.
  EXPECT_EQ(display->Picture(), picture);
  EXPECT_TRUE(display->smokeHole);
}

class TwoHolesTest : public PlayTest {
 protected:
  // Gives an empty list while there is no outlet, so a waiting loop can call it in any frame.
  std::vector<SphereController*> Chains() {
    return ChainOutlet::current ? ChainOutlet::current->Chains() : std::vector<SphereController*>{};
  }
  // The order follows the scene's objects and says nothing about the paths, so the tests tell the
  // displays apart by their path field.
  std::vector<HangKelvo*> Displays() {
    std::vector<HangKelvo*> found;
    for (engine::GameObject* o : scene->Objects())
      if (HangKelvo* d = o->GetComponent<HangKelvo>()) found.push_back(d);
    return found;
  }
  void TearDown() override {
    GameState::pauseGame = false;
    PlayTest::TearDown();
  }
};

// Two paths that end apart have a hole each, and each hole looks at its own chain.
TEST_F(TwoHolesTest, EachHoleSitsAtItsPathsEndAndReadsItsOwnChain) {
  Play(R"({"numPaths": 2, "paths": [[[-1, 15], [-1, -15]], [[1, 15], [1, -15]]],
           "attacks": [{"listBalls": "1 2 3"}, {"listBalls": "1 2 3"}]})");
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto chains = Chains();
        // The size is checked first, which keeps the two lookups from reaching past a shorter
        // list.
        return chains.size() == 2 && chains[0]->completeSpawning && chains[1]->completeSpawning;
      },
      20));
  GameState::pauseGame = true;
  const auto displays = Displays();
  ASSERT_EQ(displays.size(), 2u);
  for (const HangKelvo* display : displays) {
    EXPECT_NEAR(display->Position().x, display->path == 0 ? -1 : 1, 1e-4f);
    EXPECT_NEAR(display->Position().y, -15, 1e-4f);
  }
  for (SphereController* chain : Chains()) {
    // The first path's front 3 units from its hole, the second's 12.
    const float distance = chain->index == 0 ? 3 : 12;
    Sphere* front = chain->spheres.front().Get();
    const Waypoints& path = chain->GetWaypoints();
    for (int i = 0; i < path.Count(); ++i)
      if (std::fabs(path.LengthToEnd(i) - distance) < 0.01f) {
        front->pathIndex = i;
        front->PlaceAt(path[i]);
      }
  }
  // One frame after both fronts have been placed, so that each display reads its final distance.
  Step();
  for (const HangKelvo* display : displays) {
    EXPECT_FLOAT_EQ(display->khoangcach, display->path == 0 ? 3 : 12) << "path " << display->path;
    // The distances are chosen to look different: 3 gives picture 15 and 12 gives picture 0, so
    // displays that read each other's chain would fail.
    EXPECT_EQ(display->Picture(), HangKelvo::PictureFor(display->path == 0 ? 3 : 12));
  }
}

}  // namespace
}  // namespace playtest
