#pragma once
// The objects a level file places in the play scene besides its chains: bosses, their
// health bars and the delays of their appearance, each of a named kind with the fields of
// its component (docs/levels.md, "Scene objects"). The kinds and their fields form one
// table, so a new kind is one more row; the level loader checks every object against it
// and fills in the defaults, so a reader of a loaded object always finds each field.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

struct SceneField {
  enum class Type {
    Whole,     // a whole number
    Number,    // any number
    Template,  // the name of a template the play scene registers (an effect, a projectile)
    Object,    // the `id` of another object of the section, of the family `family`
    Point,     // a point [x, y] or [x, y, z] (a boss's stops, a spawn point)
    Points,    // a list of 1 to MAX_POINTS points (a mover's path, spawn points)
  };

  const char* name;
  Type type;
  double lo = 0, hi = 0;                  // the range of a number
  std::optional<double> byDefault = {};   // a number's value when left out; none: required
  const char* rule = "";                  // why a number must lie in its range
  const char* family = "";                // what an Object field must name
  bool required = false;                  // for a Template, Object, Point or Points field
};

struct SceneKind {
  const char* name;
  // "boss", "bar", "appearance", "turret", "mover", "shooter", "obstacle", "spawner", "moving":
  // what other objects may refer to; "level": built by the play level itself
  const char* family;
  bool placed;         // it has a picture, so its `position` is required
  bool unique;         // a level has at most one object of the kind
  std::vector<SceneField> fields;  // besides kind, id and position

  // The field of that name; null when the kind has none.
  const SceneField* Field(std::string_view name) const;
};

struct SceneObject {
  std::string kind;
  std::string id;  // empty when nothing refers to it
  glm::vec3 position{0};
  // Every number field of the kind (whole numbers too), defaults filled in.
  std::map<std::string, float, std::less<>> numbers;
  // The Template and Object fields that are set.
  std::map<std::string, std::string, std::less<>> names;
  // The Point fields (one point each) and Points fields that are set.
  std::map<std::string, std::vector<glm::vec3>, std::less<>> points;

  // The field's value; 0 or empty when the kind has no such field or it is not set.
  float Number(std::string_view field) const;
  const std::string& Name(std::string_view field) const;
  // A Point field's point or a Points field's list; none or empty when it is not set.
  std::optional<glm::vec3> PointOf(std::string_view field) const;
  const std::vector<glm::vec3>& PointsOf(std::string_view field) const;
};

class SceneKinds {
 public:
  static constexpr std::size_t MAX_OBJECTS = 200;
  static constexpr std::size_t MAX_NAME_BYTES = 64;  // an id or a template name
  static constexpr std::size_t MAX_POINTS = 32;      // in a Points field
  static constexpr int MAX_LIVES = 1000;
  static constexpr double MAX_SECONDS = 600;

  static const std::vector<SceneKind>& All();
  static const SceneKind* Find(std::string_view name);
};
