/*
 * Takes objects and colliders out of a running contact in several ways and checks who still hears
 * about it. Removal happens in an Update, inside an enter hook, between steps or with the whole
 * scene. Two helper components run a given action at those moments, next to the recorders that
 * write the shared log. An object still in the scene hears an exit only for a contact it was told
 * of, and the one removed hears nothing more.
 */
#include <functional>
#include <string>

#include "tests/engine/physics/TriggerFixture.h"

namespace engine {
namespace {

// Runs `action` in its Update on one chosen frame, after writing "action" to the log.
class FrameAction : public Component {
 public:
  // Keeps a reference to the log, which must therefore outlive the component.
  FrameAction(TriggerLog& log, std::int64_t frame, std::function<void()> action)
      : log_(log), frame_(frame), action_(std::move(action)) {}
  void Update() override {
    // Matches a single frame count, so the action runs at most once, and not at all if that frame
    // has already passed.
    if (Time::frameCount != frame_) return;
    // Written before the action runs, so that exits reported from within the action appear after
    // this line.
    log_.lines.push_back("action");
    action_();
  }

 private:
  TriggerLog& log_;
  std::int64_t frame_;
  std::function<void()> action_;
};

// Runs `action(self, other)` on each OnTriggerEnter from an object with `acceptedTag`
// (any tag when empty), or only on the first when `once`.
class EnterAction : public Component {
 public:
  using Action = std::function<void(GameObject& self, GameObject& other)>;
  EnterAction(Action action, bool once, std::string acceptedTag = "")
      : action_(std::move(action)), once_(once), acceptedTag_(std::move(acceptedTag)) {}
  void OnTriggerEnter(GameObject& other) override {
    if (done_ || (!acceptedTag_.empty() && !other.CompareTag(acceptedTag_))) return;
    // Set before the action, so an enter that the action itself causes would already find it done.
    // Without `once` it stays false and the action runs on each accepted enter.
    done_ = once_;
    action_(Object(), other);
  }

