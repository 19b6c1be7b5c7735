/*
 * Drives the back key through simulated input steps and records who took each press. The fixture
 * puts a dispatcher in a scene with a fallback handler, and the tests push further handlers tied
 * to owner objects. Each callback appends a name to one shared list, so the list gives both the
 * number and the order of the presses taken. The cases cover stacking, removal by id, owners being
 * destroyed and handlers changing the stack during a press.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/BackKeyDispatcher.h"

namespace engine {
namespace {

class BackKeyDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time and Input are reset through static calls and so outlive a fixture; clearing them keeps
    // one test's input out of the next.
    Time::Reset();
    Input::Reset();
    dispatcher = &scene.CreateObject("back key").AddComponent<BackKeyDispatcher>();
    sceneOwner = &scene.CreateObject("scene controller");
    dispatcher->SetFallback(*sceneOwner, [this] { taken.push_back("scene"); });
  }
  void TearDown() override { Input::Reset(); }

  void Step(bool back) {
    PointerFrame frame;
    frame.back = back;
    // The input must be in place before the scene steps, because the dispatcher sees the press
    // during that step.
    Input::BeginStep(frame);
    scene.Step();
  }
  std::uint64_t PushDialog(GameObject& owner, const std::string& name) {
    // The name is captured by value, as the callback runs long after this call has returned.
    return dispatcher->Push(owner, [this, name] { taken.push_back(name); });
  }

  // Declared before scene and so destroyed after it, which keeps the list alive for as long as the
  // callbacks that append to it.
  std::vector<std::string> taken;
  Scene scene;
  BackKeyDispatcher* dispatcher = nullptr;
  GameObject* sceneOwner = nullptr;
};

TEST_F(BackKeyDispatcherTest, OnlyTheTopHandlerGetsEachPress) {
  GameObject& shop = scene.CreateObject("shop");
  GameObject& pause = scene.CreateObject("pause");
  PushDialog(shop, "shop");
  const auto pauseId = PushDialog(pause, "pause");
  Step(false);
  EXPECT_TRUE(taken.empty());
  Step(true);
  // Taking a press doesn't remove a handler, so the second press goes to pause again until its id
  // is popped.
  Step(true);
  EXPECT_EQ(taken, (std::vector<std::string>{"pause", "pause"}));

  dispatcher->Pop(pauseId);
  Step(true);
  EXPECT_EQ(taken.back(), "shop");
  EXPECT_EQ(taken.size(), 3u);
}

TEST_F(BackKeyDispatcherTest, FallsBackToTheSceneWhenNoDialogIsOpen) {
  GameObject& dialog = scene.CreateObject("dialog");
  const auto id = PushDialog(dialog, "dialog");
  dispatcher->Pop(id);
  dispatcher->Pop(id);  // popping twice is harmless
  // An id that was never handed out must leave the stack alone as well.
  dispatcher->Pop(12345);
  Step(true);
  EXPECT_EQ(taken, (std::vector<std::string>{"scene"}));

  dispatcher->ClearFallback();
  EXPECT_FALSE(dispatcher->Dispatch()) << "nobody takes the press";
}

TEST_F(BackKeyDispatcherTest, HandlersLeaveWithTheirOwners) {
  GameObject& lower = scene.CreateObject("lower");
  GameObject& upper = scene.CreateObject("upper");
  PushDialog(lower, "lower");
  PushDialog(upper, "upper");
  // Pushed last, so middle sits on top; popping it leaves upper over lower.
  const auto middle = PushDialog(scene.CreateObject("middle"), "middle");
  dispatcher->Pop(middle);
  scene.Destroy(upper);
  Step(true);  // marked for destruction: already gone for the back key
  EXPECT_EQ(taken, (std::vector<std::string>{"lower"}));
  EXPECT_EQ(dispatcher->Depth(), 1u);

  scene.Destroy(lower);
  // With the fallback's owner gone as well, the press finds no taker and the list keeps its single
  // entry.
  scene.Destroy(*sceneOwner);
  Step(false);
  Step(true);
  EXPECT_EQ(taken.size(), 1u) << "no handler and no fallback left";
}

TEST_F(BackKeyDispatcherTest, AHandlerOpenedByAPressWaitsForTheNextPress) {
  GameObject& quit = scene.CreateObject("quit dialog");
  // The fallback pushes a handler while a press is being delivered. That handler must not get the
  // same press, or the dialog would open and close in one step.
  dispatcher->SetFallback(*sceneOwner, [&] {
    taken.push_back("scene opens quit dialog");
    PushDialog(quit, "quit dialog closes");
  });
  Step(true);
  EXPECT_EQ(taken, (std::vector<std::string>{"scene opens quit dialog"}));
  Step(true);
  EXPECT_EQ(taken.back(), "quit dialog closes");
  EXPECT_EQ(taken.size(), 2u);

  // A handler that pops itself while handling.
  std::uint64_t self = 0;
  GameObject& toast = scene.CreateObject("toast");
  // The callback captures self by reference and reads it at the press, when Push has already
  // stored the id; a copy would hold 0. After the toast removes itself, the next press reaches the
  // quit dialog, which never popped its handler.
  self = dispatcher->Push(toast, [&] {
    taken.push_back("toast");
    dispatcher->Pop(self);
  });
  Step(true);
  Step(true);
  EXPECT_EQ(taken, (std::vector<std::string>{"scene opens quit dialog", "quit dialog closes", "toast",
                                             "quit dialog closes"}));
}

}  // namespace
}  // namespace engine
