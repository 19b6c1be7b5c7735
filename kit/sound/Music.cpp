/*
 * Plays tracks through a routine that fades, stops and restarts a single player. Play and
 * UpdateSetting lead to Request, which cancels a running change and starts Change; Change gets its
 * clip from Track. changing_ says whether change_ still names a running routine, so both Change
 * and StopChange clear it.
 */
#include "kit/sound/Music.h"

#include "kit/sound/SoundNames.h"
#include "kit/store/CPlayerPrefs.h"

Music& Music::AddTo(engine::GameObject& object, engine::AudioBackend& backend, std::shared_ptr<ClipSource> bank) {
  Music& music = object.AddComponent<Music>();
  music.bank = std::move(bank);
  music.audioSource = backend.CreatePlayer("music");
  music.audioSource->SetLoop(true);
  return music;
}

void Music::Awake() { instance = this; }

void Music::Play(Type type) {
  if (Music* music = instance.Get()) music->Request(type);
}

void Music::Play() {
  if (Music* music = instance.Get()) music->Request(music->currentType);
}

void Music::Stop() {
  Music* music = instance.Get();
  if (!music || !music->audioSource) return;
  music->StopChange();
  // A change dropped halfway leaves a lowered volume, say 0.4, and no longer reaches its own
  // reset.
  music->audioSource->SetVolume(1.0f);
  music->audioSource->Stop();
}

bool Music::IsEnabled() { return CPlayerPrefs::GetBool(ENABLED_KEY, true); }

void Music::SetEnabled(bool enabled, bool updateMusic) {
  CPlayerPrefs::SetBool(ENABLED_KEY, enabled);
  if (updateMusic) UpdateSetting();
}

void Music::UpdateSetting() {
  Music* music = instance.Get();
  if (!music || !music->audioSource) return;
  if (IsEnabled())
    music->Request(music->requested_);
  else
    music->audioSource->Stop();
}

void Music::Request(Type type) {
  if (type == Type::None || !audioSource) return;
  requested_ = type;
  if (type == currentType && audioSource->IsPlaying()) return;
  // The new change goes on fading from wherever the old one had got to.
  StopChange();
  // Set before the start: Change waits only while the volume is at least FADE_FLOOR, so it may
  // clear the flag without ever waiting.
  changing_ = true;
  change_ = engine::StartRoutine(*this, Change(type));
}

engine::Routine Music::Change(Type type) {
  // From 1 the steps give 0.8, 0.6, 0.4, 0.2 and about 0. Comparing with 0.1 instead of 0 keeps
  // float rounding from adding a sixth.
  while (audioSource->Volume() >= FADE_FLOOR) {
    audioSource->SetVolume(audioSource->Volume() - FADE_STEP);
    co_await engine::Wait(FADE_INTERVAL);
  }
  audioSource->Stop();
  // Read after the fade, so music switched off meanwhile starts nothing.
  if (IsEnabled()) {
    if (ClipPtr clip = Track(type)) {
      currentType = type;
      audioSource->SetClip(std::move(clip));
      audioSource->Play();
    }
  }
  audioSource->SetVolume(1.0f);
  changing_ = false;
}

Music::ClipPtr Music::Track(Type type) {
  const auto index = static_cast<std::size_t>(type);
  if (index == 0 || index >= musicClips.size()) return nullptr;
  // MUSIC has no entry for None, hence the shift by one: Main1 is 2 and takes MUSIC[1].
  if (!musicClips[index] && bank && index <= SoundNames::MUSIC.size())
    musicClips[index] = bank->Get(SoundNames::MUSIC[index - 1]);
  return musicClips[index];
}

void Music::StopChange() {
  if (!changing_) return;
  engine::StopRoutine(*this, change_);
  changing_ = false;
}
