// Special shots touching a chain: the bomb blast and its marks, fire burning one colour out
// of a run, the ultimate and the piercing shots that fly on, the colour shot's repaint,
// and the ghost and time-bomb kills with the pusher behind them.
#include <set>

#include "SpecialFixture.h"

namespace chaintest {
namespace {

constexpr SphereKind ULTIMATE = SphereKind::Ultimate, FIRE = SphereKind::Fire, LASER = SphereKind::Laser,
                     ARROW = SphereKind::Arrow, BOMB = SphereKind::Bomb, THUNDER = SphereKind::Thunder;

// ---- bomb ----

TEST_F(SpecialTest, ABombInAMixedRunExplodesTwoEachSideAndTheTouchedKindAdjoiningThem) {
  // Touching the B at index 4 marks indices 2 to 6; the Bs at 1 and 7 adjoin the blast.
  const std::vector<Sphere*> run = Run({Y, B, R, G, B, Y, G, B, Y}, 2);
  Sphere* shot = ShotAt(BOMB, *run[4]);
  // ShotAt delivers the contact itself, so the checks before Step see only what the contact did:
  // the shot is spent and its effect shown, while the chain is still whole.
  EXPECT_EQ(shot->status, Sphere::Status::Destroyed);
  EXPECT_EQ(Count("BombBlast"), 1);
  EXPECT_EQ(Kinds().size(), 9u) << "the blast waits for the next frame";
  Step(2);
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{Y, Y}));
  ASSERT_EQ(level->explosions.size(), 1u);
  // The explosion counts the marked balls and the adjoining ones together, 5 + 2 = 7, and the
  // score follows from that size: 7 * 8 * 13 = 728.
  EXPECT_EQ(level->explosions[0].size, 7);
  EXPECT_EQ(level->scores, (std::vector<int>{7 * 8 * 13}));
  EXPECT_EQ(Flights(), 0);
}

TEST_F(SpecialTest, ABombNextToAHiddenBallShowsItAsOneOfTheFirstFourColoursBeforeTheBlast) {
  // The colour is drawn at random, so one pass could land in range by luck; twelve fixed seeds try
  // several draws and still repeat identically on every run.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    engine::Random::Seed(seed);
    const std::vector<Sphere*> run = Run({Y, HIDDEN, G, B, Y}, 2);
    ShotAt(BOMB, *run[2]);
    // These checks come before any Step: the hidden ball must have its colour and its mark as soon
    // as the contact returns, not when the blast runs.
    EXPECT_TRUE(IsNormalKind(run[1]->type));
    EXPECT_LT(ColourOf(run[1]->type), 4);
    EXPECT_TRUE(run[1]->willExplode);
    // An assertion rather than an expectation, because calling back() on an empty list is
    // undefined.
    ASSERT_FALSE(touch.shown.empty());
    EXPECT_EQ(touch.shown.back().first, run[1]);
    EXPECT_EQ(touch.shown.back().second, ColourOf(run[1]->type));
    Step(2);
    EXPECT_EQ(run[1]->status, Sphere::Status::Destroyed);
    // Empties the chain so that the next seed starts with only its own five balls.
    for (Sphere* s : Balls()) s->MyDestroy();
    Step();
  }
}

TEST_F(SpecialTest, ABombOnAGhostDestroysNothingAndLeavesTheNeighboursMarked) {
  // The ghost sits in the middle so that two balls on each side fall within the bomb's reach, and
  // all four can be checked for a mark that is never acted on.
  const std::vector<Sphere*> run = Run({R, G, GHOST, B, Y}, 1);
  ShotAt(BOMB, *run[2]);
  // The blast would come on the next frame; three frames show that it is not merely late.
  Step(3);
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, G, GHOST, B, Y}));
  for (int i : {0, 1, 3, 4}) EXPECT_TRUE(run[static_cast<std::size_t>(i)]->willExplode) << i;
  EXPECT_FALSE(run[2]->willExplode);
  EXPECT_TRUE(level->scores.empty());
  EXPECT_EQ(Flights(), 0) << "the flight ends all the same";
}

