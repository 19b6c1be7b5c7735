// The analytics file after one scripted session: a level of the game started as the map
// starts it, paused and resumed, a booster with none left opening the shop where a pack is
// bought, a bomb from the booster bar, then the built-in player playing it to its end. The
// file in the session's data folder holds exactly the events the game logs for that, in
// order, with one session id; `chainburst analytics` prints their summary.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/AnalyticsCommand.h"
#include "app/OnlineServices.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/LevelController.h"
#include "kit/store/NimbrelUtils.h"
#include "services/FirebaseController.h"
#include "play/level/SafeField.h"
#include "shooter/BallShooter.h"
#include "tests/app/HeadlessSession.h"

namespace apptest {
namespace {

// A short level of two colours with no item drops, so no ruby pickup adds an event.
const char* const BOT_LEVEL = R"({
  "speed": 0.8,
  "colorball": 2,
  "score": 100,
  "itemConfig": {"maxItems": 0},
  "paths": [[[-7.8, 2.0], [-3.6, 2.0], [1.2, 2.0], [1.55, 1.6], [1.55, 1.2], [1.2, 0.8], [-1.2, 0.8]]],
  "attacks": [{"listBalls": "1 1 2 2 1 1 2 2 1 1 2 2 1 1 2 2"}]
})";
constexpr int LEVEL = 3;
constexpr int EMPTY_BOOSTER = 3;
constexpr int BOMB_BOOSTER = 1;

class AnalyticsSessionTest : public HeadlessSession {
 protected:
  std::vector<nlohmann::json> FileLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  engine::GameObject& Booster(int id) { return *Find(SafeField::FOOTER).FindChild("Booster" + std::to_string(id)); }
};

TEST_F(AnalyticsSessionTest, TheFileHoldsTheSessionsEventsAndTheCommandSumsThemUp) {
  app::OnlineServices::AddTo(scene->CreateObject("Services"), nullptr, true);
  ASSERT_NE(FirebaseController::instance, nullptr);
  const std::string session = FirebaseController::instance->SessionId();
  CurrencyController::SetBalance(20);
  Nimbrel::Utils::SetBoosterNumber(EMPTY_BOOSTER, 0);
  const int bombs = Nimbrel::Utils::GetBoosterNumber(BOMB_BOOSTER);
  LevelController::SetCurrentLevel(LEVEL);
  Play(BOT_LEVEL);
  ASSERT_TRUE(StepUntil([] { return BallShooter::instance && BallShooter::instance->Current(); }, 5));

  Tap(Find("PauseButton"));
  ASSERT_TRUE(StepUntil([] { return Showing(DialogType::Pause); }, 1));
  Run(0.75f);
  Tap(Find("Continue"));
  ASSERT_TRUE(StepUntil([] { return !Showing(DialogType::Pause) && !GameState::pauseGame; }, 2));
  Tap(Booster(EMPTY_BOOSTER));
  ASSERT_TRUE(StepUntil([] { return Showing(DialogType::Shop); }, 1));
  Run(0.75f);
  engine::GameObject& shop = DialogController::instance->current->Object();
  Tap(*shop.FindChild("Boosters")->FindChild("Booster" + std::to_string(EMPTY_BOOSTER))->FindChild("Buy"));
  Tap(*shop.FindChild("Close"));
  ASSERT_TRUE(StepUntil([] { return !Showing(DialogType::Shop) && !GameState::pauseGame; }, 2));
  Tap(Booster(BOMB_BOOSTER));
  bot.emplace(SEED);
  ASSERT_TRUE(StepUntil([&] { return main->status == MainController::Status::Completed; }, 120));
  ASSERT_TRUE(main->isWin) << main->endReason;

  const struct {
    const char* event;
    const char* parameter;
    std::string value;
  } expected[] = {
      {"main", "load", "level" + std::to_string(LEVEL)},
      {"main", "click", "pause"},
      {"main", "click", "FooterBooster0"},
      {"shop", "buy", "booster " + std::to_string(EMPTY_BOOSTER)},
      {"main", "click", "FooterBooster" + std::to_string(bombs)},
  };
  const std::vector<nlohmann::json> lines = FileLines();
  ASSERT_EQ(lines.size(), std::size(expected));
  double last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].dump());
    EXPECT_EQ(lines[i]["event"], expected[i].event);
    EXPECT_EQ(lines[i]["parameter"], expected[i].parameter);
    EXPECT_EQ(lines[i]["value"], expected[i].value);
    EXPECT_EQ(lines[i]["session"], session);
    ASSERT_TRUE(lines[i]["time"].is_number());
    EXPECT_GE(lines[i]["time"].get<double>(), last);
    last = lines[i]["time"].get<double>();
  }
  EXPECT_GT(last, 1.5e9) << "local seconds since 1970";

  services.reset();
  std::ostringstream out, err;
  ASSERT_EQ(app::RunAnalyticsCommand({"--data-dir", data.Path().string()}, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "events\t5\nevent\tmain\t4\nevent\tshop\t1\nlast session\t" + session + "\t5\n");
}

}  // namespace
}  // namespace apptest
