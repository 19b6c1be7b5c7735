#pragma once
// The painted parts of the field's gun emplacements and the cannon's swap buttons, seen
// from above like the cannon: the turret (a riveted mount and the gun that turns on it,
// its barrel pointing down its local -y to MUZZLE_Y), the launcher (a mount and a short
// mortar tube, mouth at LAUNCHER_MOUTH_Y), the sentry (a small stone totem with one eye
// that a lone boss shooter fires from), the swap buttons (a round pad with an arrow) and
// the soft lights drawn over them additively. A mount and what turns on it share one
// canvas of MOUNT_SIZE, centred on the pivot.
#include <glm/vec2.hpp>

#include "engine/raster/Raster.h"
#include "engine/render/Color.h"

namespace engine {

class TurretArt {
 public:
  static constexpr float PIXELS_PER_UNIT = 300;
  static constexpr float MOUNT_SIZE = 0.9f;         // world units, square
  static constexpr float MUZZLE_Y = -0.4f;          // the turret's barrel tip
  static constexpr float LAUNCHER_MOUTH_Y = -0.24f;  // the launcher tube's mouth
  static constexpr float BUTTON_SIZE = 0.84f;       // square, the pad and its shadow
  static constexpr float BUTTON_RADIUS = 0.35f;     // the pad's reach
  static constexpr glm::vec2 SENTRY_SIZE{0.62f, 0.8f};
  static constexpr glm::vec2 SENTRY_EYE{0, 0.12f};  // from the totem's centre
  static constexpr float FLASH_SIZE = 0.42f;        // square, pivot at its top middle (the muzzle)
  static constexpr float GLOW_SIZE = 0.5f;          // square

  static Raster TurretMount();
  static Raster TurretGun();
  static Raster LauncherMount();
  static Raster LauncherTube();
  static Raster Sentry();
  static Raster Button(bool right);
  // A star of fire bursting down from the muzzle.
  static Raster Flash();
  // A soft round light of `color`, white in its heart.
  static Raster Glow(const Color& color);
};

}  // namespace engine
