#pragma once
// The hole display at the end of the path: the nearer the front of the chain comes to
// the hole, the angrier the hole looks (20 pictures, a new one every half unit from 10
// units in), and from 9 units in it smokes. Two paths that end apart have a hole each, and
// each hole watches its own path's chain.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "chain/SphereController.h"
#include "engine/render/SpriteRenderer.h"

class HangKelvo : public engine::Component {
 public:
  static constexpr float CALM_DISTANCE = 10;
  static constexpr float SMOKE_DISTANCE = 9;
  static constexpr int PICTURES = 20;

  float khoangcach = 0;  // the distance last read
  int path = -1;         // the path whose chain it watches; -1: the last path
  engine::Ref<engine::SpriteRenderer> render;
  engine::Ref<engine::GameObject> smokeHole;

  // The picture for a front `distance` from the hole: 0 from 10 on, then one more for
  // each half unit nearer (each boundary belongs to the nearer band), 19 within 1.
  static int PictureFor(float distance);
  int Picture() const { return picture_; }

  void Awake() override;
  // Moves to the hole: the end of the path of the chain it watches. The display of the last
  // path puts up the first path's own display when that path ends elsewhere.
  void Start() override;
  // Reads the watched chain's front; skips a frame when that chain has no balls.
  void Update() override;

 private:
  void Show(int picture);
  // The chain of `path`, found once the level has made it; until then the chain made last.
  SphereController* Watched();
  engine::Ref<SphereController> watched_;
  int picture_ = -1;
};
