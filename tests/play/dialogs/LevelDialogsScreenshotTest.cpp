// The level's interface and dialogs in the real window build (SDL's dummy video driver,
// software renderer, the DejaVu fonts), over a level in play. Set CHAINBURST_SCREENSHOTS
// to a folder to keep the PNGs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "chain/UltimateIceBoom.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "kit/dialogs/Toast.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/NimbrelUtils.h"
#include "looks/art/ArtLibrary.h"
#include "play/dialogs/ShopDialog.h"
#include "play/dialogs/VideoBack.h"
#include "play/level/PlayScene.h"
#include "tests/play/LevelDialogsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PrefsTestSupport.h"
#include "tests/support/ScreenshotWindow.h"

namespace leveltest {
namespace {

// A winding path down the field, as the first levels have.
constexpr const char* LEVEL = R"({
  "speed": 0.6, "colorball": 4, "score": 2000, "backdrop": "candy", "cannonPosition": [0, -2.35],
  "paths": [[[-1.4, 4.2], [-1.4, 2.6], [1.3, 2.3], [1.3, 1.1], [-1.3, 0.8], [-1.3, -0.4], [1.1, -0.7], [0.2, -1.2]]],
  "attacks": [{"listBalls": "1 1 2 2 3 3 4 4 1 1 2 2 3 3 4 4 1 1 2 2 3 3 4 4 1 1 2 2 3 3 4 4"}]
})";

float Luminance(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The screen pixel at the middle of a node's rectangle, moved by `offset` canvas units.
glm::ivec2 PixelOf(engine::GameObject& node, glm::vec2 offset = {0, 0}) {
  const engine::Rect box = engine::RectTransform::Of(node).ScreenRect();
  return {static_cast<int>(box.x + box.width / 2 + offset.x * 2),
          static_cast<int>(box.y + box.height / 2 - offset.y * 2)};
}

class LevelDialogsScreenshotTest : public prefstest::PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Random::Seed(7);
    GameState::pauseGame = false;
    std::string error;
    ASSERT_TRUE(screen.Open({720, 1280}, error)) << error;

    std::ofstream(levels / "Level_1.json") << LEVEL;
    PlaySetup setup;
    setup.levelsDir = levels.Path();
    setup.art = &art;
    setup.colliders = false;
    BuildPlayScene(scene, setup);
    built = BuildLevelDialogs(scene, &art);
    LevelDialogsOutlet::current = &level;
    loop = &screen.Run(scene);
    // The chain rolls in.
    for (int i = 0; i < 60 * 6; ++i) loop->Step();
    field = loop->DrawAndCapture();
    ASSERT_TRUE(field);
  }
  void TearDown() override {
    LevelDialogsOutlet::current = nullptr;
    GameState::pauseGame = false;
    PrefsTest::TearDown();
  }
  std::string ShotPath(const std::string& name) const { return engine::testing::ShotPath(dir.Path(), name); }
  // Shows `type` the way the level does and lets it settle for `frames`.
  Dialog& ShowAndShoot(DialogType type, const std::string& name, int frames = 40,
                       const std::function<void(Dialog&)>& prepare = {}) {
    Dialog* dialog = built.dialogs->GetDialog(type);
    EXPECT_NE(dialog, nullptr);
    if (prepare) prepare(*dialog);
    built.dialogs->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
    const std::string path = ShotPath(name);
    EXPECT_TRUE(engine::RunForScreenshot(*loop, frames, path));
    EXPECT_TRUE(std::filesystem::exists(path));
    shot = loop->DrawAndCapture();
    EXPECT_TRUE(shot);
    return *dialog;
  }
  engine::Color At(glm::ivec2 p) const { return shot->At(p.x, p.y); }
  // The corners of the field around a dialog are dimmed.
  void ExpectDimmed() {
    for (const glm::ivec2 p : {glm::ivec2{30, 300}, glm::ivec2{690, 900}, glm::ivec2{360, 1150}})
      EXPECT_LT(Luminance(At(p)), 0.6f * Luminance(field->At(p.x, p.y)) + 0.01f) << p.x << "," << p.y;
  }
  // A button's face in its colour, a little left of its label.
  void ExpectButton(engine::GameObject& button, bool greenish) {
    const engine::Color face = At(PixelOf(button, {-engine::RectTransform::Of(button).Size().x * 0.4f, 0}));
    if (greenish)
      EXPECT_GT(face.g, face.r + 0.1f) << button.Name();
    else
      EXPECT_GT(face.r, face.b + 0.2f) << button.Name();
  }

  engine::testing::TempDir dir;
  engine::testing::TempDir levels;
  engine::ArtLibrary art;
  engine::Scene scene{"Play"};
  engine::testing::ScreenshotWindow screen;
  engine::FrameLoop* loop = nullptr;
  LevelDialogs built;
  FakeLevel level;
  std::optional<engine::Image> field;
  std::optional<engine::Image> shot;
};

