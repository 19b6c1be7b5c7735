// The invite dialog as the map builds it: one row per friend from the top of the list
// down, the list scrolled to its top, and the invitation refused below 40 ticks and sent
// at 40 with the ticked friends' ids (the window test sees the toast asking for more).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/dialogs/InviteFriendsDialog.h"
#include "screens/map/FriendsLook.h"
#include "tests/support/ArtTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace frontendtest {
namespace {

class InviteFriendsDialogTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    AddAudio();
    dialogs->baseDialogs[static_cast<int>(DialogType::InviteFriends)] = FriendsLook::InviteDialog(Art());
    Step();
  }
  InviteFriendsDialog& Open(int friends) {
    auto* dialog = dynamic_cast<InviteFriendsDialog*>(dialogs->GetDialog(DialogType::InviteFriends));
    EXPECT_NE(dialog, nullptr);
    std::vector<InvitableFriend> data;
    for (int i = 0; i < friends; ++i) data.push_back({"id" + std::to_string(i), "Friend " + std::to_string(i), "", false, {}});
    dialog->Build(data);
    dialog->onInviteProcessed = [this](const std::string& recipients) { sent.push_back(recipients); };
    dialogs->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
    Run(0.5f);
    return *dialog;
  }
  std::vector<std::string> sent;
};

TEST_F(InviteFriendsDialogTest, RowsRunDownFromTheTopAndTheListStartsThere) {
  InviteFriendsDialog& dialog = Open(45);
  ASSERT_EQ(dialog.Rows().size(), 45u);
  EXPECT_FLOAT_EQ(dialog.contentTransform->sizeDelta.y, 45 * InviteFriendsDialog::ROW_HEIGHT);
  for (std::size_t i : {0u, 1u, 44u}) {
    auto& rect = engine::RectTransform::Of(dialog.Rows()[i]->Object());
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y,
                    -InviteFriendsDialog::ROW_HEIGHT / 2 - InviteFriendsDialog::ROW_HEIGHT * static_cast<float>(i))
        << i;
    EXPECT_EQ(dialog.Rows()[i]->nameText->text, "Friend " + std::to_string(i));
  }
  EXPECT_FLOAT_EQ(dialog.scroll->VerticalNormalizedPosition(), 1) << "the first friends show";
}

TEST_F(InviteFriendsDialogTest, ThirtyNineTicksAreRefusedAndFortyGoOut) {
  InviteFriendsDialog& dialog = Open(45);
  for (std::size_t i = 0; i < 39; ++i) dialog.Rows()[i]->toggle->SetIsOn(true);
  dialog.Invite();
  EXPECT_TRUE(dialog.isShowing);
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(dialog.Data()[39].shouldInvite);
  EXPECT_TRUE(dialog.Data()[0].shouldInvite) << "the ticks are copied";

  dialog.Rows()[44]->toggle->SetIsOn(true);
  dialog.Invite();
  ASSERT_EQ(sent.size(), 1u);
  std::string expected;
  for (int i = 0; i < 39; ++i) expected += "id" + std::to_string(i) + ",";
  EXPECT_EQ(sent.front(), expected + "id44");
  EXPECT_FALSE(dialog.isShowing);
}

}  // namespace
}  // namespace frontendtest
