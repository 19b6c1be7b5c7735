// Desktop scrolling from SDL's events to a scroll view: the wheel at the pointer, the
// arrow and page keys at the middle of the screen, held within the content's edges.
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/SdlInput.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

// The 300 x 400 viewport of ScrollRectTest (screen y 240..1040) over a list 1000 tall
// whose top starts at the viewport's top: its y runs from 0 (top shown) to 600.
class ScrollWheelTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    viewport = &MakeNode("viewport", canvas->Object(), {300, 400});
    viewport->Object().AddComponent<UiImage>();
    scroll = &viewport->Object().AddComponent<ScrollRect>();
    RectTransform& list = MakeNode("content", viewport->Object(), {0, 1000});
    list.SetAnchors({0, 1}, {1, 1});
    list.pivot = {0.5f, 1};
    list.SetAnchoredPosition({0, 0});
    scroll->content = &list;
    scroll->horizontal = false;
    content = &list;
    Idle();
  }

  void Send(const SDL_Event& event) {
    sdl.Handle(event, {1, 1}, {720, 1280});
    Step(sdl.TakeFrame());
  }
  void MoveMouse(glm::vec2 at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<int>(at.x);
    event.motion.y = static_cast<int>(at.y);
    Send(event);
  }
  void Wheel(int notches, bool flipped = false) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    Send(event);
  }
  void Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    Send(event);
  }
  float ContentY() const { return content->AnchoredPosition().y; }

  SdlInput sdl;
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollWheelTest, TheWheelOverTheViewScrollsItStepByStepWithinItsEdges) {
  MoveMouse(Px({0, 0}));
  struct Turn {
    int notches;
    bool flipped;
    float y;  // the list's y after the turn
  };
  // Turning the wheel towards the player (negative) shows what lies below.
  const Turn turns[] = {{1, false, 0},   {-2, false, 100}, {1, false, 50}, {1, true, 100},
                        {-100, false, 600}, {-1, false, 600}, {100, false, 0}};
  for (const Turn& t : turns) {
    Wheel(t.notches, t.flipped);
    EXPECT_NEAR(ContentY(), t.y, 1e-3f) << t.notches << (t.flipped ? " flipped" : "");
    Idle(30);
    EXPECT_NEAR(ContentY(), t.y, 1e-3f) << "a wheel step leaves nothing to spring back or fling";
  }
}

TEST_F(ScrollWheelTest, AnElasticViewIsHeldAtItsEdgesByTheWheelToo) {
  scroll->movementType = ScrollMovement::Elastic;
  MoveMouse(Px({0, 0}));
  Wheel(3);
  EXPECT_NEAR(ContentY(), 0, 1e-3f);
  scroll->movementType = ScrollMovement::Unrestricted;
  Wheel(-30);
  EXPECT_NEAR(ContentY(), 600, 1e-3f);
}

TEST_F(ScrollWheelTest, TheWheelGoesToWhatIsUnderThePointer) {
  // Above the viewport (screen y 240 is its top edge): nothing scrolls.
  MoveMouse({360, 100});
  Wheel(-2);
  EXPECT_NEAR(ContentY(), 0, 1e-3f);

  // A panel over the view takes the wheel (as a dialog's overlay does).
  Canvas& top = MakeCanvas("Dialogs", nullptr, 5);
  MakeImage("overlay", top.Object(), {360, 640});
  MoveMouse(Px({0, 0}));
  Wheel(-2);
  EXPECT_NEAR(ContentY(), 0, 1e-3f);
  top.Object().SetActive(false);
  Wheel(-2);
  EXPECT_NEAR(ContentY(), 100, 1e-3f);
}

TEST_F(ScrollWheelTest, ArrowAndPageKeysScrollTheViewInTheMiddleWhereverThePointerIs) {
  MoveMouse({10, 10});
  Key(SDLK_DOWN);
  EXPECT_NEAR(ContentY(), 50, 1e-3f);
  Key(SDLK_DOWN, true);
  EXPECT_NEAR(ContentY(), 100, 1e-3f) << "a held key keeps scrolling";
  Key(SDLK_UP);
  EXPECT_NEAR(ContentY(), 50, 1e-3f);
  Key(SDLK_PAGEDOWN);
  EXPECT_NEAR(ContentY(), 50 + SdlInput::PAGE_STEPS * 50, 1e-3f);
  Key(SDLK_PAGEUP);
  EXPECT_NEAR(ContentY(), 50, 1e-3f);
  Key(SDLK_a);
  EXPECT_NEAR(ContentY(), 50, 1e-3f) << "other keys do not scroll";
}

TEST_F(ScrollWheelTest, StepsBetweenTwoFramesAddUpAndAreTakenOnce) {
  MoveMouse(Px({0, 0}));
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = -1;
  for (int i = 0; i < 3; ++i) sdl.Handle(event, {1, 1}, {720, 1280});
  const PointerFrame frame = sdl.TakeFrame();
  EXPECT_FLOAT_EQ(frame.wheel, -3);
  EXPECT_FLOAT_EQ(sdl.TakeFrame().wheel, 0);
  Step(frame);
  EXPECT_NEAR(ContentY(), 150, 1e-3f);
}

TEST_F(ScrollWheelTest, TheWheelIsIgnoredWhileTheViewIsDragged) {
  const glm::vec2 centre = Px({0, 0});
  Down(centre);
  DragPath(centre, centre + glm::vec2(0, -100), 5);
  const float dragged = ContentY();
  PointerFrame frame{true, false, false, centre + glm::vec2(0, -100)};
  frame.wheel = -4;
  Step(frame);
  EXPECT_NEAR(ContentY(), dragged, 1e-3f);
  Up(centre + glm::vec2(0, -100));
}

}  // namespace
}  // namespace engine::test
