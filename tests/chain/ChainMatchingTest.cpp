// The match check: which groups explode and what they score, ice and hidden balls in and
// around a group, multi-colour balls, and the pusher of a cleared wave.
#include "ShotFixture.h"

namespace chaintest {
namespace {

constexpr SphereKind BLACK = SphereKind::Black, STONE = SphereKind::Stone, GHOST = SphereKind::Ghost;

// One row of the table. The points follow size * (size + 1) * 13: 3 balls give 3 * 4 * 13 = 156, 4
// give 260, 5 give 390 and a single one gives 26.
struct GroupCase {
  const char* name;
  std::vector<SphereKind> run;  // front first
  int checked;                  // the ball whose neighbourhood is checked
  // Handed to OnListSpheresChanged as the group size from which balls explode; a row with 1 lets a
  // lone ball go.
  int min;
  int exploded;  // 0: nothing explodes
  int points;
};

class GroupTest : public ShotTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTest, AGroupOfAtLeastTheMinimumExplodesAndScoresNTimesNPlusOneTimesThirteen) {
  const GroupCase& c = GetParam();
  // The balls come back in the order of the row, so the index in checked names the same ball here
  // as in the table.
  const std::vector<Sphere*> run = Run(c.run, 2);
  Chain().OnListSpheresChanged(*run[static_cast<std::size_t>(c.checked)], c.min);
  // A row without an explosion has to leave no trace: no event, no score and the chain at its full
  // length. It returns early because the checks below index the first explosion.
  if (c.exploded == 0) {
    EXPECT_TRUE(level->explosions.empty());
    EXPECT_TRUE(level->scores.empty());
    EXPECT_EQ(Balls().size(), c.run.size());
    return;
  }
  // An assertion rather than an expectation, since the next line reads explosions[0] and would
  // index an empty vector if nothing had exploded.
  ASSERT_EQ(level->explosions.size(), 1u);
  EXPECT_EQ(level->explosions[0].size, c.exploded);
  EXPECT_EQ(level->scores, std::vector<int>{c.points});
  // Only the group leaves the chain: ThreeExplode keeps 5 - 3 = 2 balls, FiveScore390 keeps none.
  EXPECT_EQ(Balls().size(), c.run.size() - static_cast<std::size_t>(c.exploded));
  EXPECT_EQ(level->updateBalls, 1) << "the shooter looks at its waiting balls";
  ASSERT_EQ(level->praised.size(), 1u);
  EXPECT_EQ(static_cast<int>(level->praised[0].size()), c.exploded);
}

// The name of a row becomes the suffix of its test name, so names must be unique and made of
// letters, digits or underscores, or googletest rejects them.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupTest,
    ::testing::Values(GroupCase{"ThreeExplode", {G, R, R, R, B}, 2, 3, 3, 156},
                      GroupCase{"TwoDoNot", {G, R, R, B}, 1, 3, 0, 0},
                      GroupCase{"FourScore260", {G, R, R, R, R, B}, 4, 3, 4, 260},
                      GroupCase{"FiveScore390", {R, R, R, R, R}, 0, 3, 5, 390},
                      GroupCase{"OneWithMinimumOne", {G, R, B}, 1, 1, 1, 26},
                      GroupCase{"LinksEndAGroupNotColoursElsewhere", {R, R, G, R}, 3, 3, 0, 0},
                      GroupCase{"AHiddenFirstBallNeverExplodes", {HIDDEN, HIDDEN, HIDDEN}, 1, 3, 0, 0},
                      GroupCase{"AStoneFirstBallNeverExplodes", {STONE, STONE, STONE}, 0, 3, 0, 0},
                      GroupCase{"GhostsNeverGroup", {GHOST, GHOST, GHOST}, 1, 1, 0, 0},
                      GroupCase{"BlackBallsGroupLikeColours", {G, BLACK, BLACK, BLACK}, 1, 3, 3, 156}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST_F(ShotTest, ABombMarkJoinsBallsOfAnyKind) {
  const std::vector<Sphere*> run = Run({G, R, B, Y}, 2);
  // G, R and B get the mark and Y stays without it, so the group must stop at the mark's edge and
  // not at a change of colour.
  for (int i = 0; i < 3; ++i) run[static_cast<std::size_t>(i)]->willExplode = true;
  EXPECT_EQ(run[1]->GetTheSames(), (std::vector<Sphere*>{run[0], run[1], run[2]}));
}

// The three R balls form the group, with the middle one under two layers and marked. The score is
// that of three balls, 3 * 4 * 13 = 156, although only two of them are destroyed.
TEST_F(ShotTest, AnIcedBallInAGroupLosesOneLayerAndStaysWhileTheScoreCountsIt) {
  const std::vector<Sphere*> run = Run({G, R, R, R, B}, 2);
  run[2]->iceLayer = 2;
  run[2]->willExplode = true;
  Chain().OnListSpheresChanged(*run[1], 3);
  EXPECT_EQ(level->scores, std::vector<int>{156});
  EXPECT_EQ(run[1]->status, Sphere::Status::Destroyed);
  EXPECT_EQ(run[3]->status, Sphere::Status::Destroyed);
  EXPECT_EQ(run[2]->status, Sphere::Status::Moving);
  EXPECT_EQ(run[2]->iceLayer, 1);
  // The mark must go together with the layer: a marked ball joins balls of any kind, so a mark
  // left on a surviving ball would pull it into a later group.
  EXPECT_FALSE(run[2]->willExplode);
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{G, R, B}));
}

