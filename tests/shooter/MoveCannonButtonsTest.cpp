// The cannon movers' buttons: a click moves the cannon's touch region to the button, and
// a press on a button never fires.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider.h"
#include "shooter/MoveCannonButtons.h"
#include "shooter/UIEvent.h"
#include "tests/shooter/ShooterFixture.h"

namespace shootertest {
namespace {

class MoveCannonButtonsTest : public ShooterTest {
 protected:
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
  Seconds(0.2);
  Tap(right);
  EXPECT_EQ(Region(), right);
  Seconds(0.2);
  EXPECT_TRUE(level->shots.empty());
  Tap({0, 2, 0});
  EXPECT_EQ(level->shots.size(), 1u) << "the field still fires";
}

TEST_F(MoveCannonButtonsTest, TheButtonsOwnRegionIsItsButton) {
  MoveCannonRight& mover = Button<MoveCannonRight>({1, -2.6f, 0});
  Step();
  ASSERT_TRUE(mover.btn);
  EXPECT_EQ(&mover.btn->Object(), &mover.Object());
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
  up.position = camera->WorldToScreen(glm::vec2(1.5f, 1.5f));
  Step(up);
  EXPECT_EQ(Region(), before);
}

}  // namespace
}  // namespace shootertest
