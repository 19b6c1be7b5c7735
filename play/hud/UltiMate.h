#pragma once
// The ultimate gauge: a round button whose ring fills as the player scores, and that loads
// an ultimate ball into the shooter when it is full and tapped (emptying it again). While
// full it plays "Glass_animation" (the animator's bool FULL_FLAG is true). A tap below
// full does nothing.
//
// How it fills: every explosion of a matching group adds FILL_PER_POINT of its points
// (a group of n balls scores n x (n + 1) x 13, so a group of three adds about 47 and one
// of five 117), and the gauge stops at max. Bonuses (the end-of-path parade, praise, a
// boss) add nothing, nor do special shots' own blasts, though the chain reactions they set
// off do. A player who clears a level's chains in good groups and combos earns two to four
// ultimate balls per level.
#include <glm/vec2.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

namespace engine {
class ArtLibrary;
}

class UltiMate : public engine::Component {
 public:
  static constexpr float MAX = 1000;
  static constexpr float FILL_PER_POINT = 0.3f;
  static constexpr const char* FULL_STATE = "Glass_animation";
  static constexpr const char* FULL_FLAG = "full";

  static inline engine::Ref<UltiMate> instance;

  float value = 0;
  float max = MAX;
  engine::Ref<engine::UiImage> ultimate;  // the ring, filled clockwise
  engine::Ref<engine::Animator> anim;

  void Awake() override;
  void OnDestroy() override;
  // The gauge starts empty, with max MAX.
  void Start() override;
  void Update() override;

  // The tap: full, the gauge empties and the shooter loads an ultimate ball.
  void Onclick();
  // An explosion of `points` fills the gauge by its share, up to max.
  void AddExplosion(int points);

  // The gauge under `parent`, a button `diameter` canvas units wide at `position` from
  // the bottom right corner. `art` may be null (nothing to draw).
  static UltiMate& Build(engine::GameObject& parent, engine::ArtLibrary* art, float diameter, glm::vec2 position);
};
