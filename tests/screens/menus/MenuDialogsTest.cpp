/*
 * Opens the settings and rate dialogs, taps their controls and checks what was stored, opened or
 * logged. The fixture registers both templates in the dialog controller's table; Open() then shows
 * one and runs past its show animation, so that taps reach a settled dialog. Results are read back
 * through static stores such as CUtils and Nimbrel::Utils, and through
 * MapController::ShouldAskToRate, which turns a stored answer into whether to ask again. The links
 * and analytics lists hold what the taps opened and logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/RateDialog.h"
#include "kit/scenes/CUtils.h"
#include "kit/store/AimGuideSwitch.h"
#include "kit/store/NimbrelUtils.h"
#include "kit/widgets/ButtonMusicToggle.h"
#include "kit/widgets/ButtonSoundToggle.h"
#include "looks/art/BallSprite.h"
#include "looks/menus/ColorBlindAid.h"
#include "screens/map/MapController.h"
#include "screens/menus/MenuDialogs.h"
#include "tests/support/ArtTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace frontendtest {
namespace {

class MenuDialogsTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    AddAudio();
    dialogs->baseDialogs[static_cast<int>(DialogType::Settings)] = MenuDialogs::Settings(Art());
    dialogs->baseDialogs[static_cast<int>(DialogType::Rate)] = MenuDialogs::Rate(Art());
    Step();
  }
  // The symbols flag is static in BallSprite and outlives the test's scene, so it is cleared here
  // for the tests that follow.
  void TearDown() override {
    engine::BallSprite::SetColorBlindSymbols(false);
    MapTest::TearDown();
  }
  // Replaces whatever dialog is open. The returned reference is to the current dialog's own
  // object, so don't use it once that dialog has closed.
  engine::GameObject& Open(DialogType type) {
    dialogs->ShowDialog(type, DialogShow::REPLACE_CURRENT);
    engine::GameObject& dialog = dialogs->current->Object();
    Run(DialogLook::SHOW_SECONDS + 0.1f);
    return dialog;
  }
};

TEST_F(MenuDialogsTest, SettingsSwitchesShowAndChangeWhatIsStored) {
  // Two switches are stored as off before the dialog opens, while music and the aim guide keep
  // their defaults, so the checks below see both states.
  Sound::SetEnabled(false);
  ColorBlindAid::SetEnabled(false);
  engine::GameObject& settings = Open(DialogType::Settings);
  auto* music = settings.FindChild("MusicSwitch")->GetComponent<ButtonMusicToggle>();
  auto* sound = settings.FindChild("SoundSwitch")->GetComponent<ButtonSoundToggle>();
  auto* symbols = settings.FindChild("SymbolsSwitch")->GetComponent<ButtonColorBlindToggle>();
  auto* aim = settings.FindChild("AimGuideSwitch")->GetComponent<ButtonAimGuideToggle>();
  EXPECT_TRUE(music->IsOn());
  EXPECT_FALSE(sound->IsOn());
  EXPECT_FALSE(symbols->IsOn());
  EXPECT_TRUE(aim->IsOn()) << "the aim guide is on for a new player";

  Tap(symbols->Object());
  EXPECT_TRUE(symbols->IsOn());
  EXPECT_TRUE(ColorBlindAid::IsEnabled());
  EXPECT_TRUE(engine::BallSprite::ColorBlindSymbols()) << "the balls show their symbols at once";
  Tap(music->Object());
  EXPECT_FALSE(Music::IsEnabled());
  Tap(sound->Object());
  EXPECT_TRUE(Sound::IsEnabled());
  Tap(aim->Object());
  EXPECT_FALSE(aim->IsOn());
  EXPECT_FALSE(AimGuideSwitch::IsEnabled());

  Restart();
  EXPECT_TRUE(ColorBlindAid::IsEnabled());
  EXPECT_FALSE(AimGuideSwitch::IsEnabled()) << "kept with the other settings";
  // The tap above already turned this flag on. Clearing it first means that only Apply(), reading
  // the stored choice, can turn it on again.
  engine::BallSprite::SetColorBlindSymbols(false);
  ColorBlindAid::Apply();
  EXPECT_TRUE(engine::BallSprite::ColorBlindSymbols()) << "the stored choice is applied at the next start";

  Tap(*settings.FindChild("Ok"));
  Run(DialogLook::HIDE_SECONDS + 0.1f);
  EXPECT_FALSE(dialogs->IsDialogShowing());
}

TEST_F(MenuDialogsTest, RatingYesOpensTheStoreAndEndsThePrompts) {
  engine::GameObject& rate = Open(DialogType::Rate);
  Tap(*rate.FindChild("Yes"));
  EXPECT_EQ(links, std::vector<std::string>{"https://store.example/chainburst"});
  EXPECT_TRUE(CUtils::IsGameRated());
  // Level 10 is a milestone and nothing was refused, so only the stored rating can hold the prompt
  // back.
  EXPECT_FALSE(MapController::ShouldAskToRate(10));
  Run(DialogLook::HIDE_SECONDS + 0.1f);
  EXPECT_FALSE(dialogs->IsDialogShowing());
}

TEST_F(MenuDialogsTest, RatingYesEndsThePromptsEvenWithNoStorePage) {
  CUtils::SetStorePage("");
  engine::GameObject& rate = Open(DialogType::Rate);
  Tap(*rate.FindChild("Yes"));
  EXPECT_TRUE(links.empty());
  // Past the half hour (1800 s), so a refusal's waiting time cannot be what keeps the milestones
  // quiet.
  clock.Advance(1801);
  for (int milestone : {6, 10, 15}) EXPECT_FALSE(MapController::ShouldAskToRate(milestone)) << milestone;
}

TEST_F(MenuDialogsTest, RatingLaterHoldsTheNextPromptBackHalfAnHour) {
  engine::GameObject& rate = Open(DialogType::Rate);
  Tap(*rate.FindChild("No"));
  EXPECT_TRUE(links.empty());
  EXPECT_FALSE(CUtils::IsGameRated());
  // The refusal is stamped with the clock's present time: 0 s later level 10 doesn't ask, 1801 s
  // later it does.
  EXPECT_DOUBLE_EQ(Nimbrel::Utils::GetAskRateTime(), clock.LocalSecondsSince1970());
  EXPECT_FALSE(MapController::ShouldAskToRate(10));
  clock.Advance(1801);
  EXPECT_TRUE(MapController::ShouldAskToRate(10));
}

TEST_F(MenuDialogsTest, AnAnswerDuringTheHideAnimationCountsOnce) {
  engine::GameObject& rate = Open(DialogType::Rate);
  auto* dialog = rate.GetComponent<RateDialog>();
  // The handlers are called directly with no step between them, so the last two arrive while the
  // dialog is still hiding. A second Yes would add a link, and a No would store a time where 0
  // means never refused.
  dialog->OnYesClick();
  dialog->OnYesClick();
  dialog->OnNoClick();
  EXPECT_EQ(links.size(), 1u);
  EXPECT_DOUBLE_EQ(Nimbrel::Utils::GetAskRateTime(), 0);
}

}  // namespace
}  // namespace frontendtest

namespace frontendtest {
namespace {

TEST_F(MenuDialogsTest, TheSocialPageButtonOpensThePageAndRemembersItOnlyWhenOneIsSet) {
  struct Case {
    const char* name;
    const char* id;
    const char* link;
    bool opens;
  };
  const Case cases[] = {{"a page", "chainburstgame", "https://social.example/chainburstgame", true},
                        {"no link", "chainburstgame", "", false},
                        {"no id", "", "https://social.example/chainburstgame", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    links.clear();
    analytics.clear();
    // Cases share an id, so the like stored by the first would otherwise still be found in the
    // second.
    CPlayerPrefs::DeleteAll();
    CUtils::SetSocialPage(c.id, c.link);
    engine::GameObject& rate = Open(DialogType::Rate);
    Tap(*rate.FindChild("Like"));
    EXPECT_EQ(links.size(), c.opens ? 1u : 0u);
    if (c.opens) {
      EXPECT_EQ(links.front(), c.link);
    }
    EXPECT_EQ(CUtils::IsLikedFbPage(c.id), c.opens);
    EXPECT_FALSE(CPlayerPrefs::HasKey(CUtils::LIKE_PAGE_PREFIX)) << "no key without an id";
    // The click is logged in all three cases, even when no page opens.
    EXPECT_EQ(analytics, (std::vector<LoggedEvent>{{"home", "click", "LikeFacebookPage"}}));
    EXPECT_TRUE(dialogs->IsDialogShowing()) << "the question stays open";
    EXPECT_FALSE(CUtils::IsGameRated());
    // The tap leaves the question open, so it is closed by hand before the next case opens its
    // own.
    dialogs->current->Close();
    Run(DialogLook::HIDE_SECONDS + 0.1f);
  }
  // The page is held by CUtils, not by the fixture, so it is reset for later tests.
  CUtils::SetSocialPage("", "");
}

}  // namespace
}  // namespace frontendtest
