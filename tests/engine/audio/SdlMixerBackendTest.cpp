/*
 * Drives the SDL_mixer backend through SDL's dummy driver, which needs no sound hardware, and
 * checks the results in the mixer's own global state. Players take blocks of channels from one
 * shared device, and that device stays open for as long as a backend or a player still uses it.
 * Playback runs in real time here, so some tests have to sleep or poll. The factory tests at the
 * end check which backend is chosen and what gets logged.
 */
#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

// Puts the same 440 Hz sine on both sides, at an amplitude of 0.3 to stay well below full scale.
std::shared_ptr<const AudioClip> Tone(const std::string& name, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::SAMPLE_RATE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.3f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / AudioClip::SAMPLE_RATE));
    }
    return std::make_shared<const AudioClip>(AudioClip::FromFloat(name, samples, samples));
}

// Passing -1 counts the busy channels of the whole mixer, not of one player, so an exact count
// holds only if the test knows everything that is playing.
int PlayingChannels() { return Mix_Playing(-1); }

// Mix_Volume(-1, -1) is the average volume over all mixer channels.
int AverageChannelVolume() { return Mix_Volume(-1, -1); }

// Swaps the default logger for one that keeps its lines, for the life of the object.
class CapturedLog {
public:
    // The old logger is saved in the initializer list, before the body replaces it. The sink keeps
    // the last 64 lines.
    CapturedLog() : sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)), previous(spdlog::default_logger()) {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("captured", sink));
    }
    // Restoring in the destructor also covers a test that leaves early on a failed ASSERT.
    ~CapturedLog() { spdlog::set_default_logger(previous); }
    std::vector<std::string> Lines() const { return sink->last_formatted(); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
    std::shared_ptr<spdlog::logger> previous;
};

class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the device opens, since SDL picks its driver at that point. The
        // final 1 overwrites a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        backend = SdlMixerBackend::Open(error);
        // A fatal failure in SetUp keeps the test body from running with a null backend.
        ASSERT_NE(backend, nullptr) << "the dummy driver did not open: " << error;
    }

    std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerBackendTest, LoopedTrackPlaysUntilStopped) {
    auto music = backend->CreatePlayer("music");
    music->SetClip(Tone("Song", 0.05f));
    music->SetLoop(true);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // several passes of the clip
    EXPECT_TRUE(music->IsPlaying());
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SdlMixerBackendTest, SinglePassTrackEndsOnItsOwn) {
    auto player = backend->CreatePlayer("sound");
    player->SetClip(Tone("Blip", 0.05f));
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // The deadline turns a track that never ends into a failed check instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (player->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SdlMixerBackendTest, OneShotsOverlapUpToThePlayersVoices) {
    auto player = backend->CreatePlayer("sound");
    // The clip is long enough that no voice should run out while the shots are being fired, which
    // would lower the count.
    const auto pop = Tone("Pop", 1.0f);
    player->PlayOneShot(pop);
    player->PlayOneShot(pop);
    EXPECT_EQ(PlayingChannels(), 2);
    for (int i = 0; i < 20; ++i) {
        player->PlayOneShot(pop);
    }
    // The oldest gives way; the track channel is never taken by a one-shot.
    EXPECT_EQ(PlayingChannels(), SdlMixerDevice::CHANNELS_PER_PLAYER - 1);
    // IsPlaying speaks for the track alone, so a player full of one-shots still answers false.
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SdlMixerBackendTest, VolumeAndMuteReachWhatIsPlaying) {
    auto player = backend->CreatePlayer("music");
    player->SetClip(Tone("Song", 1.0f));
    player->SetLoop(true);
    player->Play();
    player->SetVolume(0.5f);
    // The average equals half of the maximum, 64 of 128, only if all channels of this single
    // player took the volume, not just the one with the track.
    EXPECT_EQ(AverageChannelVolume(), MIX_MAX_VOLUME / 2);
    player->SetMute(true);
    EXPECT_EQ(AverageChannelVolume(), 0);
    player->SetVolume(0.25f);  // taken while muted, heard once unmuted
    EXPECT_EQ(AverageChannelVolume(), 0);
    EXPECT_TRUE(player->IsPlaying()) << "a muted track keeps running";
    player->SetMute(false);
    EXPECT_EQ(AverageChannelVolume(), MIX_MAX_VOLUME / 4);
}

TEST_F(SdlMixerBackendTest, PlayersKeepTheirOwnChannels) {
    auto music = backend->CreatePlayer("music");
    auto loop = backend->CreatePlayer("loop");
    for (auto* player : {music.get(), loop.get()}) {
        player->SetClip(Tone("Song", 1.0f));
        player->SetLoop(true);
        player->Play();
    }
    music->Stop();
    // Stopping one player must halt its own channels only; halting the whole mixer would silence
    // the second track too.
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());

    // A destroyed player's channels go quiet and serve the next player.
    loop.reset();
    EXPECT_EQ(PlayingChannels(), 0);
    auto next = backend->CreatePlayer("next");
    next->SetClip(Tone("Song", 1.0f));
    next->Play();
    EXPECT_TRUE(next->IsPlaying());
    // Passing -1 only asks for the number of channels. Two blocks for three players in turn shows
    // that the last one reused the freed block.
    EXPECT_EQ(Mix_AllocateChannels(-1), 2 * SdlMixerDevice::CHANNELS_PER_PLAYER);
}

TEST_F(SdlMixerBackendTest, PlayerOutlivingItsBackendStaysUsable) {
    auto player = backend->CreatePlayer("sound");
    // The backend goes first on purpose: the player alone must now keep the device open.
    backend.reset();
    player->PlayOneShot(Tone("Pop", 0.1f));
    player->SetVolume(0.3f);
    player->Stop();
    // Stop ends the track, not one-shots, so the pop is still sounding.
    EXPECT_EQ(PlayingChannels(), 1);
    player.reset();
    // Mix_QuerySpec returns 0 when no audio device is open.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device closes with its last player";
}

TEST_F(SdlMixerBackendTest, SecondBackendSharesTheOpenDevice) {
    std::string error;
    auto second = SdlMixerBackend::Open(error);
    ASSERT_NE(second, nullptr) << error;
    auto a = backend->CreatePlayer("a");
    auto b = second->CreatePlayer("b");
    // Both players' blocks are counted in the one mixer, although they came from different
    // backends.
    EXPECT_EQ(Mix_AllocateChannels(-1), 2 * SdlMixerDevice::CHANNELS_PER_PLAYER);
}

TEST(AudioBackendFactoryTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    // An unknown driver name makes the opening fail, as on a machine without sound.
    setenv("SDL_AUDIODRIVER", "no_such_sound_driver", 1);
    // Has to exist before the backend is opened, or the warning would go to the previous logger.
    CapturedLog log;
    auto backend = OpenAudioBackend();
    ASSERT_NE(backend, nullptr);
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("runs silent"), std::string::npos) << lines[0];

    auto player = backend->CreatePlayer("sound");  // and the game carries on
    player->PlayOneShot(Tone("Pop", 0.1f));
}

TEST(AudioBackendFactoryTest, WithADeviceItPlaysThroughTheMixer) {
    // The environment outlives a test, so the driver name has to be set again here.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CapturedLog log;
    auto backend = OpenAudioBackend();
    EXPECT_NE(dynamic_cast<SdlMixerBackend*>(backend.get()), nullptr);
    // Falling back is worth a line in the log, a normal start is not.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace engine
