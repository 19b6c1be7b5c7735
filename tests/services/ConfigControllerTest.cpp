/*
 * Runs the remote configuration controller against a local server and a refusing port, and checks
 * which record the game ends up with: the scene's own, the cached one or the downloaded one.
 * Remote packs an address, a version and the scene record into settings, and RunController steps a
 * new scene with them until the download is over. The tests then read the static Config and the
 * raw store, where the text is kept under a key ending in the version. A second run of the game is
 * played by Restart and clearing the scenes, in that order.
 */
#include "services/ConfigController.h"

#include <chrono>
#include <list>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "kit/store/CPlayerPrefs.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

using namespace std::chrono_literals;
using prefstest::LogCapture;
using Response = test::HttpTestServer::Response;

const char* const GOOD = R"({"admob": {"androidBanner": "server-banner"}, "adPeriod": 120, "rewardedVideoPeriod": 600})";

class ConfigControllerTest : public prefstest::PrefsTest {
 protected:
  static void SetUpTestSuite() {
    // A proxy set in the environment must not catch requests to the local server. Both spellings
    // are set because HTTP clients differ in which one they read.
    setenv("no_proxy", "127.0.0.1", 1);
    setenv("NO_PROXY", "127.0.0.1", 1);
  }

  void SetUp() override {
    PrefsTest::SetUp();
    // 90 differs from the 120 in GOOD and from the zero of an empty record, so a check on the
    // period tells which source won.
    sceneSet.adPeriod = 90;
    sceneSet.admob.androidBanner = "scene-banner";
  }

  RemoteConfigSettings Remote(const std::string& rootUrl, const std::string& version = "1") const {
    return {rootUrl, version, sceneSet};
  }
  std::string ServerRoot() const { return server.Url("/cfg/"); }
  std::string Unreachable() const { return "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/cfg/"; }

  // Runs the scene in frames until the controller's download is over (about 10 s at most).
  ConfigController& RunController(const RemoteConfigSettings& remote) {
    // The list keeps earlier scenes at their addresses when another is added, and keeps this one
    // alive after the return, so the returned controller stays valid.
    engine::Scene& scene = scenes.emplace_back();
    ConfigController& controller = scene.CreateObject("config").AddComponent<ConfigController>(remote);
    // One frame before the loop gives the controller the chance to begin; without it the loop
    // could find nothing downloading and end at once.
    scene.Step();
    for (int frame = 0; frame < 2000 && controller.IsDownloading(); ++frame) {
      // The download runs in real time, so the frames have to be spaced by real waits.
      std::this_thread::sleep_for(5ms);
      scene.Step();
    }
    EXPECT_FALSE(controller.IsDownloading()) << "the download never ended";
    scene.Step();
    return controller;
  }

  GameConfig sceneSet;
  test::HttpTestServer server;
  test::RefusingPort refusing;
  std::list<engine::Scene> scenes;
};

TEST_F(ConfigControllerTest, FirstRunWithoutNetworkKeepsTheSceneRecord) {
  LogCapture log;
  RunController(Remote(Unreachable()));
  EXPECT_EQ(ConfigController::Config(), sceneSet);
  EXPECT_FALSE(CPlayerPrefs::HasKey("game_config_1"));
  EXPECT_NE(log.Text().find("/cfg/1/config.txt"), std::string::npos) << log.Text();
}

TEST_F(ConfigControllerTest, ADownloadIsCachedInTheClearAndApplied) {
  server.Route("/cfg/1/config.txt", Response::Body(GOOD));
  RunController(Remote(ServerRoot()));
  EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{"/cfg/1/config.txt"});
  EXPECT_EQ(ConfigController::Config().adPeriod, 120);
  EXPECT_EQ(ConfigController::Config().rewardedVideoPeriod, 600);
  EXPECT_EQ(ConfigController::Config().admob.androidBanner, "server-banner");
  // The raw store is read past the encrypting layer, and the text must match byte for byte: what
  // is cached is the download as received, not a record written out again.
  EXPECT_EQ(Raw().GetString("game_config_1", ""), GOOD) << "cached unencrypted";
  EXPECT_TRUE(CPlayerPrefs::UsingRijndael()) << "encryption is back on";

  Restart();
  // The first controller has to go, so that the 120 below cannot come from it; with the server out
  // of reach the cache is the only source left.
  scenes.clear();
  RunController(Remote(Unreachable()));
  EXPECT_EQ(ConfigController::Config().adPeriod, 120) << "the next run starts from the cache";
}

