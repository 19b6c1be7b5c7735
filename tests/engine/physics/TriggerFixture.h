#pragma once
// A headless scene with helpers to place colliders and a shared log of trigger hooks.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct TriggerLog {
  std::vector<std::string> lines;
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Logs "<label> enter <other>" and "<label> exit <other>", with " destroyed" when the
// other object is marked for destruction. The label defaults to the object's name.
class TriggerRecorder : public Component {
 public:
  explicit TriggerRecorder(TriggerLog& log, std::string label = "") : log_(log), label_(std::move(label)) {}
  void OnTriggerEnter(GameObject& other) override { Add("enter", other); }
  void OnTriggerExit(GameObject& other) override { Add("exit", other); }

 private:
  void Add(const char* hook, const GameObject& other) {
    log_.lines.push_back((label_.empty() ? Object().Name() : label_) + " " + hook + " " + other.Name() +
                         (other.IsDestroyed() ? " destroyed" : ""));
  }
  TriggerLog& log_;
  std::string label_;
};

class TriggerFixture : public ::testing::Test {
 protected:
  static constexpr float BALL_RADIUS = 0.26f;

  void SetUp() override { Time::Reset(); }

  GameObject& Recorded(const std::string& name, glm::vec2 at, GameObject* parent = nullptr) {
    GameObject& o = scene.CreateObject(name, parent);
    o.SetPosition(glm::vec3(at, 0));
    o.AddComponent<TriggerRecorder>(log);
    return o;
  }
  GameObject& Ball(const std::string& name, glm::vec2 at, GameObject* parent = nullptr) {
    GameObject& o = Recorded(name, at, parent);
    o.AddComponent<CircleCollider>(BALL_RADIUS);
    return o;
  }
  GameObject& Box(const std::string& name, glm::vec2 at, glm::vec2 size) {
    GameObject& o = Recorded(name, at);
    o.AddComponent<BoxCollider>(size);
    return o;
  }
  PhysicsWorld& World() { return scene.System<PhysicsWorld>(); }
  // The log of one more frame.
  std::vector<std::string> StepLog() {
    scene.Step();
    return log.Take();
  }

  TriggerLog log;  // declared first: it outlives the scene
  Scene scene;
};

using Lines = std::vector<std::string>;

}  // namespace engine
