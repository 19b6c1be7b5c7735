// One level played through in the window build by touches, the way a player plays it: real
// shots at the chain, a bomb from the booster bar, the pause dialog (its button, then the
// back key), the shop opened by a booster with none left and a pack bought, the chain let
// into the hole until the continue offer, the continue paid with rubies, and the level won
// by the built-in player. Then the game is closed and the saved game read back: the stars,
// the unlocked level, the rubies and every booster count are what that play leaves.
// Pictures of the pause dialog, the shop, the continue offer and the result are written
// (CHAINBURST_SCREENSHOTS keeps them).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chain/GameState.h"
#include "chain/SphereController.h"
#include "engine/core/Random.h"
#include "kit/dialogs/Toast.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/LevelController.h"
#include "kit/store/LevelFiles.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/CompleteDialog.h"
#include "play/dialogs/LevelDialogs.h"
#include "play/dialogs/ShopDialog.h"
#include "play/dialogs/VideoBack.h"
#include "play/level/MainController.h"
#include "play/level/PlayTrace.h"
#include "play/level/SafeField.h"
#include "shooter/BallShooter.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/TempDir.h"

namespace {

constexpr std::uint64_t SEED = 11;
// A player who has gathered some rubies and spent all of one booster.
constexpr int START_RUBIES = 20;
constexpr int EMPTY_BOOSTER = 3;
constexpr int BOMB_BOOSTER = 1;

class LevelPlayFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Level 1 is a short fast level (one path, two colours, an easy score bar, no item
    // drops, so no ruby pickups change the purse); the game's level 2 follows it.
    flowtest::FillLevels(levels.Path(), flowtest::FlowLevel(), 2);
    folder = flowtest::ShotFolder(shots.Path());
  }
  void TearDown() override {
    // What the play did up to the failure.
    if (HasFailure()) std::fprintf(stderr, "The play's trace:\n%s", traceText.str().c_str());
  }

  static MainController& Level() {
    if (!MainController::instance) throw std::runtime_error("no level is being played");
    return *MainController::instance;
  }
  static SphereController& Chain() {
    MainController& level = Level();
    if (level.sphereControllers.empty() || !level.sphereControllers[0])
      throw std::runtime_error("the level has no chain");
    return *level.sphereControllers[0];
  }
  static int BallsOnScreen() {
    const MainController* level = MainController::instance.Get();
    if (!level || level->sphereControllers.empty()) return 0;
    int count = 0;
    for (const auto& ball : Chain().spheres)
      if (ball && std::abs(ball->Object().Position().x) < 1.7f) ++count;
    return count;
  }
  // The booster bar's button for booster `id`, in the HUD's footer.
  static engine::GameObject& BoosterButton(flowtest::GameWindow& game, int id) {
    engine::GameObject* footer = game.Find(SafeField::FOOTER);
    engine::GameObject* button = footer ? footer->FindChild("Booster" + std::to_string(id)) : nullptr;
    if (!button) throw std::runtime_error("no booster button " + std::to_string(id));
    return *button;
  }
  // The cannon is loaded and free to fire.
  static bool ReadyToFire() {
    const BallShooter* shooter = BallShooter::instance.Get();
    return shooter && shooter->Current() && shooter->canShoot && !shooter->isReplacing && GameState::IsNormal() &&
           !GameState::pauseGame;
  }
  // One touch on the play field at the chain ball that has come farthest onto the screen
  // from its entry; true when the cannon fired.
  static bool ShootAtChain(flowtest::GameWindow& game) {
    const Sphere* target = nullptr;
    for (const auto& ball : Chain().spheres)
      if (ball && ball->Object().Position().x > -1.5f) {
        target = ball.Get();
        break;
      }
    if (!target) return false;
    const double before = Level().lastShootTime;
    const glm::vec3 at = target->Object().Position();
    game.TapWorld({at.x, at.y});
    return Level().lastShootTime > before;
  }

  // The events of the play's trace of that name, in order (every event when `name` is
  // empty).
  std::vector<nlohmann::json> Events(const std::string& name = "") const {
    std::vector<nlohmann::json> found;
    std::istringstream lines(traceText.str());
    for (std::string line; std::getline(lines, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (name.empty() || event["event"] == name) found.push_back(std::move(event));
    }
    return found;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& event : Events()) names.push_back(event["event"]);
    return names;
  }

