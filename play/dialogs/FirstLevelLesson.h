#pragma once
// Level 1 teaches the two touches of the game, once per player: a hand on the chain
// ("Tap to shoot") that holds the chain still until the first shot, then a hand on the
// cannon ("Tap the cannon to swap") until the player swaps there. Each step the player has
// been through is stored (Nimbrel::Utils::SetGuideDone, by the guide's type name) and never
// shown again; a step left unfinished (the level ended first) comes back on the next play.
// The steps are the tips TapToShoot and SwitchBalls; the level controller takes them down
// on the shot and on the swap.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "play/dialogs/Guide.h"

class GuideController;

class FirstLevelLesson : public engine::Component {
 public:
  static constexpr int LEVEL = 1;
  static constexpr std::array<Guide::Type, 2> STEPS{Guide::Type::TapToShoot, Guide::Type::SwitchBalls};

  // Shows the first step the player has not been through; false when none is left.
  bool Begin(GuideController& tips);
  // The step showing now, if any.
  std::optional<Guide::Type> Current() const { return current_; }

  // Whether the player has been through every step.
  static bool IsDone();

 private:
  // Shows the first step after `from` not yet done; none: the lesson is over.
  bool ShowFrom(GuideController& tips, std::size_t from);

  std::optional<Guide::Type> current_;
};
