/*
 * Adds a room tail to a mono signal at half the sample rate. Process averages input pairs into
 * halfInput, ProcessSide runs them through each side's parallel combs and then its all-passes in
 * series, and Expand interpolates back to the full rate. Delay lines, positions and filter states
 * carry over between calls, so consecutive blocks must be fed in order to one instance.
 */
#include "engine/audio/Reverb.h"

#include <algorithm>

namespace engine::synth {

namespace {

// Freeverb's delays, halved for the half-rate room and nudged to primes; the right side
// is spread by a few samples for width.
constexpr std::size_t COMB_LENGTHS[4] = {557, 641, 709, 787};
constexpr std::size_t ALL_PASS_LENGTHS[2] = {277, 223};
constexpr std::size_t STEREO_SPREAD = 11;
constexpr float ALL_PASS_FEEDBACK = 0.5f;

}  // namespace

// Feedback spans 0.7 to 0.9, with size 0.5 giving 0.8. It has to stay below 1 or the combs would
// never die away.
Reverb::Reverb(float size, float dampingAmount)
    : feedback(0.7f + 0.2f * std::clamp(size, 0.0f, 1.0f)), damping(std::clamp(dampingAmount, 0.0f, 1.0f)) {
    for (int i = 0; i < 4; ++i) {
        left.combs[i].line.assign(COMB_LENGTHS[i], 0.0f);
        right.combs[i].line.assign(COMB_LENGTHS[i] + STEREO_SPREAD, 0.0f);
    }
    for (int i = 0; i < 2; ++i) {
        left.allPasses[i].line.assign(ALL_PASS_LENGTHS[i], 0.0f);
        right.allPasses[i].line.assign(ALL_PASS_LENGTHS[i] + STEREO_SPREAD, 0.0f);
    }
}

void Reverb::ProcessSide(Side& side, std::size_t halfFrames) {
    side.wet.resize(halfFrames);
    float* out = side.wet.data();
    const float* input = halfInput.data();
    const float keep = damping;
    const float take = 1.0f - damping;
    Comb* combs = side.combs;
    // The four combs run side by side (their feedback chains overlap in the pipeline), in
    // stretches that stay clear of every line's wrap, so the loop has no branches.
    for (std::size_t done = 0; done < halfFrames;) {
        std::size_t stretch = halfFrames - done;
        for (int c = 0; c < 4; ++c) {
            // Positions stay below their line's size, so a stretch is at least one sample and the
            // loop ends. From fresh lines, a block of 600 runs as 557 and then 43.
            stretch = std::min(stretch, combs[c].line.size() - combs[c].position);
        }
        float* line0 = combs[0].line.data() + combs[0].position;
        float* line1 = combs[1].line.data() + combs[1].position;
        float* line2 = combs[2].line.data() + combs[2].position;
        float* line3 = combs[3].line.data() + combs[3].position;
        float state0 = combs[0].state;
        float state1 = combs[1].state;
        float state2 = combs[2].state;
        float state3 = combs[3].state;
        const float* in = input + done;
        float* sum = out + done;
        for (std::size_t i = 0; i < stretch; ++i) {
            const float x = in[i];
            const float d0 = line0[i];
            const float d1 = line1[i];
            const float d2 = line2[i];
            const float d3 = line3[i];
            // A one-pole low-pass inside the feedback path: each trip round the comb loses more
            // treble. The weights sum to 1, so damping adds no gain to the loop.
            state0 = d0 * take + state0 * keep;
            state1 = d1 * take + state1 * keep;
            state2 = d2 * take + state2 * keep;
            state3 = d3 * take + state3 * keep;
            // The slot was read into d0 before this overwrite, which makes the delay exactly one
            // line length.
            line0[i] = x + state0 * feedback;
            line1[i] = x + state1 * feedback;
            line2[i] = x + state2 * feedback;
            line3[i] = x + state3 * feedback;
            sum[i] = (d0 + d1) + (d2 + d3);
        }
        const float states[4] = {state0, state1, state2, state3};
        for (int c = 0; c < 4; ++c) {
            combs[c].state = states[c];
            combs[c].position = (combs[c].position + stretch) % combs[c].line.size();
        }
        done += stretch;
    }
    // Each pass rewrites `out` in place, so the second filters the result of the first.
    for (AllPass& pass : side.allPasses) {
        for (std::size_t done = 0; done < halfFrames;) {
            const std::size_t stretch = std::min(halfFrames - done, pass.line.size() - pass.position);
            float* line = pass.line.data() + pass.position;
            for (std::size_t i = 0; i < stretch; ++i) {
                const float delayed = line[i];
                const float signal = out[done + i];
                line[i] = signal + delayed * ALL_PASS_FEEDBACK;
                // A lone 1 comes out as -1 at once, then 1 after one line length, then 0.5, 0.25
                // and so on.
                out[done + i] = delayed - signal;
            }
            pass.position = (pass.position + stretch) % pass.line.size();
            done += stretch;
        }
    }
}

// Back to the full rate by linear interpolation between half-rate samples.
void Reverb::Expand(Side& side, float* out, std::size_t frames) {
    for (std::size_t j = 0; j < side.wet.size(); ++j) {
        // The quarter averages the four summed combs.
        const float current = side.wet[j] * 0.25f;
        // `previous` outlives the block, so the first sample joins on to the last block without a
        // step. From 0, the values 1 and 3 become 0.5, 1, 2, 3.
        out[2 * j] = 0.5f * (side.previous + current);
        // With an odd frame count the last pair has only one place left in `out`.
        if (2 * j + 1 < frames) {
            out[2 * j + 1] = current;
        }
        side.previous = current;
    }
}

void Reverb::Process(const float* input, float* leftOut, float* rightOut, std::size_t frames) {
    const std::size_t halfFrames = (frames + 1) / 2;
    halfInput.resize(halfFrames);
    for (std::size_t j = 0; j < halfFrames; ++j) {
        // Averaging each pair softens the treble that halving the rate would fold back. Five
        // frames make three half-rate samples.
        const float second = 2 * j + 1 < frames ? input[2 * j + 1] : 0.0f;
        halfInput[j] = 0.5f * (input[2 * j] + second);
    }
    // The input has been read in full by now, so an output may share its buffer.
    ProcessSide(left, halfFrames);
    ProcessSide(right, halfFrames);
    Expand(left, leftOut, frames);
    Expand(right, rightOut, frames);
}

}  // namespace engine::synth
