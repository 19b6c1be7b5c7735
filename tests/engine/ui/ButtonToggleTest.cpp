/*
 * Plays pointer input against buttons and a toggle on a canvas and counts the events they raise.
 * The fixtures build the widget under test and subscribe to it, and the tests then send presses,
 * moves and releases step by step. Points are screen pixels, with two pixels to one UI unit on the
 * default screen, so the 100 by 40 button covers 200 by 80 pixels. Besides the click counts, the
 * tests look at the pressed state, the event system's pressed and dragged objects and the picture
 * drawn.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

// Puts one button at the centre of the canvas and counts its clicks. The tests compare running
// totals, so an expected count includes the clicks made earlier in the same test.
class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    image = &MakeImage("button", canvas->Object(), {100, 40});
    button = &image->Object().AddComponent<Button>();
    subscription = button->onClick.Subscribe([this] { ++clicks; });
  }

  // The screen box of the button's picture as drawn now.
  RecordingRenderer::Batch DrawnButton() {
    RecordingRenderer renderer;
    Painter painter(renderer);
    canvas->Draw(painter);
    // Takes the first batch, so it relies on the button being the first thing drawn on the canvas.
    // at() throws when nothing was drawn, and the batch is returned by value because the renderer
    // ends with this call.
    return renderer.batches.at(0);
  }

  UiImage* image = nullptr;
  Button* button = nullptr;
  Subscription subscription;
  int clicks = 0;
  const glm::vec2 centre = Px({0, 0});
  const glm::vec2 outside = Px({0, 100});
};

TEST_F(ButtonTest, ClicksOnReleaseOverTheButtonAfterAPressOnIt) {
  Down(centre);
  EXPECT_EQ(clicks, 0) << "nothing happens on the press";
  EXPECT_TRUE(button->IsPressed());
  // The pointer moves 30 and 5 pixels, well inside the half size of 100 by 40, so the release
  // still counts as on the button.
  Hold(centre + glm::vec2(30, 5));
  Up(centre + glm::vec2(30, 5));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());

  Tap(centre);
  EXPECT_EQ(clicks, 2);

  // A press and release inside one step still clicks, once.
  Step({true, true, true, centre});
  EXPECT_EQ(clicks, 3);
  Idle(3);
  EXPECT_EQ(clicks, 3);

  // Held, then released and pressed again within one step: the first press clicks and
  // the second one goes on.
  Down(centre);
  // The same frame as above means something else here because the button is already held: the
  // release ends the first press, which makes click 4, and the press starts another, which makes
  // click 5 on the later Up.
  Step({true, true, true, centre});
  EXPECT_EQ(clicks, 4);
  EXPECT_TRUE(button->IsPressed());
  Up(centre);
  EXPECT_EQ(clicks, 5);
}

TEST_F(ButtonTest, DoesNotClickWhenThePressOrTheReleaseIsElsewhere) {
  Down(centre);
  Hold(outside);
  EXPECT_FALSE(button->IsPressed()) << "the pressed look leaves with the finger";
  Up(outside);
  EXPECT_EQ(clicks, 0);

  // A press that starts elsewhere doesn't become the button's by moving onto it, so neither the
  // look nor the release reacts.
  Down(outside);
  Hold(centre);
  EXPECT_FALSE(button->IsPressed());
  Up(centre);
  EXPECT_EQ(clicks, 0);

  // Leaving and coming back before the release still clicks.
  Down(centre);
  Hold(outside);
  Hold(centre);
  EXPECT_TRUE(button->IsPressed());
  Up(centre);
  EXPECT_EQ(clicks, 1);

  // A held pointer that stops being held without a release cancels.
  Down(centre);
  // The pointer is neither held nor released in this frame, so the press has to be dropped without
  // a click.
  Step({false, false, false, centre});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(ButtonTest, UninteractableButtonsNeverClickButStillCatchThePointer) {
  // The lower canvas sorts at -1 and its button covers the same spot, so a press falling through
  // the disabled button would show in underClicks.
  Canvas& lower = MakeCanvas("lower", nullptr, -1);
  UiImage& behind = MakeImage("behind", lower.Object(), {300, 300});
  Button& under = behind.Object().AddComponent<Button>();
  int underClicks = 0;
  auto sub = under.onClick.Subscribe([&] { ++underClicks; });

  button->interactable = false;
  Tap(centre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(underClicks, 0) << "a disabled button is not a hole in the interface";
  EXPECT_FALSE(button->IsPressed());
  const Color disabled = DrawnButton().vertices[0].color;
  EXPECT_FLOAT_EQ(disabled.r, button->disabledTint.r);
  EXPECT_FLOAT_EQ(disabled.a, button->disabledTint.a);

  button->interactable = true;
  // The group sits on the canvas object, above the button, whose own flag is true; the group's
  // flag alone has to block the click.
  UiGroup& group = canvas->Object().AddComponent<UiGroup>();
  group.interactable = false;
  Tap(centre);
  EXPECT_EQ(clicks, 0) << "a group can switch off every button below it";
  group.interactable = true;
  Tap(centre);
  EXPECT_EQ(clicks, 1);

  // Switched off between press and release: no click.
  Down(centre);
  // Interactability has to be checked again at the release, not just at the press.
  button->interactable = false;
  Up(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ThePressedLookShrinksAndDarkensOnlyWhileHeldOver) {
  const Rect rest = RecordingRenderer::Box(DrawnButton());
  EXPECT_FLOAT_EQ(rest.width, 200);
  Down(centre);
  const auto pressed = DrawnButton();
  const Rect box = RecordingRenderer::Box(pressed);
  EXPECT_NEAR(box.width, 200 * button->pressedScale, 1e-3f);
  // The resting height is 40 units at two pixels each, which gives 80.
  EXPECT_NEAR(box.height, 80 * button->pressedScale, 1e-3f);
  EXPECT_NEAR(box.Center().x, rest.Center().x, 1e-3f) << "shrinks about its pivot";
  EXPECT_FLOAT_EQ(pressed.vertices[0].color.r, button->pressedTint.r);

  // The edge of the unshrunk button still counts as over it.
  Hold(centre + glm::vec2(99, 0));
  EXPECT_TRUE(button->IsPressed());
  Hold(outside);
  EXPECT_FLOAT_EQ(RecordingRenderer::Box(DrawnButton()).width, 200);
  EXPECT_FLOAT_EQ(DrawnButton().vertices[0].color.r, 1);
  Up(outside);
}

TEST_F(ButtonTest, SwitchingOffTheEventSystemCancelsThePress) {
  Down(centre);
  EXPECT_EQ(events->PressedObject(), &image->Object());
  events->SetEnabled(false);
  EXPECT_FALSE(button->IsPressed());
  // The event system lets go of its pressed object as soon as it is disabled, without waiting for
  // a step. Enabling it again must not revive the press, so the release below gives no click.
  EXPECT_EQ(events->PressedObject(), nullptr);
  events->SetEnabled(true);
  Up(centre);
  EXPECT_EQ(clicks, 0);
  // A press still held when the scene ends is cancelled the same way.
  Down(centre);
}

TEST_F(ButtonTest, ALabelOnTheButtonPassesThePressToTheButton) {
  UiText& label = MakeNode("label", image->Object(), {100, 40}).Object().AddComponent<UiText>();
  // The label now catches the pointer itself but has no click handler, so the press has to climb
  // to its parent, the button.
  label.raycastTarget = true;
  label.text = "Play";
  Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AClickThatClosesItsOwnPanelIsSafe) {
  // Assigning a new subscription drops the one from SetUp; with both connected a single tap would
  // count 2. The handler destroys the button's own object while the click is still being
  // delivered.
  subscription = button->onClick.Subscribe([this] {
    ++clicks;
    scene.Destroy(image->Object());
  });
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  Idle(2);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scene.Find("button"), nullptr);

  // Deactivating the button while it is held drops the press.
  UiImage& other = MakeImage("other", canvas->Object(), {100, 40});
  Button& second = other.Object().AddComponent<Button>();
  int secondClicks = 0;
  auto sub = second.onClick.Subscribe([&] { ++secondClicks; });
  Down(centre);
  other.Object().SetActive(false);
  Up(centre);
  // The object is active again after the release, and the earlier press must not come back with
  // it.
  other.Object().SetActive(true);
  EXPECT_EQ(secondClicks, 0);
  EXPECT_FALSE(second.IsPressed());
}

TEST_F(ButtonTest, DraggingAListThatStartsOnItsButtonDoesNotClick) {
  RectTransform& viewport = MakeNode("viewport", canvas->Object(), {300, 300});
  ScrollRect& scroll = viewport.Object().AddComponent<ScrollRect>();
  RectTransform& content = MakeNode("content", viewport.Object(), {300, 1000});
  scroll.content = &content;
  scroll.horizontal = false;
  // The button becomes part of the scrolled content, so a press on it may turn into a click or
  // into a drag of the list.
  image->Object().SetParent(&content.Object(), false);

  Down(centre);
  EXPECT_EQ(events->PressedObject(), &image->Object());
  // Screen y grows downwards, so -60 drags the list up. Once this counts as a drag, the viewport's
  // object becomes the dragged one and the button loses its press, so the release can't click.
  DragPath(centre, centre + glm::vec2(0, -60), 6);
  EXPECT_TRUE(events->IsDragging());
  EXPECT_EQ(events->DraggedObject(), &viewport.Object());
  EXPECT_EQ(events->PressedObject(), nullptr);
  EXPECT_FALSE(button->IsPressed()) << "the drag took the press over";
  Up(centre + glm::vec2(0, -60));
  EXPECT_EQ(clicks, 0);

  // A wobble under the drag threshold is still a tap.
  Idle(120);
  // The drag may have moved the content, so the button's centre is read anew instead of reusing
  // centre.
  const glm::vec2 at = image->GetComponent<RectTransform>()->ScreenRect().Center();
  Down(at);
  // The offset (4, 3) is 5 pixels long, short enough to stay a tap.
  Hold(at + glm::vec2(4, 3));
  Up(at + glm::vec2(4, 3));
  EXPECT_EQ(clicks, 1);
}

// The checkmark is a child of the toggle's box and lies over it, so its visibility can be compared
// with the state and it can be tapped in its own right. values collects each reported state in
// order.
class ToggleTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    UiImage& box = MakeImage("toggle", canvas->Object(), {40, 40});
    toggle = &box.Object().AddComponent<Toggle>();
    mark = &MakeImage("checkmark", box.Object(), {30, 30});
    toggle->SetCheckmark(mark);
    subscription = toggle->onValueChanged.Subscribe([this](bool on) { values.push_back(on); });
  }
  Toggle* toggle = nullptr;
  UiImage* mark = nullptr;
  Subscription subscription;
  std::vector<bool> values;
};

TEST_F(ToggleTest, ClicksFlipItAndReportEachChange) {
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(mark->visible);
  Tap(Px({0, 0}));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(mark->visible);
  Tap(Px({10, 10}));  // on the checkmark, which passes the press to the toggle
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(values, (std::vector<bool>{true, false}));

  Tap(Px({0, 100}));
  EXPECT_EQ(values.size(), 2u) << "a tap elsewhere changes nothing";
  // The toggle is off at this point, so a tap that still got through would turn it on.
  toggle->interactable = false;
  Tap(Px({0, 0}));
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(ToggleTest, SettingTheValueReportsOnlyRealChanges) {
  // The toggle starts off, so setting false is no change and reports nothing. Of the two calls
  // with true, just the first one reports.
  toggle->SetIsOn(false);
  EXPECT_TRUE(values.empty());
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  EXPECT_EQ(values, (std::vector<bool>{true}));
  // The state and the checkmark must follow although no event is sent, so the count stays at 1.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(values.size(), 1u);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(mark->visible);
}

}  // namespace
}  // namespace engine::test