TEST_F(ShotTest, BreakingTheLastLayerCountsABossHitAndTakesTheCoverAway) {
  const std::vector<Sphere*> run = Run({G}, 2);
  run[0]->iceLayer = 1;
  engine::GameObject& cover = scene->CreateObject("Cover");
  // The cover is attached by hand because the layer count above is set directly on the ball.
  run[0]->iceCover = &cover;
  run[0]->BreakIce();
  EXPECT_EQ(run[0]->iceLayer, 0);
  EXPECT_EQ(Sphere::a, -1);
  EXPECT_TRUE(cover.IsDestroyed());
  EXPECT_NE(scene->FindWithTag("IceBreak"), nullptr) << "the shards of the last layer";
  // A second break on bare balls must stop at 0 instead of going to -1, and must not count another
  // hit.
  run[0]->BreakIce();
  EXPECT_EQ(run[0]->iceLayer, 0) << "no ice is no ice";
  EXPECT_EQ(Sphere::a, -1);
}

// The group is balls 1 to 3. Its neighbour ahead is a hidden ball and the one behind has three
// layers, so one explosion exercises both effects on balls that stay in the chain.
TEST_F(ShotTest, TheNeighboursOfAnExplodingGroupThawAndShowTheirColours) {
  const std::vector<Sphere*> run = Run({HIDDEN, R, R, R, G}, 2);
  // The kind the ball turns into when it is revealed; the test sets it so that the result is
  // known.
  run[0]->hiddenType = Y;
  run[4]->iceLayer = 3;
  Chain().OnListSpheresChanged(*run[2], 3);
  EXPECT_EQ(run[0]->type, Y);
  // Just one new look is reported, that of the revealed ball. The iced neighbour loses a layer, 3
  // to 2, but keeps its colour.
  ASSERT_EQ(touch.shown.size(), 1u);
  EXPECT_EQ(touch.shown[0], std::make_pair(run[0], ColourOf(Y)));
  EXPECT_NE(scene->FindWithTag("Reveal"), nullptr);
  EXPECT_EQ(run[4]->iceLayer, 2);
}

TEST_F(ShotTest, AGroupEndingInABlackBallCountsOneBossHit) {
  // Four black balls go in one explosion, and the test expects one hit for the group, not one for
  // each ball.
  const std::vector<Sphere*> run = Run({G, BLACK, BLACK, BLACK, BLACK, Y}, 2);
  Chain().OnListSpheresChanged(*run[2], 3);
  EXPECT_EQ(SphereController::a, -1);
}