TEST_F(LevelDialogsScreenshotTest, TheInterfaceOverTheField) {
  built.progress->maxProgress = 2000;
  built.progress->SetCurrent(1300);
  built.ultimate->AddExplosion(2000);
  auto& iceBomb = scene.CreateObject("UltimateIceBoom").AddComponent<UltimateIceBoom>();
  iceBomb.timeL = 1000;
  iceBomb.timeH = 5;
  loop->Step();
  iceBomb.time = 3;
  AddLevelCountdown(scene, 45, false);
  Nimbrel::Utils::ChangeBoosterNumber(3, -2);
  const std::string path = ShotPath("level_hud.png");
  ASSERT_TRUE(engine::RunForScreenshot(*loop, 30, path));
  shot = loop->DrawAndCapture();
  ASSERT_TRUE(shot);

  // Two lit stars on the bar, the third still dark.
  const engine::Color lit = At(PixelOf(*built.progress->stars[1]));
  EXPECT_GT(lit.r, 0.8f);
  EXPECT_GT(lit.g, 0.6f);
  const engine::Color dark = At(PixelOf(built.progress->starSlots[2]->Object()));
  EXPECT_LT(Luminance(dark), 0.35f);
  // The full gauge's gold ring.
  const engine::Color ring =
      At(PixelOf(built.ultimate->Object(), {0, engine::RectTransform::Of(built.ultimate->Object()).Size().y * 0.45f}));
  EXPECT_GT(ring.r, 0.7f);
  EXPECT_GT(ring.r, ring.b + 0.3f);

  // A level's tip: its dark card over a field it dims, the interface with it.
  const engine::Color starBefore = lit;
  built.guides->ShowForLevel(10);
  ASSERT_TRUE(engine::RunForScreenshot(*loop, 10, ShotPath("level_tip.png")));
  shot = loop->DrawAndCapture();
  ASSERT_TRUE(shot);
  EXPECT_LT(Luminance(At(PixelOf(*built.guides->Object().FindChild("Tip_bomtime")->FindChild("Content")->FindChild("Card"), {60, -30}))),
            0.2f);
  EXPECT_LT(Luminance(At(PixelOf(*built.progress->stars[1]))), 0.85f * Luminance(starBefore));
}

TEST_F(LevelDialogsScreenshotTest, TheFullGaugeDrawsItsWholeRingWithoutComplaint) {
  testsupport::LogCapture log;
  built.ultimate->AddExplosion(4000);
  // Through a whole breath of the full gauge's glow, every frame drawn.
  for (int frame = 0; frame < 60; ++frame) {
    loop->Step();
    shot = loop->DrawAndCapture();
    ASSERT_TRUE(shot);
  }
  EXPECT_EQ(log.Text(), "") << "drawing the full gauge warns of nothing";
  ASSERT_TRUE(engine::RunForScreenshot(*loop, 1, ShotPath("level_gauge_full.png")));
  shot = loop->DrawAndCapture();
  ASSERT_TRUE(shot);
  // Gold all round the ring, at the axes and the diagonals where its fan's rays meet the
  // edges and corners of its picture (measured on the gauge as drawn, swelling included).
  const engine::Rect box = engine::RectTransform::Of(built.ultimate->Object()).ScreenRect();
  const glm::vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float angle = static_cast<float>(eighth) * 3.14159265f / 4;
    const glm::vec2 p = centre + glm::vec2(std::sin(angle), -std::cos(angle)) * (box.width * 0.46f);
    const engine::Color ring = At({static_cast<int>(p.x), static_cast<int>(p.y)});
    EXPECT_GT(ring.r, 0.7f) << "eighth " << eighth;
    EXPECT_GT(ring.r, ring.b + 0.3f) << "eighth " << eighth;
  }
}

