#pragma once
// Gameplay constants and the table that turns a wave token's code into a ball kind.
#include <array>
#include <string_view>

#include "chain/SphereKinds.h"

class Const {
 public:
  static constexpr float PAUSE_TIME = 5.0f;         // the pause item's freeze
  static constexpr float BACKWARD_TIME = 1.3f;      // the backward item's run
  static constexpr float BACKWARD_TIME_ADS = 5.0f;  // the backward run a continue grants

  // A token equal to one of these codes gives the kind at the same place.
  static constexpr std::array<std::string_view, 11> ballTypeStrings = {"1", "2", "3", "4", "5", "6",
                                                                       "h", "b", "g", "a", "s"};
  static constexpr std::array<SphereKind, 11> ballTypes = {
      SphereKind::Sphere1, SphereKind::Sphere2, SphereKind::Sphere3, SphereKind::Sphere4,
      SphereKind::Sphere5, SphereKind::Sphere6, SphereKind::Hidden,  SphereKind::Black,
      SphereKind::Ghost,   SphereKind::BombTime, SphereKind::Stone};
};