 private:
  Action action_;
  bool once_;
  std::string acceptedTag_;
  bool done_ = false;
};

// The rows that destroy the object leave `restore` null, so it may be called only when
// `restorable` is true.
struct RemovalCase {
  const char* name;
  bool restorable;  // false: the object is destroyed
  std::function<void(GameObject& b)> remove;
  std::function<void(GameObject& b)> restore;
};

class TriggerRemovalTest : public TriggerFixture, public ::testing::WithParamInterface<RemovalCase> {};

// b touches a and c (a and c do not touch); b is removed in an Update mid-contact.
TEST_P(TriggerRemovalTest, OthersHearOneExitAndTheRemovedObjectNothing) {
  const RemovalCase& c = GetParam();
  Ball("a", {0, 0});
  Ball("c", {1, 0});
  // A plain parent without collider or recorder, so that b can be removed through it and no extra
  // lines appear.
  GameObject& holder = scene.CreateObject("holder");
  GameObject& b = Ball("b", {0.5f, 0}, &holder);
  // b is 0.5 from both neighbours, within the reach of 0.52. It was created last, so a and c hear
  // first in their pairs.
  EXPECT_EQ(StepLog(), (Lines{"a enter b", "b enter a", "c enter b", "b enter c"}));

  GameObject& actor = scene.CreateObject("actor");
  // Due in the next step, when a, b and c are already in contact.
  actor.AddComponent<FrameAction>(log, Time::frameCount + 1, [&] { c.remove(b); });
  // The recorder adds this suffix when the other object is marked for destruction at the time of
  // the exit.
  const std::string gone = c.restorable ? "" : " destroyed";
  EXPECT_EQ(StepLog(), (Lines{"action", "a exit b" + gone, "c exit b" + gone}));
  EXPECT_EQ(StepLog(), Lines{});
  // The colliders of a and c remain. Returning here matters because calling an empty std::function
  // throws.
  if (!c.restorable) {
    EXPECT_EQ(scene.Find("b"), nullptr);
    EXPECT_EQ(World().ColliderCount(), 2u);
    return;
  }
  // b still exists, but its collider is no longer counted in the world.
  EXPECT_EQ(World().ColliderCount(), 2u);

  // Back while it still overlaps: a fresh enter on both sides.
  c.restore(b);
  EXPECT_EQ(StepLog(), (Lines{"a enter b", "b enter a", "c enter b", "b enter c"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerRemovalTest,
    ::testing::Values(
        RemovalCase{"Deactivated", true, [](GameObject& b) { b.SetActive(false); },
                    [](GameObject& b) { b.SetActive(true); }},
        RemovalCase{"ColliderDisabled", true, [](GameObject& b) { b.GetComponent<Collider>()->SetEnabled(false); },
                    [](GameObject& b) { b.GetComponent<Collider>()->SetEnabled(true); }},
        RemovalCase{"ParentDeactivated", true, [](GameObject& b) { b.Parent()->SetActive(false); },
                    [](GameObject& b) { b.Parent()->SetActive(true); }},
        RemovalCase{"Destroyed", false, [](GameObject& b) { b.GetScene().Destroy(b); }, nullptr},
        RemovalCase{"ParentDestroyed", false, [](GameObject& b) { b.GetScene().Destroy(*b.Parent()); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

using TriggerRemovalDuringDispatchTest = TriggerFixture;

// The recorder that Ball adds comes before the action, so "a enter b" is logged first. The exit
// follows from within the action, and the pair of b and c, found in the same step, is dropped.
TEST_F(TriggerRemovalDuringDispatchTest, DeactivatingInAnEnterDropsTheStepsOtherReportsOfThatObject) {
  GameObject& a = Ball("a", {0, 0});
  GameObject& b = Ball("b", {0.5f, 0});
  Ball("c", {1, 0});
  a.AddComponent<EnterAction>([](GameObject&, GameObject& other) { other.SetActive(false); }, true);

  // b never hears its enters; c never hears of b; a hears b leave at once.
  EXPECT_EQ(StepLog(), (Lines{"a enter b", "a exit b"}));
  EXPECT_EQ(StepLog(), Lines{});

  // The action was limited to one run, so this time b stays active and both of its contacts are
  // reported in full.
  b.SetActive(true);
  EXPECT_EQ(StepLog(), (Lines{"a enter b", "b enter a", "b enter c", "c enter b"}));
}

struct SelfRemovalCase {
  const char* name;
  std::function<void(GameObject& self)> remove;
};

class TriggerSelfRemovalTest : public TriggerFixture, public ::testing::WithParamInterface<SelfRemovalCase> {};

// The older object hears first; once it takes itself out, neither its later components
// nor the younger object hear of the contact.
TEST_P(TriggerSelfRemovalTest, ObjectLeavingInItsEnterIsNeverReportedToTheOther) {
  GameObject& a = Ball("a", {0, 0});
  Ball("b", {0.3f, 0});
  a.AddComponent<EnterAction>([&](GameObject& self, GameObject&) { GetParam().remove(self); }, true);
  // Added after the action, so it would log "a-later enter b" if the dispatch went on to the
  // remaining components.
  a.AddComponent<TriggerRecorder>(log, "a-later");
  // There is no exit line either: a has left by its own doing, and b was not told of the contact.
  EXPECT_EQ(StepLog(), (Lines{"a enter b"}));
  EXPECT_EQ(StepLog(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerSelfRemovalTest,
    ::testing::Values(SelfRemovalCase{"Destroyed", [](GameObject& o) { o.GetScene().Destroy(o); }},
                      SelfRemovalCase{"Deactivated", [](GameObject& o) { o.SetActive(false); }},
                      SelfRemovalCase{"ColliderDisabled",
                                      [](GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The box surrounds the balls and the shot lies 0.4 from both a and b, while a and b are 0.8 apart
// and do not touch. The tag makes the action ignore the box. The pair of b and shot comes last,
// after the shot is marked as destroyed, so b hears neither an enter nor an exit.
TEST_F(TriggerRemovalDuringDispatchTest, ShotDestroyingItselfOnItsFirstBallHearsNoSecondBall) {
  Box("bound", {0, 0}, {10, 10});
  Ball("a", {-0.4f, 0}).SetTag("Sphere");
  Ball("b", {0.4f, 0}).SetTag("Sphere");
  GameObject& shot = Ball("shot", {0, 0});
  int flightsEnded = 0;
  shot.AddComponent<EnterAction>(
      [&](GameObject& self, GameObject&) {
        ++flightsEnded;
        self.GetScene().Destroy(self);
      },
      false, "Sphere");

  EXPECT_EQ(StepLog(), (Lines{"bound enter a", "a enter bound", "bound enter b", "b enter bound", "bound enter shot",
                              "shot enter bound", "a enter shot", "shot enter a", "bound exit shot destroyed",
                              "a exit shot destroyed"}));
  EXPECT_EQ(flightsEnded, 1);
  EXPECT_EQ(scene.Find("shot"), nullptr);
  EXPECT_EQ(StepLog(), Lines{});
}

// Unlike deactivating, which reports the exit at once, destroying leaves it to the end of the
// frame, after the lines of a and c. b and c are 0.6 apart and do not touch.
TEST_F(TriggerRemovalDuringDispatchTest, DestroyingTheOtherInAnEnterEndsWithOneExitAtTheEndOfTheFrame) {
  GameObject& a = Ball("a", {0, 0});
  Ball("b", {0.3f, 0});
  Ball("c", {-0.3f, 0});
  a.AddComponent<EnterAction>(
      [](GameObject& self, GameObject& other) {
        if (other.Name() == "b") self.GetScene().Destroy(other);
      },
      false);

  // b is destroyed before its turn to hear a; the pair a, c is reported as usual.
  EXPECT_EQ(StepLog(), (Lines{"a enter b", "a enter c", "c enter a", "a exit b destroyed"}));
  EXPECT_EQ(StepLog(), Lines{});
}

TEST_F(TriggerRemovalDuringDispatchTest, DisablingAndEnablingBetweenStepsReportsExitThenAFreshEnter) {
  Ball("a", {0, 0});
  GameObject& b = Ball("b", {0.3f, 0});
  EXPECT_EQ(StepLog(), (Lines{"a enter b", "b enter a"}));

  auto* collider = b.GetComponent<Collider>();
  // The exit is reported inside this call, which is why the log is read without a step.
  collider->SetEnabled(false);
  EXPECT_EQ(log.Take(), (Lines{"a exit b"}));
  EXPECT_FALSE(collider->InWorld());
  // The collider is back in the world at once, but its contacts are found only by the next step.
  collider->SetEnabled(true);
  EXPECT_TRUE(collider->InWorld());
  EXPECT_EQ(StepLog(), (Lines{"a enter b", "b enter a"}));
}

// The log is declared outside the inner block so that it can still be read after the scene is
// gone.
TEST(TriggerTeardownTest, DestroyingTheSceneMidContactCallsNoTriggerHooks) {
  TriggerLog log;
  {
    Scene scene;
    for (float x : {0.0f, 0.2f, 0.4f}) {
      GameObject& o = scene.CreateObject("o");
      o.SetPosition({x, 0, 0});
      o.AddComponent<CircleCollider>(0.26f);
      o.AddComponent<TriggerRecorder>(log);
    }
    scene.Step();
    // The outer balls are 0.4 apart, so all three pairs touch, and each pair gives two lines.
    EXPECT_EQ(log.Take().size(), 6u);
  }
  EXPECT_EQ(log.lines, Lines{});
}

}  // namespace
}  // namespace engine
