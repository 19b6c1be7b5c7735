/*
 * Looks a ball kind's name up by its number, so the table's order must match the enum's values.
 */
#include "chain/SphereKinds.h"

#include <array>

std::string_view KindName(SphereKind kind) {
  static constexpr std::array<std::string_view, 22> NAMES = {
      "Sphere1", "Sphere2", "Sphere3", "Sphere4",  "Sphere5", "Sphere6", "Pusher",  "MultiColor",
      "Bomb",    "WillExplode", "Trace", "Color", "Hidden",  "Black",   "Fire",    "Ultimate",
      "Ghost",   "Thunder", "BombTime", "Laser",   "Arrow",   "Stone"};
  // A negative kind casts to a huge index, so one comparison covers both ends.
  const auto i = static_cast<std::size_t>(kind);
  return i < NAMES.size() ? NAMES[i] : "Unknown";
}