TEST_F(ConfigControllerTest, APartialObjectReplacesTheRecordWhole) {
  server.Route("/cfg/1/config.txt", Response::Body(R"({"adPeriod": 45})"));
  RunController(Remote(ServerRoot()));
  // Starts from an empty record and not from the scene's, so the scene's banner id must be gone
  // too: nothing is merged.
  GameConfig expected;
  expected.adPeriod = 45;
  EXPECT_EQ(ConfigController::Config(), expected);
}

TEST_F(ConfigControllerTest, AChangedVersionIgnoresTheOldCache) {
  server.Route("/cfg/1/config.txt", Response::Body(GOOD));
  RunController(Remote(ServerRoot(), "1"));
  Restart();
  scenes.clear();
  // The version is part of the cache key, so version 2 does not find what version 1 stored and
  // falls back to the scene record.
  RunController(Remote(Unreachable(), "2"));
  EXPECT_EQ(ConfigController::Config(), sceneSet);
  EXPECT_FALSE(CPlayerPrefs::HasKey("game_config_2"));
}

TEST_F(ConfigControllerTest, AnUnparsableDownloadIsDroppedKeepingTheRecordAndTheCache) {
  server.Route("/cfg/1/config.txt", Response::Body(GOOD));
  RunController(Remote(ServerRoot()));
  // The same path now answers with a page that is no JSON, as a server under maintenance might.
  server.Route("/cfg/1/config.txt", Response::Body("<html>maintenance</html>"));
  LogCapture log;
  RunController(Remote(ServerRoot()));
  EXPECT_EQ(ConfigController::Config().adPeriod, 120);
  EXPECT_EQ(Raw().GetString("game_config_1", ""), GOOD);
  EXPECT_NE(log.Text().find("does not parse"), std::string::npos) << log.Text();

  server.Route("/cfg/1/config.txt", Response::Body("gone", 404));
  RunController(Remote(ServerRoot()));
  EXPECT_EQ(ConfigController::Config().adPeriod, 120) << "an error status changes nothing";
  EXPECT_EQ(Raw().GetString("game_config_1", ""), GOOD);
}

TEST_F(ConfigControllerTest, ACachedTextThatDoesNotParseLeavesTheSceneRecord) {
  // Written raw because the cache is kept unencrypted; the text breaks off after the colon.
  Raw().SetString("game_config_1", "{\"adPeriod\": ");
  LogCapture log;
  RunController(Remote(Unreachable()));
  EXPECT_EQ(ConfigController::Config(), sceneSet);
  EXPECT_NE(log.Text().find("game_config_1"), std::string::npos) << log.Text();
}

TEST_F(ConfigControllerTest, NoServerMeansNoDownload) {
  RunController(Remote(""));
  EXPECT_EQ(ConfigController::Config(), sceneSet);
  EXPECT_TRUE(server.RequestedPaths().empty());
}

TEST_F(ConfigControllerTest, DestroyingTheControllerMidDownloadStopsIt) {
  // The answer never comes, so the download is sure to be running when the object is destroyed.
  server.Route("/cfg/1/config.txt", Response::Hang());
  engine::Scene& scene = scenes.emplace_back();
  engine::GameObject& object = scene.CreateObject("config");
  ConfigController& controller = object.AddComponent<ConfigController>(Remote(ServerRoot()));
  // Waits until the server has seen the request, so that the stop really comes in the middle of a
  // download.
  for (int frame = 0; frame < 2000 && server.RequestedPaths().empty(); ++frame) {
    std::this_thread::sleep_for(5ms);
    scene.Step();
  }
  ASSERT_TRUE(controller.IsDownloading());
  scene.Destroy(object);
  scene.Step();
  scene.Step();
  EXPECT_FALSE(ConfigController::instance);
  // With no controller left, Config gives an empty record and not the scene's.
  EXPECT_EQ(ConfigController::Config(), GameConfig{});
  EXPECT_FALSE(CPlayerPrefs::HasKey("game_config_1"));
}

}  // namespace
