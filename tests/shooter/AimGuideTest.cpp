// The aim guide: where its line ends on a fixed board, its colour, and when it shows.
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "ShooterFixture.h"
#include "kit/dialogs/Dialog.h"
#include "kit/dialogs/DialogController.h"
#include "kit/store/AimGuideSwitch.h"
#include "kit/store/CPlayerPrefs.h"
#include "looks/art/Palette.h"
#include "engine/physics/CircleCollider.h"
#include "kit/scenes/Tags.h"
#include "shooter/AimGuide.h"
#include "tests/support/PrefsTestSupport.h"

namespace shootertest {
namespace {

using K = SphereKind;
// Two balls of equal size touch when their centres are two radii apart, so this is how near a
// shot's centre can come to a ball's.
constexpr float REACH = 2 * Sphere::RADIUS;
// Given as corner and size: x runs from -2 to 2 and y from -3 to 3.
const engine::Rect FIELD{-2, -3, 4, 6};

// One board and the line expected on it. The end is where the centre of the shot ball stops, not
// the point of contact, and touches tells whether a ball ended the line. Stops are obstacles, each
// a centre and the distance at which the shot is halted; they default to none, so most rows leave
// them out.
struct TraceCase {
  const char* name;
  glm::vec3 from, direction;
  std::vector<glm::vec3> balls;
  glm::vec3 end;
  bool touches;
  std::vector<AimGuide::Stop> stops = {};
};

class AimTraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(AimTraceTest, EndsWhereTheShotFirstTouchesABallOrLeavesTheField) {
  const TraceCase& c = GetParam();
  // Rows give a direction of any length, such as {1, 1, 0}, and it is brought to length 1 here
  // before Trace gets it.
  const AimGuide::Line line = AimGuide::Trace(c.from, glm::normalize(c.direction), c.balls, FIELD, c.stops);
  EXPECT_EQ(line.from, c.from);
  EXPECT_NEAR(line.to.x, c.end.x, 1e-4f);
  EXPECT_NEAR(line.to.y, c.end.y, 1e-4f);
  EXPECT_EQ(line.touches, c.touches);
}

const float SIDE = 0.4f;  // a ball this far off the line is touched short of its centre
// By Pythagoras: at the moment of contact REACH is the long side and SIDE one short side, so the
// other is how far before the ball's height the shot stops.
const float SHORT = std::sqrt(REACH * REACH - SIDE * SIDE);

// In the row with three balls the one that ends the line stands second in the list, so the nearest
// contact counts and not the order; its 0.09 is 0.3 squared. The diagonal shot from (0, -2) covers
// 2 to the side and so 2 upwards, ending at (2, 0). A ball already in reach gives a line of no
// length. Balls beyond the edge count only if the contact lies inside it.
INSTANTIATE_TEST_SUITE_P(
    Boards, AimTraceTest,
    ::testing::Values(
        TraceCase{"StraightAtABall", {0, -2, 0}, {0, 1, 0}, {{0, 1, 0}}, {0, 1 - REACH, 0}, true},
        TraceCase{"ABallOffTheLineIsTouchedEarlierOnItsSide", {0, -2, 0}, {0, 1, 0}, {{SIDE, 1, 0}},
                  {0, 1 - SHORT, 0}, true},
        TraceCase{"ABallJustOutOfReachIsPassed", {0, -2, 0}, {0, 1, 0}, {{REACH + 0.01f, 1, 0}}, {0, 3, 0}, false},
        TraceCase{"TheNearerOfTwoBallsEndsIt", {0, -2, 0}, {0, 1, 0}, {{0, 2, 0}, {0.3f, 0, 0}, {0, 1, 0}},
                  {0, -std::sqrt(REACH * REACH - 0.09f), 0}, true},
        TraceCase{"ABallBehindTheCannonDoesNotCount", {0, -2, 0}, {0, 1, 0}, {{0, -2.7f, 0}}, {0, 3, 0}, false},
        TraceCase{"ABallAlreadyInReachEndsItAtOnce", {0, -2, 0}, {0, 1, 0}, {{0.2f, -2.1f, 0}}, {0, -2, 0}, true},
        TraceCase{"AcrossToTheSideEdge", {0, -2, 0}, {1, 1, 0}, {}, {2, 0, 0}, false},
        TraceCase{"IntoACorner", {0, 0, 0}, {2, 3, 0}, {}, {2, 3, 0}, false},
        TraceCase{"DownToTheBottomEdge", {1, 0, 0}, {0, -1, 0}, {{-1, -1, 0}}, {1, -3, 0}, false},
        TraceCase{"ABallJustPastTheEdgeIsTouchedInsideIt", {0, 0, 0}, {1, 0, 0}, {{2.3f, 0, 0}},
                  {2.3f - REACH, 0, 0}, true},
        TraceCase{"ABallTouchedOnlyPastTheEdgeIsNeverReached", {0, 0, 0}, {1, 0, 0}, {{2.6f, 0, 0}}, {2, 0, 0}, false},
        // An obstacle or an item takes the shot short of the ball behind it, with no ring.
        TraceCase{"AnObstacleBeforeABallEndsItWithoutARing", {0, -2, 0}, {0, 1, 0}, {{0, 1, 0}}, {0, -0.6f, 0}, false,
                  {{{0, 0, 0}, 0.6f}}},
        TraceCase{"ABallBeforeAnObstacleStillEndsIt", {0, -2, 0}, {0, 1, 0}, {{0, 0, 0}}, {0, -REACH, 0}, true,
                  {{{0, 1, 0}, 0.6f}}}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST(AimGuideColourTest, TheDotsTakeTheLoadedBallsColour) {
  // The second argument is 0 throughout, so a normal ball must take its colour from its kind and
  // ignore that argument.
  for (int c = 0; c < NORMAL_COLOURS; ++c)
    EXPECT_EQ(AimGuide::ColourFor(NormalKind(c), 0), engine::Palette::Ball(c).base) << c;
  EXPECT_EQ(AimGuide::ColourFor(K::Color, 3), engine::Palette::Ball(3).base) << "a colour ball carries its colour";
  // These kinds are white even when a colour is passed along with them.
  for (K special : {K::Bomb, K::Fire, K::MultiColor, K::Laser, K::Thunder})
    EXPECT_EQ(AimGuide::ColourFor(special, 2), engine::Color::White()) << KindName(special);
}

// The shooter on a board of chain balls that stand still where the test puts them.
class AimGuideTest : public ShooterTest {
 protected:
  void SetUp() override {
    // The store is opened before the shooter is set up, because the guide's switch is kept there
    // and has to be readable when the level starts.
    OpenStore();
    ShooterTest::SetUp();
    chains = &scene->CreateObject("Chains").AddComponent<chaintest::FakeLevel>();
    engine::GameObject& holder = scene->CreateObject("Chain");
    chain = &holder.AddComponent<SphereController>();
    // A disabled controller does not move its balls along, so they stay where Put places them.
    chain->SetEnabled(false);
    chains->chains.push_back(chain);
  }
  void TearDown() override {
    ShooterTest::TearDown();
    CPlayerPrefs::Close();
  }
  void OpenStore() {
    engine::StoreOpenResult opened = engine::DeviceStore::Open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    store = std::move(opened.store);
    // Opened on the member and not on the local result, which is gone when this function returns.
    CPlayerPrefs::Open(*store, prefstest::TestSalts());
  }
  // The game ends and starts again on the same store, at a level's start.
  void Restart() {
    // Saved before closing, so that what the test stored is in the file when it is opened again.
    ASSERT_TRUE(CPlayerPrefs::Save());
    CPlayerPrefs::Close();
    store.reset();
    OpenStore();
    scene = std::make_unique<engine::Scene>("ShooterTest");
    // Only the base set-up runs again, so the new scene has no fake chain. Put works on the old
    // one and must not be used after a restart.
    ShooterTest::SetUp();
  }
  // The scene owns the ball; the chain only gets a pointer to it. The default status is that of an
  // ordinary chain ball, one that the aim line can end on.
  Sphere& Put(glm::vec3 at, K kind = K::Sphere1, Sphere::Status status = Sphere::Status::Moving) {
    engine::GameObject& o = scene->Instantiate(chaintest::BallOf(kind), at, glm::quat(1, 0, 0, 0), nullptr, "Ball");
    Sphere& ball = *o.GetComponent<Sphere>();
    ball.PlaceAt(at);
    ball.status = status;
    chain->spheres.push_back(&ball);
    return ball;
  }
  // Searches the scene because the guide is not made by this fixture. Throwing lets it return a
  // reference, and a test without a guide fails with a clear message.
  AimGuide& Guide() {
    for (engine::GameObject* o : scene->Objects())
      if (auto* guide = o->GetComponent<AimGuide>()) return *guide;
    throw std::logic_error("no aim guide");
  }
  // Needs a loaded ball, so it may be called only once the cannon is ready.
  glm::vec3 Mouth() const { return shooter->Current()->Location(); }

  engine::testing::TempDir dir;
  std::filesystem::path file = dir / engine::DeviceStore::FILE_NAME;
  std::optional<engine::DeviceStore> store;
  chaintest::FakeLevel* chains = nullptr;
  SphereController* chain = nullptr;
};

TEST_F(AimGuideTest, TheLineRunsFromTheLoadedBallToTheFirstChainBallTheAimMeets) {
  Put({0.1f, 1, 0});
  Put({0, 2.5f, 0});
  Put({0, 0, 0}, K::Pusher);                                    // a shot flies on through the pusher
  Put({-0.05f, 0.5f, 0}, K::Sphere2, Sphere::Status::Joining);  // and through a ball gliding in
  Ready();
  // Hovering aims without firing, so the loaded ball stays in the cannon.
  Step(Hover({0, 2, 0}));
  AimGuide& guide = Guide();
  ASSERT_TRUE(guide.visible);
  const glm::vec3 mouth = Mouth();
  const AimGuide::Line& line = guide.Path();
  EXPECT_LT(glm::length(line.from - mouth), 1e-5f);
  ASSERT_TRUE(line.touches);
  // Straight up from the mouth (on x = 0): the ball at x = 0.1 is touched 0.52 from its centre.
  EXPECT_NEAR(line.to.x, 0, 1e-4f);
  // The 0.01 is the ball's offset of 0.1 squared. The two balls nearer to the cannon must be
  // passed over, and the one at 2.5 is never reached.
  EXPECT_NEAR(line.to.y, 1 - std::sqrt(REACH * REACH - 0.01f), 1e-4f);

  // Turned to the right, past every ball, the line runs to the field's edge.
  Step(Hover({1.8f, -1, 0}));
  const engine::Rect field = camera->VisibleWorld(engine::Screen::Size());
  EXPECT_FALSE(guide.Path().touches);
  EXPECT_NEAR(guide.Path().to.x, field.Max().x, 1e-4f);
  const glm::vec3 way = shooter->AimDirection();
  const glm::vec3 from = Mouth();
  // The way to the edge is the horizontal gap divided by the direction's x part; multiplied by its
  // y part that gives the rise. It relies on the aim having a sideways part, as it has here.
  EXPECT_NEAR(guide.Path().to.y, from.y + way.y * (field.Max().x - from.x) / way.x, 1e-4f);
}

// In the scene the line stops at an obstacle on the way (no ring), and a thunder ball's
// line runs through the chain to the field's edge.
TEST_F(AimGuideTest, TheLineStopsAtAnObstacleAndRunsThroughTheChainForAThunderBall) {
  Put({0, 1.5f, 0});
  engine::GameObject& block = scene->CreateObject("Block");
  block.SetTag(Tags::OBSTACLE);
  block.SetPosition({0, 0.5f, 0});
  block.AddComponent<engine::CircleCollider>(0.3f);
  Ready();
  Step(Hover({0, 2, 0}));
  AimGuide& guide = Guide();
  ASSERT_TRUE(guide.visible);
  EXPECT_FALSE(guide.Path().touches);
  // The shot's centre stops one ball radius plus the block's own 0.3 short of the block's centre.
  EXPECT_NEAR(guide.Path().to.y, 0.5f - Sphere::RADIUS - 0.3f, 1e-4f);

  // With the block gone, the chain ball is the only thing left on the way, so the next check is
  // about the chain alone.
  scene->Destroy(block);
  shooter->CreateThunder();
  // The thunder ball may take some frames to arrive, so up to 60 are given while the aim is held.
  // The wait after it lets the change of balls finish, as the guide is hidden until then.
  for (int i = 0; i < 60 && !(shooter->Current() && shooter->Current()->type == K::Thunder); ++i) Step(Hover({0, 2, 0}));
  ASSERT_EQ(shooter->Current()->type, K::Thunder);
  ASSERT_TRUE(StepUntilNotReplacing());
  Step(Hover({0, 2, 0}));
  ASSERT_TRUE(guide.visible);
  EXPECT_FALSE(guide.Path().touches);
  EXPECT_NEAR(guide.Path().to.y, camera->VisibleWorld(engine::Screen::Size()).Max().y, 1e-4f);
}

TEST_F(AimGuideTest, ASlidingCannonsLineGoesStraightUpFromWhereItSlid) {
  Attacks layout;
  layout.cannonPosition = CANNON;
  layout.shooterType = ShooterType::Up;
  shooter->SetUp(layout);
  Put({1, 1.5f, 0});
  Ready();
  // The pointer is at x = 1, below the ball and off to the side. A turning cannon would tilt
  // towards it; this one slides there and keeps aiming straight up.
  Step(Hover({1, -1, 0}));
  const AimGuide::Line& line = Guide().Path();
  EXPECT_NEAR(line.from.x, 1, 1e-4f);
  ASSERT_TRUE(line.touches);
  EXPECT_NEAR(line.to.x, 1, 1e-4f);
  EXPECT_NEAR(line.to.y, 1.5f - REACH, 1e-4f);
}

TEST_F(AimGuideTest, ItShowsOnlyWhileABallIsReadyToFire) {
  // Each condition is switched off and then restored before the next, so every hidden check has a
  // single cause.
  AimGuide& guide = Guide();
  Seconds(0.5);
  EXPECT_FALSE(guide.visible) << "before the cannon is loaded";
  Ready();
  EXPECT_TRUE(guide.visible);
  Tap({0, 2, 0});
  EXPECT_FALSE(guide.visible) << "while the next ball moves up";
  ASSERT_TRUE(StepUntilNotReplacing());
  Step();
  EXPECT_TRUE(guide.visible);
  shooter->canShoot = false;
  Step();
  EXPECT_FALSE(guide.visible) << "while the cannon is blocked";
  shooter->canShoot = true;
  DialogController& dialogs = scene->CreateObject("Dialogs").AddComponent<DialogController>();
  dialogs.current = &scene->CreateObject("Dialog").AddComponent<Dialog>();
  Step();
  EXPECT_FALSE(guide.visible) << "under a dialog";
  // The dialog is taken away first, otherwise it alone would keep the guide hidden and the last
  // check would prove nothing.
  dialogs.current.Reset();
  level->playing = false;
  Step();
  EXPECT_FALSE(guide.visible) << "once the level has ended";
}

TEST_F(AimGuideTest, TheStoredSwitchTurnsItOffFromTheNextLevel) {
  EXPECT_TRUE(AimGuideSwitch::IsEnabled()) << "on for a new player";
  Ready();
  EXPECT_TRUE(Guide().visible);
  // The guide on screen is left as it is; the change is looked for only after the restart, when a
  // new level reads the stored switch.
  AimGuideSwitch::SetEnabled(false);
  EXPECT_TRUE(CPlayerPrefs::HasKey(AimGuideSwitch::ENABLED_KEY));

  Restart();
  EXPECT_FALSE(AimGuideSwitch::IsEnabled()) << "kept in the store";
  Ready();
  // Checked besides visibility, since a guide can also be hidden because no ball is ready.
  EXPECT_FALSE(Guide().SwitchedOn());
  EXPECT_FALSE(Guide().visible);
}

}  // namespace
}  // namespace shootertest
