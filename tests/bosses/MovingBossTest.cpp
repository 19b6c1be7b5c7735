// The moving bosses: the transforming cycle (turns, laser attacks, vanishing, gliding),
// the order of the points, the patrols and the stop-and-shoot gliders.
#include <glm/gtc/epsilon.hpp>

#include "ShotsFixture.h"
#include "bosses/BossAppearance.h"
#include "bosses/GlidingShooter.h"
#include "bosses/PatrollingBoss.h"
#include "bosses/TransformingBoss.h"

namespace bosstest {
namespace {

// Plays the bosses that travel between two or three points and fire on the way, and checks when
// and where their shots appear and where the boss stands. Tests place a counted boss and a mover
// from JSON, step the scene frame by frame, and read `made`, the names and times of what was
// fired, together with the boss's position and clip. The boss and its life counter are reached
// through statics, so a loop over several cases calls TearDown and SetUp to begin each one afresh.
constexpr double FRAME = 1.0 / 60;
// The JSON sections spell these points out as numbers, so a change here needs the same change
// there.
const glm::vec3 A{-1, 2, 0}, B{1, 2, 0}, C{0, 1, 0};

class MovingTest : public ShotsTest {
 protected:
  // The counted boss "crab" at A with its bar "bar", and `mover` riding on it.
  SceneObjectBuilder::Placed PlaceOnCrab(const std::string& mover) {
    // The mover's text is spliced in after a trailing comma, so it must be one or more complete
    // JSON objects. An empty string would leave the section malformed.
    const SceneObjectBuilder::Placed placed = PlaceShooting(
        R"([{"kind": "BossManager2", "id": "crab", "position": [-1, 2], "lives": 5},
            {"kind": "HealthBoss2", "id": "bar", "position": [0, 3]}, )" + mover + "]");
    EXPECT_EQ(placed.problem, "");
    return placed;
  }
  // This goes through the static instance, so it may be called only once a BossManager2 has been
  // placed.
  engine::GameObject& Crab() const { return BossManager2::instance->Object(); }
  std::string Names() const {
    std::string names;
    // The names are joined in the order of making with one space between them, so a whole firing
    // sequence can be compared as one string.
    for (const auto& [name, at] : made) names += (names.empty() ? "" : " ") + name;
    return names;
  }
};

TEST(BossStops, TheNextPointGoesRoundTheStopsAndStaysOffThem) {
  // With the third stop left empty, B leads straight back to A.
  const BossStops three{A, B, C}, two{A, B, std::nullopt};
  const glm::vec3 elsewhere{5, 5, 0};
  struct Case {
    const BossStops& stops;
    glm::vec3 at, expected;
  };
  // A position that matches no stop returns the second argument, here (6, 6, 1). The last case
  // shows how close a match must be: 1e-4 away from A already counts as off it.
  const Case cases[] = {{three, A, B}, {three, B, C}, {three, C, A},           {two, A, B},
                        {two, B, A},   {three, elsewhere, elsewhere + 1.0f}, {two, A + 1e-4f, elsewhere + 1.0f}};
  for (const Case& c : cases) EXPECT_EQ(c.stops.After(c.at, elsewhere + 1.0f), c.expected) << c.at.x << "," << c.at.y;
}

// With `luotban` turns a point and `maxcount` volleys per laser, in the order they come.
TEST_F(MovingTest, TheTransformingCycleFiresItsTurnsThenVanishesAndCarriesItsCountOn) {
  struct Case {
    int luotban;
    const char* expected;  // what it fires over two points
  };
  // A point takes luotban - 1 turns when luotban is 3 and two when it is 2, where a turn is either
  // an L R volley or a Flash Laser. A laser follows every second volley, and that count is kept
  // across moves. With 3, the traced point is volley, volley, laser, so each point starts alike.
  // With 2, the first point uses up both volleys, the second opens with the laser that is due, and
  // the third closes with the next one.
  const Case cases[] = {
      {3, "L R L R Flash Laser | L R L R Flash Laser | L R L R Flash Laser"},
      {2, "L R L R | Flash Laser L R | L R Flash Laser"},
  };
  for (const Case& c : cases) {
    // The framework has already run SetUp once for this test, so each case tears that scene down
    // before building its own.
    TearDown();
    SetUp();
    PlaceOnCrab(R"({"kind": "KelvoAiCapBienHinh", "boss": "crab", "display": "bar", "A": [-1, 2], "B": [1, 2],
        "startPos": [-1, 2], "luotban": )" + std::to_string(c.luotban) +
                R"(, "timeBan": 1, "maxcount": 2, "ballBossTrai": "L", "ballBossPhai": "R", "ballLaser": "Laser",
        "BanBallLaser": "Flash"})");
    auto* boss = scene->FindObjectOfType<KelvoAiCapBienHinh>();
    ASSERT_NE(boss, nullptr);
    engine::GameObject* bar = scene->Find("bar");
    std::string fired;
    std::size_t seen = 0;
    int moves = 0;
    bool wasAway = false;
    // The limit of 3600 frames, one minute, makes a cycle that stops moving fail the comparison
    // below instead of hanging the test.
    for (int frame = 0; frame < 60 * 60 && moves < 3; ++frame) {
      Step();
      // New shots are added before the vanishing is looked at, so a shot made in the same frame is
      // still counted to the point being left.
      for (; seen < made.size(); ++seen) fired += (fired.empty() ? "" : " ") + made[seen].first;
      if (boss->IsAway() && !wasAway) {
        ++moves;
        // The third vanishing ends the loop, so it adds no bar and the expected text holds only
        // two.
        if (moves < 3) fired += " |";
        EXPECT_FALSE(bar->ActiveInHierarchy()) << "the display hides as the boss vanishes";
        EXPECT_EQ(Clip(*BossManager2::instance), "bienmat");
      }
      if (!boss->IsAway() && wasAway) {
        // Only A and B are set, so the first move leads to B, the second to A, and an odd count
        // means B.
        EXPECT_EQ(Crab().Position(), moves % 2 ? B : A) << "it reappears at the next point";
        EXPECT_EQ(Clip(*BossManager2::instance), "hienra");
      }
      wasAway = boss->IsAway();
    }
    EXPECT_EQ(fired, c.expected) << "luotban " << c.luotban;
  }
}

