/*
 * Checks the small helpers around the dialogs: tabs, the screen fader, notification badges, the
 * removal of a flown object, and word wrapping. The tab and fader fixtures build their component
 * in a scene, and tests step simulated time to just before and just after a deadline to pin down
 * when something happens. Scene loads are only recorded by the test outlet, so the arrival of the
 * next scene is signalled by hand. Word wrapping needs no scene and is tested as a plain function
 * with its own measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/scenes/OnComplete.h"
#include "kit/scenes/ScreenFader.h"
#include "kit/widgets/NotificationAlert.h"
#include "kit/widgets/TabBehaviour.h"
#include "kit/widgets/WrappedText.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

// Builds two tabs whose button, content and highlight share an index across three parallel lists.
// All contents and highlights start active, so a test has to select a tab or hide a content first.
class TabTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    AddAudio();
    engine::GameObject& dialog = scene.CreateObject("ShopDialog", &canvas->Object());
    tabs = &dialog.AddComponent<TabBehaviour>();
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& button = scene.CreateObject("Tab" + std::to_string(i), &dialog);
      // Places the buttons at x = -60 and x = 60, apart from each other so that a tap can pick
      // one.
      engine::RectTransform::Of(button).SetAnchoredPosition({i * 120.0f - 60, 200});
      button.AddComponent<engine::UiImage>();
      button.AddComponent<engine::Button>();
      tabs->tabButtons.emplace_back(button);
      tabs->tabContents.emplace_back(scene.CreateObject("Content" + std::to_string(i), &dialog));
      tabs->selectedTabs.emplace_back(scene.CreateObject("Highlight" + std::to_string(i), &dialog));
    }
  }
  // Content and highlight of each tab: active or not.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (std::size_t i = 0; i < 2; ++i)
      shown.insert(shown.end(), {tabs->tabContents[i]->ActiveSelf(), tabs->selectedTabs[i]->ActiveSelf()});
    return shown;
  }

  TabBehaviour* tabs = nullptr;
};

TEST_F(TabTest, SelectingATabShowsItsContentAndHighlightAndHidesTheOther) {
  tabs->SetCurrentTab(1);
  EXPECT_EQ(tabs->currentTab, 1);
  // Read in pairs of content and highlight: the first tab has both hidden, the second has both
  // shown.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(Clicks(), 1);
  tabs->SetCurrentTab(0);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(TabTest, TheFirstActiveContentIsTheCurrentTabAndTheTabButtonsSwitch) {
  // Makes currentTab disagree with what is visible. The next step must correct it from the
  // contents, where the second is now the first active one.
  tabs->tabContents[0]->SetActive(false);
  tabs->currentTab = 0;
  Step();
  EXPECT_EQ(tabs->currentTab, 1);

  Tap(*tabs->tabButtons[0]);
  EXPECT_EQ(tabs->currentTab, 0);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
}

class FaderTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    // AddScreenFader also has to make this fader the static instance, which the first test checks.
    fader = &DialogLayer::AddScreenFader(scene);
    Step();
  }
  bool Black() const { return fader->fadeImage->Enabled(); }

  ScreenFader* fader = nullptr;
};

TEST_F(FaderTest, FadingOutCoversTheScreenAndCallsBackAfterTheFade) {
  EXPECT_EQ(ScreenFader::instance, fader);
  EXPECT_FALSE(Black());
  int done = 0;
  fader->FadeOut([&] { ++done; });
  EXPECT_TRUE(Black());
  // Stops 0.05 s short of the end; the next run of 0.1 s crosses it. The callback must fall
  // between the two, when the screen is fully dark.
  Run(ScreenFader::DURATION - 0.05f);
  EXPECT_EQ(done, 0);
  EXPECT_LT(fader->fadeImage->animatedTint.a, 1.0f) << "still darkening";
  Run(0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(fader->fadeImage->animatedTint.a, 1.0f, 1e-4);

  fader->FadeIn([&] { ++done; });
  Run(ScreenFader::DURATION - 0.05f);
  // The image stays enabled during the whole fade in and is switched off only at its end.
  EXPECT_TRUE(Black());
  Run(0.1f);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(Black());
}

TEST_F(FaderTest, GotoSceneLoadsAfterTheFadeAndTheNextSceneFadesIn) {
  fader->GotoScene(2);
  Run(0.2f);
  // 0.2 s is still inside the fade, so loading now would show the change of scene. After 0.5 s in
  // all, exactly one load is expected.
  EXPECT_TRUE(outlet.loadedScenes.empty());
  Run(0.3f);
  EXPECT_EQ(outlet.loadedScenes, std::vector<int>{2});

  // Stands for the engine's notice that the new scene is there. The screen is still dark from
  // GotoScene, so this starts the fade in.
  fader->OnSceneLoaded();
  Run(0.5f);
  EXPECT_FALSE(Black());
  EXPECT_NEAR(fader->fadeImage->animatedTint.a, 0.0f, 1e-4);
  fader->OnSceneLoaded();  // not faded out: nothing to do
  Run(0.5f);
  EXPECT_FALSE(Black());
  EXPECT_FALSE(fader->anim->IsInState(ScreenFader::OUT_STATE));
}

TEST_F(FaderTest, AFadeOutAskedForTwiceDoesNotComeBackAfterTheFadeIn) {
  fader->FadeOut();
  Run(0.1f);
  // Asked again while the first fade is running. If this request stayed pending, it would darken
  // the screen again after FadeIn, so the last run is long enough to reveal that.
  fader->FadeOut();
  Run(0.5f);
  fader->FadeIn();
  Run(1.0f);
  EXPECT_FALSE(Black());
  EXPECT_NEAR(fader->fadeImage->animatedTint.a, 0.0f, 1e-4);
}

// Lets a test set the answer that a real badge takes from its owner.
class Badge : public NotificationAlert {
 public:
  bool visible = false;
  bool IsNotificationAlertVisible() override { return visible; }
};

TEST_F(FrontendTest, ABadgeShowsForItsTimeAndStartsAsItsOwnerSays) {
  engine::GameObject& object = scene.CreateObject("Alert");
  // A minimal animator driven by the same flag that the badge sets, so the flag's value can be
  // read through it.
  auto& animator = object.AddComponent<engine::Animator>();
  animator.AddState("Idle");
  animator.AddState("Pulse");
  animator.AddTransition("Idle", "Pulse").WhenBool(NotificationAlert::SHOW_FLAG, true);
  animator.AddTransition("Pulse", "Idle").WhenBool(NotificationAlert::SHOW_FLAG, false);
  auto& badge = object.AddComponent<Badge>();
  badge.notificationObj = &scene.CreateObject("Dot", &object);
  badge.showAnimationTime = 2;
  Step();
  EXPECT_FALSE(badge.notificationObj->ActiveSelf());

  badge.OnAlertNotification();
  EXPECT_TRUE(badge.notificationObj->ActiveSelf());
  EXPECT_TRUE(animator.GetBool(NotificationAlert::SHOW_FLAG));
  // With a time of 2 s the flag is still set after 1.9 s and cleared after 2.1 s.
  Run(1.9f);
  EXPECT_TRUE(animator.GetBool(NotificationAlert::SHOW_FLAG));
  Run(0.2f);
  EXPECT_FALSE(animator.GetBool(NotificationAlert::SHOW_FLAG));
  badge.OnHideNotification();
  EXPECT_FALSE(badge.notificationObj->ActiveSelf());

  auto& shownBadge = scene.CreateObject("Other").AddComponent<Badge>();
  shownBadge.visible = true;
  shownBadge.notificationObj = &scene.CreateObject("Dot2");
  // The dot starts hidden, so only the badge's own start, asking IsNotificationAlertVisible, can
  // make it appear.
  shownBadge.notificationObj->SetActive(false);
  Step();
  EXPECT_TRUE(shownBadge.notificationObj->ActiveSelf());
}

TEST_F(FrontendTest, AFlownObjectIsRemovedWhenItsMoveCompletes) {
  engine::GameObject& ruby = scene.CreateObject("Ruby");
  auto& arrival = ruby.AddComponent<OnComplete>();
  engine::Tween::Move(ruby, {1, 2, 0}, 0.5f).OnComplete([&arrival] { arrival.OnMoveComplete(); });
  // The Ref notices the removal. The move lasts 0.5 s, so the object exists at 0.4 s and is gone
  // at 0.6 s.
  engine::Ref<engine::GameObject> flying = &ruby;
  Run(0.4f);
  EXPECT_TRUE(flying);
  Run(0.2f);
  EXPECT_FALSE(flying);
}

TEST(WrappedTextTest, WordsWrapToTheWidth) {
  // One unit per character.
  const auto measure = [](const std::string& s) { return static_cast<float>(s.size()); };
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // "Do you want to" has exactly 14 characters and still fits, while "replay the game" would need
  // 15 and breaks. A word longer than the width stays whole, a newline forces a break, double
  // spaces become one, and empty text gives one empty line.
  const std::vector<Case> cases{
      {"Do you want to replay the game ?", 14, {"Do you want to", "replay the", "game ?"}},
      {"short", 14, {"short"}},
      {"a\nb c", 14, {"a", "b c"}},
      {"unbreakableword x", 5, {"unbreakableword", "x"}},
      {"two  spaces", 20, {"two spaces"}},
      {"", 10, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrappedText::WrapLines(c.text, c.width, measure), c.lines) << c.text;
}

}  // namespace
}  // namespace frontendtest
