/*
 * Exercises the parser that turns JSON text into a friends list, and the separate step that
 * publishes the list to the game's shared state. Texts are parsed against a temporary folder
 * holding a good picture, a broken one and a subfolder, so avatar names resolve to known things. A
 * good text is parsed and applied, and its effects are read back through FaceController and
 * CGameState. Bad texts must yield no data and an error naming the fault, and randomly edited ones
 * must either stay within the limits or be refused with a reason.
 */
#include "app/FriendsFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Random.h"
#include "kit/scenes/CGameState.h"
#include "kit/scenes/FaceController.h"
#include "tests/support/PrefsTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextMutation.h"

namespace {

class FriendsFileTest : public prefstest::PrefsTest {
 protected:
  // The base set-up runs first, then the folder gets one entry for each kind of avatar target: a
  // real picture, a file that exists but can't be decoded, and a directory where a file is
  // expected.
  void SetUp() override {
    PrefsTest::SetUp();
    // The width of 20 is read back after the list is applied, which shows that the picture came
    // from this file.
    ASSERT_TRUE(engine::Image(20, 20, engine::Color::Rgb(0x4FB0E8)).WritePng((dir / "ann.png").string()));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test can read it.
    std::ofstream(dir / "broken.png") << "not a picture";
    std::filesystem::create_directory(dir / "faces");
  }
  // The avatars and the invite list are static and outlive the fixture, so without this clearing
  // one test's friends would still be there in the next.
  void TearDown() override {
    CGameState::friendAvatars = {};
    CGameState::invitableFriends.clear();
    PrefsTest::TearDown();
  }
  std::optional<app::FriendsData> Parse(const std::string& text, std::string& error) const {
    return app::ParseFriends(text, dir.Path(), error);
  }
  engine::testing::TempDir dir;
};

TEST_F(FriendsFileTest, AGoodFileFillsTheFriendsKeysPicturesAndInviteList) {
  std::string error;
  // The second friend has just the two required fields, the third has a name outside ASCII, and
  // the levels 200 and 1 sit on the two ends of the accepted range.
  const auto data = Parse(R"({"friends": [
      {"name": "Ann", "level": 12, "avatar": "ann.png", "id": "ann-1"},
      {"name": "Bo", "level": 200},
      {"name": "Čeněk", "level": 1, "avatar": "ann.png"}]})",
                          error);
  ASSERT_TRUE(data) << error;
  app::ApplyFriends(*data);
  EXPECT_EQ(FaceController::GetFriendLevels(), "12|200|1");
  // Values are joined by '|' in list order, and a friend without an avatar leaves an empty place,
  // so the three positions still match the three levels.
  EXPECT_EQ(FaceController::GetFriendAvatarUrls(), "ann.png||ann.png");
  // This has to stop the test on failure, because the next check dereferences the image.
  ASSERT_TRUE(CGameState::friendAvatars[0]);
  EXPECT_EQ(CGameState::friendAvatars[0].image->Width(), 20);
  EXPECT_FALSE(CGameState::friendAvatars[1]);
  ASSERT_EQ(CGameState::invitableFriends.size(), 3u);
  EXPECT_EQ(CGameState::invitableFriends[0].id, "ann-1");
  EXPECT_EQ(CGameState::invitableFriends[1].id, "Bo") << "the name stands in for a missing id";
  EXPECT_EQ(CGameState::invitableFriends[2].name, "Čeněk");
}

