/*
 * Matches the tag first and the kind only when no tag applies, so a Ball tagged "thunder2" gets
 * shot/thunder and not shot/Ball.
 */
#include "looks/art/ShotPictures.h"

#include <array>
#include <utility>

std::string ShotPictures::NameFor(std::string_view kind, std::string_view tag) {
  // Thunder matches by prefix, the other two tags only as whole, case-sensitive strings.
  if (tag.starts_with("thunder")) return "shot/thunder";
  if (tag == "xoabang") return "shot/ice";
  if (tag == "Fire") return "shot/fire";
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> BY_KIND{{
      {"Ball", "shot/Ball"},
      {"Ball1", "shot/Ball1"},
      {"BallLaser", "shot/BallLaser"},
      {"BallLaser1", "shot/BallLaser1"},
      {"BallSprite", "shot/BallSprite"},
      {"BallBossKunai", "shot/kunai"},
      {"BallBossKunai1", "shot/kunai"},
      {"BallSkullPhai", "shot/skull"},
      {"BallSkullTrai", "shot/skull"},
      {"MoveNgang", "shot/Ball"},
      {"MoveDown", "shot/bomb"},
      {"Fireer", "shot/fire"},
      {"BanBallLaser", "shot/beam"},
      {"LaserGlow", "shot/BallSprite"},
  }};
  // Several kinds may share one picture; an unlisted kind falls through to the empty string.
  for (const auto& [name, picture] : BY_KIND)
    if (name == kind) return std::string(picture);
  return {};
}