TEST_F(MovingTest, TheTransformingCycleKeepsItsRhythm) {
  PlaceOnCrab(R"({"kind": "KelvoAiCapBienHinh", "boss": "crab", "display": "bar", "A": [-1, 2], "B": [1, 2],
      "C": [0, 1], "startPos": [0, 1], "luotban": 3, "timeBan": 1, "maxcount": 2, "ballBossTrai": "L",
      "ballBossPhai": "R", "ballLaser": "Laser", "BanBallLaser": "Flash"})");
  Step();
  // Shot times are taken relative to this first frame, in which the boss is put at startPos.
  const double first = engine::Time::time;
  EXPECT_EQ(Crab().Position(), C) << "put at startPos on its first frame";
  StepSeconds(12.2);
  // Within a volley R follows L by 1.2 s, and the volleys start 2.5 s apart. The laser comes 2.3 s
  // after the second R, in the same frame as its flash, and the first shot at the next point 4.8 s
  // after that.
  const std::vector<std::pair<std::string, double>> expected = {{"L", 1.3}, {"R", 2.5},    {"L", 3.8},    {"R", 5.0},
                                                                {"Flash", 7.3}, {"Laser", 7.3}, {"L", 12.1}};
  ASSERT_EQ(made.size(), expected.size()) << Names();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(made[i].first, expected[i].first);
    EXPECT_NEAR(made[i].second - first, expected[i].second, 1.5 * FRAME) << i;
  }
  EXPECT_EQ(Crab().Position(), A) << "from C the next point is A";
  // The laser is still where it was made, above C, although the crab has gone on to A.
  EXPECT_EQ(scene->Find("Laser")->Position(), C + glm::vec3(0, 1.1f, -2));
  EXPECT_EQ(scene->Find("bar")->ActiveInHierarchy(), true) << "shown again 2 s after it reappeared";
}

