#pragma once
// The background music: one looping track at a time, changed with a short fade. The one
// Music lives on the object that survives scene changes; the static calls act on it and do
// nothing while there is none.
//
// A change lowers the playing track's volume by 0.2 every 0.1 s while it is at least 0.1
// (from full volume about 0.5 s), stops it, starts the new track when music is enabled and
// puts the volume back to 1. currentType changes only when a track actually starts, so with
// music disabled a change fades the silent player and starts nothing. A new change
// replaces one still fading, so two fades never step the volume at once and only the
// latest request starts its track.
//
// Turning music on plays the track the scene last asked for: asked for while music was
// off, it never started, and the track before it belongs to another scene (or there was
// none), so playing currentType there would be silence or the wrong scene's music.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kit/sound/ClipSource.h"

class Music : public engine::Component {
 public:
  using ClipPtr = std::shared_ptr<const engine::AudioClip>;

  // The value indexes musicClips.
  enum class Type : std::int32_t { None = 0, Home, Main1, Main2, Main3 };

  static constexpr std::size_t TRACK_COUNT = 5;
  static constexpr std::string_view ENABLED_KEY = "music_enabled";
  static constexpr float FADE_STEP = 0.2f;
  static constexpr float FADE_INTERVAL = 0.1f;  // seconds between steps
  static constexpr float FADE_FLOOR = 0.1f;     // the fade ends below this volume

  static inline engine::Ref<Music> instance;

  std::unique_ptr<engine::AudioPlayer> audioSource;
  // Index 0 (None) stays empty; other empty entries are filled from the bank by the
  // track's name when first played.
  std::vector<ClipPtr> musicClips = std::vector<ClipPtr>(TRACK_COUNT);
  std::shared_ptr<ClipSource> bank;  // the game's sound bank; with none, tracks stay silent
  Type currentType = Type::None;

  // Adds a Music with its looping player made on `backend`.
  static Music& AddTo(engine::GameObject& object, engine::AudioBackend& backend, std::shared_ptr<ClipSource> bank = nullptr);

  void Awake() override;

  // Nothing for None, or for the track already playing; otherwise the change starts.
  static void Play(Type type);
  // The current track again (after a stop or a setting change).
  static void Play();
  // Silence at once; a change still fading is dropped and the volume is back at 1.
  static void Stop();
  // "music_enabled", true when never stored.
  static bool IsEnabled();
  static bool IsMuted() { return !IsEnabled(); }
  // Stores the setting; with `updateMusic` the player follows it at once.
  static void SetEnabled(bool enabled, bool updateMusic);
  // Enabled: the track last asked for (after the fade); disabled: stop the player.
  static void UpdateSetting();

  // A change is fading the player.
  bool IsChanging() const { return changing_; }

 private:
  void Request(Type type);
  engine::Routine Change(Type type);
  ClipPtr Track(Type type);
  void StopChange();

  Type requested_ = Type::None;  // the last track asked for
  engine::RoutineId change_;
  bool changing_ = false;
};
