// The quit question: yes ends the application, no only closes it.
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

using QuitGameDialogTest = LevelDialogsTest;

TEST_F(QuitGameDialogTest, YesEndsTheApplicationNoOnlyCloses) {
  int quits = 0;
  QuitGameDialog::quitApplication = [&quits] { ++quits; };
  QuitGameDialog& asked = Open<QuitGameDialog>(DialogType::QuitGame);
  Tap(Child(asked, "No"));
  Run(0.5f);
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(Dialogs().IsDialogShowing());

  QuitGameDialog& again = Open<QuitGameDialog>(DialogType::QuitGame);
  // Taken after the dialog has opened, so the difference covers the Yes tap alone.
  const int clicks = Clicks();
  Tap(Child(again, "Yes"));
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(Clicks(), clicks + 1);
}

// No callback is installed here, and Yes must then still close the dialog.
TEST_F(QuitGameDialogTest, WithNothingToEndTheApplicationYesClosesTheDialog) {
  QuitGameDialog& asked = Open<QuitGameDialog>(DialogType::QuitGame);
  Tap(Child(asked, "Yes"));
  Run(0.5f);
  EXPECT_FALSE(Dialogs().IsDialogShowing());
}

}  // namespace
}  // namespace leveltest