TEST_F(MovingTest, AGlidingBossMovesStepByStepWithItsDisplayShown) {
  PlaceOnCrab(R"({"kind": "KelvoAiCapdingang", "boss": "crab", "display": "bar", "A": [-1, 2], "B": [1, 2],
      "startPos": [-1, 2], "luotban": 1, "timeBan": 0.5, "maxcount": 1, "speed": 1, "ballBossTrai": "L",
      "ballBossPhai": "R"})");
  auto* boss = scene->FindObjectOfType<KelvoAiCapdingang>();
  StepSeconds(0.5 + 3.3 + 0.5);  // the pause, the volley (3 s apart), a half-second of gliding
  EXPECT_EQ(Names(), "L R");
  EXPECT_NEAR(Crab().Position().x, -0.5f, 0.05f) << "halfway there at 1 unit per second";
  EXPECT_FALSE(boss->IsAway());
  EXPECT_TRUE(scene->Find("bar")->ActiveInHierarchy());
  // This brings the glide to about 2.1 s. The comparison with B is exact, so the glide must end on
  // the point itself and not just near it.
  StepSeconds(1.6);
  EXPECT_EQ(Crab().Position(), B) << "2 units in 2 s";
}

TEST_F(MovingTest, BossBienHinhAlternatesItsTwoPoints) {
  PlaceOnCrab(R"({"kind": "BossBienHinh", "boss": "crab", "A": [-1, 2], "B": [1, 2], "startPos": [-1, 2],
      "luotban": 1, "ballBoss": "Shot"})");
  std::vector<float> xs;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    Step();
    // Only changes of x are kept. A glide would leave many values between -1 and 1, so the short
    // list also shows that the boss jumps.
    if (xs.empty() || Crab().Position().x != xs.back()) xs.push_back(Crab().Position().x);
  }
  EXPECT_EQ(xs, (std::vector<float>{-1, 1, -1, 1, -1}));
}

TEST_F(MovingTest, BossBienHinh1TurnsToTheCannonsSideAndAboveItFiresRight) {
  // A and startPos get the same x, so the boss stands there for its first shots. The middle value
  // 0 checks that only an x below zero counts as left.
  for (const float x : {-1.0f, 0.0f, 1.0f}) {
    TearDown();
    SetUp();
    const std::string at = "[" + std::to_string(x) + ", 2]";
    PlaceOnCrab(R"({"kind": "BossBienHinh1", "boss": "crab", "A": )" + at + R"(, "B": [1, 1], "startPos": )" + at +
                R"(, "luotban": 2, "timeBan": 1, "ballBoss": "Shot"})");
    // By 1.1 s the clip has turned to the side of the shot, and the shot itself is out within the
    // next half second.
    StepSeconds(1.1);
    EXPECT_EQ(Clip(*BossManager2::instance), x < 0 ? "shoott" : "shootp") << x;
    StepSeconds(0.5);
    ASSERT_NE(scene->Find("Shot"), nullptr);
    // Each side has its own offset, in depth too: from x -1 the shot starts at (-1.6, 1.7, -5),
    // and from x 0 at (0.5, 1.7, -3).
    const glm::vec3 offset = x < 0 ? glm::vec3(-0.6f, -0.3f, -5) : glm::vec3(0.5f, -0.3f, -3);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(scene->Find("Shot")->Position(), glm::vec3(x, 2, 0) + offset, 1e-5f))) << x;
  }
}

TEST_F(MovingTest, ACycleWhoseBossDiedBelowZeroEndsAndLeavesTheFrameLoopFree) {
  PlaceOnCrab(R"({"kind": "BossBienHinhBanGiua", "boss": "crab", "A": [-1, 2], "B": [1, 2], "startPos": [-1, 2],
      "luotban": 3, "timeban": 1, "ballBoss": "Shot"})");
  auto* boss = scene->FindObjectOfType<BossBienHinhBanGiua>();
  StepSeconds(1.5);
  ASSERT_EQ(made.size(), 1u);
  // The count is taken while the cycle still runs, as the mark that the later count must fall
  // below.
  const std::size_t routines = scene->Routines().Count();
  SphereController::a = -2;  // two counts past its last life in one frame
  StepSeconds(1.5);          // the pause begun before the death ends in one more turn
  EXPECT_LT(BossManager2::instance->lives, 0);
  EXPECT_EQ(made.size(), 2u);
  EXPECT_TRUE(boss->HasEnded());
  // The dead boss keeps its x and y, and only its depth changes to GONE_DEPTH.
  EXPECT_EQ(Crab().Position(), glm::vec3(-1, 2, TransformingBoss::GONE_DEPTH));
  EXPECT_LT(scene->Routines().Count(), routines) << "the cycle's routine is gone";
  StepSeconds(20);
  EXPECT_EQ(made.size(), 2u) << "nothing more is fired";
  EXPECT_EQ(Crab().Position(), glm::vec3(-1, 2, TransformingBoss::GONE_DEPTH));
}

