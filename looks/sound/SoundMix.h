#pragma once
// The mix: the loudness (LUFS, the loudest 400 ms; engine/audio/Loudness.h) each group of
// sounds is mastered to. The game plays every effect at half volume (-6 dB) and the music at
// full, so as heard an effect sits 6 dB under the number here; docs/sound.md has the table
// and the reasons.
namespace engine::synth::mix {

// The shot, the hit and the chain's clicks, heard many times a minute: as loud as the
// shortest of them (the hit, a 90 ms knock) can be under the peak ceiling, so all of them
// sit clearly above the music.
inline constexpr float FREQUENT = -21.0f;
// The chain's occasional events: bursts, specials, the alarm near the hole, the countdown.
inline constexpr float EVENTS = -20.0f;
// Combo chimes, items, the end of a level: a little above the frequent sounds, never towering.
inline constexpr float REWARDS = -19.0f;
// A boss arriving, firing, taking hits it does not share with the frequent ones, dying.
inline constexpr float BOSS = -19.0f;
// The button click of the menus, a 40 ms tick, as loud as it can be under the ceiling.
inline constexpr float INTERFACE = -25.0f;
// Every theme: 4 dB (as heard) under the frequent sounds.
inline constexpr float MUSIC = -31.0f;

}  // namespace engine::synth::mix