  // From the home screen by the play button to the map, and on by level 1's button.
  void StartLevelOne(flowtest::GameWindow& game) {
    ASSERT_TRUE(game.PlayLevelOne());
    ASSERT_EQ(LevelController::GetCurrentLevel(), 1);
    // The level starts on the next step; from then on its events are written here.
    Level().trace = &trace;
  }

  void Picture(flowtest::GameWindow& game, const std::string& name) { EXPECT_TRUE(game.SettledShot(folder / name)) << name; }

  engine::testing::TempDir data;
  engine::testing::TempDir levels;
  engine::testing::TempDir shots;
  std::filesystem::path folder;
  std::stringstream traceText;
  PlayTrace trace{traceText};
};

TEST_F(LevelPlayFlowTest, PlayALevelWithBoostersPauseShopAndAPaidContinueThenFindTheProgressSaved) {
  int stars = 0;
  {
    engine::Random::Seed(SEED);
    flowtest::GameWindow game(data.Path(), {720, 1280}, levels.Path());
    CurrencyController::SetBalance(START_RUBIES);
    Nimbrel::Utils::SetBoosterNumber(EMPTY_BOOSTER, 0);

    StartLevelOne(game);
    if (HasFatalFailure()) return;

    // Real shots at the chain once it has come onto the screen.
    ASSERT_TRUE(game.RunUntil([] { return BallsOnScreen() >= 6 && ReadyToFire(); }, 60 * 15));
    for (int shot = 0; shot < 2; ++shot) {
      EXPECT_TRUE(ShootAtChain(game)) << "shot " << shot;
      ASSERT_TRUE(game.RunUntil(ReadyToFire, 90));
    }

    // A bomb from the booster bar, fired at the chain.
    game.Tap(BoosterButton(game, BOMB_BOOSTER));
    EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(BOMB_BOOSTER), Nimbrel::Utils::DEFAULT_BOOSTER_NUMBER - 1);
    ASSERT_TRUE(game.RunUntil([] { return ReadyToFire() && Level().CurrentBallKind() == SphereKind::Bomb; }, 30))
        << "the cannon is loaded with a bomb";
    EXPECT_TRUE(ShootAtChain(game)) << "the bomb";
    ASSERT_TRUE(game.RunUntil(ReadyToFire, 90));
    // Every shot reached the chain: the two balls joined it, the bomb went off on it.
    ASSERT_EQ(Events("shot").size(), 3u);
    EXPECT_EQ(Events("insert").size(), 2u);
    ASSERT_EQ(Events("booster").size(), 1u);
    EXPECT_EQ(Events("booster")[0]["id"], BOMB_BOOSTER);
    const std::vector<nlohmann::json> specials = Events("special");
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(specials[0]["kind"], "Bomb");
    EXPECT_GT(specials[0]["removed"].get<int>(), 0);

    // The pause button: the chain stands still under the dialog; continue lets it roll on.
    game.Tap(*game.Find("PauseButton"));
    game.Step(45);
    ASSERT_TRUE(game.Showing(DialogType::Pause));
    EXPECT_TRUE(GameState::pauseGame);
    const glm::vec3 heldAt = Chain().spheres.front()->Object().Position();
    game.Step(30);
    EXPECT_EQ(Chain().spheres.front()->Object().Position(), heldAt) << "the chain rolls on under the pause dialog";
    Picture(game, "level_pause.png");
    game.Tap(*game.Find("Continue"));
    EXPECT_FALSE(GameState::pauseGame);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Find("Continue"); }, 60)) << "the pause dialog goes";

    // The back key pauses too, and a second press closes the dialog and plays on.
    game.PressBack();
    game.Step(45);
    ASSERT_TRUE(game.Showing(DialogType::Pause));
    EXPECT_TRUE(GameState::pauseGame);
    game.PressBack();
    ASSERT_TRUE(game.RunUntil([&] { return !game.Showing(DialogType::Pause) && !GameState::pauseGame; }, 60));

    // The booster with none left opens the shop; a pack of it is bought there.
    game.Tap(BoosterButton(game, EMPTY_BOOSTER));
    game.Step(45);
    ASSERT_TRUE(game.Showing(DialogType::Shop));
    EXPECT_TRUE(GameState::pauseGame);
    Picture(game, "level_shop.png");
    engine::GameObject& shop = DialogController::instance->current->Object();
    engine::GameObject* rows = shop.FindChild("Boosters");
    engine::GameObject* row = rows ? rows->FindChild("Booster" + std::to_string(EMPTY_BOOSTER)) : nullptr;
    ASSERT_TRUE(row && row->FindChild("Buy"));
    game.Tap(*row->FindChild("Buy"));
    EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(EMPTY_BOOSTER), ShopDialog::BOOSTER_NUMBERS[EMPTY_BOOSTER]);
    EXPECT_EQ(CurrencyController::GetBalance(), START_RUBIES - ShopDialog::BOOSTER_PRICE);
    game.Step(10);
    Picture(game, "level_shop_bought.png");
    ASSERT_NE(shop.FindChild("Close"), nullptr);
    game.Tap(*shop.FindChild("Close"));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Showing(DialogType::Shop) && !GameState::pauseGame; }, 60));

    // No more shots: the chain rolls into the hole until the fifth ball opens the offer.
    ASSERT_TRUE(game.RunUntil([] { return flowtest::GameWindow::Showing(DialogType::PromoteQuit); }, 60 * 30))
        << "balls in the hole: " << Level().numBallFallHoles;
    EXPECT_EQ(Level().numBallFallHoles, MainController::CONTINUE_OFFER_BALLS);
    game.Step(45);
    EXPECT_TRUE(GameState::pauseGame);
    Picture(game, "level_continue_offer.png");
    const int rubies = CurrencyController::GetBalance();
    ASSERT_NE(game.Find("Rubies"), nullptr);
    game.Tap(*game.Find("Rubies"));
    EXPECT_EQ(CurrencyController::GetBalance(), rubies - VideoBack::CONTINUE_PRICE);
    EXPECT_FALSE(GameState::pauseGame);
    EXPECT_TRUE(GameState::IsBackwarding()) << "a paid continue runs the chain back";
    EXPECT_FALSE(Level().IsLevelCompleted());

    // The built-in player finishes the level.
    game.bot.emplace(SEED);
    ASSERT_TRUE(game.RunUntil([] { return flowtest::GameWindow::Showing(DialogType::Complete); }, 60 * 60));
    game.bot.reset();
    ASSERT_TRUE(Level().isWin) << "fell into the hole: " << Level().numBallFallHoles;
    const auto* result = dynamic_cast<const CompleteDialog*>(DialogController::instance->current.Get());
    ASSERT_NE(result, nullptr);
    stars = result->numStars;
    EXPECT_EQ(stars, 3) << "every explosion is worth more than the whole score bar";
    game.Step(150);
    EXPECT_EQ(result->ShownScore(), result->score);
    Picture(game, "level_result.png");
    EXPECT_EQ(LevelController::GetNumStar(1, 0), stars);
    EXPECT_EQ(LevelController::GetUnlockLevel(), 2);

    // The play as its trace tells it: each dialog once in turn, the offer at the fifth ball
    // and paid for, and the level cleared before an eighth ball could end it.
    std::vector<std::string> opened, closed;
    for (const nlohmann::json& event : Events("dialog_open")) opened.push_back(event["type"]);
    for (const nlohmann::json& event : Events("dialog_close")) closed.push_back(event["type"]);
    EXPECT_EQ(opened, (std::vector<std::string>{"Pause", "Pause", "Shop", "PromoteQuit", "Complete"}));
    EXPECT_EQ(closed, (std::vector<std::string>{"Pause", "Pause", "Shop", "PromoteQuit"}));
    const std::vector<std::string> names = EventNames();
    const auto offer = std::find(names.begin(), names.end(), "continue_offer");
    ASSERT_NE(offer, names.end());
    EXPECT_EQ(std::count(names.begin(), offer, "ball_in_hole"), MainController::CONTINUE_OFFER_BALLS);
    EXPECT_LT(std::count(names.begin(), names.end(), "ball_in_hole"), MainController::LOSING_BALLS);
    ASSERT_EQ(Events("continue").size(), 1u);
    EXPECT_EQ(Events("continue")[0]["how"], "rubies");
    EXPECT_LT(offer, std::find(names.begin(), names.end(), "continue"));
    const std::vector<nlohmann::json> ends = Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["won"], true);
    EXPECT_EQ(ends[0]["stars"], stars);
    EXPECT_EQ(ends[0]["reason"], "cleared");

    // On to the map, as a player leaves a won level.
    ASSERT_NE(game.Find("Continue"), nullptr);
    game.Tap(*game.Find("Continue"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120));
    game.Step(40);
  }

  // The game closed; its saved game read back as the next launch reads it.
  std::string error;
  const std::unique_ptr<app::GameServices> services = app::GameServices::Start(data.Path().string(), false, error);
  ASSERT_NE(services, nullptr) << error;
  EXPECT_EQ(LevelController::GetNumStar(1, 0), stars);
  EXPECT_EQ(LevelController::GetUnlockLevel(), 2);
  EXPECT_EQ(CurrencyController::GetBalance(), START_RUBIES - ShopDialog::BOOSTER_PRICE - VideoBack::CONTINUE_PRICE);
  const std::array<int, FooterBooster::BOOSTER_COUNT> boosters{2, 1, 2, ShopDialog::BOOSTER_NUMBERS[EMPTY_BOOSTER], 2};
  for (int id = 0; id < FooterBooster::BOOSTER_COUNT; ++id)
    EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(id), boosters[static_cast<std::size_t>(id)]) << "booster " << id;
}

