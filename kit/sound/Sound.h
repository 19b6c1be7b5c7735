#pragma once
// The sound effects and the button click. The one Sound lives on the object that survives
// scene changes; everything goes through its static calls, which are silent while there is
// no Sound (or it has no player).
//
// Two players: the effects player takes every effect and click as a one-shot, over what is
// already sounding; the second player carries one sound at a time that can be stopped
// (PlayLooping / StopLooping). Both are muted exactly while "sound_enabled" is false; a
// muted player still takes volume changes and plays, unheard.
//
// A clip table entry left empty is filled from the bank by the effect's name the first time
// it is played, so only the sounds a run plays are ever synthesized.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kit/sound/ClipSource.h"
#include "kit/sound/SoundNames.h"

class Sound : public engine::Component {
 public:
  using ClipPtr = std::shared_ptr<const engine::AudioClip>;

  // The value indexes otherClips (SoundNames::EFFECTS has the same order).
  enum class Others : std::int32_t {
    Shoot = 0, Hit, Explosion, Match, FireBall, MoveBack, Pause, Win, Fail, ChangeColor,
    Ganchet = 10, Trungboss, Trungcannon, cannonxuathien, trungboss2, boss2xuathien, trungbossbienhinh,
    bossbienhinhban, chapbanh, bosstrum, c1 = 20, c2, c3, c4, c5, booter, bossdie, banhra = 27, trungcannon,
    timer, Bomtime = 30, booster = 31,
  };
  // The value indexes buttonClips.
  enum class Button : std::int32_t { Default = 0 };

  static constexpr std::size_t EFFECT_COUNT = SoundNames::EFFECTS.size();
  static constexpr std::size_t BUTTON_COUNT = 1;
  static constexpr std::string_view ENABLED_KEY = "sound_enabled";

  static inline engine::Ref<Sound> instance;

  std::unique_ptr<engine::AudioPlayer> audioSource;      // effects and clicks
  std::unique_ptr<engine::AudioPlayer> loopAudioSource;  // the stoppable sound
  std::vector<ClipPtr> buttonClips = std::vector<ClipPtr>(BUTTON_COUNT);
  std::vector<ClipPtr> otherClips = std::vector<ClipPtr>(EFFECT_COUNT);
  // Where empty table entries come from (the game's sound bank, shared with Music); with
  // none, they stay silent.
  std::shared_ptr<ClipSource> bank;

  // Adds a Sound with both players made on `backend` (the second one looping).
  static Sound& AddTo(engine::GameObject& object, engine::AudioBackend& backend, std::shared_ptr<ClipSource> bank = nullptr);

  void Awake() override;
  void Start() override;

  // The effects player's volume becomes `volume`, then the effect sounds once.
  static void Play(Others type, float volume);
  // The click once on the effects player, at its current volume.
  static void PlayButton(Button type);
  static void Play(const ClipPtr& clip);
  // Starts `player`'s own track, only while sound is enabled.
  static void Play(engine::AudioPlayer& player);
  // The second player's volume becomes `volume` and it plays the effect (looping when the
  // player is set to loop) until StopLooping or the next PlayLooping.
  static void PlayLooping(Others type, float volume);
  static void StopLooping();

  // "sound_enabled", true when never stored.
  static bool IsEnabled();
  static bool IsMuted() { return !IsEnabled(); }
  // Stores the setting, then mutes or unmutes the players.
  static void SetEnabled(bool enabled);
  static void UpdateSetting();

 private:
  // The clip of an effect, from the bank when the table has none; null for a value outside
  // the table.
  ClipPtr Effect(Others type);
  ClipPtr Click(Button type);
  void ApplySetting();
};
