/*
 * Checks how a chain fills its path: when each wave starts, which balls it brings, and when the
 * path counts as cleared. Tests build a level from listed or random waves, step the game until a
 * condition holds, then read the balls from the chain and the wave starts, cleared paths and
 * bonuses from the fake level. Wave timing is measured from the chain's first frame, so that frame
 * is stepped before the start time is read. The level data, the colour counts, the clock and the
 * random generator are shared by all chains, so a test that starts over has to reset what it
 * depends on.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "ChainFixture.h"

namespace chaintest {
namespace {

constexpr double FRAME = 1.0 / 60;

// Game time is a sum of frame steps, so a wait of 5 s may read 4.9999999. Rounding to the nearest
// whole number first accepts an error on either side.
bool IsWholeSecond(double t) { return std::fabs(t - std::round(t)) < 1e-6; }

class SpawningTest : public ChainTest {};

TEST_F(SpawningTest, TheTraceComesAfterHalfASecondAndTheFirstWaveThreeSecondsLater) {
  Build(Level({Winding(40)}, {Listed("1 2 3")}));
  Step();  // the chain's first frame starts its routine
  const double start = engine::Time::time;
  ASSERT_TRUE(StepUntil([&] { return scene->Find("Trace") != nullptr; }, 2));
  EXPECT_NEAR(engine::Time::time - start, 0.5, 1e-6);
  EXPECT_TRUE(Chain().spheres.empty()) << "the trace marker is in no list";

  ASSERT_TRUE(StepUntil([&] { return !fake->waves.empty(); }, 5));
  // The half second before the trace and the three seconds after it add up to 3.5.
  EXPECT_NEAR(fake->waves[0].time - start, 3.5, 1e-6);
  EXPECT_EQ(fake->waves[0].path, 0);
  EXPECT_EQ(fake->waves[0].wave, 0);
  // The pusher that closes the wave is not part of this number.
  EXPECT_EQ(fake->waves[0].balls, 3);
}

TEST_F(SpawningTest, TheSecondPathStartsAWholeFourToSevenSecondsAfterTheFirst) {
  std::set<long> offsets;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // Each seed gets a fresh scene. The old chain pointers lead into the scene just replaced, so
    // they are cleared before Build, and the generator is seeded before Build so that the draw
    // depends on the seed alone.
    scene = std::make_unique<engine::Scene>("Seed");
    chains.clear();
    engine::Time::Reset();
    engine::Random::Seed(seed);
    Build(Level({Winding(40, -0.9f), Winding(40, 0.9f)}, {Listed("1 2"), Listed("3")}));
    Step();
    const double start = engine::Time::time;
    const auto firstOn = [&](int path) -> const WaveStart* {
      for (const WaveStart& w : fake->waves)
        if (w.path == path) return &w;
      return nullptr;
    };
    // The latest start allowed is 3.5 + 7 = 10.5 s, so 15 s leaves room to see a late one and fail
    // on the range instead of on the wait.
    ASSERT_TRUE(StepUntil([&] { return firstOn(1) != nullptr; }, 15));
    // Both references point into the level's list of waves. They stay good because nothing steps
    // the game, and so adds a wave, before the loop body ends.
    const WaveStart& first = *firstOn(0);
    const WaveStart& second = *firstOn(1);
    EXPECT_EQ(first.wave, 0);
    EXPECT_EQ(second.wave, 0);
    EXPECT_NEAR(first.time - start, 3.5, 1e-6);
    const double offset = second.time - first.time;
    EXPECT_TRUE(IsWholeSecond(offset)) << offset;
    EXPECT_GE(offset, 4 - 1e-6);
    EXPECT_LE(offset, 7 + 1e-6);
    offsets.insert(std::lround(offset));
  }
  EXPECT_GE(offsets.size(), 2u) << "the offset is drawn, not fixed";
}

TEST_F(SpawningTest, AWaveDelayIsCutToAboutOnePointTwoSecondsOnAnEmptyPath) {
  // The second argument is the wave's delay in seconds: 10 for wave 1 and 3 for wave 2.
  Build(Level({Winding(40)}, {Listed("1"), Listed("2", 10), Listed("3", 3)}));
  Step();
  ASSERT_TRUE(StepUntil([&] { return fake->waves.size() == 1; }));
  // Wave 0 (a ball and its pusher) went out whole in this frame; wave 1 is current.
  EXPECT_EQ(Chain().CurrentWave(), 1);
  const double current = engine::Time::time;
  // With the path empty, wave 1 comes 1.2 s after wave 0 instead of after its full 10 s.
  for (Sphere* s : Balls()) s->MyDestroy();
  ASSERT_TRUE(StepUntil([&] { return fake->waves.size() == 2; }, 12));
  EXPECT_NEAR(fake->waves[1].time - current, 1.2, 1e-6);

  // Wave 2 waits its whole delay while balls are on the path.
  ASSERT_TRUE(StepUntil([&] { return fake->waves.size() == 3; }, 12));
  EXPECT_NEAR(fake->waves[2].time - fake->waves[1].time, 3.0, 1e-6);
}

TEST_F(SpawningTest, AWaveWaitsForRoomAtThePathStartAndForABackwardRunToEnd) {
  Build(Level({Winding(40)}, {Listed("1"), Listed("2"), Listed("3")}));
  Step();
  ASSERT_TRUE(StepUntil([&] { return fake->waves.size() == 1; }));
  const double first = engine::Time::time;
  // The pusher of wave 0 stands on the start: wave 1 waits one poll of the entry hold.
  ASSERT_TRUE(StepUntil([&] { return fake->waves.size() == 2; }, 3));
  // Room at the start is looked for once a second. The first look finds the pusher in the way, and
  // the next one, a second later, lets the wave in.
  EXPECT_NEAR(fake->waves[1].time - first, 1.0, 1e-6);

  GameState::BeginBackwarding();
  StepSeconds(3);
  EXPECT_EQ(fake->waves.size(), 2u) << "no wave starts during a backward run";
  GameState::EndBackwarding();
  const double released = engine::Time::time;
  ASSERT_TRUE(StepUntil([&] { return fake->waves.size() == 3; }, 3));
  EXPECT_LE(fake->waves[2].time - released, 1.0 + 1e-6);
  // The backward run does not restart the polling, which goes on in whole seconds from wave 1. If
  // wave 1 starts at T and the run ends at T + 3, wave 2 comes by T + 4.
  EXPECT_TRUE(IsWholeSecond(fake->waves[2].time - fake->waves[1].time));
}

TEST_F(SpawningTest, AListedWaveIsItsTokensOneDiameterApartThenAPusher) {
  Build(Level({Winding(40)}, {Listed("1 2 3 4 5")}));
  // Five tokens and the pusher make six balls.
  ASSERT_TRUE(WaitForBalls(6));
  Step(12);  // the pusher takes its place behind the last ball
  const auto balls = Balls();
  ASSERT_EQ(balls.size(), 6u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(balls[i]->type, NormalKind(i));
  EXPECT_EQ(balls[5]->type, SphereKind::Pusher);
  EXPECT_TRUE(balls[0]->IsHeader());
  // Balls come front first, so each one's leader is the entry before it. The distance is measured
  // along the path, because the straight distance would be shorter wherever the path bends.
  for (std::size_t i = 1; i < balls.size(); ++i) {
    EXPECT_EQ(balls[i]->Leader(), balls[i - 1]) << i;
    EXPECT_NEAR(PathDistance(*balls[i], *balls[i - 1]), Sphere::SPACING, 1e-4f) << i;
  }
  EXPECT_EQ(Chain().listPushers.size(), 1u);
  EXPECT_TRUE(Chain().completeSpawning);
}

TEST_F(SpawningTest, TokensGiveTheirKindsIceAndColours) {
  // The first wave gives a pair of the first colour, a ball of a drawn colour with two ice layers,
  // a hidden ball, a stone and a pusher. That makes six balls, so the second wave begins at index
  // 6.
  Build(Level({Winding(40)}, {Listed("1 1 ni2 h s"), Listed("1i2")}));
  ASSERT_TRUE(WaitForBalls(6));
  auto balls = Balls();
  EXPECT_EQ(balls[0]->type, SphereKind::Sphere1);
  EXPECT_EQ(balls[1]->type, SphereKind::Sphere1);
  EXPECT_TRUE(IsNormalKind(balls[2]->type));
  EXPECT_EQ(balls[2]->iceLayer, 2);
  EXPECT_EQ(balls[3]->type, SphereKind::Hidden);
  EXPECT_TRUE(IsNormalKind(balls[3]->hiddenType));
  EXPECT_EQ(balls[4]->type, SphereKind::Stone);
  EXPECT_EQ(balls[5]->type, SphereKind::Pusher);
  EXPECT_EQ(Chain().listStones.size(), 1u);

  // Every normal ball and the hidden ball's real colour are counted; the stone and the
  // pusher are not.
  int counted = 0;
  for (const SphereType& t : SphereController::currentTypes) counted += t.number;
  // The two plain balls, the iced one and the hidden one make four. The sum is taken before the
  // second wave comes in, since its ball would raise it to five.
  EXPECT_EQ(counted, 4);

  ASSERT_TRUE(WaitForBalls(8, 0, 15));
  balls = Balls();
  EXPECT_TRUE(IsNormalKind(balls[6]->type));
  EXPECT_EQ(balls[6]->iceLayer, 2);
}

TEST_F(SpawningTest, ARandomWaveOfOneBallIsThatBallAndAPusher) {
  // The smallest wave: the front ball has no followers, so the pusher links straight to it.
  Build(Level({Winding(40)}, {RandomWave(1, 1)}));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 10));
  const auto balls = Balls();
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_TRUE(IsNormalKind(balls[0]->type));
  EXPECT_EQ(balls[1]->type, SphereKind::Pusher);
  EXPECT_EQ(balls[1]->Leader(), balls[0]);
  EXPECT_EQ(fake->waves.at(0).balls, 1);
}

TEST_F(SpawningTest, SpecialFollowersComeFromTheFollowerNumbersAvailable) {
  // Followers are numbered down from the size of the wave, so three balls give the numbers 3 and
  // 2. Hidden balls draw first and use up both, which leaves none for the black one. The front
  // ball has no number in the pool and stays normal.
  Attack fewBalls = RandomWave(3, 3);
  fewBalls.numHidden = 5;  // only followers 3 and 2 exist
  fewBalls.numBlack = 1;   // nothing left for it
  Attack eachKind = RandomWave(5, 5);
  eachKind.numHidden = eachKind.numBlack = eachKind.numGhost = eachKind.numStone = 1;
  Build(Level({Winding(60)}, {fewBalls, eachKind}));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 20));
  const auto balls = Balls();
  ASSERT_EQ(balls.size(), 10u);
  EXPECT_TRUE(IsNormalKind(balls[0]->type));
  EXPECT_EQ(balls[1]->type, SphereKind::Hidden);
  EXPECT_EQ(balls[2]->type, SphereKind::Hidden);
  EXPECT_EQ(balls[3]->type, SphereKind::Pusher);

  EXPECT_TRUE(IsNormalKind(balls[4]->type));
  // Which follower gets which kind is random, so the kinds are compared without their order. The
  // first wave fills indices 0 to 3, which puts these followers at 5 to 8.
  std::multiset<SphereKind> followers;
  for (int i = 5; i <= 8; ++i) followers.insert(balls[i]->type);
  EXPECT_EQ(followers, (std::multiset<SphereKind>{SphereKind::Hidden, SphereKind::Black, SphereKind::Ghost,
                                                  SphereKind::Stone}));
  EXPECT_EQ(balls[9]->type, SphereKind::Pusher);
}

// The draw the rule describes, one value at a time, each erased from the pool.
std::vector<int> DrawByErasing(std::vector<int>& pool, int num) {
  // Makes one random draw per value, over the pool as it stands at that moment. From {2, 5, 8}, a
  // draw of 1 takes 5 and leaves {2, 8}, and the next draw is between 0 and 1. It stops when the
  // pool is empty, so asking for more than there is returns the whole pool.
  std::vector<int> drawn;
  for (int k = 0; k < num && !pool.empty(); ++k) {
    const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    drawn.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return drawn;
}

TEST_F(SpawningTest, DrawingSpecialFollowersTakesTheSameValuesAsErasingOneByOne) {
  // Seeds and sizes around the powers of two, where a tree over the pool turns.
  for (int size : {1, 2, 3, 7, 8, 9, 31, 32, 33, 57, 64, 100, 499}) {
    // Covers drawing nothing, leaving one value, taking all, and asking for three more than there
    // are. Small sizes repeat some numbers, which does no harm.
    for (int num : {0, 1, 2, size / 2, size - 1, size, size + 3}) {
      std::vector<int> pool, reference;
      for (int k = 0; k < size; ++k) pool.push_back(3 * k + 2);  // any values, in any order
      // Turns the tail round so that the pool is not sorted: size 3 gives {2, 8, 5}. A draw that
      // returned the rest in sorted order would pass on a sorted pool and fails here.
      std::reverse(pool.begin() + size / 3, pool.end());
      reference = pool;
      const std::uint64_t seed = static_cast<std::uint64_t>(size * 1000 + num);
      engine::Random::Seed(seed);
      const std::vector<int> drawn = SphereController::GetRandomValues(pool, num);
      // Both ways start from the same seed, so they agree only if they make the same draws over
      // the same ranges in the same order. One extra draw would shift the values after it.
      engine::Random::Seed(seed);
      EXPECT_EQ(drawn, DrawByErasing(reference, num)) << size << " " << num;
      EXPECT_EQ(pool, reference) << "what is left keeps its order: " << size << " " << num;
    }
  }
}

TEST_F(SpawningTest, ALargestRandomWaveSpawnsEveryBallWithItsDrawnKind) {
  Attack wave = RandomWave(500, 500);
  wave.numHidden = 300;
  wave.numBlack = 300;  // 199 followers are left for it
  wave.numGhost = 40;   // none are left for it
  Attacks level = Level({Winding(300)}, {wave});
  // 501 balls at 0.52 apart make a chain about 260 long. At speed 5 that takes about 52 s to roll
  // in, well within the 200 s allowed below.
  level.speed = 5;
  Build(level);
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 200));
  std::map<SphereKind, int> kinds;
  // The front ball may have any normal colour, so all normal kinds are counted under one key.
  for (Sphere* ball : Balls()) ++kinds[IsNormalKind(ball->type) ? SphereKind::Sphere1 : ball->type];
  EXPECT_EQ(kinds[SphereKind::Sphere1], 1) << "the front ball only";
  EXPECT_EQ(kinds[SphereKind::Hidden], 300);
  EXPECT_EQ(kinds[SphereKind::Black], 199);
  // Looking up a kind that never came adds it with a count of 0, so a missing ghost compares as
  // zero.
  EXPECT_EQ(kinds[SphereKind::Ghost], 0);
  EXPECT_EQ(kinds[SphereKind::Pusher], 1);
  EXPECT_EQ(Balls().size(), 501u);
}

TEST_F(SpawningTest, AnEmptiedPathGetsANewFrontAndNoLonePusher) {
  Build(Level({Winding(60)}, {RandomWave(6, 6), RandomWave(2, 2)}));
  // Stops in the middle of wave 0: three of its six balls are out, with three more and the pusher
  // still to come.
  ASSERT_TRUE(WaitForBalls(3));
  for (Sphere* s : Balls()) s->MyDestroy();
  ASSERT_TRUE(WaitForBalls(1, 0, 2));
  // The ball that would have followed a destroyed one has no leader left, so it has to come in as
  // the front of a new run.
  EXPECT_TRUE(Balls()[0]->IsHeader());
  ASSERT_TRUE(StepUntil([&] { return fake->waves.size() == 2; }, 20));
  // Wave 1: its front and one follower are out; only its pusher is left to come.
  ASSERT_TRUE(StepUntil([&] { return Chain().spheres.size() >= 2 + 4; }, 5));
  for (Sphere* s : Balls()) s->MyDestroy();
  // Only the pusher of wave 1 was still due, and with the path empty there is nothing for it to
  // close. Spawning ends without it.
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 5));
  Step(30);
  EXPECT_TRUE(Chain().spheres.empty());
  // No removal follows the end of spawning, yet the path is reported cleared.
  EXPECT_EQ(fake->clearedPaths, std::vector<int>{0});
}

TEST_F(SpawningTest, ThePathIsClearedByItsLastBallAndThePusherReportsNothingMore) {
  Build(Level({Winding(60)}, {Listed("1 2 3")}));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 10));
  auto balls = Balls();
  ASSERT_EQ(balls.size(), 4u);
  balls[0]->MyDestroy();
  balls[1]->MyDestroy();
  EXPECT_TRUE(fake->clearedPaths.empty());
  balls[2]->MyDestroy();
  // Removing the last ball reports the path at once, with no step in between, even though the
  // pusher is still there.
  EXPECT_EQ(fake->clearedPaths, std::vector<int>{0});
  // The parade of bonuses runs from the last ball to the hole before the level ends.
  EXPECT_GT(fake->completeTime, engine::Time::time + 1.0);
  balls[3]->MyDestroy();
  EXPECT_EQ(fake->clearedPaths, std::vector<int>{0});
  // Runs the game up to the moment set for the end of the level, by which time the bonuses must
  // have been given.
  StepSeconds(fake->completeTime - engine::Time::time);
  EXPECT_GE(fake->bonuses.size(), 2u);
  for (const auto& [position, points] : fake->bonuses) EXPECT_EQ(points, 1000);
}

TEST_F(SpawningTest, ThePathIsNotClearedBeforeEveryWaveIsSpawned) {
  // The 20 s delay does not have to be waited out. Emptying the path cuts it short, as tested
  // above, so 5 s is enough below.
  Build(Level({Winding(60)}, {Listed("1 2"), Listed("3", 20)}));
  ASSERT_TRUE(WaitForBalls(3));
  for (Sphere* s : Balls()) s->MyDestroy();
  EXPECT_TRUE(fake->clearedPaths.empty());
  ASSERT_TRUE(StepUntil([&] { return fake->waves.size() == 2; }, 5));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 5));
  // The pusher stays, so the path has to be cleared by the last ball alone.
  for (Sphere* s : Balls())
    if (s->type != SphereKind::Pusher) s->MyDestroy();
  EXPECT_EQ(fake->clearedPaths, std::vector<int>{0});
}

// Stones never explode: a path left with stones alone is cleared whatever pushers are left
// behind them, one or none (the rule once counted exactly one).
class StonesLeftTest : public SpawningTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StonesLeftTest, StonesLeftAloneClearThePathWithOrWithoutThePusher) {
  const bool pusherGone = GetParam();
  Build(Level({Winding(60)}, {Listed("1 s s")}));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 10));
  if (pusherGone)
    for (Sphere* s : Balls())
      if (s->type == SphereKind::Pusher) s->MyDestroy();
  // Removing the pusher must not report anything while the ordinary ball is still on the path.
  EXPECT_TRUE(fake->clearedPaths.empty());
  for (Sphere* s : Balls())
    if (s->type != SphereKind::Stone && s->type != SphereKind::Pusher) s->MyDestroy();
  EXPECT_EQ(fake->clearedPaths, std::vector<int>{0});
}

// False leaves the pusher behind the stones, and true removes it first.
INSTANTIATE_TEST_SUITE_P(Pusher, StonesLeftTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Gone" : "Behind"; });

TEST_F(SpawningTest, TheLastBallOfAColourTakesItsRecordAway) {
  Build(Level({Winding(60)}, {Listed("1 2 2 h")}));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 10));
  auto balls = Balls();
  // The hidden ball's colour is drawn and may match one of the listed ones. The counts below are
  // therefore read just before each removal and compared by difference: if it drew Sphere1, that
  // count goes from 2 to 1, otherwise from 1 to 0.
  const SphereKind hiddenColour = balls[3]->hiddenType;
  const auto count = [](SphereKind kind) {
    for (const SphereType& t : SphereController::currentTypes)
      if (t.type == kind) return t.number;
    return 0;
  };
  const int reds = count(SphereKind::Sphere1);
  balls[0]->MyDestroy();
  EXPECT_EQ(count(SphereKind::Sphere1), reds - 1);
  const int yellows = count(SphereKind::Sphere2);
  balls[1]->MyDestroy();
  EXPECT_EQ(count(SphereKind::Sphere2), yellows - 1);
  const int hidden = count(hiddenColour);
  balls[3]->MyDestroy();
  EXPECT_EQ(count(hiddenColour), hidden - 1);
  if (hiddenColour != SphereKind::Sphere2) {
    balls[2]->MyDestroy();
    EXPECT_EQ(count(SphereKind::Sphere2), 0);
    // The count reads 0 both for a missing record and for one left at zero, so the list itself is
    // searched to show that the record is gone.
    for (const SphereType& t : SphereController::currentTypes) EXPECT_NE(t.type, SphereKind::Sphere2);
  }
}

TEST_F(SpawningTest, TheEntryRushIsFiveSecondsOrThreeWithTenEntriesHalvedOnTwoPaths) {
  // A level without waves, so the balls spawned by hand are the only entries counted. Nine keep
  // the rush at 5 s and the tenth cuts it to 3.
  Build(Level({Winding(60)}, {}));
  Step();
  EXPECT_FLOAT_EQ(Chain().GetSlowDownTime(), 5);
  for (int i = 0; i < 9; ++i) Chain().Spawn(i == 0, SphereKind::Sphere1);
  EXPECT_FLOAT_EQ(Chain().GetSlowDownTime(), 5);
  Chain().Spawn(false, SphereKind::Sphere1);
  EXPECT_FLOAT_EQ(Chain().GetSlowDownTime(), 3);

  // The shared level data is const, so it is copied, changed and put back as a whole. The chain
  // sees the new number of paths without being rebuilt, and 3 s over two paths gives 1.5.
  auto twoPaths = std::make_shared<Attacks>(*SphereController::attacks);
  twoPaths->numPaths = 2;
  SphereController::attacks = twoPaths;
  EXPECT_FLOAT_EQ(Chain().GetSlowDownTime(), 1.5f);
}

}  // namespace
}  // namespace chaintest
