#include <gtest/gtest.h>

#include "kit/scenes/CUtils.h"
#include "screens/menus/FirstSceneController.h"
#include "tests/support/MapTestSupport.h"

namespace frontendtest {
namespace {

class FirstSceneControllerTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    dialogs->baseDialogs[static_cast<int>(DialogType::QuitGame)] = [](engine::GameObject& o) {
      o.AddComponent<Dialog>();
    };
    scene.CreateObject("FirstScene").AddComponent<FirstSceneController>();
    Step();
  }
};

TEST_F(FirstSceneControllerTest, StoresTheVersionTexts) {
  EXPECT_EQ(CUtils::GetAndroidVersion(), "1.2.0.0");
  EXPECT_EQ(CUtils::GetIOSVersion(), "1.1");
}

TEST_F(FirstSceneControllerTest, TheBackKeyAsksWhetherToQuit) {
  PressBack();
  EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::QuitGame));
}

TEST_F(FirstSceneControllerTest, TheBackKeyDoesNothingElseWhileADialogShows) {
  dialogs->ShowDialog(DialogType::Settings, DialogShow::REPLACE_CURRENT);
  // The dialog has no hide animation, so the press closes it at once; the home screen
  // must not take the same press to ask about quitting.
  PressBack();
  EXPECT_FALSE(dialogs->IsDialogShowing());
  PressBack();
  EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::QuitGame));
}

}  // namespace
}  // namespace frontendtest
