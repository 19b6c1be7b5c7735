/*
 * Checks effects, button clicks and the stoppable sound against the events two audio players
 * record: "sound" for one shots and "sound_loop" for the sound that can be stopped. Turning sound
 * off mutes both players and stores the setting, yet effects are still sent, so a muted shot shows
 * up in the events. Sound is reached through static calls that act on the current instance, and
 * these must also cope when there is none. Events left from the set-up are cleared first, so a
 * test counts only its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/sound/Sound.h"
#include "kit/store/CPlayerPrefs.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

using Kind = engine::AudioEvent::Kind;

class SoundTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    AddAudio();
    Step();
    audio.ClearEvents();
  }
};

TEST_F(SoundTest, AnEffectSetsTheVolumeThenSoundsOnceOverTheOthers) {
  Sound::Play(Sound::Others::Hit, 0.5f);
  Sound::Play(Sound::Others::c3, 0.3f);
  const auto shots = Requests("sound", Kind::ONE_SHOT);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].clip, "Hit");
  EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
  EXPECT_EQ(shots[1].clip, "c3");
  EXPECT_FLOAT_EQ(shots[1].volume, 0.3f);
  EXPECT_FALSE(shots[1].muted);

  // No volume is passed, so the click sounds at the 0.3 the effect before it left on the player.
  Sound::PlayButton(Sound::Button::Default);
  const auto click = Requests("sound", Kind::ONE_SHOT).back();
  EXPECT_EQ(click.clip, "Click");
  EXPECT_FLOAT_EQ(click.volume, 0.3f) << "the click takes the volume the player has";
}

TEST_F(SoundTest, WithSoundDisabledEffectsStillTakeTheirVolumeButAreNotHeard) {
  Sound::SetEnabled(false);
  EXPECT_FALSE(CPlayerPrefs::GetBool(Sound::ENABLED_KEY, true));
  EXPECT_TRUE(sound->audioSource->IsMuted());
  EXPECT_TRUE(sound->loopAudioSource->IsMuted());

  // The volume is set even while muted, and the shot is recorded with its muted flag rather than
  // dropped.
  Sound::Play(Sound::Others::Explosion, 0.5f);
  EXPECT_FLOAT_EQ(sound->audioSource->Volume(), 0.5f);
  const auto shots = Requests("sound", Kind::ONE_SHOT);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(shots[0].muted);

  Sound::SetEnabled(true);
  EXPECT_FALSE(sound->audioSource->IsMuted());
}

TEST_F(SoundTest, AStoredSettingIsAppliedOnTheFirstFrame) {
  CPlayerPrefs::SetBool(Sound::ENABLED_KEY, false);
  engine::GameObject& services = scene.CreateObject("NextRun");
  // The new Sound takes over as the instance at once, but reads the stored setting only in its
  // first frame, which is why it is not muted until Step.
  Sound& next = Sound::AddTo(services, audio);
  EXPECT_EQ(Sound::instance, &next);
  EXPECT_FALSE(next.audioSource->IsMuted());
  Step();
  EXPECT_TRUE(next.audioSource->IsMuted());
  EXPECT_TRUE(next.loopAudioSource->IsMuted());
}

TEST_F(SoundTest, TheStoppableSoundRunsOnTheSecondPlayerUntilStopped) {
  Sound::PlayLooping(Sound::Others::timer, 0.7f);
  const auto plays = Requests("sound_loop", Kind::PLAY);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "timer");
  EXPECT_FLOAT_EQ(plays[0].volume, 0.7f);
  EXPECT_TRUE(sound->loopAudioSource->IsPlaying());
  EXPECT_TRUE(Requests("sound", Kind::ONE_SHOT).empty());
  Sound::StopLooping();
  EXPECT_FALSE(sound->loopAudioSource->IsPlaying());
}

TEST_F(SoundTest, APlayerIsStartedOnlyWhileSoundIsEnabled) {
  auto player = audio.CreatePlayer("jingle");
  player->SetClip(Clip("Win"));
  Sound::SetEnabled(false);
  // This overload takes a player of the caller's own, outside the two muted by the setting. It
  // checks the setting when called, so enabling sound later starts nothing until Play is called
  // again.
  Sound::Play(*player);
  EXPECT_FALSE(player->IsPlaying());
  Sound::SetEnabled(true);
  Sound::Play(*player);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(SoundTest, EmptyTableEntriesComeFromTheBankByTheEffectsName) {
  // Empties both tables but keeps their size, so each lookup finds a null entry and has to ask the
  // bank.
  sound->otherClips.assign(Sound::EFFECT_COUNT, nullptr);
  sound->buttonClips.assign(Sound::BUTTON_COUNT, nullptr);
  Sound::Play(Sound::Others::Shoot, 0.5f);
  EXPECT_TRUE(Requests("sound", Kind::ONE_SHOT).empty()) << "with no bank an empty entry stays silent";
  sound->bank = std::make_shared<frontendtest::NamedClips>();
  const std::vector<std::pair<Sound::Others, std::string>> cases{
      {Sound::Others::Shoot, "Shoot"}, {Sound::Others::c3, "c3"}, {Sound::Others::booster, "booster"}};
  for (const auto& [id, name] : cases) {
    Sound::Play(id, 0.5f);
    EXPECT_EQ(Requests("sound", Kind::ONE_SHOT).back().clip, name);
    // The clip found in the bank is written into the table, so the slot is no longer empty.
    EXPECT_EQ(sound->otherClips[static_cast<std::size_t>(id)]->Name(), name) << "kept for the next time";
  }
  // The clip asked for is "Click", although the enumerator is called Default.
  Sound::PlayButton(Sound::Button::Default);
  EXPECT_EQ(Requests("sound", Kind::ONE_SHOT).back().clip, "Click");
}

TEST_F(SoundTest, WithoutASoundEverythingIsSilentAndNothingBreaks) {
  scene.Destroy(sound->Object());
  Step();
  Sound::Play(Sound::Others::Win, 0.5f);
  Sound::PlayButton(Sound::Button::Default);
  Sound::PlayLooping(Sound::Others::timer, 0.5f);
  Sound::StopLooping();
  Sound::SetEnabled(false);
  EXPECT_TRUE(audio.Events().empty());
  // Without an instance SetEnabled still writes the preference, and IsMuted answers from it.
  EXPECT_TRUE(Sound::IsMuted()) << "the setting is still stored";
}

}  // namespace
}  // namespace frontendtest
