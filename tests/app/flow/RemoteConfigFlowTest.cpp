// The remote configuration in the window build: the game started on a data folder, with
// its configuration server pointed at a local one (as --config-url does). A good file is
// cached and read; then, at the next start, the server answers badly in each of the ways a
// network can (garbage, a stall past the time-out, a huge body, a redirect to a local
// file) and the game keeps running on the last good configuration. The same start sets
// the store and social links and the picture folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/OnlineSetup.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/PictureCache.h"
#include "kit/store/CPlayerPrefs.h"
#include "services/ConfigController.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using Response = test::HttpTestServer::Response;

const char* const GOOD = R"({"admob": {"androidInterstitial": "served-interstitial"}, "adPeriod": 45})";

class RemoteConfigFlowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("no_proxy", "127.0.0.1", 1);
    setenv("NO_PROXY", "127.0.0.1", 1);
  }
  void SetUp() override { flowtest::FillLevels(levels.Path(), flowtest::FlowLevel(), 3); }

  // One launch with the server root given, run until its download is over.
  std::unique_ptr<flowtest::GameWindow> Launch(const std::string& root) {
    auto game = std::make_unique<flowtest::GameWindow>(data.Path(), glm::ivec2{360, 640}, levels.Path(),
                                                       [&root](app::GameContext& context) {
                                                         context.online = app::OnlineSetupForRun(root);
                                                         ASSERT_TRUE(context.online);
                                                         context.online->remoteConfig->limits.totalTimeout = 1s;
                                                       });
    game->Step();
    for (int frame = 0; frame < 3000 && ConfigController::instance && ConfigController::instance->IsDownloading();
         ++frame) {
      std::this_thread::sleep_for(2ms);
      game->Step();
    }
    EXPECT_TRUE(ConfigController::instance) << "the game made its configuration controller";
    EXPECT_FALSE(ConfigController::instance && ConfigController::instance->IsDownloading());
    return game;
  }

  engine::testing::TempDir data;
  engine::testing::TempDir levels;
  test::HttpTestServer server;
};

TEST_F(RemoteConfigFlowTest, TheGameKeepsTheLastGoodConfigurationWhateverTheServerAnswers) {
  const std::string root = server.Url("/game");
  {
    server.Route("/game/1/config.txt", Response::Body(GOOD));
    auto game = Launch(root);
    EXPECT_EQ(ConfigController::Config().adPeriod, 45);
    EXPECT_EQ(ConfigController::Config().admob.androidInterstitial, "served-interstitial");
    EXPECT_TRUE(ConfigController::Config().admob.androidBanner.empty()) << "a key the file lacks is empty";
    // The same start set the outside links and the picture folder from the settings.
    EXPECT_EQ(CUtils::StorePage(), "https://play.google.com/store/apps/details?id=com.chainburst.game");
    EXPECT_EQ(CUtils::SocialPageId(), "chainburstgame");
    EXPECT_EQ(PictureCache::Folder(), data.Path() / "pictures");
  }
  const std::string huge(100 * 1024 * 1024, '{');
  struct Case {
    const char* name;
    Response response;
  };
  const Case cases[] = {{"garbage", Response::Body("<html>502 Bad Gateway</html>")},
                        {"a stall", Response::Hang()},
                        {"a 100 MB body", Response::Body(huge)},
                        {"a 100 MB body without a length", Response::Streamed(huge)},
                        {"a redirect to a file", Response::Redirect("file:///etc/passwd")},
                        {"an error status", Response::Body(GOOD, 503)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Route("/game/1/config.txt", c.response);
    auto game = Launch(root);
    EXPECT_EQ(ConfigController::Config().adPeriod, 45);
    EXPECT_EQ(ConfigController::Config().admob.androidInterstitial, "served-interstitial");
    game->Step(30);
    EXPECT_EQ(game->Scene(), SceneLoader::HOME_SCENE) << "the game runs on";
  }
  EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>(1 + std::size(cases), "/game/1/config.txt"))
      << "every start asks the server once";
}

}  // namespace
