/*
 * Follows the music player through its recorded audio events. A change of track fades the volume
 * down in steps, starts the new clip and puts the volume back to full, and `currentType` moves on
 * only when the new clip starts. The tests therefore run for less than the half second fade to
 * look inside it, and for longer to see its result. Helpers filter the events of the "music"
 * player into started clips and volumes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/sound/Music.h"
#include "kit/store/CPlayerPrefs.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

using Kind = engine::AudioEvent::Kind;

class MusicTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    AddAudio();
    Step();
  }
  // Starts `type` and lets the change finish.
  void Playing(Music::Type type) {
    Music::Play(type);
    // 0.6 seconds outlasts the half second fade. The events are cleared afterwards so that each
    // test sees only what it causes itself. A failed ASSERT leaves only this helper, not the test
    // that called it.
    Run(0.6f);
    ASSERT_EQ(music->currentType, type);
    audio.ClearEvents();
  }
  std::vector<std::string> Started() const {
    std::vector<std::string> names;
    for (const auto& e : Requests("music", Kind::PLAY)) names.push_back(e.clip);
    return names;
  }
  std::vector<float> Volumes() const {
    std::vector<float> volumes;
    for (const auto& e : Requests("music", Kind::VOLUME)) volumes.push_back(e.volume);
    return volumes;
  }
  const engine::AudioPlayer& Player() const { return *music->audioSource; }
};

TEST_F(MusicTest, PlayingTheTrackThatPlaysDoesNothing) {
  Playing(Music::Type::Main2);
  Music::Play(Music::Type::Main2);
  Run(1.0f);
  EXPECT_TRUE(audio.Events().empty());
  EXPECT_FALSE(music->IsChanging());
}

TEST_F(MusicTest, ANewTrackFadesTheOldOneOutOverHalfASecondThenStartsAtFullVolume) {
  Playing(Music::Type::Main2);
  Music::Play(Music::Type::Main3);
  // At 0.45 seconds four of the five fade steps are done; the 0.1 more below passes the fifth at
  // 0.5, where the new clip starts.
  Run(0.45f);
  EXPECT_TRUE(Started().empty()) << "still fading";
  EXPECT_EQ(Player().Clip()->Name(), "Main2");
  EXPECT_EQ(music->currentType, Music::Type::Main2);
  Run(0.1f);
  EXPECT_EQ(Started(), std::vector<std::string>{"Main3"});
  EXPECT_EQ(music->currentType, Music::Type::Main3);
  EXPECT_FLOAT_EQ(Player().Volume(), 1.0f);
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_TRUE(Player().IsLooping());

  const std::vector<float> volumes = Volumes();
  // Five steps of 0.2 lead from full volume to silence, and the closing 1.0 is the volume restored
  // for the new track.
  const std::vector<float> expected{0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 1.0f};
  ASSERT_EQ(volumes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(volumes[i], expected[i], 1e-5) << i;
}

TEST_F(MusicTest, WithMusicDisabledAChangeFadesButStartsNothing) {
  Playing(Music::Type::Main1);
  Music::SetEnabled(false, true);
  EXPECT_FALSE(Player().IsPlaying()) << "turning music off stops it at once";
  EXPECT_FALSE(CPlayerPrefs::GetBool(Music::ENABLED_KEY, true));

  Music::Play(Music::Type::Home);
  Run(0.6f);
  EXPECT_TRUE(Started().empty());
  // The type stays at Main1 because Home did not start, so enabling music later has a track to
  // return to.
  EXPECT_EQ(music->currentType, Music::Type::Main1);
  EXPECT_FLOAT_EQ(Player().Volume(), 1.0f);
}

TEST_F(MusicTest, TurningMusicBackOnStartsTheCurrentTrackAgainAfterTheFade) {
  Playing(Music::Type::Main1);
  Music::SetEnabled(false, true);
  Music::SetEnabled(true, true);
  Run(0.45f);
  EXPECT_TRUE(Started().empty());
  Run(0.1f);
  EXPECT_EQ(Started(), std::vector<std::string>{"Main1"});

  Music::SetEnabled(false, false);
  EXPECT_TRUE(Player().IsPlaying()) << "without updateMusic only the setting changes";
}

TEST_F(MusicTest, TheLatestRequestWinsWhileAFadeIsGoing) {
  Playing(Music::Type::Home);
  Music::Play(Music::Type::Main1);
  Run(0.2f);
  // Arrives 0.2 seconds into the fade towards Main1. It replaces the target and lets the running
  // fade go on, so Main1 is not started at all.
  Music::Play(Music::Type::Main2);
  Run(1.0f);
  EXPECT_EQ(Started(), std::vector<std::string>{"Main2"});
  const std::vector<float> volumes = Volumes();
  ASSERT_FALSE(volumes.empty());
  // The bound leaves out the last entry, which is the jump back to full volume and would break the
  // downward order.
  for (std::size_t i = 1; i + 1 < volumes.size(); ++i)
    EXPECT_LT(volumes[i], volumes[i - 1]) << "the fade only goes down";
  EXPECT_FLOAT_EQ(volumes.back(), 1.0f);
}

TEST_F(MusicTest, StopSilencesAtOnceAndDropsAChangeOnItsWay) {
  Playing(Music::Type::Home);
  Music::Play(Music::Type::Main3);
  Run(0.2f);
  Music::Stop();
  Run(1.0f);
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_TRUE(Started().empty());
  // Stop also undoes the half finished fade, since otherwise the next track would begin at a
  // lowered volume.
  EXPECT_FLOAT_EQ(Player().Volume(), 1.0f);
  EXPECT_EQ(music->currentType, Music::Type::Home);

  Music::Play();
  Run(0.6f);
  EXPECT_EQ(Started(), std::vector<std::string>{"Home"}) << "Play() brings the current track back";
}

TEST_F(MusicTest, NoneAndAMissingMusicObjectPlayNothing) {
  Music::Play(Music::Type::None);
  Run(0.6f);
  EXPECT_TRUE(Started().empty());

  scene.Destroy(music->Object());
  // The calls below are static and find no music object after this step, so each must return
  // without doing anything.
  Step();
  Music::Play(Music::Type::Main1);
  Music::Stop();
  Music::UpdateSetting();
  Run(0.6f);
  EXPECT_TRUE(Requests("music", Kind::PLAY).empty());
}

}  // namespace
}  // namespace frontendtest