TEST_F(SpecialTest, ABombWhoseTouchedBallIsGoneByTheNextFrameOnlyEndsTheFlight) {
  const std::vector<Sphere*> run = Run({R, G, B, Y, R}, 1);
  ShotAt(BOMB, *run[2]);
  // This falls between the contact and the frame that carries out the blast, so the pending blast
  // finds its centre gone. Only the B removed here is missing afterwards; the marked neighbours
  // stay.
  run[2]->MyDestroy();  // hammered in the same frame
  Step(3);
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, G, Y, R}));
  EXPECT_TRUE(level->explosions.empty());
  EXPECT_EQ(Flights(), 0);
}

// ---- fire ----

TEST_F(SpecialTest, FireRemovesTheTouchedColourAlongItsRunThinsIceAndStopsAtAStone) {
  // Five reds lie before the stone, at 0, 2, 3, 5 and 7. Other colours and the ghost between them
  // do not stop the fire, only the stone at 8 does, so the red at 9 is out of reach.
  const std::vector<Sphere*> run = Run({R, G, R, R, B, R, GHOST, R, STONE, R}, 3);
  run[3]->iceLayer = 2;
  Sphere* shot = ShotAt(FIRE, *run[0]);
  EXPECT_EQ(shot->status, Sphere::Status::Destroyed);
  Step(2);
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{G, R, B, GHOST, STONE, R}));
  EXPECT_EQ(run[3]->iceLayer, 1) << "the iced red loses a layer and stays";
  EXPECT_EQ(run[9]->status, Sphere::Status::Moving) << "past the stone nothing burns";
  EXPECT_TRUE(level->scores.empty()) << "burnt balls score nothing";
  EXPECT_TRUE(level->explosions.empty());
  ASSERT_EQ(special->specials.size(), 1u);
  // Of the five reds reached, the iced one at index 3 only loses a layer, so the reported count is
  // 5 - 1 = 4.
  EXPECT_EQ(special->specials[0].removed, 4);
  EXPECT_EQ(Flights(), 0);
}

TEST_F(SpecialTest, FireOnAStoneRemovesThatStoneAlone) {
  // The second stone at index 3 is of the touched kind too, and its survival shows that the burn
  // along the run does not apply to stones.
  const std::vector<Sphere*> run = Run({R, STONE, G, STONE, B}, 2);
  ShotAt(FIRE, *run[1]);
  Step(2);
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, G, STONE, B}));
}

// ---- shots that fly on ----

TEST_F(SpecialTest, AnUltimateRemovesThreeBallsAtEveryContactAndEndsOnlyItsOwnFlight) {
  const std::vector<Sphere*> run = Run({R, G, B, Y, R, G, B, Y, R}, 3);
  // Three layers would outlast a single thinning, so this ball's removal shows that the shot
  // ignores ice.
  run[2]->iceLayer = 3;
  Sphere* shot = ShotAt(ULTIMATE, *run[2]);
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
  EXPECT_EQ(Flights(), 0) << "the shooter may fire again at once";
  GameState::BeginFlying();  // the next shot is in the air
  // The first contact takes indices 1 to 3 and this one takes 5 to 7, leaving the reds at 0, 4 and
  // 8. Each contact shows three bursts and makes its own report, hence six bursts and two entries.
  shot->OnContactEnter(run[6]->Object());
  Step();
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, R, R}));
  EXPECT_EQ(Flights(), 1) << "the second contact must not end the other shot's flight";
  EXPECT_EQ(Count("ColorBurst"), 6);
  ASSERT_EQ(special->specials.size(), 2u);
  EXPECT_EQ(special->specials[1].removed, 3);
}

struct FlyOnCase {
  const char* name;
  SphereKind shot;
  const char* tag;  // what the shot ends on after flying on
};

