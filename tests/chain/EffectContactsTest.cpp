// Boss shots and scene objects touching chain balls by their tags: freezing and thicker
// ice, thawing, darkening, hiding, recolouring and the hammer, each only on the balls its
// row takes; the fuse that a shot blows up; and the ice bomb's countdown.
#include <optional>

#include "SpecialFixture.h"
#include "chain/UltimateIceBoom.h"

namespace chaintest {
namespace {

// One touch of a tagged object on a ball. In rows with removed set the ball is gone after the
// frame, so their iceAfter is not read.
struct ContactCase {
  const char* name;
  const char* tag;
  SphereKind kind;  // the touched ball, in the middle of a run of three
  int ice;
  bool handled;     // the row applies (it ends the flight in the air)
  int iceAfter;
  bool removed;
  // What the ball is afterwards; only checked where the row makes one outcome.
  std::optional<SphereKind> kindAfter;
};

class EffectContactTest : public SpecialTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(EffectContactTest, TheRowChangesOnlyTheBallsItTakes) {
  const ContactCase& c = GetParam();
  // The touched ball has a neighbour on either side, so an effect that spreads along the run would
  // show.
  const std::vector<Sphere*> run = Run({R, c.kind, B}, 1);
  Sphere* ball = run[1];
  ball->iceLayer = c.ice;
  // Puts one flight on record. A row that applies must bring the count to 0, and one that does not
  // must leave it at 1.
  GameState::BeginFlying();  // a shot in the air
  engine::GameObject& carrier = scene->CreateObject("Carrier");
  carrier.SetTag(c.tag);
  // The handle turns null once the ball is freed, which lets the test ask about it without
  // touching the ball's memory.
  const engine::Ref<Sphere> held(ball);
  ball->OnContactEnter(carrier);
  // A smashed ball is freed by the frame: only the handle may be read after it.
  const bool destroyedAtOnce = ball->status == Sphere::Status::Destroyed;
  Step();
  EXPECT_EQ(Flights(), c.handled ? 0 : 1);
  EXPECT_EQ(destroyedAtOnce, c.removed);
  EXPECT_EQ(held.Get() == nullptr, c.removed);
  // From here on the ball itself is read, which is only allowed while it exists.
  if (c.removed) return;
  EXPECT_EQ(ball->iceLayer, c.iceAfter);
  const std::string tag = c.tag;
  // Covers are checked only where the contact changed the ice. The test writes iceLayer directly
  // and makes no cover, so FourLayersIsTheMost has four layers and nothing to look for. A pusher
  // gains the layer but no cover, and a thawed ball ends with neither.
  if (c.handled && (tag == "Bullet" || tag == "thunder" || tag == "xoabang")) {
    EXPECT_EQ(ball->iceCover.Get() != nullptr, c.iceAfter > 0 && c.kind != PUSHER);
  }
  // Thunder3 and thunder5 can end in more than one kind, so their rows leave this empty and the
  // kind goes unchecked.
  if (c.kindAfter) {
    EXPECT_EQ(ball->type, *c.kindAfter);
  }
  EXPECT_EQ(run[0]->type, R) << "only the touched ball changes";
  EXPECT_EQ(run[2]->type, B);
}

// Rows come in pairs where possible, one ball the tag takes and one it leaves. The freezing tags
// add one layer and stop at four, hiding keeps the layer that is there, and the hammer removes a
// ball in spite of two layers.
INSTANTIATE_TEST_SUITE_P(
    Cases, EffectContactTest,
    ::testing::Values(ContactCase{"BulletFreezes", "Bullet", G, 0, true, 1, false, G},
                      ContactCase{"ThunderFreezes", "thunder", G, 0, true, 1, false, G},
                      ContactCase{"BulletThickens", "Bullet", G, 2, true, 3, false, G},
                      ContactCase{"ThunderThickens", "thunder", Y, 3, true, 4, false, Y},
                      ContactCase{"FourLayersIsTheMost", "Bullet", G, 4, false, 4, false, G},
                      ContactCase{"AGhostNeverFreezes", "thunder", GHOST, 0, false, 0, false, GHOST},
                      ContactCase{"APusherKeepsTheLayersWithoutACover", "Bullet", PUSHER, 0, true, 1, false, PUSHER},
                      ContactCase{"XoabangThaws", "xoabang", G, 3, true, 0, false, G},
                      ContactCase{"XoabangNeedsIce", "xoabang", G, 0, false, 0, false, G},
                      ContactCase{"Thunder1Darkens", "thunder1", G, 0, true, 0, false, BLACK},
                      ContactCase{"Thunder1LeavesABlackBall", "thunder1", BLACK, 0, false, 0, false, BLACK},
                      ContactCase{"Thunder2Hides", "thunder2", G, 1, true, 1, false, HIDDEN},
                      ContactCase{"Thunder2LeavesAHiddenBall", "thunder2", HIDDEN, 0, false, 0, false, HIDDEN},
                      ContactCase{"Thunder3DarkensOrHides", "thunder3", G, 0, true, 0, false, std::nullopt},
                      ContactCase{"Thunder3LeavesAStone", "thunder3", STONE, 0, false, 0, false, STONE},
                      ContactCase{"Thunder5Recolours", "thunder5", G, 0, true, 0, false, std::nullopt},
                      ContactCase{"Thunder5LeavesAPusher", "thunder5", PUSHER, 0, false, 0, false, PUSHER},
                      ContactCase{"BuaSmashesAnIcedBall", "bua", G, 2, true, 0, true, std::nullopt},
                      ContactCase{"BuaSmashesAGhost", "bua", GHOST, 0, true, 0, true, std::nullopt},
                      ContactCase{"BuaLeavesAStone", "bua", STONE, 0, false, 0, false, STONE}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

TEST_F(SpecialTest, HidingCountsTheBallUnderItsHiddenColour) {
  const std::vector<Sphere*> run = Run({R, G, B}, 1);
  // A kind that is not listed counts as zero, so the sums below also work for colours absent from
  // the board.
  auto number = [](SphereKind k) {
    for (const SphereType& t : SphereController::currentTypes)
      if (t.type == k) return t.number;
    return 0;
  };
  engine::GameObject& carrier = scene->CreateObject("Carrier");
  carrier.SetTag("thunder2");
  run[1]->OnContactEnter(carrier);
  EXPECT_EQ(run[1]->type, HIDDEN);
  // The ball leaves the count of G unless G is also its hidden colour, in which case it is counted
  // there again.
  EXPECT_EQ(number(G), run[1]->hiddenType == G ? 1 : 0);
  // Hiding moves a count and neither adds nor drops one: with R as the hidden colour the board
  // reads R 2, G 0, B 1, still 3.
  EXPECT_EQ(number(R) + number(G) + number(B) + number(Y) + number(SphereKind::Sphere5) + number(SphereKind::Sphere6), 3);
  ASSERT_FALSE(touch.shown.empty());
  EXPECT_EQ(touch.shown.back().second, ChainTemplates::HIDDEN_LOOK);
}

TEST_F(SpecialTest, Thunder5PaintsOneOfTheLevelsColours) {
  // With three colours in play the painted ball must have a colour index of 0, 1 or 2. The draw is
  // random, so the loop repeats it 30 times.
  SphereController::ballColor = 3;
  for (int i = 0; i < 30; ++i) {
    const std::vector<Sphere*> run = Run({Y}, 1 + 0.1f * static_cast<float>(i));
    engine::GameObject& carrier = scene->CreateObject("Carrier");
    carrier.SetTag("thunder5");
    run[0]->OnContactEnter(carrier);
    EXPECT_LT(ColourOf(run[0]->type), 3);
    run[0]->MyDestroy();
    Step();
  }
  // The value is static and outlives this test, so it is put back for the tests that follow.
  SphereController::ballColor = 5;
}

// Thunder4 acts half of the time, and shows its effect every time.
TEST_F(SpecialTest, Thunder4ChangesNothingAboutHalfTheTimeButAlwaysShowsItsEffect) {
  constexpr int TRIES = 200;
  int changed = 0;
  for (int i = 0; i < TRIES; ++i) {
    const std::vector<Sphere*> run = Run({G}, 1);
    engine::GameObject& carrier = scene->CreateObject("Carrier");
    carrier.SetTag("thunder4");
    run[0]->OnContactEnter(carrier);
    // Exactly one burst per try, whether or not the ball changed. This holds only because each
    // round destroys its bursts at the end.
    EXPECT_EQ(Count("ColorBurst"), 1);
    if (run[0]->type != G) {
      ++changed;
      EXPECT_TRUE(run[0]->type == BLACK || run[0]->type == HIDDEN);
    }
    EXPECT_EQ(run[0]->type != G, run[0]->y == 1) << "y holds the draw";
    run[0]->MyDestroy();
    for (engine::GameObject* fx : scene->FindGameObjectsWithTag("ColorBurst")) scene->Destroy(*fx);
    Step();
  }
  // The bounds are 60 and 140 of 200 tries. An even draw centres on 100 with a spread of about 7,
  // so chance alone hardly ever crosses them.
  EXPECT_GT(changed, TRIES * 3 / 10);
  EXPECT_LT(changed, TRIES * 7 / 10);
}

// ---- the fuse and the ice bomb ----

class IceBoomTest : public SpecialTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the scene used below belongs to the fixture.
    SpecialTest::SetUp();
    engine::GameObject& o = scene->CreateObject("IceBoom");
    boom = &o.AddComponent<UltimateIceBoom>();
    // Loops over the addresses of the members, so each assignment fills the member itself. The
    // figures start inactive, which makes their later appearance the bomb's doing.
    for (engine::GameObject** figure : {&boss, &plane, &blast}) {
      *figure = &scene->CreateObject("Figure");
      (*figure)->SetActive(false);
    }
    boom->boss = boss;
    boom->plane = plane;
    boom->explosion = blast;
    // The two blasts carry tags of their own, so their copies in the scene can be counted.
    boom->planeBlast = Tagged("PlaneCopy");
    boom->explosionBlast = Tagged("BlastCopy");
    boom->timeL = 1;
    boom->timeH = 2;
  }
  UltimateIceBoom* boom = nullptr;
  engine::GameObject *boss = nullptr, *plane = nullptr, *blast = nullptr;
};

TEST_F(IceBoomTest, ItShowsAfterTimeLStaysArmedTimeHSecondsThenGoesOff) {
  Step();
  EXPECT_FLOAT_EQ(boom->time, 2);
  StepSeconds(0.9);
  EXPECT_FALSE(boss->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(boss->ActiveSelf());
  EXPECT_TRUE(plane->ActiveSelf());
  StepSeconds(1.8);
  EXPECT_TRUE(boss->ActiveSelf()) << "still armed";
  EXPECT_GT(boom->time, 0);
  StepSeconds(0.3);
  EXPECT_FALSE(boss->ActiveSelf());
  EXPECT_EQ(Count("PlaneCopy"), 1);
  EXPECT_EQ(Count("BlastCopy"), 1);
  StepSeconds(1.1);
  EXPECT_EQ(Count("PlaneCopy"), 0) << "the copies go after a second";
}

TEST_F(IceBoomTest, AShotTouchingTheFuseBlowsItUpAndFliesOn) {
  // Past timeL, so the bomb is already showing when the shot arrives and the inactive plane below
  // is a real change.
  StepSeconds(1.2);
  engine::GameObject& fuse = scene->CreateObject("Fuse");
  fuse.SetTag("Fire");
  Sphere* shot = Shoot(R, {0, -3, 0}, {0, -1, 0});
  shot->OnContactEnter(fuse);
  EXPECT_FALSE(fuse.ActiveSelf());
  EXPECT_FALSE(plane->ActiveSelf());
  EXPECT_FALSE(blast->ActiveSelf());
  // The ball itself keeps flying although its entry in the game state is already closed, so the
  // two must not be taken for the same thing.
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
  EXPECT_EQ(Flights(), 0);
  EXPECT_EQ(Count("BombBlast"), 1);
  StepSeconds(1.1);
  EXPECT_EQ(Count("BombBlast"), 0);
}

TEST_F(IceBoomTest, AGhostShotLeavesTheFuseAlone) {
  engine::GameObject& fuse = scene->CreateObject("Fuse");
  fuse.SetTag("Fire");
  Sphere* shot = Shoot(GHOST, {0, -3, 0}, {0, -1, 0});
  shot->OnContactEnter(fuse);
  EXPECT_TRUE(fuse.ActiveSelf());
  // The untouched flight entry shows that the contact was ignored as a whole.
  EXPECT_EQ(Flights(), 1);
}

}  // namespace
}  // namespace chaintest

namespace chaintest {
namespace {

TEST_F(SpecialTest, ATimePickupGivesOneToFourSecondsEachAsOftenAndIsUsedUp) {
  // Buckets 1 to 4 hold the valid results. Buckets 0 and 5 collect whatever lies outside, since
  // the clamp below turns -2 into 0 and 9 into 5 instead of indexing past the array.
  int seen[6] = {};
  constexpr int TRIES = 400;
  for (int i = 0; i < TRIES; ++i) {
    engine::GameObject& pickup = scene->CreateObject("Pickup");
    pickup.SetTag("BallTime");
    Sphere* shot = Shoot(R, {0, -3, 0}, {0, -1, 0});
    shot->OnContactEnter(pickup);
    EXPECT_TRUE(pickup.IsDestroyed());
    EXPECT_NE(shot->status, Sphere::Status::Flying);
    Step();
  }
  // One bonus per pickup: a contact that paid twice or not at all would shift this total.
  ASSERT_EQ(special->timeBonuses.size(), static_cast<std::size_t>(TRIES));
  for (int s : special->timeBonuses) ++seen[std::clamp(s, 0, 5)];
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(seen[5], 0);
  // An even draw gives 100 each, and 40 either way is allowed.
  for (int s = 1; s <= 4; ++s) EXPECT_NEAR(seen[s], TRIES / 4, TRIES / 10) << s;
  EXPECT_EQ(Flights(), 0);
}

}  // namespace
}  // namespace chaintest
