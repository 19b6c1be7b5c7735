// The play field's boundary: a shot that leaves it is gone and its flight is over; other
// balls and a change of the view leave everything as it was.
#include <gtest/gtest.h>

#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "play/level/Bound.h"

namespace {

// Sets up a camera, the bound and balls with colliders, then steps the scene so that balls cross
// the bound's edge. A ball's status decides what leaving does to it, and GameState shows whether a
// flight was closed. Shots are held through engine::Ref, because the tests go on asking about them
// after they are destroyed.
class BoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    // The screen size is shared with other tests, so it is set before the camera is made and put
    // back in TearDown.
    engine::Screen::SetSize({engine::Screen::DESIGN_WIDTH, engine::Screen::DESIGN_HEIGHT});
    // Clears flights left over from an earlier test, which would upset the IsNormal checks.
    GameState::Init();
    engine::GameObject& eye = scene.CreateObject("Main Camera");
    eye.SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>();
    engine::GameObject& bound = scene.CreateObject("Bound");
    bound.AddComponent<engine::BoxCollider>();
    bound.AddComponent<Bound>();
  }
  void TearDown() override { engine::Screen::SetSize({engine::Screen::DESIGN_WIDTH, engine::Screen::DESIGN_HEIGHT}); }

  Sphere& Ball(glm::vec3 at, Sphere::Status status) {
    engine::GameObject& o = scene.CreateObject("Ball");
    o.SetTag("Sphere");
    o.SetPosition(at);
    Sphere& ball = o.AddComponent<Sphere>();
    o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    ball.status = status;
    return ball;
  }
  Sphere& Shot(glm::vec3 at, glm::vec3 direction) {
    Sphere& shot = Ball(at, Sphere::Status::Preparing);
    // The direction and the Preparing status are in place before Fly starts the flight.
    shot.flyingDirection = direction;
    shot.Fly();
    return shot;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) scene.Step();
  }

  engine::Scene scene;
};

TEST_F(BoundTest, AShotLeavingThePlayFieldIsDestroyedAndItsFlightEnds) {
  const engine::Ref<Sphere> shot(Shot({0, 0, 0}, {1, 0, 0}));
  Step(12);  // 2.4 units: still inside (the view reaches 1.8, the bound 0.5 further)
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
  EXPECT_FALSE(GameState::IsNormal());
  // At 0.2 units a step, 18 steps make 3.6, well past the edge at 1.8 + 0.5 = 2.3.
  Step(6);
  EXPECT_FALSE(shot) << "gone from the scene";
  EXPECT_TRUE(GameState::IsNormal()) << "the player can fire again";
}

TEST_F(BoundTest, BallsThatAreNotFlyingMayLeave) {
  Sphere& chainBall = Ball({0, 0, 0}, Sphere::Status::Moving);
  Step();
  chainBall.PlaceAt({5, 0, 0});
  // Gives the bound a flight it could close by mistake: IsNormal would turn true if the chain
  // ball's leaving ended it.
  GameState::BeginFlying();  // another shot is in the air
  Step(2);
  EXPECT_EQ(chainBall.status, Sphere::Status::Moving);
  EXPECT_FALSE(GameState::IsNormal()) << "no flight ended for it";
}

TEST_F(BoundTest, AWiderViewGrowsTheBoundWithoutEndingAFlight) {
  const engine::Ref<Sphere> shot(Shot({0, 0, 0}, {1, 0, 0}));
  // One step with the old view first, so the bound changes size while the shot is already inside
  // it.
  Step();
  engine::Screen::SetSize({engine::Screen::DESIGN_WIDTH * 2, engine::Screen::DESIGN_HEIGHT});
  Step(2);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
  Step(18);  // 3.6 units out: inside the wider view
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
  // Twenty more steps add 4 units and carry the shot past the wider edge, now at 3.6 + 0.5 = 4.1.
  Step(20);
  EXPECT_FALSE(shot);
  EXPECT_TRUE(GameState::IsNormal());
}

}  // namespace
