/*
 * Drives scene loads through the loader and through CUtils, then reads `built` to see which scene
 * indices were constructed and in what order. A request only marks a load as pending, and the Step
 * that follows carries it out, so the tests look at the state before and after stepping. With the
 * fader in use the load waits for the fade out, which is why that test runs for whole fade
 * durations. The last test reaches the same loader through the dialog outlet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Timer.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/ScreenFader.h"
#include "tests/support/MenuTestSupport.h"

namespace frontendtest {
namespace {

// Asks for a load from inside its own Update, then checks it is still whole.
class LoadingCaller : public engine::Component {
 public:
  int sceneIndex = 1;
  // Points at a local of the test, because this component is gone by the time the test looks. It
  // must be set before the first Step, as Update writes through it unchecked.
  bool* aliveAfterAsking = nullptr;
  void Update() override {
    CUtils::LoadScene(sceneIndex, false);
    *aliveAfterAsking = !Object().IsDestroyed() && Object().GetComponent<LoadingCaller>() == this;
  }
};

class SceneLoaderTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    loader = &AddLoader();
  }
  SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, ALoadAskedInAHookHappensAtTheEndOfThatFrame) {
  ASSERT_TRUE(loader->LoadNow(SceneLoader::HOME_SCENE));
  engine::GameObject& caller = scene.CreateObject("Caller");
  bool aliveAfterAsking = false;
  caller.AddComponent<LoadingCaller>().aliveAfterAsking = &aliveAfterAsking;
  engine::Ref<engine::GameObject> callerRef(caller);
  // Both Refs turn false when their object is destroyed, so they can still be asked after the
  // load, where a plain pointer would dangle.
  engine::Ref<engine::GameObject> oldScene(scene.Find("Scene0"));

  Step();
  EXPECT_TRUE(aliveAfterAsking) << "the caller is not destroyed inside its own hook";
  EXPECT_EQ(built, (std::vector<int>{0, 1}));
  EXPECT_EQ(loader->CurrentScene(), 1);
  EXPECT_FALSE(callerRef) << "the old scene is gone once the frame is over";
  EXPECT_FALSE(oldScene);
  EXPECT_NE(scene.Find("Scene1"), nullptr);
  EXPECT_NE(scene.Find("Services"), nullptr) << "the surviving object stays";
}

TEST_F(SceneLoaderTest, TheLatestRequestOfAFrameWinsAndUnknownScenesAreRefused) {
  testsupport::LogCapture log;
  loader->LoadNow(0);
  EXPECT_TRUE(loader->Load(2));
  EXPECT_TRUE(loader->Load(1));
  // Valid indices here are 0 to 2, so 3 and -1 are refused. Neither disturbs the pending request
  // for 1, and each logs one message, which makes the 2 counted below.
  EXPECT_FALSE(loader->Load(3));
  EXPECT_FALSE(loader->Load(-1));
  EXPECT_TRUE(loader->HasPendingLoad());
  Step();
  EXPECT_EQ(built, (std::vector<int>{0, 1}));
  EXPECT_FALSE(loader->HasPendingLoad());
  EXPECT_EQ(log.Count("There is no scene"), 2);
  Step();
  EXPECT_EQ(built.size(), 2u) << "a load runs once";
}

TEST_F(SceneLoaderTest, ReloadingThePlaySceneWithoutTheFaderBuildsItAgainAtOnce) {
  loader->LoadNow(SceneLoader::PLAY_SCENE);
  std::vector<int> loaded;
  // Subscribed after the first load, so `loaded` holds only the reload while `built` holds both.
  loader->onSceneLoaded.Subscribe(*loader, [&loaded](int index) { loaded.push_back(index); });
  CUtils::ReloadScene(false);
  Step();
  EXPECT_EQ(built, (std::vector<int>{2, 2}));
  EXPECT_EQ(loaded, std::vector<int>{2});
  EXPECT_EQ(loader->CurrentScene(), 2);
}

TEST_F(SceneLoaderTest, TheFaderFadesOutLoadsAndFadesBackIn) {
  engine::GameObject& persistentFader = *DialogLayer::AddScreenFader(scene).Object().Parent();
  // The fader has to outlive the scene change, or nothing would be left to fade the new scene in.
  persistentFader.SetPersistent(true);
  ScreenFader& fader = *ScreenFader::instance;
  loader->LoadNow(SceneLoader::HOME_SCENE);

  CUtils::LoadScene(SceneLoader::MAP_SCENE, true);
  Step();
  EXPECT_EQ(built, std::vector<int>{0}) << "nothing loads while the screen fades out";
  EXPECT_TRUE(fader.fadeImage->Enabled()) << "the fade also keeps taps off the screen";
  Run(ScreenFader::DURATION);
  EXPECT_EQ(built, (std::vector<int>{0, 1}));
  Run(ScreenFader::DURATION + 0.1f);
  EXPECT_FALSE(fader.fadeImage->Enabled()) << "the new scene fades back in";
}

TEST_F(SceneLoaderTest, LoadsWithoutAFaderWhenNoneExists) {
  loader->LoadNow(0);
  CUtils::LoadScene(SceneLoader::MAP_SCENE, true);
  Step();
  EXPECT_EQ(built, (std::vector<int>{0, 1}));
}

TEST_F(SceneLoaderTest, IsTheDialogOutletAndPassesOnBannersAndQuits) {
  EXPECT_EQ(DialogOutlet::current, loader);
  int shown = 0, closed = 0, quits = 0;
  // Called before a callback is set, so an empty handler must be tolerated. Only the second call
  // is counted in `shown`.
  loader->ShowBannerAd();
  loader->onShowBanner = [&shown] { ++shown; };
  loader->onCloseBanner = [&closed] { ++closed; };
  loader->ShowBannerAd();
  loader->CloseBannerAd();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  loader->quit = [&quits] { ++quits; };
  loader->Quit();
  EXPECT_EQ(quits, 1);
  DialogOutlet::current->LoadScene(2);
  Step();
  EXPECT_EQ(built, std::vector<int>{2});
}

}  // namespace
}  // namespace frontendtest
