/*
 * Checks the toast's message queue, its timing and the way its background fits the text. A fake
 * text engine gives each character a fixed width, so sizes can be worked out by hand. Messages
 * sent while one is on screen wait in the queue, and each takes its own duration plus one second
 * to leave before the next appears. The layout tests place toasts in parents of different widths
 * and compare box, text and line count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextEngine.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/dialogs/Toast.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

// Every character is half the font size wide.
class HalfWidthText : public engine::TextEngine {
 public:
  // No picture is needed, because the tests look only at measured sizes and at the message text.
  engine::ImagePtr Render(const std::string&, const engine::TextStyle&) override { return nullptr; }
  // At the toast's text height of 18 a character is 9 wide, so "Succesful" measures 81.
  glm::vec2 Measure(const std::string& text, const engine::TextStyle& style) override {
    return {static_cast<float>(text.size()) * style.size / 2, style.size};
  }
};

class ToastTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    // Set before the toast is made, so that its text is measured with the fake widths from the
    // start.
    canvas->SetTextEngine(&text);
    toast = &DialogLayer::AddToast(canvas->Object());
    Step();
  }

  // What is on screen after every step for `seconds`, each change once.
  std::vector<std::string> Watch(float seconds) {
    std::vector<std::string> seen;
    const int steps = static_cast<int>(seconds * 60);
    for (int i = 0; i < steps; ++i) {
      Step();
      const std::string& now = toast->ShownMessage();
      // Consecutive equal messages collapse into one entry, so the messages sent must differ from
      // their neighbours for a repeat or a skip to be visible.
      if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    }
    return seen;
  }
  // True only if no child is inactive. A false result therefore does not by itself say that all
  // are hidden.
  bool ChildrenActive() const {
    for (const engine::GameObject* child : toast->Object().Children())
      if (!child->ActiveSelf()) return false;
    return true;
  }

  HalfWidthText text;
  Toast* toast = nullptr;
};

TEST_F(ToastTest, ThreeMessagesInOneFrameShowOneAfterTheOther) {
  toast->ShowMessage("Not enough rubies, please buy more.", 1.5f);
  toast->ShowMessage("Succesful", 0.5f);
  toast->ShowMessage("Third", 1.0f);
  EXPECT_EQ(toast->ShownMessage(), "Not enough rubies, please buy more.");
  // The first message is on screen already and no longer counted, so two of the three are waiting.
  EXPECT_EQ(toast->queue.size(), 2u);

  // Each takes its own time plus the second it needs to go.
  Run(2.4f);
  EXPECT_EQ(toast->ShownMessage(), "Not enough rubies, please buy more.");
  Run(0.2f);
  EXPECT_EQ(toast->ShownMessage(), "Succesful");
  Run(1.5f);
  EXPECT_EQ(toast->ShownMessage(), "Third");
  EXPECT_TRUE(toast->queue.empty());
  Run(2.1f);
  EXPECT_FALSE(toast->isShowing);
  EXPECT_FALSE(ChildrenActive());
}

TEST_F(ToastTest, NoMessageIsSkippedOrRepeated) {
  const std::vector<std::string> sent{"a", "b", "c", "d"};
  for (const auto& m : sent) toast->ShowMessage(m, 0.25f);
  // Four messages of 0.25 + 1 s take about 5 s, so watching for 8 s also leaves time for an
  // unwanted repeat to show up.
  EXPECT_EQ(Watch(8), sent);
}

TEST_F(ToastTest, TheBackgroundFitsTheTextAndTheToastAnimatesInAndOut) {
  toast->ShowMessage("Succesful", 1.0f);
  EXPECT_TRUE(ChildrenActive());
  const float textWidth = 9 * 18.0f / 2;  // nine characters at height 18
  EXPECT_NEAR(toast->backgroundTransform->Size().x, textWidth + Toast::BACKGROUND_PADDING, 1e-3);
  EXPECT_NEAR(toast->backgroundTransform->Size().y, 46, 1e-3) << "the height stays";
  EXPECT_TRUE(toast->anim->GetBool(Toast::SHOW_FLAG));
  Run(1.1f);
  // The flag drops when the message's time is over, but isShowing holds for the extra second. This
  // keeps the next message from starting during the fade.
  EXPECT_FALSE(toast->anim->GetBool(Toast::SHOW_FLAG)) << "its time is over: it fades";
  EXPECT_TRUE(toast->isShowing);
  Run(1.0f);
  EXPECT_FALSE(toast->isShowing);
}

struct FitCase {
  float parentWidth;  // the width the toast stands in (the screen's, in interface units)
  std::string message;
  int lines;  // how many lines the background makes room for
};

// A message never reaches the screen's edges: it wraps, the background growing a line
// height per line, and beyond MAX_LINES it is drawn smaller inside the same box.
TEST_F(ToastTest, ALongMessageWrapsInsideTheScreenWithAMargin) {
  const std::string noVideo = "No video is ready yet, try again later.";  // 39 characters, 351 wide
  // The same 351 wide text needs two lines in a 360 wide parent, where margins and padding take
  // their share, and one line at 480. Sent twice it is 79 characters, or 711 wide, and at 200 it
  // must still stay in a three line box.
  const FitCase cases[] = {
      {360, "Succesful", 1},
      {360, noVideo, 2},
      {480, noVideo, 1},
      {270, noVideo, 2},
      {200, noVideo, 3},
      {200, noVideo + " " + noVideo, 3},
  };
  for (const FitCase& c : cases) {
    engine::RectTransform& place = engine::RectTransform::Of(scene.CreateObject("Screen", &canvas->Object()));
    place.sizeDelta = {c.parentWidth, 640};
    // A toast of its own inside the sized parent, so the parent's width takes the part of the
    // screen's.
    Toast& fitted = DialogLayer::AddToast(place.Object());
    Step();
    fitted.ShowMessage(c.message, 1.0f);
    Step();
    const engine::Rect box = fitted.backgroundTransform->GetRect();
    const std::string where = std::to_string(static_cast<int>(c.parentWidth)) + " wide, '" + c.message + "'";
    EXPECT_LE(box.width, c.parentWidth - 2 * Toast::SCREEN_MARGIN + 1e-3f) << where;
    // A further line adds 18 * 1.15 = 20.7, so two lines give a height of 66.7 and three give
    // 87.4.
    const float lineStep = 18 * 1.15f;
    EXPECT_NEAR(fitted.backgroundTransform->Size().y, 46 + lineStep * static_cast<float>(c.lines - 1), 1e-3f) << where;
    const engine::Rect text = fitted.messageTransform->GetRect();
    EXPECT_LE(text.width, box.width) << where;
    EXPECT_LE(text.height, box.height) << where;
    // The exact width is known only for unwrapped text. With wrapping it depends on where the
    // lines break.
    if (c.lines == 1) {
      EXPECT_NEAR(box.width, 9 * static_cast<float>(c.message.size()) + Toast::BACKGROUND_PADDING, 1e-3f) << where;
    }
    // Removes this case's toast before the next parent is created.
    scene.Destroy(place.Object());
    Step();
  }
}

TEST_F(ToastTest, TheNextMessageGetsItsOwnSize) {
  toast->ShowMessage("No video is ready yet, try again later.", 0.5f);
  toast->ShowMessage("Succesful", 0.5f);
  Step();
  EXPECT_GT(toast->backgroundTransform->Size().y, 46);
  // The first message is over after 0.5 + 1 = 1.5 s, so the second is now on screen. Its box must
  // shrink back to one line and not keep the height of the wrapped text.
  Run(1.6f);
  ASSERT_EQ(toast->ShownMessage(), "Succesful");
  EXPECT_NEAR(toast->backgroundTransform->Size().y, 46, 1e-3f);
  EXPECT_NEAR(toast->backgroundTransform->Size().x, 9 * 9 + Toast::BACKGROUND_PADDING, 1e-3f);
}

}  // namespace
}  // namespace frontendtest
