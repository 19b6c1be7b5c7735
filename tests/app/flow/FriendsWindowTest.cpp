// The friends layer in the window build, filled as --friends-file fills it: the faces on
// the map beside their levels (a fan where several friends stand on one level), and the
// invite dialog with a row per friend, refusing 39 ticks and sending 40. The pictures are
// written for looking at (CHAINBURST_SCREENSHOTS keeps them).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/FriendsFile.h"
#include "engine/core/WallClock.h"
#include "kit/dialogs/InviteFriendsDialog.h"
#include "kit/dialogs/Toast.h"
#include "kit/scenes/CGameState.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/FaceController.h"
#include "kit/store/LevelController.h"
#include "screens/map/FriendAvatar.h"
#include "screens/map/FriendAvatars.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/TempDir.h"

namespace {

// Builds a made-up friends list on disk, parses it, and checks what the map and the invite dialog
// make of it, once per window shape. SetUp writes and parses the list before a game exists; the
// game's set-up hook then applies it before the scene is built. OpenMap drives the game from the
// home screen to the map. The test checks the avatars' places there, then ticks rows around the
// invite threshold and reads the toast after each send.
struct FriendsShape {
  const char* name;
  glm::ivec2 size;
};

const FriendsShape FRIENDS_SHAPES[] = {{"720x1280", {720, 1280}}, {"540x960", {540, 960}}};

// Must be at least MIN_INVITE_FRIEND, since the test ticks that many rows, and large enough to
// fill the map's MAX_FRIEND_IN_MAP places.
constexpr int FRIEND_COUNT = 45;
// The first friends' levels: three share level 3.
const int FRIEND_LEVELS[] = {2, 3, 3, 3, 5, 1, 4};

// A friends file of FRIEND_COUNT friends with six faces of different colours.
std::string WriteFriendsFile(const std::filesystem::path& folder) {
  // The count is tied to the face loop's bound and to the i % 6 that picks an avatar.
  const engine::Color colours[] = {engine::Color::Rgb(0xE8546B), engine::Color::Rgb(0x4FB0E8),
                                   engine::Color::Rgb(0x6CCB5F), engine::Color::Rgb(0xF2C14E),
                                   engine::Color::Rgb(0xB07CE8), engine::Color::Rgb(0xF08A3C)};
  for (int i = 0; i < 6; ++i) {
    engine::Image face(100, 100, colours[i]);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        // A head of radius 18 around (50, 42) and shoulders cut from a circle of radius 48 centred
        // below the picture at (50, 110). Down the middle column the head ends at y = 59 and the
        // shoulders start at y = 63, so a strip of background parts them.
        const int dx = x - 50, dy = y - 42;
        if (dx * dx + dy * dy < 18 * 18) face.Set(x, y, engine::Color::Rgb(0xFFE0C4));
        if ((x - 50) * (x - 50) + (y - 110) * (y - 110) < 48 * 48) face.Set(x, y, engine::Color::Rgb(0xFFE0C4));
      }
    EXPECT_TRUE(face.WritePng((folder / ("face" + std::to_string(i) + ".png")).string()));
  }
  std::string text = R"({"friends": [)";
  for (int i = 0; i < FRIEND_COUNT; ++i) {
    // Past the table the levels cycle through 6 to 8: i = 7 gives 7, i = 8 gives 8, i = 9 gives 6.
    const int level = i < static_cast<int>(std::size(FRIEND_LEVELS)) ? FRIEND_LEVELS[i] : 6 + i % 3;
    text += (i ? "," : "") + std::string(R"({"name": "Friend )") + std::to_string(i + 1) + R"(", "level": )" +
            std::to_string(level) + R"(, "avatar": "face)" + std::to_string(i % 6) + R"(.png", "id": "f)" +
            std::to_string(i + 1) + "\"}";
  }
  return text + "]}";
}

class FriendsWindowTest : public ::testing::TestWithParam<FriendsShape> {
 protected:
  void SetUp() override {
    std::string error;
    const std::string text = WriteFriendsFile(faces.Path());
    // The avatar entries are bare file names, so the parser is also given the folder the pictures
    // were just written to.
    friends = app::ParseFriends(text, faces.Path(), error);
    ASSERT_TRUE(friends) << error;
  }
  // These lists are static and outlive the game window; left filled, they would carry over into
  // the next shape's run.
  void TearDown() override {
    CGameState::invitableFriends.clear();
    CGameState::friendAvatars = {};
  }

