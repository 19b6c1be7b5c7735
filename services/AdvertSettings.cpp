/*
 * Reads the adverts section by looking up each key in a table of names, members and ranges. It
 * stops at the first unknown key or bad value, sets `problem` and returns nothing, so settings are
 * never half applied. Keys left out keep their defaults.
 */
#include "services/AdvertSettings.h"

#include <array>
#include <string_view>

namespace {

struct NumberField {
  std::string_view name;
  double AdvertSettings::*member;
  double min;
  double max;
};

// A new numeric setting needs just a row here; both limits are allowed values.
constexpr std::array<NumberField, 3> FIELDS = {{
    {"fillRate", &AdvertSettings::fillRate, 0, 1},
    {"loadDelaySeconds", &AdvertSettings::loadDelaySeconds, 0, 60},
    {"videoSeconds", &AdvertSettings::videoSeconds, 1, 60},
}};

}  // namespace

std::optional<AdvertSettings> AdvertSettings::FromJson(const nlohmann::json& section, std::string& problem) {
  AdvertSettings settings;
  if (section.is_null()) return settings;
  if (!section.is_object()) {
    problem = "\"adverts\" must be an object";
    return std::nullopt;
  }
  for (const auto& [key, value] : section.items()) {
    const NumberField* field = nullptr;
    for (const NumberField& candidate : FIELDS)
      if (candidate.name == key) field = &candidate;
    if (!field) {
      problem = "\"adverts." + key + "\" is not a setting of the adverts";
      return std::nullopt;
    }
    // A videoSeconds of 0 fails, being under 1, and the message gives the range as 1.000000 to
    // 60.000000, the way to_string prints doubles.
    if (!value.is_number() || value.get<double>() < field->min || value.get<double>() > field->max) {
      problem = "\"adverts." + key + "\" must be a number from " + std::to_string(field->min) + " to " +
                std::to_string(field->max);
      return std::nullopt;
    }
    settings.*(field->member) = value.get<double>();
  }
  return settings;
}
