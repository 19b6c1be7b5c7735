// The kinematic velocity: integrated once per step before the contacts are found, only
// while the body is active and enabled, children carried by their parents.
#include "TriggerFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using RigidbodyTest = TriggerFixture;

TEST_F(RigidbodyTest, TheStepMovesTheObjectByItsVelocity) {
  GameObject& o = scene.CreateObject("Body");
  o.SetPosition({1, 2, 3});
  o.AddComponent<Rigidbody>().velocity = {6, -3, 0.6f};
  for (int i = 0; i < 60; ++i) scene.Step();
  EXPECT_NEAR(o.Position().x, 7, 1e-4);
  EXPECT_NEAR(o.Position().y, -1, 1e-4);
  EXPECT_NEAR(o.Position().z, 3.6f, 1e-4);
}

TEST_F(RigidbodyTest, TheStepsContactsSeeTheMovedPosition) {
  Ball("target", {1, 0});
  GameObject& mover = Ball("mover", {0, 0});
  // 0.52 apart is touching: one step of 0.48 / (1/60) brings it from 1 apart to 0.52.
  mover.AddComponent<Rigidbody>().velocity = {0.48f * 60, 0, 0};
  EXPECT_EQ(StepLog(), (Lines{"target enter mover", "mover enter target"})) << "touching on the step that moved it";
}

TEST_F(RigidbodyTest, OnlyAnActiveEnabledBodyMoves) {
  GameObject& o = scene.CreateObject("Body");
  Rigidbody& body = o.AddComponent<Rigidbody>();
  body.velocity = {60, 0, 0};
  body.SetEnabled(false);
  scene.Step();
  EXPECT_EQ(o.Position().x, 0);
  body.SetEnabled(true);
  o.SetActive(false);
  scene.Step();
  EXPECT_EQ(o.Position().x, 0);
  o.SetActive(true);
  scene.Step();
  EXPECT_NEAR(o.Position().x, 1, 1e-5);
}

TEST_F(RigidbodyTest, AChildIsCarriedByItsParentAndAddsItsOwnVelocity) {
  GameObject& parent = scene.CreateObject("Parent");
  GameObject& child = scene.CreateObject("Child", &parent);
  child.SetLocalPosition({0, 1, 0});
  child.AddComponent<Rigidbody>().velocity = {0, 60, 0};
  parent.AddComponent<Rigidbody>().velocity = {60, 0, 0};
  scene.Step();
  EXPECT_NEAR(parent.Position().x, 1, 1e-5);
  EXPECT_NEAR(child.Position().x, 1, 1e-5);
  EXPECT_NEAR(child.Position().y, 2, 1e-5);
}

}  // namespace
}  // namespace engine