  void OpenMap(flowtest::GameWindow& game) {
    // Needs a built game window, whose constructor starts the services that hold the saved game.
    LevelController::SetUnlockLevel(6);
    CUtils::SetRateGame();
    // The friends have advanced today already: they stand where the file puts them.
    FaceController::SetDayChangeLevel(FaceController::DayOfYear(engine::WallClock::Now()));
    game.Step(30);
    game.Tap(*game.Find("Play"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120));
    game.Step(45);
  }

  std::optional<app::FriendsData> friends;
  engine::testing::TempDir faces;
  engine::testing::TempDir data;
  engine::testing::TempDir shots;
  // Declared after shots because its initializer reads that folder's path, and members are
  // initialized in declaration order.
  std::filesystem::path folder = flowtest::ShotFolder(shots.Path());
};

TEST_P(FriendsWindowTest, FacesStandBesideTheirLevelsAndTheInviteNeedsForty) {
  const FriendsShape shape = GetParam();
  flowtest::GameWindow game(data.Path(), shape.size, CHAINBURST_SOURCE_DIR "/assets/levels",
                            [this](app::GameContext&) { app::ApplyFriends(*friends); });
  OpenMap(game);
  const std::string name = shape.name;
  ASSERT_TRUE(game.SettledShot(folder / ("map_friends_" + name + ".png")));

  engine::GameObject* layer = game.Find("FriendAvatars");
  ASSERT_NE(layer, nullptr);
  const auto& placed = layer->GetComponent<FriendAvatars>()->Placed();
  ASSERT_EQ(placed.size(), static_cast<std::size_t>(CommonConst::MAX_FRIEND_IN_MAP));
  for (const auto& avatar : placed) {
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(avatar->sprite) << "friend " << avatar->index << " shows a picture";
    EXPECT_TRUE(avatar->photo->sprite);
  }
  // Friends 2 to 4 share level 3, centred on it 10 units apart.
  const float level3 = engine::RectTransform::Of(*game.Find("Level_3")).AnchoredPosition().x;
  // Index 1 is friend 2, so i - 2 gives offsets of -1, 0 and 1 spacings, with friend 3 exactly on
  // the level's x.
  for (int i = 1; i <= 3; ++i)
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(placed[static_cast<std::size_t>(i)]->Object()).AnchoredPosition().x,
                    level3 + static_cast<float>(i - 2) * FriendAvatars::FRIEND_SPACING);

  game.Tap(*game.Find("InviteFriends"));
  game.Step(30);
  ASSERT_TRUE(flowtest::GameWindow::Showing(DialogType::InviteFriends));
  auto* dialog = dynamic_cast<InviteFriendsDialog*>(DialogController::instance->current.Get());
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Rows().size(), static_cast<std::size_t>(FRIEND_COUNT));
  game.Tap(dialog->Rows()[0]->Object());
  EXPECT_TRUE(dialog->Rows()[0]->IsChosen()) << "a tap ticks a row";
  ASSERT_TRUE(game.SettledShot(folder / ("invite_" + name + ".png")));

  // Row 0 is already ticked by the tap, so rows 1 to 38 bring the total to 39, one short.
  for (int i = 1; i < CommonConst::MIN_INVITE_FRIEND - 1; ++i) dialog->Rows()[static_cast<std::size_t>(i)]->toggle->SetIsOn(true);
  game.Tap(*game.Find("Invite"));
  EXPECT_TRUE(flowtest::GameWindow::Showing(DialogType::InviteFriends)) << "39 are not enough";
  EXPECT_EQ(Toast::instance->ShownMessage(), InviteFriendsDialog::INVITE_MORE);
  ASSERT_TRUE(game.SettledShot(folder / ("invite_more_" + name + ".png")));

  // Index 39 is the fortieth row, which just reaches the minimum.
  dialog->Rows()[CommonConst::MIN_INVITE_FRIEND - 1]->toggle->SetIsOn(true);
  game.Tap(*game.Find("Invite"));
  game.Step(30);
  EXPECT_FALSE(flowtest::GameWindow::Showing(DialogType::InviteFriends)) << "40 go out";
  // After the one asking for more.
  EXPECT_TRUE(game.RunUntil([] { return Toast::instance->ShownMessage().starts_with("40 friends chosen"); }, 300))
      << Toast::instance->ShownMessage();
}

// The "w" and the width make names such as w720; two shapes of equal width would clash, as test
// names must be unique.
INSTANTIATE_TEST_SUITE_P(Shapes, FriendsWindowTest, ::testing::ValuesIn(FRIENDS_SHAPES),
                         [](const auto& info) { return std::string("w") + std::to_string(info.param.size.x); });

}  // namespace
