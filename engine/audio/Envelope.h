#pragma once

#include <cstddef>

namespace engine::synth {

// Times in seconds; sustain is a level 0..1.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.15f;
};

// An ADSR envelope for a note held `gateSeconds`: a linear attack (never shorter than a
// millisecond, so no note starts with a click), exponential decay and release (never
// shorter than 8 ms), and a release that lands exactly on zero, so no note ends with a
// click either.
class Envelope {
public:
    Envelope(const Adsr& shape, float gateSeconds);

    float Next() {
        if (elapsed++ >= gateSamples && stage != Stage::RELEASE && stage != Stage::DONE) {
            stage = Stage::RELEASE;
        }
        switch (stage) {
            case Stage::ATTACK:
                level += attackStep;
                if (level >= 1.0f) {
                    level = 1.0f;
                    stage = Stage::DECAY;
                }
                break;
            case Stage::DECAY:
                level = decayBase + level * decayCoefficient;
                if (level <= shape.sustain) {
                    level = shape.sustain;
                    stage = Stage::SUSTAIN;
                }
                break;
            case Stage::SUSTAIN:
            case Stage::DONE:
                break;
            case Stage::RELEASE:
                level = releaseBase + level * releaseCoefficient;
                // Rounding may leave a hair above zero at the promised end; it is inaudible.
                if (level <= 0.0f || elapsed >= endSample) {
                    level = 0.0f;
                    stage = Stage::DONE;
                }
                break;
        }
        return level;
    }

    bool IsDone() const { return stage == Stage::DONE; }

    // Samples from the start of the note to the end of its release.
    static std::size_t LengthInSamples(const Adsr& shape, float gateSeconds);

private:
    enum class Stage { ATTACK, DECAY, SUSTAIN, RELEASE, DONE };

    Adsr shape;
    Stage stage = Stage::ATTACK;
    float level = 0.0f;
    float attackStep;
    float decayCoefficient;
    float decayBase;
    float releaseCoefficient;
    float releaseBase;
    std::size_t gateSamples;
    std::size_t endSample;
    std::size_t elapsed = 0;
};

}  // namespace engine::synth
