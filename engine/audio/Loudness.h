#pragma once
// How loud a sound is, as the mix sets it: the loudest 400 ms of it, K-weighted, in LUFS
// (the momentary loudness of broadcast metering, its maximum over the sound).
//
// Why this measure: a peak says nothing about loudness (a 70 ms knock and a ringing chime
// can share a peak and differ by 10 dB to the ear), and a plain RMS over the whole clip
// punishes a sound for its quiet tail. A 400 ms window is about as long as the ear sums a
// short sound's energy over, so a brief knock reads quieter than a held tone of the same
// peak, as it sounds; its maximum is the moment the player notices. K-weighting (a shelf
// of +4 dB above about 1.5 kHz, a roll-off below about 40 Hz) rates the bright chimes above
// the deep booms as the ear does; a plain RMS would call a 50 Hz boom the loudest sound
// of the game. A clip shorter than the window is measured over the window, the rest silence.
#include "engine/audio/AudioClip.h"

#include <span>

namespace engine::synth {

inline constexpr double LOUDNESS_WINDOW_SECONDS = 0.4;
// What an empty or silent sound reads, as loudness (LUFS) and as peak (dBFS).
inline constexpr double SILENCE_DB = -120.0;

// The K-weighting pre-filter: a high shelf then a high pass, each a biquad designed for
// the sample rate.
class KWeighting {
public:
    explicit KWeighting(double sampleRate = AudioClip::SAMPLE_RATE);

    double Process(double input) {
        const double shelved = shelf.Process(input);
        return highPass.Process(shelved);
    }

    struct Biquad {
        double b0 = 1.0;
        double b1 = 0.0;
        double b2 = 0.0;
        double a1 = 0.0;
        double a2 = 0.0;
        double z1 = 0.0;
        double z2 = 0.0;

        double Process(double input) {
            const double out = b0 * input + z1;
            z1 = b1 * input - a1 * out + z2;
            z2 = b2 * input - a2 * out;
            return out;
        }
    };

    const Biquad& Shelf() const { return shelf; }
    const Biquad& HighPass() const { return highPass; }

private:
    Biquad shelf;
    Biquad highPass;
};

// Peak, loudness and DC of one sound.
struct LevelReading {
    double peakDb = SILENCE_DB;      // the largest sample, dB below full scale
    double loudness = SILENCE_DB;    // the loudest window, LUFS
    double dc = 0.0;                   // the largest mean of a window on either side, share of full scale
};

// Both channels the same length (the longer is read only as far as the shorter).
LevelReading ReadLevels(std::span<const float> left, std::span<const float> right,
                        double sampleRate = AudioClip::SAMPLE_RATE, double windowSeconds = LOUDNESS_WINDOW_SECONDS);
LevelReading ReadLevels(const AudioClip& clip);

}  // namespace engine::synth
