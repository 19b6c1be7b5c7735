/*
 * Sets the look of a path's end by how near its chain is. Start places the object at the hole and
 * may create a second one for the other path. Each frame Update asks the watched chain for its
 * distance, passes it through PictureFor to Show, then starts or removes the smoke.
 */
#include "play/hud/HangKelvo.h"

#include <algorithm>
#include <cmath>

#include "chain/ChainOutlet.h"
#include "chain/Paths.h"
#include "chain/SphereController.h"
#include "engine/core/Scene.h"
#include "kit/sound/Sound.h"
#include "play/level/MonoUtils.h"

int HangKelvo::PictureFor(float distance) {
  if (distance >= CALM_DISTANCE) return 0;
  // At 9.7 the ceiling of 19.4 is 20, giving picture 1; at 9.5 it is 19, giving 2. At 0.5 the sum
  // would give 20, so the minimum holds it at 19.
  return std::min(PICTURES - 1, 21 - static_cast<int>(std::ceil(2 * distance)));
}

void HangKelvo::Awake() {
  render = GetComponent<engine::SpriteRenderer>();
  Show(0);
}

void HangKelvo::Start() {
  const auto& level = SphereController::attacks;
  if (!level || level->pathNodes.empty()) return;
  const int last = static_cast<int>(level->pathNodes.size()) - 1;
  if (path < 0 || path > last) path = last;
  const glm::vec3 hole = level->pathNodes[static_cast<std::size_t>(path)].back();
  SetPosition({hole.x, hole.y, MonoUtils::HOLE_Z});
  // Only the last of exactly two paths goes on, so the display made below, with path 0, makes none
  // itself.
  if (path != last || last != 1) return;
  if (Paths::ShareOneHole(level->pathNodes[0], level->pathNodes[1])) return;
  const glm::vec3 other = level->pathNodes[0].back();
  engine::GameObject& first = GetScene().CreateObject("HangKelvo");
  first.SetPosition({other.x, other.y, MonoUtils::HOLE_Z});
  // The renderer goes on first because Awake looks it up.
  first.AddComponent<engine::SpriteRenderer>();
  first.AddComponent<HangKelvo>().path = 0;
}

SphereController* HangKelvo::Watched() {
  if (!watched_)
    if (ChainOutlet* outlet = ChainOutlet::current)
      for (SphereController* chain : outlet->Chains())
        if (chain && chain->index == path) watched_ = chain;
  return watched_ ? watched_.Get() : SphereController::instance.Get();
}

void HangKelvo::Update() {
  const SphereController* chain = Watched();
  if (!chain) return;
  const std::optional<float> distance = chain->KhoangCachLo();
  if (!distance) return;
  khoangcach = *distance;
  Show(PictureFor(khoangcach));

  if (khoangcach < SMOKE_DISTANCE && !smokeHole) {
    Sound::Play(Sound::Others::Ganchet, 0.5f);
    const MonoUtils* mono = MonoUtils::instance.Get();
    if (mono && mono->holeSmoke)
      smokeHole = &GetScene().Instantiate(mono->holeSmoke, Position() + glm::vec3(-0.05f, -0.05f, -0.5f),
                                          glm::quat(1, 0, 0, 0), nullptr, "HoleSmoke");
  } else if (khoangcach >= SMOKE_DISTANCE && smokeHole) {
    GetScene().Destroy(*smokeHole);
    smokeHole.Reset();
  }
}

void HangKelvo::Show(int picture) {
  // Skips the sprite lookup while the band is unchanged; `picture_` starts at -1, so the first
  // Show(0) gets through.
  if (picture == picture_) return;
  picture_ = picture;
  const MonoUtils* mono = MonoUtils::instance.Get();
  engine::SpriteRenderer* renderer = render.Get();
  if (mono && renderer)
    if (engine::Sprite look = mono->HoleSprite(picture)) renderer->SetSprite(look);
}
