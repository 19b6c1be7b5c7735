#pragma once
// Which painted picture a boss projectile or its effect is drawn with, by the projectile's
// kind and the tag it carries: a projectile that carries a chain effect looks like that
// effect (a thunder orb darkens balls, an ice shard thaws them), the others like their kind.
#include <string>
#include <string_view>

class ShotPictures {
 public:
  // The picture's name in the art library ("shot/kunai"); empty when it has none.
  static std::string NameFor(std::string_view kind, std::string_view tag);
};
