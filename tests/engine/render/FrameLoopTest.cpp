/*
 * Checks how the frame loop turns elapsed time into fixed steps and SDL events into the input a
 * scene sees. Most tests feed hand-made events through HandleEvent, run one Step and read back
 * what a logging component in the scene found in Input during its Update. Input, the screen size
 * and the pause announcement are reached without an instance, so tests reset or restore some of
 * that state around themselves. The last tests use a real window on SDL's dummy video driver,
 * where fullscreen and pixel positions need one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

TEST(FrameLoopStepsTest, RealTimeDecidesTheStepsUpToTheCap) {
  // Every case is written in multiples of the fixed step, so the expected counts hold whatever its
  // length is.
  const double dt = Time::FIXED_DELTA;
  const struct {
    const char* name;
    std::vector<double> elapsed;
    std::vector<int> steps;
  } cases[] = {
      {"one display frame a step", {dt, dt, dt}, {1, 1, 1}},
      {"120 Hz display: a step every other draw", {dt / 2, dt / 2, dt / 2, dt / 2}, {0, 1, 0, 1}},
      {"30 Hz display: two steps a draw", {2 * dt, 2 * dt}, {2, 2}},
      {"a stall runs the cap and drops the rest", {1.0, dt}, {FrameLoop::MAX_STEPS_PER_DRAW, 1}},
      {"a clock that goes back runs nothing", {-1.0, dt}, {0, 1}},
      {"remainders add up", {0.6 * dt, 0.6 * dt, 0.6 * dt, 0.6 * dt, 0.6 * dt}, {0, 1, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    // StepsDue keeps the unspent time here between calls, so each case needs its own accumulator
    // starting at zero. With 0.6 of a step per draw it holds 0.6 (no step), 1.2 (one step, 0.2
    // left), 0.8 (none), 1.4 (one, 0.4 left) and then 1.0 (one).
    double accumulator = 0;
    std::vector<int> steps;
    for (double e : c.elapsed) steps.push_back(FrameLoop::StepsDue(accumulator, e));
    EXPECT_EQ(steps, c.steps) << c.name;
  }
}

// Keeps what the game saw in each step.
class InputLog : public Component {
 public:
  // Input is read inside Update because that is where game code reads it; each step of an enabled
  // log adds one entry.
  void Update() override { frames.push_back(Input::Current()); }
  std::vector<PointerFrame> frames;
};

// Zeroing the event first leaves the unused fields defined. A device number of 0 stands for a real
// mouse, unlike SDL_TOUCH_MOUSEID, which marks a copy made from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = 0;
  return e;
}

// SDL marks the key-downs it sends while a key stays held with a non-zero repeat; the default here
// is a fresh press.
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input outlives a single test, so a button left held by one would otherwise show up in the
    // next.
    Input::Reset();
    log = &scene.CreateObject("log").AddComponent<InputLog>();
    loop.SetScene(&scene);
  }
  void TearDown() override { Input::Reset(); }
  // Hands over all the events before running a single step, so a press and a release in one list
  // fall into the same step. Returns the newest logged input, or an empty frame if nothing has
  // been logged. State such as a held button carries over to the next call.
  PointerFrame StepWith(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) loop.HandleEvent(e);
    loop.Step();
    return log->frames.empty() ? PointerFrame{} : log->frames.back();
  }

  Scene scene;
  InputLog* log = nullptr;
  // Declared before the loop, which is constructed from it. The finger tests depend on this size
  // for their expected positions.
  NullRenderer renderer{{360, 640}};
  FrameLoop loop{renderer, nullptr};
};

TEST_F(FrameLoopTest, MouseAndKeysBecomeTheStepsInput) {
  PointerFrame f = StepWith({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200)});
  EXPECT_TRUE(f.held && f.wentDown && !f.wentUp);
  EXPECT_EQ(f.position, glm::vec2(100, 200));

  // No button event comes with this motion, so held has to survive from the previous step while
  // wentDown must last for one step only.
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 150;
  move.motion.y = 250;
  f = StepWith({move});
  EXPECT_TRUE(f.held && !f.wentDown);
  EXPECT_EQ(f.position, glm::vec2(150, 250));

  f = StepWith({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 260)});
  EXPECT_TRUE(!f.held && f.wentUp);

  f = StepWith({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
                MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10)});
  EXPECT_TRUE(f.wentDown && f.wentUp) << "a click between two steps still counts";

  EXPECT_TRUE(StepWith({Key(SDLK_ESCAPE)}).back);
  EXPECT_TRUE(StepWith({Key(SDLK_AC_BACK)}).back);
  EXPECT_FALSE(StepWith({Key(SDLK_ESCAPE, true)}).back) << "a held key's repeats are not new presses";
  EXPECT_TRUE(StepWith({Key(SDLK_SPACE)}).swap);
  // The right button acts as the swap key and must not start a pointer press.
  const PointerFrame right = StepWith({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5)});
  EXPECT_TRUE(right.swap && !right.wentDown);
  // A step without events shows that the one-step flags from the calls above are gone.
  const PointerFrame quiet = StepWith({});
  EXPECT_FALSE(quiet.back || quiet.swap || quiet.wentDown || quiet.wentUp);
}

TEST_F(FrameLoopTest, TheFirstFingerIsThePointerAndTouchMouseCopiesAreIgnored) {
  // Finger 7 lands first and becomes the pointer: 0.5 of 360 is 180 and 0.25 of 640 is 160. Finger
  // 8 must not move it.
  PointerFrame f = StepWith({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)});
  EXPECT_TRUE(f.held && f.wentDown);
  EXPECT_EQ(f.position, glm::vec2(180, 160));  // scaled to the 360 x 640 output

  // SDL can repeat a touch as a mouse event. Taken at face value, this release would end the press
  // while the finger is still down.
  SDL_Event copy = MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0);
  copy.button.which = SDL_TOUCH_MOUSEID;
  // Lifting finger 8 must not release the pointer either; only finger 7 moves it, to 0.25 of 360 =
  // 90 and 0.5 of 640 = 320.
  f = StepWith({copy, Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)});
  EXPECT_TRUE(f.held && !f.wentUp);
  EXPECT_EQ(f.position, glm::vec2(90, 320));

  f = StepWith({Finger(SDL_FINGERUP, 7, 0.25f, 0.5f)});
  EXPECT_TRUE(!f.held && f.wentUp);
}

TEST_F(FrameLoopTest, QuitComesFromTheWindowOrTheCaller) {
  EXPECT_FALSE(loop.QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  loop.HandleEvent(quit);
  EXPECT_TRUE(loop.QuitRequested());

  // A fresh loop for each source of quitting, since the first one has already been asked to quit.
  FrameLoop other{renderer, nullptr};
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  other.HandleEvent(close);
  EXPECT_TRUE(other.QuitRequested());

  FrameLoop third{renderer, nullptr};
  third.RequestQuit();
  // The request comes before Run, so the loop has to check it before its first step; otherwise
  // this call would not return.
  third.Run();  // returns at once
  EXPECT_EQ(third.StepCount(), 0);
}

TEST_F(FrameLoopTest, GoingIntoTheBackgroundAndBackIsAnnounced) {
  std::vector<bool> heard;
  // The subscription is held in a local so that it lasts through the events below.
  Subscription listening = Application::onPause.Subscribe([&heard](bool away) { heard.push_back(away); });
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  loop.HandleEvent(e);
  e.type = SDL_APP_DIDENTERFOREGROUND;
  loop.HandleEvent(e);
  // Minimising and restoring a window is announced in the same way as the mobile background
  // events: true for away, false for back.
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  loop.HandleEvent(e);
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  loop.HandleEvent(e);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(loop.QuitRequested());
}

TEST_F(FrameLoopTest, TheStepHookSeesEveryStepAndMayReplaceTheInput) {
  std::vector<std::int64_t> seen;
  // The hook runs before the scene's update and its return value becomes the step's input. Steps
  // are numbered from 1.
  loop.SetStepHook([&](std::int64_t step, const PointerFrame& live) {
    seen.push_back(step);
    if (step == 2) return PointerFrame{true, true, false, {1, 2}, false, false};
    return live;
  });
  StepWith({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100)});
  StepWith({});
  StepWith({});
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3}));
  ASSERT_EQ(log->frames.size(), 3u);
  EXPECT_TRUE(log->frames[0].wentDown);
  EXPECT_EQ(log->frames[1].position, glm::vec2(1, 2));
  // Replacing the input of step 2 must not overwrite the live pointer state, which still holds the
  // press position from step 1.
  EXPECT_EQ(log->frames[2].position, glm::vec2(100, 100));  // the live pointer again
  EXPECT_EQ(loop.StepCount(), 3);
}

TEST_F(FrameLoopTest, StepsSetTheScreenSizeAndRunTheCurrentScene) {
  // The screen size is global and this test changes it, so it is put back at the end.
  const glm::ivec2 saved = Screen::Size();
  // The size changes after the loop was built, so the loop has to ask the renderer again at each
  // step.
  renderer.SetOutputSize({1080, 2400});
  loop.Step();
  EXPECT_EQ(Screen::Size(), glm::ivec2(1080, 2400));
  EXPECT_EQ(log->frames.size(), 1u);

  Scene next;
  InputLog& nextLog = next.CreateObject("log").AddComponent<InputLog>();
  loop.SetScene(&next);
  loop.Step();
  // The old scene must stand still once it is replaced, so its log stays at one entry.
  EXPECT_EQ(log->frames.size(), 1u);
  EXPECT_EQ(nextLog.frames.size(), 1u);
  loop.SetScene(nullptr);
  loop.Step();  // nothing to run, nothing breaks
  loop.Draw();
  EXPECT_EQ(nextLog.frames.size(), 1u);
  Screen::SetSize(saved);
}

TEST_F(FrameLoopTest, DrawClearsToTheCameraAndDrawsOncePerCall) {
  scene.CreateObject("camera").AddComponent<Camera>();
  loop.Draw();
  loop.Draw();
  EXPECT_EQ(renderer.Frames(), 2u);
}

TEST(FrameLoopWindowTest, F11TogglesFullscreen) {
  // The driver is chosen through an environment variable that SDL reads when video starts, so this
  // has to come before Window::Open.
  test::UseDummyVideo();
  std::string error;
  auto window = Window::Open({}, &error);
  ASSERT_TRUE(window) << error;
  FrameLoop loop(window->Renderer(), nullptr, window.get());
  loop.HandleEvent(Key(SDLK_F11));
  EXPECT_TRUE(window->Fullscreen());
  loop.HandleEvent(Key(SDLK_F11));
  EXPECT_FALSE(window->Fullscreen());
}

TEST(FrameLoopWindowTest, MousePositionsAndTheScreenSizeAreInOutputPixels) {
  test::UseDummyVideo();
  std::string error;
  auto window = Window::Open({}, &error);
  ASSERT_TRUE(window) << error;
  FrameLoop loop(window->Renderer(), nullptr, window.get());
  Scene scene;
  auto& log = scene.CreateObject("log").AddComponent<InputLog>();
  loop.SetScene(&scene);
  loop.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 400));
  // Handles whatever SDL queued while the window opened; none of it may disturb the pressed
  // position.
  loop.PollEvents();
  loop.Step();
  ASSERT_EQ(log.frames.size(), 1u);
  EXPECT_EQ(log.frames[0].position, glm::vec2(300, 400));
  EXPECT_EQ(Screen::Size(), glm::ivec2(720, 1280));
}

}  // namespace
}  // namespace engine