// The argument is the reach in balls to either side, and the result runs front first with the ball
// itself in it. From G, a reach of 5 would pass both ends; it stops short of the stone ahead and
// the pusher behind, which leaves R, G, B and Y.
TEST_F(ShotTest, AroundABallAreItsLinkedNeighboursButNoStoneAndNoPusherBehind) {
  const std::vector<Sphere*> run = Run({STONE, R, G, B, Y, PUSHER}, 3);
  EXPECT_EQ(run[2]->GetAroundSpheres(0), std::vector<Sphere*>{run[2]});
  EXPECT_EQ(run[2]->GetAroundSpheres(1), (std::vector<Sphere*>{run[1], run[2], run[3]}));
  EXPECT_EQ(run[2]->GetAroundSpheres(5), (std::vector<Sphere*>{run[1], run[2], run[3], run[4]}));
}

// ---- multi-colour balls ----

TEST_F(ShotTest, AMultiColourBallBetweenTwoColoursExplodesWithBothRuns) {
  // Neither pair reaches the minimum of 3 alone. The ball between them joins both, so 2 + 1 + 2 =
  // 5 balls go in a single explosion.
  const std::vector<Sphere*> run = Run({Y, R, R, MULTI, B, B, G}, 3);
  // Listed by hand, so that the empty list at the end shows the explosion also removes its entry.
  Chain().listMultiColors.emplace_back(run[3]);
  Chain().OnListSpheresChanged(*run[3], 3);
  ASSERT_EQ(level->explosions.size(), 1u);
  EXPECT_EQ(level->explosions[0].size, 5);
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{Y, G}));
  EXPECT_TRUE(Chain().listMultiColors.empty());
}

TEST_F(ShotTest, AMultiColourBallAtARunsTailExplodesWithTheTwoBallsAheadWhateverTheirColours) {
  const std::vector<Sphere*> run = Run({Y, G, R, MULTI}, 3);
  // The group is listed from the multi-colour ball forwards, tail first, unlike GetTheSames, which
  // answers front first. G and R differ in colour and still both belong to it.
  EXPECT_EQ(run[3]->GetTheSamesOfMultiColor(), (std::vector<Sphere*>{run[3], run[2], run[1]}));
  Chain().OnListSpheresChanged(*run[3], 3);
  EXPECT_EQ(Kinds(), std::vector<SphereKind>{Y});
}

TEST_F(ShotTest, AMultiColourBallAloneHasNoGroup) {
  const std::vector<Sphere*> run = Run({MULTI}, 3);
  // No group is reported as an empty optional, not as a group of one, so callers have to test the
  // result before reading it.
  EXPECT_EQ(run[0]->GetTheSamesOfMultiColor(), std::nullopt);
}

TEST_F(ShotTest, AMultiColourBallLeadingARunWaitsForTheRunAhead) {
  Run({G, B}, 3);
  // Two calls build two separate runs. The multi-colour ball and the two R behind it would make
  // three, but as the front ball of its run it must not set them off.
  const std::vector<Sphere*> behind = Run({MULTI, R, R}, 1);
  Chain().OnListSpheresChanged(*behind[0], 3);
  EXPECT_TRUE(level->explosions.empty());
}

TEST_F(ShotTest, TheMultiColourCheckSkipsBallsThatAreNoLongerMultiColour) {
  // A listed ball repainted since: checking it as a colour ball would start the check of
  // the multi-colour balls again from inside itself, without end.
  const std::vector<Sphere*> run = Run({G, MULTI, B, Y}, 3);
  Chain().listMultiColors.emplace_back(run[1]);
  // The entry made above stays in the list while the ball becomes an ordinary R, which is the
  // stale state the check has to cope with.
  SphereController::ChangeSphereType(*run[1], R);
  Chain().OnListSpheresChanged(*run[3], 3);
  EXPECT_TRUE(level->explosions.empty());
  EXPECT_EQ(Balls().size(), 4u);
}

TEST_F(ShotTest, TheMultiColourCheckStaysInsideAListThatAnExplosionShortened) {
  // Visiting the second listed ball explodes both; the first index is then past the end.
  const std::vector<Sphere*> run = Run({MULTI, MULTI, R, G, B}, 3);
  Chain().listMultiColors.emplace_back(run[0]);
  Chain().listMultiColors.emplace_back(run[1]);
  // The check starts at B, which has no group of its own. The explosion comes from the listed
  // balls: both multi-colour balls and R make three, so G and B remain.
  Chain().OnListSpheresChanged(*run[4], 3);
  ASSERT_EQ(level->explosions.size(), 1u);
  EXPECT_TRUE(Chain().listMultiColors.empty());
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{G, B}));
}

