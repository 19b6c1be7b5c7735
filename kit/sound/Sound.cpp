/*
 * Maps an enum value to a clip, fills the table slot on first use and hands the clip to one of two
 * players. The static calls reach the component through instance. The stored setting takes effect
 * on the players only through ApplySetting, which runs at Start and on UpdateSetting.
 */
#include "kit/sound/Sound.h"

#include "kit/store/CPlayerPrefs.h"

Sound& Sound::AddTo(engine::GameObject& object, engine::AudioBackend& backend, std::shared_ptr<ClipSource> bank) {
  Sound& sound = object.AddComponent<Sound>();
  sound.bank = std::move(bank);
  sound.audioSource = backend.CreatePlayer("sound");
  sound.loopAudioSource = backend.CreatePlayer("sound_loop");
  sound.loopAudioSource->SetLoop(true);
  return sound;
}

void Sound::Awake() { instance = this; }

// AddTo creates the players after AddComponent returns, so applying the setting in Awake could
// find them still null.
void Sound::Start() { ApplySetting(); }

void Sound::Play(Others type, float volume) {
  Sound* sound = instance.Get();
  if (!sound || !sound->audioSource) return;
  ClipPtr clip = sound->Effect(type);
  // The volume stays on the shared player: after an effect at 0.3, a click or a clip played
  // directly is also at 0.3 until the next effect.
  sound->audioSource->SetVolume(volume);
  sound->audioSource->PlayOneShot(clip);
}

Sound::ClipPtr Sound::Effect(Others type) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= otherClips.size()) return nullptr;
  // otherClips is public and can be resized, so the index is checked against the name table as
  // well. A null from the bank leaves the slot empty, and the next play asks again.
  if (!otherClips[index] && bank && index < EFFECT_COUNT)
    otherClips[index] = bank->Get(SoundNames::EFFECTS[index]);
  return otherClips[index];
}

void Sound::PlayButton(Button type) {
  Sound* sound = instance.Get();
  if (!sound || !sound->audioSource) return;
  sound->audioSource->PlayOneShot(sound->Click(type));
}

void Sound::Play(const ClipPtr& clip) {
  Sound* sound = instance.Get();
  if (sound && sound->audioSource) sound->audioSource->PlayOneShot(clip);
}

void Sound::Play(engine::AudioPlayer& player) {
  // ApplySetting mutes just this component's two players, so a caller's own player needs the
  // setting checked here.
  if (IsEnabled()) player.Play();
}

void Sound::PlayLooping(Others type, float volume) {
  Sound* sound = instance.Get();
  if (!sound || !sound->loopAudioSource) return;
  ClipPtr clip = sound->Effect(type);
  sound->loopAudioSource->SetVolume(volume);
  sound->loopAudioSource->SetClip(std::move(clip));
  sound->loopAudioSource->Play();
}

void Sound::StopLooping() {
  Sound* sound = instance.Get();
  if (sound && sound->loopAudioSource) sound->loopAudioSource->Stop();
}

bool Sound::IsEnabled() { return CPlayerPrefs::GetBool(ENABLED_KEY, true); }

void Sound::SetEnabled(bool enabled) {
  CPlayerPrefs::SetBool(ENABLED_KEY, enabled);
  UpdateSetting();
}

void Sound::UpdateSetting() {
  if (Sound* sound = instance.Get()) sound->ApplySetting();
}

Sound::ClipPtr Sound::Click(Button type) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= buttonClips.size()) return nullptr;
  // Every button slot is filled from the same name, CLICK, whatever its index.
  if (!buttonClips[index] && bank) buttonClips[index] = bank->Get(SoundNames::CLICK);
  return buttonClips[index];
}

void Sound::ApplySetting() {
  const bool muted = IsMuted();
  if (audioSource) audioSource->SetMute(muted);
  if (loopAudioSource) loopAudioSource->SetMute(muted);
}
