#pragma once
// The score bar with its star targets. The bar's width shows the score as a share of
// maxProgress (full from maxProgress up); each target is a share of the bar, and once the
// bar reaches a target its star lights up and stays lit, whatever the score does after.
// The number of targets reached is the level's star count.
//
// The bar is `rectransform` (its pivot on its left edge, so it grows to the right; its
// full width is taken on the first frame). Each target has a slot along the bar, put at
// its share of the full width, holding the unlit star, and a lit star shown on reach.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class ArtLibrary;
}

class CProgress : public engine::Component {
 public:
  static inline const std::vector<float> DEFAULT_TARGETS{0.3f, 0.6f, 0.9f};

  std::vector<float> targetsPercent = DEFAULT_TARGETS;
  float maxProgress = 1000;  // the level's Attacks.score, set at level start
  // The lit star of each target, shown once it is reached.
  std::vector<engine::Ref<engine::GameObject>> stars;
  // Where each target's star sits along the bar.
  std::vector<engine::Ref<engine::RectTransform>> starSlots;
  std::vector<bool> reachTargets;
  engine::Ref<engine::RectTransform> rectransform;
  float maxWidth = 0;

  // Takes the bar's full width, clears the targets, the score starts at 0.
  void Start() override;

  float Current() const { return current_; }
  // Stores the score and redraws.
  void SetCurrent(float value);
  // Targets reached so far: the star count.
  int GetReachedTarget() const;
  // New targets (a level's own): none reached, stars moved to their shares, redrawn.
  void SetTargets(std::vector<float> fractions);

  // A score bar under `parent`, `width` canvas units wide, centred at `position`, with a
  // star slot per default target. `art` may be null (nothing to draw).
  static CProgress& Build(engine::GameObject& parent, engine::ArtLibrary* art, float width, glm::vec2 position);

 private:
  void Redraw();
  void PlaceStars();

  float current_ = 0;
};