TEST_F(MovingTest, ACycleGoesOnWhileItsBossLives) {
  PlaceOnCrab(R"({"kind": "BossBienHinhBanGiuaBossBang", "boss": "crab", "A": [-1, 2], "B": [1, 2],
      "startPos": [-1, 2], "luotban": 3, "timeban": 1, "ballBoss": "Shot"})");
  SphereController::a = -2;  // another boss's counter: this one follows BossManager3
  StepSeconds(10);
  EXPECT_FALSE(scene->FindObjectOfType<BossBienHinhBanGiuaBossBang>()->HasEnded());
  EXPECT_GE(made.size(), 3u);
}

TEST_F(MovingTest, TransformingBossesTellTheProjectilesTheyAreHere) {
  struct Case {
    const char* mover;
    bool before, after;
  };
  // Where a change is expected, the flag starts at the opposite value, so a mover that never wrote
  // it would fail. The first two set it, Move and MoveLaser clear it, and KelvoAiCapBienHinh does
  // not raise it.
  const Case cases[] = {
      {R"({"kind": "BossBienHinh", "A": [-1, 2], "B": [1, 2], "startPos": [-1, 2]})", false, true},
      {R"({"kind": "BossBienHinhBanGiuaBossBanhNo", "A": [-1, 2], "B": [1, 2], "startPos": [-1, 2]})", false, true},
      {R"({"kind": "KelvoAiCapBienHinh", "A": [-1, 2], "B": [1, 2], "startPos": [-1, 2]})", false, false},
      {R"({"kind": "Move", "A": [-1, 2], "B": [1, 2], "currentPos": [-1, 2]})", true, false},
      {R"({"kind": "MoveLaser", "A": [-1, 2], "B": [1, 2], "startPoint": [-1, 2]})", true, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const SceneObjectBuilder::Placed placed = PlaceShooting(
        std::string(R"([{"kind": "BossManager2", "id": "crab", "position": [0, 2], "lives": 3},
            {"kind": "HienBoss2Tay", "boss": "crab", "timeL": 100, "speed": 3}, )") + c.mover + "]");
    ASSERT_EQ(placed.problem, "");
    // The flag is set before the first step, because the movers write it in that frame.
    HienBoss2Tay::instance->isBossBienHinh = c.before;
    Step();
    EXPECT_EQ(HienBoss2Tay::instance->isBossBienHinh, c.after) << c.mover;
  }
}

TEST_F(MovingTest, APatrolStoppedBySpeedZeroResumesWhereItStood) {
  PlaceOnCrab(R"({"kind": "MoveLaser", "boss": "crab", "A": [-1, 2], "B": [1, 2], "C": [0, 1], "startPoint": [-1, 2],
      "speed": 1})");
  MoveLaser& patrol = *MoveLaser::instance;
  StepSeconds(0.5);
  EXPECT_NEAR(Crab().Position().x, -0.5f, 0.03f);
  patrol.speed = 0;
  const glm::vec3 held = Crab().Position();
  StepSeconds(2);
  EXPECT_EQ(Crab().Position(), held);
  patrol.speed = 1;
  StepSeconds(0.5);
  EXPECT_NEAR(Crab().Position().x, 0, 0.03f) << "on from where it stood";
  // curPos holds the stop reached last, not the moving position, so halfway from A to B it still
  // reads A.
  std::vector<glm::vec3> visited{patrol.curPos};
  // From x 0 the patrol needs 1 s to B, 1.41 s to C and 1.41 s to A, about 3.8 s in all. The next
  // arrival at B would come 2 s later, outside the 5 s, so exactly three changes are seen.
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Step();
    if (patrol.curPos != visited.back()) visited.push_back(patrol.curPos);
  }
  EXPECT_EQ(visited, (std::vector<glm::vec3>{A, B, C, A}));
}

