// The level result: when its stars light, how its score counts up, the words a lost result
// says, that the back key leaves it up, and which results show an interstitial advert.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "kit/scenes/ScreenFader.h"
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

class CompleteDialogTest : public LevelDialogsTest {
 protected:
  CompleteDialog& ShowResult(int stars, int score, bool won) {
    auto* dialog = dynamic_cast<CompleteDialog*>(Dialogs().GetDialog(DialogType::Complete));
    EXPECT_NE(dialog, nullptr);
    dialog->numStars = stars;
    dialog->score = score;
    dialog->isWin = won;
    Dialogs().ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
    opened = engine::Time::time;
    animatedAt = -1;
    dialog->scoreAnim->onStateEntered.Subscribe(*dialog, [this](const std::string& state) {
      if (state == "Animate" && animatedAt < 0) animatedAt = engine::Time::time - opened;
    });
    return *dialog;
  }
  // Every change of the shown score from now until `seconds` after the dialog opened, with
  // the game time it showed up at.
  std::vector<std::pair<double, int>> WatchScore(CompleteDialog& dialog, double seconds) {
    std::vector<std::pair<double, int>> changes;
    int last = dialog.ShownScore();
    while (engine::Time::time - opened < seconds) {
      Step();
      if (dialog.ShownScore() != last) {
        last = dialog.ShownScore();
        changes.emplace_back(engine::Time::time - opened, last);
      }
    }
    return changes;
  }
  // The state the stars' animator is in once it has taken its trigger (if any).
  std::string StarsState(CompleteDialog& dialog) { return dialog.starsAnim->CurrentStateName(); }

  double opened = 0;
  double animatedAt = -1;  // when the score animator took "animate", from the opening
};

TEST_F(CompleteDialogTest, AWonResultLightsItsStarsSevenTenthsOfASecondAfterOpening) {
  struct Case {
    int stars;
    const char* state;
  };
  for (const Case& c : {Case{0, "Idle"}, Case{1, "One"}, Case{2, "Two"}, Case{3, "Three"}, Case{5, "Three"}}) {
    SCOPED_TRACE(c.stars);
    CompleteDialog& dialog = ShowResult(c.stars, 1000, true);
    Run(0.65f);
    EXPECT_EQ(StarsState(dialog), "Idle");
    Run(0.1f);
    EXPECT_EQ(StarsState(dialog), c.state);
    EXPECT_TRUE(dialog.complete->ActiveSelf());
    EXPECT_FALSE(dialog.fail->ActiveSelf());
    scene.Destroy(dialog.Object());
    Step();
  }
}

TEST_F(CompleteDialogTest, ALostResultShowsTheFailPanelAndLightsNoStar) {
  CompleteDialog& dialog = ShowResult(2, 900, false);
  Run(3);
  EXPECT_EQ(StarsState(dialog), "Idle");
  EXPECT_FALSE(dialog.complete->ActiveSelf());
  EXPECT_TRUE(dialog.fail->ActiveSelf());
  EXPECT_EQ(dialog.scoreText->text, "900");
}

// "So close!" is for a loss with two stars lit; a score of nothing gets the basics again.
TEST_F(CompleteDialogTest, ALostResultSaysWhatFitsItsScore) {
  struct Case {
    int score, stars;
    const char* message;
  };
  const Case cases[] = {
      {0, 0, "Give it another go!"}, {40, 0, "Nice start!"}, {900, 1, "Good try!"},
      {1500, 2, "So close!"},        {2000, 3, "So close!"},
  };
  std::vector<std::string> hints;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    CompleteDialog& dialog = ShowResult(c.stars, c.score, false);
    Step();
    EXPECT_EQ(dialog.failMessage->text, c.message);
    EXPECT_EQ(dialog.failMessage->text, CompleteDialog::FailLine(c.score, c.stars).message);
    EXPECT_FALSE(dialog.failHint->text.empty());
    hints.push_back(dialog.failHint->text);
    scene.Destroy(dialog.Object());
    Step();
  }
  EXPECT_NE(hints[0], hints[1]) << "nothing scored: how to fire and match";
  EXPECT_NE(CompleteDialog::FailLine(0, 0).message, "So close!");
}

