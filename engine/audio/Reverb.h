#pragma once

#include <cstddef>
#include <vector>

namespace engine::synth {

// A small stereo room (four damped combs and two all-passes per side, after Schroeder and
// Freeverb). Mono in, a wide wet signal out. The room runs at half the sample rate (its
// damped tail has nothing up there) and works on blocks, each delay line running through
// its stretch of samples in one tight loop.
class Reverb {
public:
    // size 0..1 sets the decay (about 0.5 s to 2 s); damping 0..1 darkens the tail.
    explicit Reverb(float size = 0.5f, float damping = 0.4f);

    // Writes the wet signal for `frames` input samples to `left` and `right`. Blocks
    // should have an even length; an odd last sample is paired with silence.
    void Process(const float* input, float* left, float* right, std::size_t frames);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t position = 0;
        float state = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t position = 0;
    };
    struct Side {
        Comb combs[4];
        AllPass allPasses[2];
        std::vector<float> wet;
        float previous = 0.0f;
    };

    void ProcessSide(Side& side, std::size_t halfFrames);
    static void Expand(Side& side, float* out, std::size_t frames);

    Side left;
    Side right;
    std::vector<float> halfInput;
    float feedback;
    float damping;
};

}  // namespace engine::synth