class FlyOnTest : public SpecialTest, public ::testing::WithParamInterface<FlyOnCase> {};

// The shot ended its flight at the chain; what it ends on later must leave the next shot's.
TEST_P(FlyOnTest, AShotThatFlewOnEndsNoOtherShotsFlight) {
  const FlyOnCase& c = GetParam();
  const std::vector<Sphere*> run = Run({R, G, B}, 1);
  Sphere* shot = ShotAt(c.shot, *run[1]);
  ASSERT_EQ(shot->status, Sphere::Status::Flying);
  // This must hold before the next flight is opened. If the shot's own flight were still counted
  // there would be two, and wrongly ending one would bring the count to 1 and let the last check
  // pass.
  ASSERT_EQ(Flights(), 0);
  GameState::BeginFlying();  // the next shot is in the air
  engine::GameObject& thing = scene->CreateObject("Thing");
  thing.SetTag(c.tag);
  shot->OnContactEnter(thing);
  Step(2);
  EXPECT_EQ(Flights(), 1) << "one ball in the air at a time";
}

INSTANTIATE_TEST_SUITE_P(Cases, FlyOnTest,
                         ::testing::Values(FlyOnCase{"UltimateOnAnItem", ULTIMATE, "Item"},
                                           FlyOnCase{"ArrowOnATimePickup", ARROW, "BallTime"},
                                           FlyOnCase{"LaserOnAnObstacle", LASER, "vatcan"},
                                           FlyOnCase{"LaserOnAThunderPickup", LASER, "ItemBoomb"},
                                           FlyOnCase{"ArrowOnABossShot", ARROW, "Ball1"},
                                           FlyOnCase{"UltimateOnAnObject", ULTIMATE, "BallThuong"},
                                           FlyOnCase{"ArrowOnAFuse", ARROW, "Fire"}),
                         [](const ::testing::TestParamInfo<FlyOnCase>& info) { return std::string(info.param.name); });

TEST_F(SpecialTest, ALaserFlyingAlongARunRemovesEveryBallOnceIcedOrNotAndFliesOn) {
  const std::vector<Sphere*> run = Run({R, G, B, Y, R}, 1);
  run[1]->iceLayer = 4;
  int gone = 0;
  for (Sphere* s : run) s->onDestroyed.Subscribe(*holder, [&gone](Sphere&) { ++gone; });
  // Real flight instead of ShotAt: the laser starts left of the run and travels along its line, so
  // the contacts arise from the frames. Five notifications for five balls, with the chain empty,
  // rule out a ball being destroyed twice.
  Sphere* shot = Shoot(LASER, {-3, LINE_Y, 0}, {1, 0, 0});
  ASSERT_TRUE(StepUntil([&] { return Balls().empty(); }, 1));
  EXPECT_EQ(gone, 5);
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
  EXPECT_TRUE(level->scores.empty());
  EXPECT_EQ(Flights(), 0);
}

TEST_F(SpecialTest, AnArrowPiercesTheBallItTouches) {
  const std::vector<Sphere*> run = Run({R, G, B}, 1);
  Sphere* shot = ShotAt(ARROW, *run[1]);
  Step();
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, B}));
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
}

TEST_F(SpecialTest, AThunderShotFliesOnThroughChainBalls) {
  const std::vector<Sphere*> run = Run({R, G, B}, 1);
  Sphere* shot = ShotAt(THUNDER, *run[1]);
  Step();
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, G, B}));
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
  // The flight stays open after touching the chain, unlike that of the laser, arrow and ultimate,
  // which ends at their first contact.
  EXPECT_EQ(Flights(), 1);
}

// ---- colour ----

