#pragma once
// The ice bomb of some levels: hidden for `timeL` seconds from the level start, then armed
// for `timeH` seconds, then it goes off (its figures are replaced by a short blast). While
// armed, a shot touching its fuse (an object tagged "Fire") puts it out.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

class UltimateIceBoom : public engine::Component {
 public:
  static constexpr float BLAST_LIFE = 1;

  static inline engine::Ref<UltimateIceBoom> instance;

  float timeL = 0;
  float timeH = 0;
  engine::Ref<engine::GameObject> boss;
  engine::Ref<engine::GameObject> plane;
  engine::Ref<engine::GameObject> explosion;
  // The figures' copies left where the bomb stood when it goes off (the engine builds
  // objects from templates, so the scene gives these next to the figures).
  engine::Template planeBlast, explosionBlast;
  float time = 0;  // seconds left while armed; the freeze-time bar shows time / timeH

  void Awake() override { instance = this; }
  void Start() override;
  // A shot touched the fuse: the plane and the blast figure go.
  void PutOut();

 private:
  engine::Routine Countdown();
};