TEST_F(MovingTest, APatrolOffItsPointsStandsStill) {
  // The startPoint is neither A nor B, so the patrol has no next stop. The boss is put there and
  // stays.
  PlaceOnCrab(R"({"kind": "BossMoi", "boss": "crab", "A": [-1, 2], "B": [1, 2], "startPoint": [0, 0]})");
  StepSeconds(2);
  EXPECT_EQ(Crab().Position(), glm::vec3(0, 0, 0));
}

TEST_F(MovingTest, TheLaserAttackHoldsThePatrolItRidesWith) {
  // With maxcount 0 no volley comes before the laser, so the attack begins within the first
  // second.
  PlaceShooting(R"([{"kind": "BossManager2", "id": "crab", "position": [-1, 2], "lives": 5},
      {"kind": "MoveLaser", "boss": "crab", "A": [-1, 2], "B": [1, 2], "startPoint": [-1, 2], "speed": 0.5},
      {"kind": "BanOTren2", "boss": "crab", "ballLaser": "Laser", "BanBallLaser": "Flash", "maxcount": 0}])");
  StepSeconds(1);
  const glm::vec3 held = Crab().Position();
  // One frame at speed 0.5 covers about 0.008 units, so the tolerance leaves room for a single
  // frame of travel before the hold.
  EXPECT_NEAR(held.x, A.x, 0.01f) << "stopped from the caution on";
  StepSeconds(1.5);
  EXPECT_GT(Crab().Position().x, held.x) << "moving again after the laser";
}

TEST_F(MovingTest, StopAndShootGlidersFireOnceAtEachStop) {
  struct Case {
    const char* mover;
    std::vector<double> shots;  // seconds after the first frame, give or take a frame a glide
    std::vector<glm::vec3> from;
  };
  // The gap between shots is a fixed wait plus the glide. Move at speed 2 needs 1 s from A to B
  // and 0.7 s from B to C, which with 1.6 s of waiting gives 2.6 and 2.3 s. Move3 at speed 1
  // glides for 2 s, and its 0.5 s of contTime and 0.3 s before the shot make that 2.8 s.
  const Case cases[] = {
      {R"({"kind": "Move", "boss": "crab", "A": [-1, 2], "B": [1, 2], "C": [0, 1], "currentPos": [-1, 2], "speed": 2,
           "ballBoss": "Shot"})",
       {0.6, 3.2, 5.5}, {A + glm::vec3(-0.5f, 0.5f, -5), B + glm::vec3(-0.5f, 0.5f, -5), C + glm::vec3(-0.5f, 0.5f, -5)}},
      {R"({"kind": "Move3", "boss": "crab", "A": [-1, 2], "B": [1, 2], "currentPos": [-1, 2], "speed": 1,
           "ballBoss": "Shot", "contTime": 0.5})",
       {0.3, 3.1, 5.9}, {A, B, A}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    PlaceOnCrab(c.mover);
    Step();
    const double first = engine::Time::time;
    std::vector<glm::vec3> from;
    // The run of 6.2 s takes in the third shot of both cases and ends before a fourth is due.
    for (int frame = 0; frame < 60 * 6.2; ++frame) {
      const std::size_t before = made.size();
      Step();
      // The position is read in the frame the shot is made, when the shot is the newest object in
      // the scene.
      if (made.size() > before) from.push_back(scene->Objects().back()->Position());
    }
    // This must be an ASSERT, because the loop below indexes `made` by the expected count.
    ASSERT_EQ(made.size(), c.shots.size()) << c.mover;
    for (std::size_t i = 0; i < c.shots.size(); ++i) {
      EXPECT_NEAR(made[i].second - first, c.shots[i], 2.5 * FRAME) << c.mover << " shot " << i;
      EXPECT_TRUE(glm::all(glm::epsilonEqual(from[i], c.from[i], 1e-5f)))
          << c.mover << " shot " << i << " from " << from[i].x << "," << from[i].y << "," << from[i].z;
    }
  }
}

}  // namespace
}  // namespace bosstest
