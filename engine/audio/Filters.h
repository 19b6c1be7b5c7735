#pragma once

namespace engine::synth {

// 6 dB per octave low pass.
class OnePoleLowPass {
public:
    explicit OnePoleLowPass(float cutoffHz = 1000.0f);
    void SetCutoff(float cutoffHz);
    float Process(float input) {
        state += coefficient * (input - state);
        return state;
    }

private:
    float coefficient = 0.0f;
    float state = 0.0f;
};

// 6 dB per octave high pass (the input minus its low-passed self).
class OnePoleHighPass {
public:
    explicit OnePoleHighPass(float cutoffHz = 100.0f);
    void SetCutoff(float cutoffHz);
    float Process(float input) { return input - lowPass.Process(input); }

private:
    OnePoleLowPass lowPass;
};

// A resonant 12 dB per octave state-variable filter (trapezoidal, stays stable while its
// cutoff sweeps). Process() returns the chosen output; the band pass peaks at unity, so
// a narrower band is not a louder one.
class StateVariableFilter {
public:
    enum class Mode { LOW_PASS, BAND_PASS, HIGH_PASS };

    // resonance is Q: 0.707 is flat, higher rings at the cutoff.
    StateVariableFilter(Mode mode, float cutoffHz, float resonance = 0.707f);
    void SetCutoff(float cutoffHz);
    float Process(float input) {
        const float v3 = input - s2;
        const float v1 = a1 * s1 + a2 * v3;
        const float v2 = s2 + a2 * s1 + a3 * v3;
        s1 = 2.0f * v1 - s1;
        s2 = 2.0f * v2 - s2;
        switch (mode) {
            case Mode::LOW_PASS:
                return v2;
            case Mode::BAND_PASS:
                return damping * v1;
            case Mode::HIGH_PASS:
                break;
        }
        return input - damping * v1 - v2;
    }

private:
    Mode mode;
    float damping;
    float a1 = 0.0f;
    float a2 = 0.0f;
    float a3 = 0.0f;
    float s1 = 0.0f;
    float s2 = 0.0f;
};

}  // namespace engine::synth
