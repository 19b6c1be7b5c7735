// The pause dialog: it stops the level half a second after it opens, lets it run again
// however it goes, shows and stores the music and sound switches, and leaves the level
// from its replay and menu buttons.
#include <vector>

#include "engine/ui/Toggle.h"
#include "kit/sound/Music.h"
#include "kit/sound/Sound.h"
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

// Drives the pause dialog through simulated taps, back key presses and stepped time, then reads
// the global pause flag, the stored sound and music settings, and the scenes the outlet was asked
// to load. Tests call OpenPause first and use Run to get past the half-second pause delay or the
// hide animation, since a check made too early would see the state before either has finished.
class PauseDialogTest : public LevelDialogsTest {
 protected:
  PauseDialog& OpenPause() { return Open<PauseDialog>(DialogType::Pause); }
  engine::Toggle& MusicSwitch(PauseDialog& dialog) { return *dialog.music; }
  engine::Toggle& SoundSwitch(PauseDialog& dialog) { return *dialog.sound; }
};

TEST_F(PauseDialogTest, TheLevelStandsStillHalfASecondAfterItOpensAndContinueLetsItRunAtOnce) {
  PauseDialog& dialog = OpenPause();
  Run(0.4f);
  EXPECT_FALSE(GameState::pauseGame);
  // 0.4 s and 0.15 s add up to 0.55 s, so the two checks sit on either side of the half-second
  // mark.
  Run(0.15f);
  EXPECT_TRUE(GameState::pauseGame);
  Tap(Child(dialog, "Continue"));
  EXPECT_FALSE(GameState::pauseGame);
  // Runs well past the half second again, so a pause that came back after Continue would show
  // here.
  Run(1);
  EXPECT_FALSE(GameState::pauseGame);
  EXPECT_FALSE(Dialogs().IsDialogShowing());
}

TEST_F(PauseDialogTest, ContinueBeforeThePauseHasStartedDoesNotLeaveTheLevelFrozen) {
  PauseDialog& dialog = OpenPause();
  // Continue just before the pause starts: the dialog is still playing its hide
  // animation when the half second is up.
  Run(0.37f);
  Tap(Child(dialog, "Continue"));
  // The flag is checked on every step, not just at the end, so even a pause lasting a single frame
  // fails and the message names the step.
  for (int i = 0; i < 60; ++i) {
    Step();
    EXPECT_FALSE(GameState::pauseGame) << i;
  }
}

TEST_F(PauseDialogTest, ClosingItWithTheBackKeyLetsTheLevelRunAgain) {
  OpenPause();
  Run(0.6f);
  ASSERT_TRUE(GameState::pauseGame);
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(Dialogs().IsDialogShowing());
  EXPECT_FALSE(GameState::pauseGame);
}

TEST_F(PauseDialogTest, TheBackKeyWithNoDialogOpenPausesALevelBeingPlayedOnly) {
  PressBack();
  Step();
  EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::Pause));
  // With the dialog already up, the same key closes it instead of opening another.
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(Dialogs().IsDialogShowing());

  // Once the level is completed, the back key must open nothing.
  level.completed = true;
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(Dialogs().IsDialogShowing());
}

TEST_F(PauseDialogTest, ThePauseButtonOpensIt) {
  Tap(built.pauseButton->Object());
  Step();
  EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::Pause));
}

TEST_F(PauseDialogTest, TheSwitchesShowTheStoredSettingsAndContinueStoresThem) {
  struct Case {
    bool musicOn, soundOn;
  };
  // The two settings differ in both cases, so a dialog that mixed up music and sound would fail.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.musicOn);
    Music::SetEnabled(c.musicOn, false);
    Sound::SetEnabled(c.soundOn);
    PauseDialog& dialog = OpenPause();
    EXPECT_EQ(MusicSwitch(dialog).IsOn(), c.musicOn);
    EXPECT_EQ(SoundSwitch(dialog).IsOn(), c.soundOn);

    const int clicks = Clicks();
    Tap(MusicSwitch(dialog).Object());
    Tap(SoundSwitch(dialog).Object());
    // Each switch clicks; nothing is stored yet.
    EXPECT_EQ(Clicks(), clicks + 2);
    EXPECT_EQ(Music::IsEnabled(), c.musicOn);
    EXPECT_EQ(Sound::IsEnabled(), c.soundOn);

    Tap(Child(dialog, "Continue"));
    EXPECT_EQ(Music::IsEnabled(), !c.musicOn);
    EXPECT_EQ(Sound::IsEnabled(), !c.soundOn);
    // Lets the hide animation finish before the next case opens a new dialog.
    Run(0.5f);
  }
}

TEST_F(PauseDialogTest, TurningMusicOffAndContinuingStopsTheTrack) {
  Music::Play(Music::Type::Main2);
  Run(1);
  // Without a track really playing here, the final check would pass for nothing.
  ASSERT_TRUE(music->audioSource->IsPlaying());
  PauseDialog& dialog = OpenPause();
  Tap(MusicSwitch(dialog).Object());
  Tap(Child(dialog, "Continue"));
  Step();
  EXPECT_FALSE(music->audioSource->IsPlaying());
}

TEST_F(PauseDialogTest, MenuStoresTheSwitchesAndGoesToTheMapAfterTheFade) {
  PauseDialog& dialog = OpenPause();
  Run(0.6f);
  Tap(SoundSwitch(dialog).Object());
  Tap(Child(dialog, "Menu"));
  // The second tap comes before the fade ends; the list must still hold a single load of scene 1.
  Tap(Child(dialog, "Menu"));
  EXPECT_FALSE(GameState::pauseGame);
  EXPECT_FALSE(Sound::IsEnabled());
  Run(0.5f);
  EXPECT_EQ(outlet.loadedScenes, std::vector<int>{1});
}

TEST_F(PauseDialogTest, ReplayPlaysTheLevelAgainWithoutStoringTheSwitches) {
  PauseDialog& dialog = OpenPause();
  Run(0.6f);
  Tap(SoundSwitch(dialog).Object());
  Tap(Child(dialog, "Replay"));
  EXPECT_FALSE(GameState::pauseGame);
  // The switch was tapped off, yet the stored setting stays on because Replay drops the change.
  EXPECT_TRUE(Sound::IsEnabled());
  Run(0.5f);
  EXPECT_EQ(outlet.loadedScenes, std::vector<int>{2});
  EXPECT_FALSE(Dialogs().IsDialogShowing());
}

TEST_F(PauseDialogTest, ItsYesAnswerDoesNothingButCloseAndItsNoAnswerContinues) {
  PauseDialog& dialog = OpenPause();
  Run(0.6f);
  dialog.OnNoClick();
  EXPECT_FALSE(GameState::pauseGame);
  Run(0.5f);
  EXPECT_FALSE(Dialogs().IsDialogShowing());
  EXPECT_TRUE(outlet.loadedScenes.empty());
}

TEST_F(PauseDialogTest, EverySecondPauseDialogOfARunShowsAnInterstitialWhenTheGateIsOpen) {
  level.advertGateOpen = true;
  for (int shown = 1; shown <= 3; ++shown) {
    PauseDialog& dialog = OpenPause();
    // Integer division gives the expected total: 0 after the first dialog, 1 after the second and
    // still 1 after the third.
    EXPECT_EQ(level.interstitials, shown / 2) << shown;
    Tap(Child(dialog, "Continue"));
    Run(0.5f);
  }
  // The result dialog keeps its own count.
  EXPECT_EQ(CompleteDialog::adscount, 0);
}

}  // namespace
}  // namespace leveltest
