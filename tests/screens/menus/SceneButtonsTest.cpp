/*
 * Exercises the buttons and key-bound components that load scenes, open dialogs or open the store
 * page. Each test adds a behaviour to the scene, triggers it by a tap, the back key or a direct
 * call, and then looks at the scenes built, the dialogs showing and the events logged. The fixture
 * first loads the play scene through the real loader, and the replay tests rely on that being the
 * current scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogButtons.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/YesNoDialog.h"
#include "looks/menus/DialogTemplates.h"
#include "screens/menus/SceneButtons.h"
#include "tests/support/ArtTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace frontendtest {
namespace {

class SceneButtonsTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    AddAudio();
    // The test's screen is part of every scene here, so that a load leaves it standing.
    for (engine::GameObject* kept : {&events->Object(), &canvas->Object(), scene.Find("Audio")})
      kept->SetPersistent(true);
    loader = &AddLoader();
    loader->LoadNow(SceneLoader::PLAY_SCENE);
    // Cleared after the load above, so that a test's list holds only the scenes its own actions
    // built.
    built.clear();
    // The question uses its real template because a test reads its message and answers it; for the
    // pause dialog a bare Dialog is enough, and it closes within the press that dismisses it.
    dialogs->baseDialogs[static_cast<int>(DialogType::YesNo)] = DialogTemplates::YesNo(Art());
    dialogs->baseDialogs[static_cast<int>(DialogType::Pause)] = [](engine::GameObject& o) { o.AddComponent<Dialog>(); };
  }
  // A button filling the screen's lower half, with the behaviour B.
  template <class B>
  B& Add(const std::string& name) {
    engine::GameObject& object = scene.CreateObject(name, &canvas->Object());
    auto& rect = engine::RectTransform::Of(object);
    rect.sizeDelta = {300, 200};
    rect.SetAnchoredPosition({0, -200});
    object.AddComponent<engine::UiImage>();
    object.AddComponent<engine::Button>();
    // The behaviour goes on last, when the image and the button are already on the object.
    return object.AddComponent<B>();
  }

  SceneLoader* loader = nullptr;
};

TEST_F(SceneButtonsTest, PlayGoesToTheMapWithAClickAndItsEvent) {
  ButtonPlay& play = Add<ButtonPlay>("Play");
  Step();
  // Counted before the tap, so the check below measures only the click this tap adds.
  const int clicks = Clicks();
  Tap(play.Object());
  EXPECT_EQ(built, std::vector<int>{SceneLoader::MAP_SCENE});
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_TRUE(Logged({"home", "click", "play"}));
}

TEST_F(SceneButtonsTest, AKeyBoundButtonTakesTheBackKeyOnlyWithNoDialogShowing) {
  ButtonGotoScene& back = Add<ButtonGotoScene>("Back");
  back.sceneIndex = SceneLoader::HOME_SCENE;
  // Without the fader the load needs no fade time, so the list can be checked right after the key
  // press.
  back.useScreenFader = false;
  back.useKeyCode = true;
  Step();
  dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
  // Dialog and button both listen for this key. The first press is used up by the dialog and
  // builds nothing; the second finds no dialog and loads the home scene.
  PressBack();
  EXPECT_FALSE(dialogs->IsDialogShowing()) << "the press closed the dialog";
  EXPECT_TRUE(built.empty()) << "and went no further";
  PressBack();
  EXPECT_EQ(built, std::vector<int>{SceneLoader::HOME_SCENE});
}

TEST_F(SceneButtonsTest, AGotoSceneComponentLoadsOnItsKey) {
  // A plain object with no button or image: this component needs only the key.
  engine::GameObject& holder = scene.CreateObject("Goto");
  auto& go = holder.AddComponent<GotoScene>();
  go.sceneIndex = SceneLoader::MAP_SCENE;
  go.useScreenFader = false;
  go.useKeyCode = true;
  Step();
  PressBack();
  EXPECT_EQ(built, std::vector<int>{SceneLoader::MAP_SCENE});
}

TEST_F(SceneButtonsTest, ReplayAsksFirstWhenToldToAndReloadsOnYes) {
  ButtonReplay& replay = Add<ButtonReplay>("Replay");
  replay.showConfirmDialog = true;
  replay.useScreenFader = false;
  dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
  Step();
  replay.OnButtonClick();
  ASSERT_TRUE(dialogs->IsDialogShowing(DialogType::YesNo));
  EXPECT_EQ(dialogs->current->message->text, ButtonReplay::QUESTION);
  EXPECT_EQ(dialogs->dialogs.size(), 2u) << "the question is stacked over the open dialog";
  Step();
  // Lets the question finish appearing, and shows that time alone doesn't reload: the list stays
  // empty until Yes.
  Run(DialogLook::SHOW_SECONDS + 0.1f);
  EXPECT_TRUE(built.empty());
  // The cast is unchecked. It holds because the assertion above has established that the current
  // dialog is the YesNo one, built from the template set in SetUp().
  static_cast<YesNoDialog*>(dialogs->current.Get())->OnYesClick();
  Step();
  EXPECT_EQ(built, std::vector<int>{SceneLoader::PLAY_SCENE}) << "the scene loaded is reloaded";
}

TEST_F(SceneButtonsTest, ReplayWithoutAQuestionReloadsAtOnce) {
  ButtonReplay& replay = Add<ButtonReplay>("Replay");
  replay.useScreenFader = false;
  Step();
  Tap(replay.Object());
  // No scene index was given to the button: it reloads the play scene because the fixture loaded
  // that one last.
  EXPECT_EQ(built, std::vector<int>{SceneLoader::PLAY_SCENE});
}

TEST_F(SceneButtonsTest, DialogButtonsOpenTheirDialogsAndLogThem) {
  ButtonOpenDialog& settings = Add<ButtonOpenDialog>("Settings");
  settings.dialogType = DialogType::Settings;
  Step();
  Tap(settings.Object());
  EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::Settings));
  EXPECT_TRUE(Logged({"dialog", "open", "Settings"}));

  ButtonPause& pause = Add<ButtonPause>("Pause");
  Step();
  // The settings dialog is still open here, so stacking would give a count of 2; the check for 1
  // shows that it was replaced.
  pause.OnButtonClick();
  EXPECT_TRUE(dialogs->IsDialogShowing(DialogType::Pause));
  EXPECT_EQ(dialogs->dialogs.size(), 1u) << "the pause dialog replaces the open one";
  EXPECT_TRUE(Logged({"main", "click", "pause"}));
}

TEST_F(SceneButtonsTest, RateOpensTheStorePage) {
  ButtonRate& rate = Add<ButtonRate>("Rate");
  Step();
  Tap(rate.Object());
  EXPECT_EQ(links, std::vector<std::string>{"https://store.example/chainburst"});
  // The button marks the game as rated just as Yes in the rate dialog does, with no dialog
  // involved.
  EXPECT_TRUE(CUtils::IsGameRated());
  EXPECT_TRUE(Logged({"dialog", "open", "rating"}));
}

}  // namespace
}  // namespace frontendtest