TEST_F(FriendsFileTest, FaultsAreRefusedNamingTheFriendAndTheField) {
  // The loop runs up to and including MAX_FRIENDS, so it writes one entry too many: 201 where 200
  // are allowed. The comma goes before each entry except the first.
  const std::string many = [] {
    std::string text = R"({"friends": [)";
    for (std::size_t i = 0; i <= app::MAX_FRIENDS; ++i) text += std::string(i ? "," : "") + R"({"name": "x", "level": 1})";
    return text + "]}";
  }();
  // Each message is a fragment looked for inside the error, not the whole text. Friends are
  // counted from 1, so a fault in the second entry reads "friend 2".
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "not JSON"},
      {"[]", "an object with a list \"friends\""},
      {R"({"friends": {}})", "an object with a list \"friends\""},
      {R"({"friends": [5]})", "friend 1: is not an object"},
      {R"({"friends": [{"level": 3}]})", "friend 1: \"name\" is missing"},
      {R"({"friends": [{"name": "", "level": 3}]})", "friend 1: \"name\" must be 1 to 40"},
      {R"({"friends": [{"name": ")" + std::string(41, 'a') + R"(", "level": 3}]})", "\"name\" must be 1 to 40"},
      {R"({"friends": [{"name": 7, "level": 3}]})", "\"name\" must be a text"},
      {R"({"friends": [{"name": "a", "level": 1}, {"name": "b"}]})", "friend 2: \"level\" must be a whole number"},
      {R"({"friends": [{"name": "a", "level": 0}]})", "\"level\" must be a whole number from 1 to 200"},
      {R"({"friends": [{"name": "a", "level": 201}]})", "\"level\""},
      {R"({"friends": [{"name": "a", "level": 2.5}]})", "\"level\""},
      {R"({"friends": [{"name": "a", "level": "3"}]})", "\"level\""},
      {R"({"friends": [{"name": "a", "level": 3, "id": "a,b"}]})", "\"id\" must not contain ','"},
      {R"({"friends": [{"name": "a", "level": 3, "avatar": "a|b.png"}]})", "\"avatar\" must not contain '|'"},
      {R"({"friends": [{"name": "a", "level": 3, "avatar": "missing.png"}]})", "missing.png' does not exist"},
      {R"({"friends": [{"name": "a", "level": 3, "avatar": "faces"}]})", "faces' is a directory"},
      {R"({"friends": [{"name": "a", "level": 3, "avatar": "/dev/zero"}]})", "is not a regular file"},
      {R"({"friends": [{"name": "a", "level": 3, "avatar": "broken.png"}]})", "'broken.png': not a picture"},
      {many, "has 201 friends; at most 200"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.text, error)) << c.text.substr(0, 80);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text.substr(0, 80) << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(app::ReadFriendsFile(dir / "nowhere.json", error));
  EXPECT_NE(error.find("nowhere.json' does not exist"), std::string::npos) << error;
  // ApplyFriends is not called in this test, so a level list that isn't empty would mean that
  // parsing itself had written to the shared state.
  EXPECT_EQ(FaceController::GetFriendLevels(), "") << "nothing is written for a refused file";
}

TEST_F(FriendsFileTest, MutatedFilesAreReadWithinTheirLimitsOrRefusedWithAReason) {
  const std::string good = R"({"friends": [{"name": "Ann", "level": 12, "avatar": "ann.png", "id": "a"},)"
                           R"({"name": "Bo", "level": 199}]})";
  // Edits draw on JSON punctuation, digits, a few letters, the '|' and ',' that some fields
  // refuse, and 0xFF, a byte that never occurs in valid UTF-8.
  const std::string alphabet = "{}[]\",:0123456789-.aeln|\\ \xff";
  // The fixed seed gives the same texts on each run, so a failing round can be repeated.
  engine::Rng rng(11);
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string text = testsupport::MutatedText(rng, good, alphabet, 4);
    std::string error;
    const auto data = Parse(text, error);
    if (!data) {
      EXPECT_FALSE(error.empty()) << text;
      continue;
    }
    ++accepted;
    for (const app::FriendEntry& entry : data->friends) {
      EXPECT_GE(entry.level, 1) << text;
      EXPECT_LE(entry.level, 200) << text;
      EXPECT_FALSE(entry.name.empty()) << text;
      EXPECT_EQ(entry.id.find(','), std::string::npos) << text;
      EXPECT_EQ(entry.avatar.find('|'), std::string::npos) << text;
      // Comparing the two conditions catches both mismatches: an avatar name without a loaded
      // picture, and a picture without a name.
      EXPECT_EQ(entry.avatar.empty(), entry.picture == nullptr) << text;
    }
  }
  // Without this check, a parser that refused everything would pass the whole loop.
  EXPECT_GT(accepted, 0) << "some mutations still make a good file";
}

}  // namespace