TEST_F(CompleteDialogTest, AScoreOf52TimesNCountsUpInStepsOfNEveryThreeHundredthsAfterTheFirstFourTenths) {
  CompleteDialog& dialog = ShowResult(3, 52 * 25, true);
  const auto changes = WatchScore(dialog, 3);
  ASSERT_EQ(changes.size(), 52u);
  for (std::size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(changes[i].second, 25 * static_cast<int>(i + 1)) << i;
  // The first step after 0.4 s, then one every 0.03 s, each on the first frame due.
  constexpr double FRAME = 1.0 / 60 + 1e-6;
  EXPECT_GE(changes[0].first, 0.4 - 1e-6);
  EXPECT_LT(changes[0].first, 0.4 + FRAME);
  for (std::size_t i = 1; i < changes.size(); ++i) {
    const double gap = changes[i].first - changes[i - 1].first;
    EXPECT_GE(gap, 0.03 - 1e-6) << i;
    EXPECT_LT(gap, 0.03 + FRAME) << i;
  }
  EXPECT_EQ(dialog.scoreText->text, "1300");
  // "animate" is set once the last value has been up for its step.
  ASSERT_GE(animatedAt, 0);
  EXPECT_GE(animatedAt, changes.back().first + 0.03 - 1e-6);
  EXPECT_LT(animatedAt, changes.back().first + 0.03 + 2 * FRAME);
}

TEST_F(CompleteDialogTest, AScoreThatIsNoMultipleOf52EndsExactlyOnItWithAShorterLastStep) {
  CompleteDialog& dialog = ShowResult(1, 1000, true);
  const auto changes = WatchScore(dialog, 3);
  // 1000 / 52 = 19: 52 steps reach 988, a 53rd of 12 ends on 1000.
  ASSERT_EQ(changes.size(), 53u);
  EXPECT_EQ(changes[51].second, 988);
  EXPECT_EQ(changes.back().second, 1000);
  EXPECT_EQ(dialog.scoreText->text, "1000");
}

TEST_F(CompleteDialogTest, AScoreBelow52StillCountsUpToItself) {
  CompleteDialog& dialog = ShowResult(0, 40, false);
  const auto changes = WatchScore(dialog, 3);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().second, 40);
  EXPECT_EQ(dialog.scoreText->text, "40");
}

TEST_F(CompleteDialogTest, AZeroScoreSetsAnimateWithoutCounting) {
  CompleteDialog& dialog = ShowResult(0, 0, false);
  Run(1);
  EXPECT_EQ(dialog.ShownScore(), 0);
  EXPECT_EQ(dialog.scoreText->text, "0");
  EXPECT_GE(animatedAt, 0.4 - 1e-6);
  EXPECT_LT(animatedAt, 0.4 + 2.0 / 60);
}

TEST_F(CompleteDialogTest, TheBackKeyLeavesTheResultUp) {
  CompleteDialog& dialog = ShowResult(2, 500, true);
  Run(0.5f);
  PressBack();
  Run(0.5f);
  EXPECT_EQ(Current(), &dialog);
  EXPECT_TRUE(dialog.isShowing);
  // Nor does it open the pause dialog behind it.
  EXPECT_FALSE(Dialogs().IsDialogShowing(DialogType::Pause));
}

TEST_F(CompleteDialogTest, ItsButtonsLeaveTheLevelOnce) {
  CompleteDialog& won = ShowResult(3, 500, true);
  Run(0.5f);
  Tap(Child(won, "Complete/Continue"));
  Tap(Child(won, "Complete/Continue"));
  Run(0.5f);
  EXPECT_EQ(outlet.loadedScenes, std::vector<int>{1});
  // As after a scene load: the screen fades back in.
  ScreenFader::instance->OnSceneLoaded();
  Run(0.5f);
  scene.Destroy(won.Object());
  Step();

  CompleteDialog& lost = ShowResult(0, 500, false);
  Run(0.5f);
  Tap(Child(lost, "Fail/Retry"));
  Run(0.5f);
  EXPECT_EQ(outlet.loadedScenes, (std::vector<int>{1, 2}));
}

TEST_F(CompleteDialogTest, TheSecondResultOfARunShowsAnInterstitialWhenTheGateIsOpen) {
  level.advertGateOpen = true;
  for (int shown = 1; shown <= 4; ++shown) {
    CompleteDialog& dialog = ShowResult(1, 100, true);
    Step();
    EXPECT_EQ(level.interstitials, shown / 2) << shown;
    scene.Destroy(dialog.Object());
    Step();
  }
}

TEST_F(CompleteDialogTest, AClosedGateAtTheSecondResultLetsTheCountRunPastAndNoLaterResultShowsOne) {
  level.advertGateOpen = false;
  CompleteDialog* dialog = &ShowResult(1, 100, true);
  Step();
  scene.Destroy(dialog->Object());
  dialog = &ShowResult(1, 100, true);
  Step();
  scene.Destroy(dialog->Object());
  level.advertGateOpen = true;
  dialog = &ShowResult(1, 100, true);
  Step();
  EXPECT_EQ(level.interstitials, 0);
  EXPECT_EQ(CompleteDialog::adscount, 3);
}

}  // namespace
}  // namespace leveltest
