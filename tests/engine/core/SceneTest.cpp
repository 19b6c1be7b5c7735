/*
 * Drives scenes through whole frames and checks the order of component hooks, the lookups, the
 * parent links and the lifetime of objects. Components that record their hooks in a shared log
 * make the order visible. Most tests build objects, call Step and compare the log or the state
 * afterwards. Destruction is marked first and carried out at the end of a frame, so the tests step
 * before they expect an object to be gone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace engine {
namespace {

struct Log {
  std::vector<std::string> lines;
};

// Writes every hook it receives to a shared log, prefixed by its name.
class Recorder : public Component {
 public:
  Recorder(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const std::string& hook) { log_.lines.push_back(name_ + "." + hook); }
  Log& log_;
  std::string name_;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  Log log;  // declared first: the scene's OnDestroy calls still write to it
  Scene scene;
};

TEST_F(SceneTest, HooksRunInOrderAcrossCreationActivationAndDestruction) {
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<Recorder>(log, "a");
  GameObject& b = scene.CreateObject("b");
  b.SetActive(false);
  b.AddComponent<Recorder>(log, "b");
  // Awake runs as soon as the component is added, even on an inactive object; OnEnable waits until
  // the object is active. That is why b has only its Awake here.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake"}));

  log.lines.clear();
  scene.Step();
  // Start is held back until the first step, and b gets nothing while it is inactive.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));

  log.lines.clear();
  b.SetActive(true);
  scene.Step();
  // OnEnable comes from SetActive itself, before the step. In the step b's Start runs ahead of
  // every Update, and all Updates run before the first LateUpdate.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"b.OnEnable", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                 "b.LateUpdate"}));

  log.lines.clear();
  scene.Destroy(a);
  scene.Step();
  // Once marked, a gets no more updates, but its OnDisable and OnDestroy wait until b has finished
  // the frame.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, TemplateComponentsAwakeOnlyOnceTheWholeTemplateIsBuilt) {
  // Looks for its partner in Awake. The template adds it before the Recorder, so it would find
  // nothing if Awake ran as each component was added.
  struct Needs : Component {
    bool sawPartner = false;
    void Awake() override { sawPartner = GetComponent<Recorder>() != nullptr; }
  };
  scene.RegisterTemplate("pair", [&](GameObject& o) {
    o.AddComponent<Needs>();
    o.AddComponent<Recorder>(log, "r");
  });
  GameObject* made = scene.Instantiate("pair", {1, 2, 3});
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->GetComponent<Needs>()->sawPartner);
  EXPECT_EQ(made->Position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(made->Name(), "pair");
  // An unknown template name gives null, not an empty object.
  EXPECT_EQ(scene.Instantiate("missing"), nullptr);
}

// A lookup's answer is kept, so asking again after a component is added must see it: a
// miss is not kept past the next AddComponent, and a base type finds the first that is one.
TEST_F(SceneTest, GetComponentSeesComponentsAddedAfterAMissAndFindsTheFirstOfABaseType) {
  struct Base : Component {};
  struct First : Base {};
  struct Second : Base {};
  GameObject& object = scene.CreateObject("Object");
  EXPECT_EQ(object.GetComponent<Base>(), nullptr);
  EXPECT_EQ(object.GetComponent<Second>(), nullptr);
  First& first = object.AddComponent<First>();
  EXPECT_EQ(object.GetComponent<Base>(), &first);
  EXPECT_EQ(object.GetComponent<Second>(), nullptr);
  Second& second = object.AddComponent<Second>();
  EXPECT_EQ(object.GetComponent<Second>(), &second);
  EXPECT_EQ(object.GetComponent<Base>(), &first) << "still the first that is one";
  EXPECT_EQ(object.GetComponent<First>(), &first);
  // Every component is a Component, so this finds the one added first.
  EXPECT_EQ(object.GetComponent<Component>(), &first);
}

// Activity follows the parents through every change: deactivating an ancestor, moving a
// child under an inactive parent and out again, and a child that is itself inactive.
TEST_F(SceneTest, ActiveInHierarchyFollowsAncestorsAndReparenting) {
  GameObject& top = scene.CreateObject("Top");
  GameObject& middle = scene.CreateObject("Middle");
  GameObject& leaf = scene.CreateObject("Leaf");
  GameObject& off = scene.CreateObject("Off");
  middle.SetParent(&top);
  leaf.SetParent(&middle);
  off.SetActive(false);
  const auto active = [&] {
    return std::vector<bool>{top.ActiveInHierarchy(), middle.ActiveInHierarchy(), leaf.ActiveInHierarchy()};
  };
  EXPECT_EQ(active(), (std::vector<bool>{true, true, true}));
  top.SetActive(false);
  EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
  // The leaf's own flag is changed while its ancestors are already off. It is kept apart from
  // theirs, so turning the top on again does not bring the leaf back.
  leaf.SetActive(false);
  top.SetActive(true);
  EXPECT_EQ(active(), (std::vector<bool>{true, true, false})) << "the leaf is off itself";
  leaf.SetActive(true);
  // The top stays active but is no longer an ancestor, so the middle and the leaf now follow the
  // inactive object.
  middle.SetParent(&off);
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
  off.SetActive(true);
  EXPECT_EQ(active(), (std::vector<bool>{true, true, true}));
  off.SetActive(false);
  // Without a parent the middle is a root again, and the object it left no longer affects it.
  middle.SetParent(nullptr);
  EXPECT_EQ(active(), (std::vector<bool>{true, true, true}));
}

TEST_F(SceneTest, DestroyedObjectStaysReadableUntilTheEndOfTheFrameThenItsRefEmpties) {
  GameObject& target = scene.CreateObject("target");
  target.SetPosition({4, 5, 0});
  Ref<GameObject> ref(target);

  // Destroys its victim in Update and reads it straight afterwards, in the same frame. The
  // reference must still be set, the position intact and the object already marked as destroyed.
  struct Killer : Component {
    Ref<GameObject> victim;
    bool readAfterDestroy = false;
    void Update() override {
      // An emptied reference tests false, so a later frame would stop here and not dereference it.
      if (!victim) return;
      GetScene().Destroy(*victim);
      readAfterDestroy = victim && victim->Position() == glm::vec3(4, 5, 0) && victim->IsDestroyed();
    }
  };
  auto& killer = scene.CreateObject("killer").AddComponent<Killer>();
  killer.victim = ref;
  scene.Step();
  EXPECT_TRUE(killer.readAfterDestroy);
  EXPECT_FALSE(ref);
  EXPECT_EQ(scene.Find("target"), nullptr);
}

TEST_F(SceneTest, DestroyingAParentDestroysItsChildrenAndADelayWaitsForGameTime) {
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent);
  Ref<GameObject> childRef(child);
  scene.Destroy(parent, 0.5f);
  // 29 steps are one short of the 0.5 s delay, so parent and child must both still exist.
  for (int i = 0; i < 29; ++i) scene.Step();
  EXPECT_TRUE(childRef);
  scene.Step();  // 30 steps of 1/60 s: half a second has passed
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, DestroyedObjectGetsNoFurtherHooksInItsLastFrame) {
  struct Killer : Component {
    GameObject* victim = nullptr;
    void Update() override { GetScene().Destroy(*victim); }
  };
  // Creation order matters: the killer's object comes first, so its Update runs before the second
  // object would get its own.
  GameObject& first = scene.CreateObject("first");
  auto& killer = first.AddComponent<Killer>();
  GameObject& second = scene.CreateObject("second");
  second.AddComponent<Recorder>(log, "second");
  killer.victim = &second;
  scene.Step();
  // Start runs before any Update, so it is still logged. Update and LateUpdate are missing because
  // the object was destroyed before its turn.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"second.Awake", "second.OnEnable", "second.Start",
                                                 "second.OnDisable", "second.OnDestroy"}));
}

TEST_F(SceneTest, TagsAndActivityDecideWhatFindReturns) {
  GameObject& a = scene.CreateObject("a");
  a.SetTag("Ball");
  GameObject& b = scene.CreateObject("b");
  b.SetTag("Ball");
  GameObject& parent = scene.CreateObject("p");
  b.SetParent(&parent);
  parent.SetActive(false);
  // b carries the tag too, but its parent is inactive, so only a is found.
  EXPECT_EQ(scene.FindWithTag("Ball"), &a);
  EXPECT_EQ(scene.FindGameObjectsWithTag("Ball").size(), 1u);
  parent.SetActive(true);
  EXPECT_EQ(scene.FindGameObjectsWithTag("Ball").size(), 2u);
  EXPECT_EQ(scene.FindWithTag("Item"), nullptr);
}

TEST_F(SceneTest, ChildKeepsItsWorldPlaceWhenReparentedAndFollowsItsParent) {
  GameObject& parent = scene.CreateObject("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetRotationZ(90);
  parent.SetLocalScale(2);
  GameObject& child = scene.CreateObject("child");
  child.SetPosition({10, 4, 0});
  // The child is 4 above the parent. Undoing the parent's 90 degree turn makes that (4, 0), and
  // halving it for the scale gives the local position (2, 0).
  child.SetParent(&parent);
  EXPECT_NEAR(child.Position().x, 10, 1e-5);
  EXPECT_NEAR(child.Position().y, 4, 1e-5);
  EXPECT_NEAR(child.LocalPosition().x, 2, 1e-5);  // along the parent's rotated x axis, halved by its scale
  EXPECT_NEAR(child.LocalPosition().y, 0, 1e-5);
  parent.SetPosition({0, 0, 0});
  EXPECT_NEAR(child.Position().x, 0, 1e-5);
  // The local (2, 0) is doubled to (4, 0) and turned by 90 degrees, which puts the child at (0,
  // 4).
  EXPECT_NEAR(child.Position().y, 4, 1e-5);
  EXPECT_NEAR(child.RotationZ(), 0, 1e-4);  // it kept its own world rotation
  parent.SetRotationZ(180);
  // The child's local rotation is -90, which kept its world rotation at 0 under a parent at 90;
  // under 180 it gives 90. The offset (4, 0) turns to (-4, 0).
  EXPECT_NEAR(child.RotationZ(), 90, 1e-4);
  EXPECT_NEAR(child.Position().x, -4, 1e-5);
}

TEST_F(SceneTest, SceneDestructionCallsOnDestroyOnEveryComponent) {
  {
    // The inner block destroys this scene before the log is checked, and the log outlives it.
    Scene local;
    local.CreateObject("x").AddComponent<Recorder>(log, "x");
  }
  EXPECT_EQ(log.lines.back(), "x.OnDestroy");
}

TEST_F(SceneTest, PersistentObjectsSurviveASceneChange) {
  GameObject& keep = scene.CreateObject("music");
  keep.SetPersistent(true);
  scene.CreateObject("level");
  scene.DestroyAllButPersistent();
  // A step is run before counting, so that removal at the end of the frame is included.
  scene.Step();
  EXPECT_EQ(scene.ObjectCount(), 1u);
  EXPECT_EQ(scene.Find("music"), &keep);
}

}  // namespace
}  // namespace engine
