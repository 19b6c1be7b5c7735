#pragma once

#include <cstddef>
#include <vector>

namespace engine::synth {

// A feedback delay whose repeats grow darker, like a tape echo. Process() returns only
// the echoes; the caller mixes them with the dry sound.
class Echo {
public:
    // feedback below 1 (clamped to 0.95) so the repeats die away.
    Echo(float delaySeconds, float feedback, float dampingHz = 4000.0f);

    float Process(float input) {
        const float delayed = line[position];
        dampingState += dampingCoefficient * (delayed - dampingState);
        line[position] = input + dampingState * feedback;
        position = position + 1 == line.size() ? 0 : position + 1;
        return delayed;
    }

private:
    std::vector<float> line;
    std::size_t position = 0;
    float feedback;
    float dampingCoefficient;
    float dampingState = 0.0f;
};

}  // namespace engine::synth
