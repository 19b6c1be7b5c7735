#pragma once
// The ball kinds and the stages of a ball's life. The kind numbers are stored in level
// data and compared in code, so they never change.
#include <cstdint>
#include <string_view>

enum class SphereKind : std::int32_t {
  Sphere1 = 0,  // normal balls: the value is the colour index 0 to 5
  Sphere2 = 1,
  Sphere3 = 2,
  Sphere4 = 3,
  Sphere5 = 4,
  Sphere6 = 5,
  Pusher = 6,  // closes the tail of every spawned wave
  MultiColor = 7,
  Bomb = 8,
  WillExplode = 9,  // a kind value with no behaviour of its own
  Trace = 10,       // the marker that runs down a path before the first wave
  Color = 11,       // paints a colour; carries a colour index
  Hidden = 12,      // its real colour waits in the ball's hidden type
  Black = 13,
  Fire = 14,
  Ultimate = 15,
  Ghost = 16,
  Thunder = 17,
  BombTime = 18,
  Laser = 19,
  Arrow = 20,
  Stone = 21,
};

enum class SphereStatus : std::int32_t { Preparing = 0, Joining = 1, Moving = 2, Flying = 3, Exploding = 4, Destroyed = 5 };

constexpr int NORMAL_COLOURS = 6;

// Sphere1 to Sphere6.
constexpr bool IsNormalKind(SphereKind kind) {
  return static_cast<std::int32_t>(kind) >= 0 && static_cast<std::int32_t>(kind) < NORMAL_COLOURS;
}
constexpr SphereKind NormalKind(int colour) { return static_cast<SphereKind>(colour); }
constexpr int ColourOf(SphereKind kind) { return static_cast<int>(kind); }

// The kind's name as the rules write it ("Sphere3", "Hidden"); "Unknown" for a value
// outside the table.
std::string_view KindName(SphereKind kind);
