/*
 * Exercises the silent backend through the two things it exposes: a record of events and a clock
 * moved by hand. Players made by one backend write to the same record, and Advance lets a track
 * run out without any real waiting. The fixture gives each test a fresh backend, a player named
 * "sound" and two clips, so the record starts empty.
 */
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

std::shared_ptr<const AudioClip> Clip(const std::string& name, float seconds) {
    // Two samples make one stereo frame. The cast to a whole number of frames comes before the
    // doubling, so the sample count stays even whatever the length.
    return std::make_shared<const AudioClip>(
        AudioClip(name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * AudioClip::SAMPLE_RATE) * 2, 100)));
}

class NullAudioBackendTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the backend has to come before the
    // player it creates.
    NullAudioBackend backend;
    std::unique_ptr<AudioPlayer> sound = backend.CreatePlayer("sound");
    std::shared_ptr<const AudioClip> pop = Clip("Pop", 0.2f);
    std::shared_ptr<const AudioClip> song = Clip("Song", 2.0f);
};

TEST_F(NullAudioBackendTest, OneShotsAreRecordedAtTheVolumeOfTheMoment) {
    sound->SetVolume(0.5f);
    sound->PlayOneShot(pop);
    sound->PlayOneShot(pop);
    sound->SetVolume(0.25f);
    sound->PlayOneShot(song);

    // The fields are kind, player, clip name, volume, muted and looped. An event keeps the volume
    // it was made with, so the later change to 0.25 leaves the earlier pops at 0.5.
    const std::vector<AudioEvent> expected = {
        {Kind::VOLUME, "sound", "", 0.5f, false, false},
        {Kind::ONE_SHOT, "sound", "Pop", 0.5f, false, false},
        {Kind::ONE_SHOT, "sound", "Pop", 0.5f, false, false},
        {Kind::VOLUME, "sound", "", 0.25f, false, false},
        {Kind::ONE_SHOT, "sound", "Song", 0.25f, false, false},
    };
    EXPECT_EQ(backend.Events(), expected);
    EXPECT_FALSE(sound->IsPlaying()) << "one-shots are not the track";
}

TEST_F(NullAudioBackendTest, MutedPlayerTakesVolumeChangesButIsNotHeard) {
    sound->SetMute(true);
    sound->SetVolume(0.7f);
    sound->PlayOneShot(pop);

    EXPECT_TRUE(sound->IsMuted());
    EXPECT_FLOAT_EQ(sound->Volume(), 0.7f);
    // Muting leaves the stored volume alone, and a muted one-shot is still recorded, only flagged.
    // The first event shows 1.0 because the volume had not been changed yet.
    const std::vector<AudioEvent> expected = {
        {Kind::MUTE, "sound", "", 1.0f, true, false},
        {Kind::VOLUME, "sound", "", 0.7f, true, false},
        {Kind::ONE_SHOT, "sound", "Pop", 0.7f, true, false},
    };
    EXPECT_EQ(backend.Events(), expected);

    sound->SetMute(false);
    sound->PlayOneShot(pop);
    EXPECT_FALSE(backend.Events().back().muted);
}

TEST_F(NullAudioBackendTest, VolumeIsClampedToTheUnitRange) {
    const struct {
        float requested;
        // NaN needs its own case: it compares false with both limits, so a plain clamp would let
        // it through. Here it has to end as 0.
        float expected;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {7.0f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        sound->SetVolume(c.requested);
        EXPECT_FLOAT_EQ(sound->Volume(), c.expected) << c.requested;
    }
}

TEST_F(NullAudioBackendTest, LoopedTrackPlaysUntilStopped) {
    auto music = backend.CreatePlayer("music");
    music->SetClip(song);
    music->SetLoop(true);
    music->Play();
    // That is 300 passes of the 2 s clip.
    backend.Advance(600.0);
    EXPECT_TRUE(music->IsPlaying());
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());

    // Setting the clip and the loop flag on an idle player records nothing, which leaves just the
    // start and the stop.
    ASSERT_EQ(backend.Events().size(), 2u);
    EXPECT_EQ(backend.Events()[0], (AudioEvent{Kind::PLAY, "music", "Song", 1.0f, false, true}));
    EXPECT_EQ(backend.Events()[1].kind, Kind::STOP);
}

TEST_F(NullAudioBackendTest, SinglePassTrackEndsWithItsClip) {
    sound->SetClip(song);
    sound->Play();
    EXPECT_FALSE(backend.Events().back().looped);
    // 1.9 s is still inside the 2 s clip; the next 0.2 s brings the total to 2.1 s and ends it.
    backend.Advance(1.9);
    EXPECT_TRUE(sound->IsPlaying());
    backend.Advance(0.2);
    EXPECT_FALSE(sound->IsPlaying());

    sound->Play();  // a second Play starts it again from the top
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(NullAudioBackendTest, ChangingTheClipStopsTheTrack) {
    sound->SetClip(song);
    sound->SetLoop(true);
    sound->Play();
    // Replacing the clip under a running track stops it and records that stop. The new clip is
    // kept but waits for another Play.
    sound->SetClip(pop);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(backend.Events().back().kind, Kind::STOP);
    EXPECT_EQ(sound->Clip(), pop);
}

TEST_F(NullAudioBackendTest, NothingToPlayIsSkipped) {
    // A null clip, a clip without samples and a track without a clip must all pass without a crash
    // and without an event.
    sound->PlayOneShot(nullptr);
    sound->PlayOneShot(std::make_shared<const AudioClip>(AudioClip("Empty", {})));
    sound->Play();  // no clip set
    EXPECT_TRUE(backend.Events().empty());
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(NullAudioBackendTest, PlayersShareOneRecordInOrder) {
    auto music = backend.CreatePlayer("music");
    sound->PlayOneShot(pop);
    music->SetClip(song);
    music->Play();
    sound->PlayOneShot(pop);
    ASSERT_EQ(backend.Events().size(), 3u);
    EXPECT_EQ(backend.Events()[0].player, "sound");
    EXPECT_EQ(backend.Events()[1].player, "music");
    EXPECT_EQ(backend.Events()[2].player, "sound");

    backend.ClearEvents();
    EXPECT_TRUE(backend.Events().empty());
    EXPECT_TRUE(music->IsPlaying()) << "clearing the record does not stop anything";
}

}  // namespace
}  // namespace engine