TEST_F(SpecialTest, AColourShotRepaintsTwoEachSideWithoutAMatchUntilTheNextCheck) {
  const std::vector<Sphere*> run = Run({R, G, B, STONE, G, R, B, Y, R}, 3);
  Sphere* shot = Shoot(SphereKind::Color, run[5]->Location() - glm::vec3(0, 1.5f, 0), {0, -1, 0});
  // The colour has to be set between the launch and the contact, because the contact reads it;
  // ShotAt does both in one call and leaves no room for this.
  shot->colorIndex = ColourOf(Y);
  shot->OnContactEnter(run[5]->Object());
  Step(3);
  // Index 3 is a stone: the repaint stops there, and reaches two behind (6 and 7).
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, G, B, STONE, Y, Y, Y, Y, R}));
  EXPECT_TRUE(level->explosions.empty()) << "four of a colour wait for the next check";
  // Indices 4 to 7 each show a burst, including 7, which was yellow already.
  EXPECT_EQ(Count("ColorBurst"), 4);
  EXPECT_EQ(Flights(), 0);
  // The board's colour tally follows the repaint.
  int yellows = 0;
  // One yellow stood in the run before the shot and three balls were painted, so the tally must
  // read 4. If no entry for yellow exists, the count stays 0 and the check fails.
  for (const SphereType& t : SphereController::currentTypes)
    if (t.type == Y) yellows = t.number;
  EXPECT_EQ(yellows, 4);
}

// ---- ghost and time-bomb kills ----

struct KillCase {
  const char* name;
  SphereKind shot;
  SphereKind target;
  bool atFront;      // the target leads the chain with its wave's pusher right behind
  // False for a shot that leaves the target alone; the test then returns early and the effect
  // field is not read.
  bool killed;
  const char* effect;
};

class KillTest : public SpecialTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTest, TheTargetGoesWithoutScoreAndAFrontGhostTakesItsPusher) {
  const KillCase& c = GetParam();
  std::vector<SphereKind> kinds = c.atFront ? std::vector<SphereKind>{c.target, PUSHER}
                                            : std::vector<SphereKind>{R, c.target, PUSHER};
  const std::vector<Sphere*> run = Run(kinds, 1);
  Sphere* target = run[c.atFront ? 0 : 1];
  Sphere::c = 5;
  // The frames free what the shot removes: the balls are read through handles afterwards.
  const engine::Ref<Sphere> heldTarget(target), heldPusher(run.back());
  ShotAt(c.shot, *target);
  // Read before the frames run, while the target is still there to be read; after them only the
  // handle may be asked, and it gives null once the ball is freed.
  const bool killedAtOnce = target->status == Sphere::Status::Destroyed;
  Step(2);
  EXPECT_EQ(killedAtOnce, c.killed);
  EXPECT_EQ(heldTarget.Get() == nullptr, c.killed);
  if (!c.killed) return;
  EXPECT_EQ(Sphere::c, 4);
  EXPECT_EQ(Count(c.effect), 1);
  const Sphere* pusher = heldPusher.Get();
  // The pusher counts as gone whether it has been freed already or is only on its way out. With a
  // red ahead of the target it must still be moving; with the target in front it must not.
  const bool pusherGone = !pusher || pusher->status != Sphere::Status::Moving;
  EXPECT_EQ(pusherGone, c.atFront);
  EXPECT_EQ(level->scores, c.atFront ? std::vector<int>{10000} : std::vector<int>{});
  EXPECT_EQ(Flights(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KillTest,
    ::testing::Values(KillCase{"GhostInARun", R, GHOST, false, true, "GhostBurst"},
                      KillCase{"GhostAtTheFront", G, GHOST, true, true, "GhostBurst"},
                      KillCase{"GhostByALaser", LASER, GHOST, true, true, "GhostBurst"},
                      KillCase{"TimeBombInARun", R, TIMEBOMB, false, true, "TimeBombBurst"},
                      KillCase{"TimeBombAtTheFront", B, TIMEBOMB, true, true, "TimeBombBurst"},
                      KillCase{"TimeBombAndThunderFliesOn", THUNDER, TIMEBOMB, false, false, ""}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chaintest