// ---- the pusher of a cleared wave ----

struct PusherCase {
  const char* name;
  bool ballAhead;  // another run of balls stands ahead of the wave
  // In the order they are given: the group's 156 comes first, then 10000 for the pusher if it goes
  // too.
  std::vector<int> scores;
};

class PusherCleanUpTest : public ShotTest, public ::testing::WithParamInterface<PusherCase> {};

TEST_P(PusherCleanUpTest, APusherWithNothingOrAPusherAheadExplodesForTenThousand) {
  if (GetParam().ballAhead) Run({G}, 4);
  // The three R explode and leave the pusher as the only ball of its wave, which is when its own
  // removal is decided.
  const std::vector<Sphere*> wave = Run({R, R, R, PUSHER}, 2);
  Chain().OnListSpheresChanged(*wave[0], 3);
  EXPECT_EQ(level->scores, GetParam().scores);
  // One comparison serves both rows: the pusher still moves if a ball stands ahead and has left
  // that state if none does.
  EXPECT_EQ(wave[3]->status == Sphere::Status::Moving, GetParam().ballAhead);
}

INSTANTIATE_TEST_SUITE_P(Cases, PusherCleanUpTest,
                         ::testing::Values(PusherCase{"AtTheFront", false, {156, 10000}},
                                           PusherCase{"BehindABall", true, {156}}),
                         [](const ::testing::TestParamInfo<PusherCase>& info) { return std::string(info.param.name); });

TEST_F(ShotTest, APusherBehindAnotherPusherExplodesToo) {
  Run({PUSHER}, 4);
  const std::vector<Sphere*> wave = Run({R, R, R, PUSHER}, 2);
  // Clearing the wave takes both pushers: the one behind has only a pusher ahead, and the front
  // one has nothing ahead. Each scores 10000 after the group's 156.
  Chain().OnListSpheresChanged(*wave[0], 3);
  EXPECT_EQ(level->scores, (std::vector<int>{156, 10000, 10000}));
  EXPECT_TRUE(Balls().empty());
}

}  // namespace
}  // namespace chaintest

namespace chaintest {
namespace {

class ParadeTest : public ChainTest {};

TEST_F(ParadeTest, TheBonusParadeAdvancesEveryTwoUnitsAlongSegmentsLongerThanThat) {
  // Two far-apart nodes: every segment of the path is about three units long.
  Build(Level({{{-30, 0, 0}, {30, 0, 0}}}, {}));
  Step();
  const Waypoints& path = Chain().GetWaypoints();
  // Guards the setup: with steps of 2 on segments of about 3, bonuses must fall between waypoints.
  // On shorter segments, a parade that merely hopped from waypoint to waypoint could pass
  // unnoticed.
  ASSERT_GT(path.SegmentLength(1), 2.5f);
  const glm::vec3 from = path[1];
  Chain().GiveComplimentOnComplete(from, 1);
  // completeTime is a point in time, so the current time is subtracted to get the seconds left to
  // run.
  StepSeconds(fake->completeTime - engine::Time::time);
  ASSERT_GE(fake->bonuses.size(), 10u);
  EXPECT_EQ(fake->bonuses.front().first, from);
  // Both nodes differ in x alone, so the distance between two bonuses can be read from x. Counting
  // starts at 1 because each bonus is compared with the one before it.
  for (std::size_t i = 1; i < fake->bonuses.size(); ++i)
    EXPECT_NEAR(fake->bonuses[i].first.x - fake->bonuses[i - 1].first.x, 2.0f, 1e-3f) << i;
  EXPECT_LE(fake->bonuses.back().first.x, path[path.Count() - 1].x);
  EXPECT_GT(fake->bonuses.back().first.x, path[path.Count() - 1].x - 2.0f) << "it runs to the hole";
}

}  // namespace
}  // namespace chaintest
