// The cannon movers' buttons: a click moves the cannon's touch region to the button, and
// a press on a button never fires.
#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/physics/CircleCollider.h"
#include "shooter/MoveCannonButtons.h"
#include "shooter/UIEvent.h"
#include "tests/shooter/ShooterFixture.h"

namespace shootertest {
namespace {

class MoveCannonButtonsTest : public ShooterTest {
 protected:
  // Builds a button the way the movers need it: the mover goes on last, when the collider and the
  // PointerRegion are already on the object. The mover's own fields are left alone, so it has to
  // find its parts itself.
  template <class Mover>
  Mover& Button(glm::vec3 at) {
    engine::GameObject& button = scene->CreateObject("Button");
    button.SetPosition(at);
    button.AddComponent<engine::CircleCollider>(0.35f);
    button.AddComponent<PointerRegion>();
    return button.AddComponent<Mover>();
  }
  glm::vec3 Region() const { return UIEvent::instance->Object().Position(); }
};

TEST_F(MoveCannonButtonsTest, ATapOnEitherButtonMovesTheTouchRegionThereAndFiresNothing) {
  const glm::vec3 left{-1.3f, -2.6f, 0}, right{1.3f, -2.6f, 0};
  Button<MoveCannonLeft>(left);
  Button<MoveCannonRight>(right);
  Ready();
  Tap(left);
  EXPECT_EQ(Region(), left);
  // 0.2 s is 12 steps, time for a wrongly started shot to reach level->shots before the list is
  // checked.
  Seconds(0.2);
  Tap(right);
  EXPECT_EQ(Region(), right);
  Seconds(0.2);
  EXPECT_TRUE(level->shots.empty());
  // The counter-check: (0, 2) is away from both buttons, so exactly one shot here shows that the
  // empty list above did not come from a blocked cannon.
  Tap({0, 2, 0});
  EXPECT_EQ(level->shots.size(), 1u) << "the field still fires";
}

TEST_F(MoveCannonButtonsTest, TheButtonsOwnRegionIsItsButton) {
  MoveCannonRight& mover = Button<MoveCannonRight>({1, -2.6f, 0});
  Step();
  ASSERT_TRUE(mover.btn);
  EXPECT_EQ(&mover.btn->Object(), &mover.Object());
  // Called directly, with no pointer input, so this covers the move itself apart from the press
  // handling.
  mover.MoveStart2();
  EXPECT_EQ(Region(), glm::vec3(1, -2.6f, 0));
}

TEST_F(MoveCannonButtonsTest, APressThatEndsOffTheButtonMovesNothing) {
  const glm::vec3 left{-1.3f, -2.6f, 0};
  Button<MoveCannonLeft>(left);
  Ready();
  const glm::vec3 before = Region();
  Step(Held(left, true));
  engine::PointerFrame up;
  up.wentUp = true;
  // The release point lies far outside the 0.35 radius around the button, so press and release
  // fall on different places.
  up.position = camera->WorldToScreen(glm::vec2(1.5f, 1.5f));
  Step(up);
  EXPECT_EQ(Region(), before);
}

class PadRig : public engine::SkeletonRig {
 public:
  const std::vector<engine::RigAnimation>& Animations() const override {
    // The clips are static because the function returns a reference to them. Their lengths set the
    // waits in the test below.
    static const std::vector<engine::RigAnimation> clips = {{"idle", 1}, {"down", 0.1f}, {"up", 0.2f}};
    return clips;
  }
  void Draw(engine::Painter&, const engine::Skeleton&) override {}
};

TEST_F(MoveCannonButtonsTest, ThePictureRestsGoesDownWhilePressedAndComesBackUp) {
  const glm::vec3 left{-1.3f, -2.6f, 0};
  MoveCannonLeft& mover = Button<MoveCannonLeft>(left);
  engine::Skeleton& pad = scene->CreateObject("Picture", &mover.Object()).AddComponent<engine::Skeleton>(std::make_shared<PadRig>());
  Ready();
  EXPECT_EQ(mover.picture.Get(), &pad);
  // Gives an empty name when track 0 plays nothing, so a comparison fails instead of dereferencing
  // null.
  const auto playing = [&pad] { return pad.Current(0) ? pad.Current(0)->Name() : ""; };
  EXPECT_EQ(playing(), "idle");
  Step(Held(left, true));
  EXPECT_EQ(playing(), "down");
  // 30 steps are five times the 0.1 s of "down", so a fall back to "idle" at the clip's end would
  // be seen.
  Seconds(0.5, Held(left));
  EXPECT_EQ(playing(), "down") << "held down for as long as the press lasts";
  engine::PointerFrame up;
  up.wentUp = true;
  up.position = camera->WorldToScreen(glm::vec2(left));
  Step(up);
  EXPECT_EQ(playing(), "up");
  // 18 steps outlast the 0.2 s of "up", after which "idle" must have taken over without further
  // input.
  Seconds(0.3);
  EXPECT_EQ(playing(), "idle");
}

TEST_F(MoveCannonButtonsTest, AButtonWithoutAPictureStillWorks) {
  const glm::vec3 right{1.3f, -2.6f, 0};
  MoveCannonRight& mover = Button<MoveCannonRight>(right);
  Ready();
  EXPECT_FALSE(mover.picture);
  Tap(right);
  EXPECT_EQ(Region(), right);
}

}  // namespace
}  // namespace shootertest
