#include "play/hud/HangKelvo.h"

#include <algorithm>
#include <cmath>

#include "chain/SphereController.h"
#include "engine/core/Scene.h"
#include "kit/sound/Sound.h"
#include "play/level/MonoUtils.h"

int HangKelvo::PictureFor(float distance) {
  if (distance >= CALM_DISTANCE) return 0;
  return std::min(PICTURES - 1, 21 - static_cast<int>(std::ceil(2 * distance)));
}

void HangKelvo::Awake() {
  render = GetComponent<engine::SpriteRenderer>();
  Show(0);
}

void HangKelvo::Start() {
  const auto& level = SphereController::attacks;
  if (!level || level->pathNodes.empty()) return;
  // The display watches the chain made last, which runs on the last path.
  const glm::vec3 hole = level->pathNodes.back().back();
  SetPosition({hole.x, hole.y, MonoUtils::HOLE_Z});
}

void HangKelvo::Update() {
  const SphereController* chain = SphereController::instance.Get();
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
  if (picture == picture_) return;
  picture_ = picture;
  const MonoUtils* mono = MonoUtils::instance.Get();
  engine::SpriteRenderer* renderer = render.Get();
  if (mono && renderer)
    if (engine::Sprite look = mono->HoleSprite(picture)) renderer->SetSprite(look);
}