TEST_F(LevelDialogsScreenshotTest, ThePauseDialogWithItsSwitchesAndAPressedButton) {
  Dialog& pause = ShowAndShoot(DialogType::Pause, "level_pause.png");
  ExpectDimmed();
  ExpectButton(*pause.Object().FindChild("Continue"), true);
  ExpectButton(*pause.Object().FindChild("Replay"), false);
  // The switches are blue while on.
  const engine::Color musicOn = At(PixelOf(*pause.Object().FindChild("Music"), {0, -18}));
  EXPECT_GT(musicOn.b, musicOn.r + 0.2f);

  // A finger held on continue shows it pressed: darker.
  const engine::Color before = At(PixelOf(*pause.Object().FindChild("Continue"), {-70, 0}));
  const glm::ivec2 centre = PixelOf(*pause.Object().FindChild("Continue"));
  loop->SetStepHook([centre, first = true](std::int64_t, const engine::PointerFrame&) mutable {
    const engine::PointerFrame held{true, first, false, glm::vec2(centre)};
    first = false;
    return held;
  });
  ASSERT_TRUE(engine::RunForScreenshot(*loop, 3, ShotPath("level_pause_pressed.png")));
  shot = loop->DrawAndCapture();
  ASSERT_TRUE(shot);
  EXPECT_LT(Luminance(At(PixelOf(*pause.Object().FindChild("Continue"), {-70, 0}))), 0.9f * Luminance(before));
}

TEST_F(LevelDialogsScreenshotTest, TheContinueOffer) {
  CurrencyController::SetBalance(14);
  Dialog& offer = ShowAndShoot(DialogType::PromoteQuit, "level_continue.png");
  ExpectDimmed();
  ExpectButton(*offer.Object().FindChild("Rubies"), true);
  ExpectButton(*offer.Object().FindChild("GiveUp"), false);
  EXPECT_EQ(offer.Object().FindChild("Purse")->FindChild("Balance")->GetComponent<engine::UiText>()->text, "14");
}

TEST_F(LevelDialogsScreenshotTest, TheQuitQuestion) {
  Dialog& asked = ShowAndShoot(DialogType::QuitGame, "level_quit.png");
  ExpectDimmed();
  ExpectButton(*asked.Object().FindChild("Yes"), true);
  ExpectButton(*asked.Object().FindChild("No"), false);
}

TEST_F(LevelDialogsScreenshotTest, TheShopWithAMessage) {
  CurrencyController::SetBalance(9);
  Dialog& shop = ShowAndShoot(DialogType::Shop, "level_shop_opening.png", 20);
  dynamic_cast<ShopDialog&>(shop).OnBuyBoosterClick(1);
  ASSERT_TRUE(engine::RunForScreenshot(*loop, 20, ShotPath("level_shop.png")));
  shot = loop->DrawAndCapture();
  ASSERT_TRUE(shot);
  ExpectDimmed();
  for (int id = 0; id < 5; ++id)
    ExpectButton(*shop.Object().FindChild("Boosters")->FindChild("Booster" + std::to_string(id))->FindChild("Buy"),
                 true);
  // The message's dark plate over the dialog layer, within the screen.
  const engine::Rect box = Toast::instance->backgroundTransform->ScreenRect();
  EXPECT_GT(box.width, 200);
  EXPECT_GT(box.x, 0);
  EXPECT_LT(box.x + box.width, 720);
  EXPECT_LT(Luminance(At({static_cast<int>(box.x + 14), static_cast<int>(box.y + box.height / 2)})), 0.15f);
}

TEST_F(LevelDialogsScreenshotTest, TheResultOfAWonAndOfALostLevel) {
  Dialog& won = ShowAndShoot(DialogType::Complete, "level_complete.png", 150, [](Dialog& d) {
    auto& result = dynamic_cast<CompleteDialog&>(d);
    result.numStars = 3;
    result.score = 1860;
    result.isWin = true;
  });
  ExpectDimmed();
  auto& result = dynamic_cast<CompleteDialog&>(won);
  EXPECT_EQ(result.scoreText->text, "1860");
  // Three lit stars.
  for (int i = 1; i <= 3; ++i) {
    const engine::Color star =
        At(PixelOf(*won.Object().FindChild("Complete")->FindChild("Stars")->FindChild("Star" + std::to_string(i))));
    EXPECT_GT(star.r, 0.8f) << i;
    EXPECT_GT(star.g, 0.6f) << i;
    EXPECT_LT(star.b, 0.5f) << i;
  }
  ExpectButton(*won.Object().FindChild("Complete")->FindChild("Continue"), true);
  scene.Destroy(won.Object());

  Dialog& lost = ShowAndShoot(DialogType::Complete, "level_failed.png", 150, [](Dialog& d) {
    auto& result = dynamic_cast<CompleteDialog&>(d);
    result.numStars = 0;
    result.score = 0;
    result.isWin = false;
  });
  // Nothing scored: no "So close!", but how to play.
  EXPECT_EQ(lost.Object().FindChild("Fail")->FindChild("Message")->GetComponent<engine::UiText>()->text,
            "Give it another go!");
  ExpectButton(*lost.Object().FindChild("Fail")->FindChild("Retry"), true);
  EXPECT_FALSE(lost.Object().FindChild("Complete")->ActiveSelf());
}

}  // namespace
}  // namespace leveltest
