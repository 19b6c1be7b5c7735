// The shooter as the player meets it: when the places fill, what colours they offer, when
// and where it fires, how the next ball moves up, swapping, and the held-back queue
// changes.
#include <cmath>

#include <glm/geometric.hpp>

#include "ShooterFixture.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/Dialog.h"
#include "kit/dialogs/DialogController.h"
#include "kit/store/GetCanonData.h"
#include "looks/art/BallSprite.h"
#include "looks/art/CannonRig.h"

namespace shootertest {
namespace {

using K = SphereKind;

TEST_F(ShooterTest, ThePlacesFillOneAndAFifthSecondsAfterTheFirstFrame) {
  // The two waits bracket the 1.2 s mark: at 1.15 s both places are still empty, and by 1.25 s
  // both are filled. The 0.05 s on either side is three frames at 60 a second, so rounding of the
  // frame time cannot tip the result.
  Seconds(1.15);
  EXPECT_EQ(shooter->Current(), nullptr);
  EXPECT_EQ(shooter->Next(), nullptr);
  Seconds(0.1);
  // These stop the test on failure, because the loop below dereferences both balls.
  ASSERT_NE(shooter->Current(), nullptr);
  ASSERT_NE(shooter->Next(), nullptr);
  for (int i = 0; i < 2; ++i) {
    const Sphere* ball = shooter->slots[static_cast<std::size_t>(i)].sphere.Get();
    EXPECT_EQ(ball->status, Sphere::Status::Preparing);
    EXPECT_EQ(ball->Object().Parent(), &shooter->Pivot()) << "it turns and slides with the cannon";
    EXPECT_LT(glm::length(ball->Location() - shooter->SlotPosition(i)), 1e-5f);
  }
}

// The 200 rounds draw two balls each, 400 in all. An even pick gives about 200 of either colour,
// so 150 leaves room for chance. A pick weighted by the counts 30 and 2 would give Sphere2 about
// 400 * 2 / 32 = 25 balls and fail.
TEST_F(ShooterTest, WaitingBallsTakeColoursStillOnTheBoardEachColourAsOftenAsAnother) {
  SphereController::currentTypes = {{K::Sphere1, 30}, {K::Sphere2, 2}};
  Seconds(1.3);
  int first = 0, second = 0;
  for (int round = 0; round < 200; ++round) {
    for (Slot& slot : shooter->slots) {
      const K kind = slot.sphere->type;
      ASSERT_TRUE(kind == K::Sphere1 || kind == K::Sphere2) << KindName(kind);
      (kind == K::Sphere1 ? first : second)++;
      // The ball is destroyed and its place emptied by hand. SpawnBalls then has to fill both
      // places again, because the next round reads through them without a null check.
      slot.sphere->MyDestroy();
      slot.sphere.Reset();
    }
    shooter->SpawnBalls();
  }
  EXPECT_GT(first, 150);
  EXPECT_GT(second, 150) << "rare colours come as often as common ones";
}

// A count of 1 is enough for both waiting balls: filling the places does not use up the board's
// count.
TEST_F(ShooterTest, WithOneColourLeftEveryWaitingBallHasIt) {
  SphereController::currentTypes = {{K::Sphere4, 1}};
  Seconds(1.3);
  EXPECT_EQ(shooter->Current()->type, K::Sphere4);
  EXPECT_EQ(shooter->Next()->type, K::Sphere4);
}

TEST_F(ShooterTest, NothingIsFiredDuringTheFirstThreeSecondsEvenWithThePointerHeld) {
  Step(Held({0, 2, 0}, true));
  // The loop stops at the first shot, or after 186 further frames, which is 3.1 s at 60 a second.
  // If nothing has been fired by then, the size check fails before shots[0] is read.
  for (int i = 0; i < 3 * 60 + 6 && level->shots.empty(); ++i) Step(Held({0, 2, 0}));
  ASSERT_EQ(level->shots.size(), 1u);
  EXPECT_GE(level->shots[0].time, 3.0);
  EXPECT_LT(level->shots[0].time, 3.1);
}

TEST_F(ShooterTest, AShotFliesTowardsTheTouchAndTheNextBallMovesUp) {
  Ready();
  // Both pointers are taken before the shot, because Current() is null once the ball has left and
  // the test still has to follow the same two objects.
  Sphere* first = shooter->Current();
  Sphere* second = shooter->Next();
  const glm::vec3 touch{1, 1, 0};
  Step(Held(touch, true));
  ASSERT_EQ(level->shots.size(), 1u);
  EXPECT_NEAR(level->shots[0].aim.x, touch.x, 0.01f);
  EXPECT_NEAR(level->shots[0].aim.y, touch.y, 0.01f);
  // The expected way is the unit vector from the cannon to the touch. The ball's flyingDirection
  // is compared with it directly, so its length of 1, which stands for normal speed, is checked
  // along with its angle.
  const glm::vec3 towards = glm::normalize(touch - CANNON);
  EXPECT_EQ(first->status, Sphere::Status::Flying);
  EXPECT_EQ(first->Object().Parent(), nullptr) << "a shot leaves the cannon";
  EXPECT_LT(glm::length(first->flyingDirection - towards), 0.01f);
  EXPECT_LT(glm::length(shooter->Pivot().Up() - towards), 0.01f) << "the cannon turns to the touch";
  EXPECT_FALSE(GameState::IsNormal());
  EXPECT_EQ(shooter->Current(), nullptr);
  EXPECT_TRUE(shooter->isReplacing);

  const glm::vec3 before = first->Location();
  Seconds(0.1);
  EXPECT_NEAR(glm::length(first->Location() - before), Sphere::FLYING_SPEED * 0.1f, 0.05f);
  // About 0.22 s after the shot the move is over. The ball that was next must now be the current
  // one, as the same object and exactly at its place, and a ball other than the fired one must
  // have filled the next place.
  Seconds(0.12);
  EXPECT_EQ(shooter->Current(), second);
  EXPECT_LT(glm::length(second->Location() - shooter->SlotPosition(BallShooter::CURRENT)), 1e-4f);
  ASSERT_NE(shooter->Next(), nullptr);
  EXPECT_NE(shooter->Next(), first);
  EXPECT_FALSE(shooter->isReplacing);
}

TEST_F(ShooterTest, AHeldPointerFiresAgainAsSoonAsThePlayStateIsNormal) {
  Ready();
  Sphere* first = shooter->Current();
  // Held gets no second argument here, unlike the frames that start a press, so holding alone is
  // enough to fire. In this second the first frame fires, and the shot in the air stops the later
  // ones.
  Seconds(1, Held({0, 2, 0}));
  ASSERT_EQ(level->shots.size(), 1u) << "one shot in the air at a time";
  // The flight is ended by hand, by destroying the ball and putting the play state back. The next
  // ball moved up long ago, so the very next held frame can fire it.
  first->MyDestroy();
  GameState::EndFlying();
  Step(Held({0, 2, 0}));
  EXPECT_EQ(level->shots.size(), 2u);
}

TEST_F(ShooterTest, TouchingTheCannonSwapsTheBallsAndNeverFires) {
  Ready();
  Sphere* first = shooter->Current();
  Sphere* second = shooter->Next();
  Step(Held(CANNON, true));
  // The pointer stays on the cannon for about 30 more frames. The balls must end up swapped
  // exactly once, so a held press may not swap again on later frames.
  Seconds(0.5, Held(CANNON));
  EXPECT_TRUE(level->shots.empty());
  EXPECT_EQ(shooter->Current(), second);
  EXPECT_EQ(shooter->Next(), first);
  EXPECT_LT(glm::length(second->Location() - shooter->SlotPosition(BallShooter::CURRENT)), 1e-4f);
  EXPECT_LT(glm::length(first->Location() - shooter->SlotPosition(BallShooter::NEXT)), 1e-4f);
  // The flag stays set for as long as the press lasts and is cleared by the release below. After
  // that a tap elsewhere fires as usual.
  EXPECT_TRUE(shooter->isCannonPointerDown);
  engine::PointerFrame up;
  up.wentUp = true;
  // A pointer frame carries screen coordinates, so the cannon's world position goes through the
  // camera first.
  up.position = camera->WorldToScreen(glm::vec2(CANNON));
  Step(up);
  EXPECT_FALSE(shooter->isCannonPointerDown);
  Tap({0, 2, 0});
  ASSERT_EQ(level->shots.size(), 1u);
  // The shot is the ball that was swapped in, so the swap changes what is fired and not just where
  // the balls are drawn.
  EXPECT_EQ(level->shots[0].kind, second->type);
}

TEST_F(ShooterTest, TheSwapKeySwapsAndASwapNeedsBothPlaces) {
  Ready();
  Sphere* first = shooter->Current();
  engine::PointerFrame swap;
  swap.swap = true;
  Step(swap);
  EXPECT_EQ(shooter->Next(), first);
  EXPECT_TRUE(level->shots.empty());
  // The swap needs time to finish moving the balls before the tap can fire.
  Seconds(0.3);
  Tap({0, 2, 0});
  ASSERT_TRUE(shooter->isReplacing);
  // While it moves up, the ball is still read through Next() and the current place is empty. A
  // swap now would trade a moving ball with nothing, so the key must leave both places and
  // isExchanging as they were.
  Sphere* moving = shooter->Next();
  Step(swap);
  EXPECT_EQ(shooter->Current(), nullptr) << "no swap while the current place is empty";
  EXPECT_EQ(shooter->Next(), moving);
  EXPECT_FALSE(shooter->isExchanging);
}

// ---- aiming ----

// The direction the cannon's barrel points in.
glm::vec3 Barrel(BallShooter& shooter) { return shooter.Pivot().Up(); }

TEST_F(ShooterTest, AHoveringPointerTurnsTheCannonAndFiresNothing) {
  Ready();
  Sphere* loaded = shooter->Current();
  for (const glm::vec3 target : {glm::vec3(1.5f, 0, 0), glm::vec3(-1, 2.5f, 0), glm::vec3(-1.6f, -2.3f, 0)}) {
    Steps(5, Hover(target));
    const glm::vec3 towards = glm::normalize(target - CANNON);
    // The aim can be read in three ways: from the turned pivot, from the stored currentDirection
    // and from AimDirection(). They must agree, or the cannon would be drawn pointing one way and
    // fire another.
    EXPECT_LT(glm::length(Barrel(*shooter) - towards), 1e-3f) << target.x << "," << target.y;
    EXPECT_LT(glm::length(shooter->currentDirection - towards), 1e-3f);
    EXPECT_LT(glm::length(shooter->AimDirection() - towards), 1e-3f);
  }
  EXPECT_TRUE(level->shots.empty());
  EXPECT_EQ(shooter->Current(), loaded) << "the loaded ball stays in the cannon";
  EXPECT_EQ(loaded->status, Sphere::Status::Preparing);
  EXPECT_TRUE(GameState::IsNormal());
  EXPECT_LT(glm::length(loaded->Location() - shooter->SlotPosition(BallShooter::CURRENT)), 1e-5f)
      << "it turned with the cannon";

  // A press where it hovered fires along the way the cannon already pointed.
  const glm::vec3 aimed = shooter->currentDirection;
  Tap({-1.6f, -2.3f, 0});
  ASSERT_EQ(level->shots.size(), 1u);
  // The tolerance is a thousand times tighter than the one above: a press at the spot already
  // aimed at must not shift the aim.
  EXPECT_LT(glm::length(loaded->flyingDirection - aimed), 1e-6f);
}

TEST_F(ShooterTest, APointerThatHasNotMovedLeavesTheAimAlone) {
  // The pointer starts in the screen's corner and stays there, as a touch screen's does
  // between touches: the cannon keeps pointing up.
  Ready();
  Steps(10);
  // The comparison is exact, because an aim that nothing has touched must still be the starting
  // vector.
  EXPECT_EQ(shooter->currentDirection, glm::vec3(0, 1, 0));
  EXPECT_LT(glm::length(Barrel(*shooter) - glm::vec3(0, 1, 0)), 1e-6f);
  // After a shot the finger is lifted where it was: the cannon keeps that aim.
  Tap({1, 1, 0});
  const glm::vec3 aimed = shooter->currentDirection;
  // The pointer hovers for 30 frames at the very point of the tap. The exact comparison below
  // fails if the aim drifts at all in that time.
  Steps(30, Hover({1, 1, 0}));
  EXPECT_EQ(shooter->currentDirection, aimed);
}

TEST_F(ShooterTest, AHeldFingerTurnsTheCannonWhileTheShotIsInTheAir) {
  Ready();
  Step(Held({0, 2, 0}, true));
  ASSERT_EQ(level->shots.size(), 1u);
  // The play state is not normal during the flight, yet the cannon follows the finger to both
  // targets. Aiming must therefore not depend on the condition that holds back firing.
  for (const glm::vec3 target : {glm::vec3(1, 1, 0), glm::vec3(-1.2f, 0.5f, 0)}) {
    Steps(3, Held(target));
    EXPECT_LT(glm::length(Barrel(*shooter) - glm::normalize(target - CANNON)), 1e-3f);
  }
  EXPECT_EQ(level->shots.size(), 1u) << "one shot in the air at a time";
}

// Three cases run one after another, and in each the cannon must still point straight up. Each
// case hovers at a new point, so a pointer that has not moved cannot be what keeps the aim.
TEST_F(ShooterTest, AHoverOverAControlOrTheCannonOrUnderADialogDoesNotTurnIt) {
  Ready();
  // A point a little off the cannon's centre still counts as resting on it.
  Steps(2, Hover(CANNON + glm::vec3(0.2f, 0.1f, 0)));
  EXPECT_EQ(shooter->currentDirection, glm::vec3(0, 1, 0)) << "resting on the cannon, about to swap";

  DialogController& dialogs = scene->CreateObject("Dialogs").AddComponent<DialogController>();
  dialogs.current = &scene->CreateObject("Dialog").AddComponent<Dialog>();
  Steps(2, Hover({1, 1, 0}));
  EXPECT_EQ(shooter->currentDirection, glm::vec3(0, 1, 0)) << "under a dialog";
  // The dialog is taken away again, so that in the last case the control alone can hold the aim.
  dialogs.current.Reset();

  engine::GameObject& canvas = scene->CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& button = scene->CreateObject("Button", &canvas);
  // Stretching the button over the canvas puts whatever point is hovered over the control.
  engine::RectTransform::Of(button).Stretch();
  button.AddComponent<engine::UiImage>();
  Steps(2, Hover({-1, 1, 0}));
  EXPECT_EQ(shooter->currentDirection, glm::vec3(0, 1, 0)) << "over a control";
  EXPECT_TRUE(level->shots.empty());
}

TEST_F(ShooterTest, TheNextBallIsDrawnSmallerAndGrowsAsItMovesUp) {
  Ready();
  // Just the two balls waiting now get a sprite here. A ball spawned later has none until the test
  // adds one, and size() dereferences the sprite without a check.
  for (Slot& slot : shooter->slots) slot.sphere->Object().AddComponent<engine::BallSprite>();
  auto size = [](Sphere* ball) { return ball->GetComponent<engine::BallSprite>()->drawScale; };
  Sphere* loaded = shooter->Current();
  Sphere* next = shooter->Next();
  Step();
  EXPECT_FLOAT_EQ(size(loaded), 1);
  EXPECT_FLOAT_EQ(size(next), BallShooter::NEXT_BALL_SIZE);

  Step(Held({0, 2, 0}, true));
  // Six frames, 0.1 s, end partway through the move, so the size must lie strictly between
  // NEXT_BALL_SIZE and 1.
  Steps(6);
  ASSERT_TRUE(shooter->isReplacing);
  EXPECT_GT(size(next), BallShooter::NEXT_BALL_SIZE) << "growing on its way up";
  EXPECT_LT(size(next), 1);
  EXPECT_FLOAT_EQ(size(loaded), 1) << "the shot flies at its full size";
  ASSERT_TRUE(StepUntilNotReplacing());
  Step();
  EXPECT_FLOAT_EQ(size(next), 1);

  // A swap takes the loaded ball back and shrinks it.
  shooter->slots[BallShooter::NEXT].sphere->Object().AddComponent<engine::BallSprite>();
  Sphere* after = shooter->Next();
  shooter->ExchangeBalls();
  Seconds(0.3);
  EXPECT_FLOAT_EQ(size(next), BallShooter::NEXT_BALL_SIZE);
  EXPECT_FLOAT_EQ(size(after), 1);
  // The shrinking goes through the sprite's drawScale. The object's own scale stays at 1, so
  // whatever is sized by the transform does not change with the picture.
  EXPECT_FLOAT_EQ(next->Object().LocalScale().x, 1) << "only the picture shrinks, not the ball";
}

// ---- what holds the fire ----

struct HoldCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything. They reach the
  // level, the chain templates and the shooter through the static pointers ShooterOutlet::current,
  // ChainTemplates::current and BallShooter::instance.
  void (*hold)(ShooterTest& test, engine::Scene& scene);
};

class HoldFireTest : public ShooterTest, public ::testing::WithParamInterface<HoldCase> {};

// Ready() comes first, so that the start block is over and the hold under test is what remains to
// stop a shot. The pointer is then held for half a second, about 30 frames, and none of them may
// fire.
TEST_P(HoldFireTest, NoShotWhileItHolds) {
  Ready();
  GetParam().hold(*this, *scene);
  Step();
  Seconds(0.5, Held({0, 2, 0}, true));
  EXPECT_TRUE(level->shots.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoldFireTest,
    ::testing::Values(
        HoldCase{"APointerOverAControl",
                 [](ShooterTest&, engine::Scene& scene) {
                   engine::GameObject& canvas = scene.CreateObject("Canvas");
                   canvas.AddComponent<engine::Canvas>();
                   engine::GameObject& button = scene.CreateObject("Button", &canvas);
                   // The button fills the canvas, so the press at {0, 2, 0} lands on it.
                   engine::RectTransform::Of(button).Stretch();
                   button.AddComponent<engine::UiImage>();
                 }},
        HoldCase{"TheLevelNotBeingPlayed",
                 [](ShooterTest&, engine::Scene&) { static_cast<FakeLevel*>(ShooterOutlet::current)->playing = false; }},
        HoldCase{"RainBombsFalling", [](ShooterTest&, engine::Scene&) { ChainTemplates::current->numDroppingBomb = 1; }},
        HoldCase{"ADialogShowing",
                 [](ShooterTest&, engine::Scene& scene) {
                   DialogController& dialogs = scene.CreateObject("Dialogs").AddComponent<DialogController>();
                   dialogs.current = &scene.CreateObject("Dialog").AddComponent<Dialog>();
                 }},
        HoldCase{"TheCannonBlocked", [](ShooterTest&, engine::Scene&) { BallShooter::instance->canShoot = false; }},
        HoldCase{"AJoiningBall", [](ShooterTest&, engine::Scene&) { GameState::BeginJoining(); }}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

// ---- layouts and speeds ----

TEST_F(ShooterTest, ALaserBallFliesFiveTimesAsFast) {
  Ready();
  shooter->CreateLaser();
  // CreateLaser only asks for the ball, which is loaded on a later frame, so the type cannot be
  // checked right after the call.
  Steps(2);
  ASSERT_EQ(shooter->Current()->type, K::Laser);
  Sphere* laser = shooter->Current();
  Step(Held({0, 2, 0}, true));
  // Speed travels in the length of flyingDirection: 1 for a normal ball, LASER_FACTOR for a laser.
  EXPECT_NEAR(glm::length(laser->flyingDirection), BallShooter::LASER_FACTOR, 1e-5f);
  const glm::vec3 before = laser->Location();
  Seconds(0.1);
  // The plain 5 pins the speed itself. The check above follows LASER_FACTOR, so it would still
  // pass if that constant were changed.
  EXPECT_NEAR(glm::length(laser->Location() - before), 5 * Sphere::FLYING_SPEED * 0.1f, 0.1f);
}

// Runs for both ShooterType::Up and ShooterType::Down, which share the rules below: the cannon
// slides sideways and its aim stays vertical.
class SlidingLayoutTest : public ShooterTest, public ::testing::WithParamInterface<ShooterType> {};

// Only the touch's x counts. A touch at (1.2, 0.5) moves the cannon to x = 1.2, while its height
// stays at CANNON.y and the shot goes straight up rather than towards the touch.
TEST_P(SlidingLayoutTest, TheCannonJumpsToTheTouchAndFiresStraightUp) {
  Attacks layout;
  layout.cannonPosition = CANNON;
  layout.shooterType = GetParam();
  shooter->SetUp(layout);
  Ready();
  Sphere* ball = shooter->Current();
  Step(Held({1.2f, 0.5f, 0}, true));
  EXPECT_NEAR(shooter->Pivot().Position().x, 1.2f, 0.01f);
  EXPECT_FLOAT_EQ(shooter->Pivot().Position().y, CANNON.y);
  EXPECT_EQ(ball->flyingDirection, glm::vec3(0, 1, 0));
  EXPECT_NEAR(ball->Location().x, 1.2f, 0.01f) << "the ball leaves from where the cannon went";
  EXPECT_EQ(shooter->currentDirection, glm::vec3(0, 1, 0)) << "the aim never tilts";
  EXPECT_FLOAT_EQ(shooter->Pivot().RotationZ(), 0);
}

// Sliding needs no press, just as turning needs none in the other layout. The loaded ball must
// come along, or it would later leave from the old place.
TEST_P(SlidingLayoutTest, AHoveringPointerSlidesTheCannonAndFiresNothing) {
  Attacks layout;
  layout.cannonPosition = CANNON;
  layout.shooterType = GetParam();
  shooter->SetUp(layout);
  Ready();
  Steps(3, Hover({-1.1f, 1.5f, 0}));
  EXPECT_NEAR(shooter->Pivot().Position().x, -1.1f, 0.01f);
  EXPECT_FLOAT_EQ(shooter->Pivot().Position().y, CANNON.y);
  EXPECT_EQ(shooter->AimDirection(), glm::vec3(0, 1, 0));
  EXPECT_FLOAT_EQ(shooter->Pivot().RotationZ(), 0);
  EXPECT_NEAR(shooter->Current()->Location().x, -1.1f, 0.01f) << "the loaded ball slides with it";
  EXPECT_TRUE(level->shots.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, SlidingLayoutTest, ::testing::Values(ShooterType::Up, ShooterType::Down),
                         [](const auto& info) { return std::string(info.param == ShooterType::Up ? "Up" : "Down"); });

// ---- loading special balls ----

struct LoadCase {
  const char* name;
  void (*load)(BallShooter& shooter);
  // The type the current ball must have one frame after the load.
  K kind;
  // True for the loads that fill both places, MultiColors and Laser. False means that the ball in
  // the next place must stay the same object.
  bool both;
};

class LoadTest : public ShooterTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, TheBallIsLoadedOnTheNextFrameIntoOneOrBothPlaces) {
  const LoadCase& c = GetParam();
  Ready();
  Sphere* next = shooter->Next();
  c.load(*shooter);
  // This also shows that the ball did not have the loaded kind by chance beforehand, which would
  // make the check after the step worthless.
  EXPECT_NE(shooter->Current()->type, c.kind) << "not at once";
  Step();
  EXPECT_EQ(shooter->Current()->type, c.kind);
  if (c.both) {
    EXPECT_EQ(shooter->Next()->type, c.kind);
  } else {
    EXPECT_EQ(shooter->Next(), next) << "the next ball stays";
  }
  // Still two: the replaced balls are gone and do not linger beside the new ones.
  EXPECT_EQ(WaitingBalls(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadTest,
    ::testing::Values(LoadCase{"MultiColors", [](BallShooter& s) { s.CreateMultiColors(); }, K::MultiColor, true},
                      LoadCase{"Laser", [](BallShooter& s) { s.CreateLaser(); }, K::Laser, true},
                      LoadCase{"Arrow", [](BallShooter& s) { s.CreateArrow(); }, K::Arrow, false},
                      LoadCase{"Bomb", [](BallShooter& s) { s.CreateBomb(); }, K::Bomb, false},
                      LoadCase{"Thunder", [](BallShooter& s) { s.CreateThunder(); }, K::Thunder, false},
                      LoadCase{"Fire", [](BallShooter& s) { s.CreateFire(); }, K::Fire, false},
                      LoadCase{"Ultimate", [](BallShooter& s) { s.CreateUltimate(); }, K::Ultimate, false},
                      LoadCase{"Color", [](BallShooter& s) { s.CreateColor(); }, K::Color, false}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(ShooterTest, ALoadDuringTheReplaceMoveWaitsForItsEndAndOnlyTheLatestCounts) {
  Ready();
  Tap({0, 2, 0});
  ASSERT_TRUE(shooter->isReplacing);
  // Both loads are asked for while the next ball is moving up. A single pending load is kept, so
  // Fire replaces Bomb, and the Bomb must not turn up in the next place either.
  shooter->CreateBomb();
  shooter->CreateFire();
  // Three frames, 0.05 s, are still inside the move, so the current place has to be empty here.
  Steps(3);
  EXPECT_EQ(shooter->Current(), nullptr) << "held until the move ends";
  ASSERT_TRUE(StepUntilNotReplacing());
  // The held load is carried out on a frame after the move has ended.
  Step();
  ASSERT_NE(shooter->Current(), nullptr);
  EXPECT_EQ(shooter->Current()->type, K::Fire);
  EXPECT_NE(shooter->Next()->type, K::Bomb);
  EXPECT_EQ(WaitingBalls(), 2);
}

TEST_F(ShooterTest, ALoadOvertakenByAShotIsHeldUntilTheNextBallHasMovedUp) {
  // The load is asked for; the shot goes on the next frame before the load's own step.
  // Loading into the emptied place then would leave a ball that the move overwrites.
  Ready();
  shooter->CreateBomb();
  Tap({0, 2, 0});
  ASSERT_TRUE(StepUntilNotReplacing());
  Steps(2);
  EXPECT_EQ(shooter->Current()->type, K::Bomb);
  EXPECT_EQ(WaitingBalls(), 2) << "no ball left behind at the mouth";
}

// A load comes from an item the shot has already ended on, a combo or the gauge: a shot
// still in the air keeps its flight, so no second ball can follow it.
TEST_F(ShooterTest, ALoadLeavesTheShotInTheAirFlying) {
  Ready();
  // The state alone is set to flying, without a real shot. Loading the Thunder must work in this
  // state and must not put it back to normal, which would allow a second shot.
  GameState::BeginFlying();
  shooter->CreateThunder();
  Step();
  EXPECT_EQ(shooter->Current()->type, K::Thunder);
  EXPECT_FALSE(GameState::IsNormal());
}

TEST_F(ShooterTest, WaitingBallsWhoseColourLeftTheBoardAreReplacedButSpecialOnesStay) {
  Ready();
  // The colours are written straight onto the waiting balls, so the case does not depend on which
  // ones were drawn.
  shooter->slots[0].sphere->type = K::Sphere2;
  shooter->slots[1].sphere->type = K::MultiColor;
  Sphere* multi = shooter->Next();
  SphereController::currentTypes = {{K::Sphere1, 3}};
  // Unlike the Create calls, UpdateBalls works at once when no ball is moving: the replaced colour
  // is read on the next line without a step.
  shooter->UpdateBalls();
  EXPECT_EQ(shooter->Current()->type, K::Sphere1);
  EXPECT_EQ(shooter->Next(), multi);

  shooter->slots[1].sphere->type = K::Fire;
  shooter->UpdateBalls();
  EXPECT_EQ(shooter->Next()->type, K::Sphere1) << "a fire ball never matches a colour on the board";
  Step();
  EXPECT_EQ(WaitingBalls(), 2);
}

TEST_F(ShooterTest, UpdateBallsDuringASwapWaitsForItsEnd) {
  Ready();
  shooter->slots[0].sphere->type = K::Sphere2;
  SphereController::currentTypes = {{K::Sphere1, 3}};
  shooter->ExchangeBalls();
  shooter->UpdateBalls();
  // The two places trade their balls as soon as the swap starts, and the movement follows. The
  // Sphere2 ball set in the current place is therefore read through Next() here.
  EXPECT_EQ(shooter->Next()->type, K::Sphere2) << "held while the balls swap";
  Seconds(0.25);
  EXPECT_EQ(shooter->Next()->type, K::Sphere1);
  // The flag marks an update put off until the swap ends. It must be cleared once the update has
  // run, or the update would stay pending.
  EXPECT_FALSE(shooter->applyUpdate);
}

// The cannon plays the animations of the level's skin, also when the skin settles after
// the shooter has started.
TEST_F(ShooterTest, TheCannonPlaysTheAnimationsOfTheLevelsSkin) {
  engine::GameObject& body = scene->CreateObject("CannonFigure", &shooter->Pivot());
  engine::Skeleton& figure = body.AddComponent<engine::Skeleton>(std::make_shared<engine::CannonRig>());
  shooter->skeletonAnimation = &figure;
  // The number in GetCanonData::i ends the animation names: 1 gives "idle1" and 3 gives "idle3"
  // and "ban3".
  GetCanonData::i = 1;
  Step();
  ASSERT_TRUE(figure.Current(1));
  EXPECT_EQ(figure.Current(1)->Name(), "idle1");

  GetCanonData::i = 3;
  // One frame is enough to follow a changed skin, with no restart of the shooter.
  Step();
  EXPECT_EQ(figure.Current(1)->Name(), "idle3");
  Ready();
  Step(Held({1, 1, 0}, true));
  EXPECT_EQ(figure.Current(1)->Name(), "ban3");
  // The value is static and outlives this test, so it is put back for the tests that run after it.
  GetCanonData::i = 1;
}

}  // namespace
}  // namespace shootertest
