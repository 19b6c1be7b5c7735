#pragma once
// The praise banner over the play field. It shows one picture at a time: a praise that
// comes while a banner is still up shows nothing (its sound and bonus still happen). The
// pictures are `sprites` where set, else the template table's banners (painted when
// first shown); the banner draws them with its own sprite renderer. Each banner shows at
// the object's first place or, when all of it at its largest would not fit there, the
// nearest place inside the play field (SafeField).
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class Compliment : public engine::Component {
 public:
  enum class Type { Threehit = 0, Fourhit, GoodJob, Great, Welldone, Excellent, Awesome };

  static constexpr float SHOW_TIME = 1.2f;  // the banner's pop, hold and fade
  static inline engine::Ref<Compliment> instance;

  static constexpr int SORTING_ORDER = 40;  // over the balls, coins and sparks
  static constexpr float POP_SCALE = 1.2f;  // the largest the banner grows as it pops up

  std::vector<engine::Sprite> sprites;  // by Type

  // Registers the banner and gives it a hidden picture holder when it has none.
  void Awake() override;
  void Update() override;
  // Shows the banner of `type` when none is up; false when one still is.
  bool DoTask(Type type);
  // The banner is idle: nothing is showing.
  bool IsAvailable2Show() const { return showingFor_ <= 0; }
  // The banner on show, if any.
  std::optional<Type> Showing() const;
  // The picture of `type`: empty when there is none (a headless run).
  engine::Sprite Picture(Type type) const;

 private:
  float showingFor_ = 0;
  Type type_ = Type::GoodJob;
  glm::vec3 home_{0};
};
