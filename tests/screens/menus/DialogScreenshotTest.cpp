// The generic dialog in the real window build (SDL's dummy video driver, software
// renderer, the DejaVu fonts). Set CHAINBURST_SCREENSHOTS to a folder to keep the PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/Toast.h"
#include "looks/art/ArtLibrary.h"
#include "screens/menus/DialogDemo.h"
#include "tests/support/ScreenshotWindow.h"
#include "tests/support/TempDir.h"

namespace {

float Luminance(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The screen pixel at the middle of a node's rectangle, moved by `offset` canvas units.
glm::ivec2 PixelOf(engine::GameObject& node, glm::vec2 offset = {0, 0}) {
  const engine::Rect box = engine::RectTransform::Of(node).ScreenRect();
  return {static_cast<int>(box.x + box.width / 2 + offset.x * 2),
          static_cast<int>(box.y + box.height / 2 - offset.y * 2)};
}

class DialogScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Input::Reset();
    std::string error;
    ASSERT_TRUE(screen.Open({720, 1280}, error)) << error;
    loop = &screen.Run(scene);
  }
  std::string ShotPath(const std::string& name) const { return engine::testing::ShotPath(dir.Path(), name); }

  engine::testing::TempDir dir;
  engine::ArtLibrary art;
  engine::Scene scene;
  engine::testing::ScreenshotWindow screen;
  engine::FrameLoop* loop = nullptr;
};

TEST_F(DialogScreenshotTest, TheReplayQuestionPopsUpOverADimmedField) {
  DialogController& controller = DialogDemo::Build(scene, art);
  loop->Step();
  const std::optional<engine::Image> before = loop->DrawAndCapture();
  ASSERT_TRUE(before);

  DialogDemo::AskReplay(controller);
  engine::GameObject& dialog = controller.current->Object();
  loop->Step();
  loop->Step();
  const std::optional<engine::Image> popping = loop->DrawAndCapture();
  const std::string path = ShotPath("dialog_yes_no.png");
  ASSERT_TRUE(engine::RunForScreenshot(*loop, 40, path));
  const std::optional<engine::Image> after = loop->DrawAndCapture();
  ASSERT_TRUE(popping && after);

  // The field around the dialog is dimmed.
  for (const glm::ivec2 p : {glm::ivec2{40, 60}, glm::ivec2{660, 1220}, glm::ivec2{360, 1180}})
    EXPECT_LT(Luminance(after->At(p.x, p.y)), 0.55f * Luminance(before->At(p.x, p.y)) + 0.01f) << p.x << "," << p.y;

  // The panel's violet face, between the message and the buttons, once it has popped up;
  // while it pops it is still small and see-through there.
  const glm::ivec2 face = PixelOf(dialog, {-DialogLook::PANEL_SIZE.x * 0.38f, -DialogLook::PANEL_SIZE.y * 0.16f});
  const engine::Color settled = after->At(face.x, face.y);
  EXPECT_GT(settled.b, settled.g + 0.15f);
  EXPECT_GT(settled.r, settled.g);
  EXPECT_GT(std::abs(Luminance(popping->At(face.x, face.y)) - Luminance(settled)), 0.02f);

  // Green "Yes" on the right, orange "No" on the left, each with a light label.
  const engine::Color yes =
      after->At(PixelOf(*dialog.FindChild("Yes"), {-44, 0}).x, PixelOf(*dialog.FindChild("Yes"), {-44, 0}).y);
  EXPECT_GT(yes.g, yes.r);
  EXPECT_GT(yes.g, yes.b);
  const engine::Color no =
      after->At(PixelOf(*dialog.FindChild("No"), {-44, 0}).x, PixelOf(*dialog.FindChild("No"), {-44, 0}).y);
  EXPECT_GT(no.r, no.b + 0.3f);
  EXPECT_TRUE(std::filesystem::exists(path));

  // A finger held on "Yes" shows it pressed: darker.
  const glm::ivec2 yesCentre = PixelOf(*dialog.FindChild("Yes"));
  loop->SetStepHook([yesCentre, first = true](std::int64_t, const engine::PointerFrame&) mutable {
    const engine::PointerFrame held{true, first, false, glm::vec2(yesCentre)};
    first = false;
    return held;
  });
  ASSERT_TRUE(engine::RunForScreenshot(*loop, 3, ShotPath("dialog_yes_pressed.png")));
  const std::optional<engine::Image> pressed = loop->DrawAndCapture();
  ASSERT_TRUE(pressed);
  const glm::ivec2 yesFace = PixelOf(*dialog.FindChild("Yes"), {-44, 0});
  EXPECT_LT(Luminance(pressed->At(yesFace.x, yesFace.y)), 0.9f * Luminance(yes));
}

TEST_F(DialogScreenshotTest, AMessageWithAToastOverIt) {
  DialogController& controller = DialogDemo::Build(scene, art);
  loop->Step();
  loop->Draw();
  controller.ShowOkDialog("Shop", "Not enough rubies, please buy more.", {}, DialogShow::REPLACE_CURRENT);
  Toast::instance->ShowMessage("Succesful", 1.5f);
  const std::string path = ShotPath("dialog_ok_toast.png");
  ASSERT_TRUE(engine::RunForScreenshot(*loop, 40, path));
  const std::optional<engine::Image> shot = loop->DrawAndCapture();
  ASSERT_TRUE(shot);

  // The toast's plate is dark and fits its text: its ends lie within the screen's middle.
  engine::RectTransform& plate = *Toast::instance->backgroundTransform;
  const engine::Rect box = plate.ScreenRect();
  EXPECT_GT(box.width, 100);
  EXPECT_LT(box.width, 400);
  const engine::Color inside = shot->At(static_cast<int>(box.x + 12), static_cast<int>(box.y + box.height / 2));
  EXPECT_LT(Luminance(inside), 0.12f);
  EXPECT_GT(inside.b, inside.g);
}

}  // namespace