// Too few rubies for the continue: the offer says so and opens the shop in its place, and
// nothing is paid. Closing the shop lets the level run on unpaid, and the eighth ball in
// the hole ends it as lost: no stars, the next level still shut, the purse untouched.
TEST_F(LevelPlayFlowTest, WithTooFewRubiesTheOfferOpensTheShopAndTheEighthBallLosesTheLevel) {
  constexpr int FEW_RUBIES = VideoBack::CONTINUE_PRICE - 1;
  {
    engine::Random::Seed(SEED);
    flowtest::GameWindow game(data.Path(), {720, 1280}, levels.Path());
    CurrencyController::SetBalance(FEW_RUBIES);
    // Past the first level's lesson, whose hand would hold the chain until a shot.
    Nimbrel::Utils::SetGuideDone("TapToShoot");
    StartLevelOne(game);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(game.RunUntil([] { return flowtest::GameWindow::Showing(DialogType::PromoteQuit); }, 60 * 30));
    game.Step(45);
    game.Tap(*game.Find("Rubies"));
    EXPECT_EQ(CurrencyController::GetBalance(), FEW_RUBIES);
    game.Step(45);
    ASSERT_TRUE(game.Showing(DialogType::Shop)) << "the shop opens in place of the offer";
    EXPECT_FALSE(game.Showing(DialogType::PromoteQuit));
    EXPECT_TRUE(GameState::pauseGame);
    ASSERT_NE(Toast::instance.Get(), nullptr);
    EXPECT_EQ(Toast::instance->ShownMessage(), VideoBack::NOT_ENOUGH_RUBIES);
    Picture(game, "level_offer_too_few_rubies.png");
    engine::GameObject& shop = DialogController::instance->current->Object();
    ASSERT_NE(shop.FindChild("Close"), nullptr);
    game.Tap(*shop.FindChild("Close"));

    ASSERT_TRUE(game.RunUntil([] { return flowtest::GameWindow::Showing(DialogType::Complete); }, 60 * 30))
        << "balls in the hole: " << Level().numBallFallHoles;
    EXPECT_FALSE(Level().isWin);
    EXPECT_EQ(Level().numBallFallHoles, MainController::LOSING_BALLS);
    game.Step(150);
    Picture(game, "level_result_lost.png");
    const std::vector<nlohmann::json> ends = Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["won"], false);
    EXPECT_EQ(ends[0]["reason"], "hole");
    EXPECT_TRUE(Events("continue").empty());
  }

  std::string error;
  const std::unique_ptr<app::GameServices> services = app::GameServices::Start(data.Path().string(), false, error);
  ASSERT_NE(services, nullptr) << error;
  EXPECT_EQ(LevelController::GetNumStar(1, 0), 0);
  EXPECT_EQ(LevelController::GetUnlockLevel(), 1);
  EXPECT_EQ(CurrencyController::GetBalance(), FEW_RUBIES);
  EXPECT_EQ(Nimbrel::Utils::GetNumAttempts(1), 1);
}

}  // namespace
