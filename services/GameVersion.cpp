/*
 * Copies the three platform versions out of the settings, and gives up at the first one that is
 * not a text.
 */
#include "services/GameVersion.h"

#include "kit/store/Settings.h"

std::optional<GameVersion> GameVersion::From(const Settings& settings, std::string& error) {
  const nlohmann::json& section = settings.Section("gameVersion");
  GameVersion version;
  // Each key is paired with a pointer to its field, so one check serves all three. A section that
  // is no object fails at the first, and the message names android.
  for (auto [key, field] : {std::pair{"android", &version.android}, std::pair{"ios", &version.ios},
                            std::pair{"wp", &version.wp}}) {
    const auto found = section.is_object() ? section.find(key) : section.end();
    if (!section.is_object() || found == section.end() || !found->is_string()) {
      error = settings.Source() + ": \"gameVersion." + key + "\" must be a text";
      return std::nullopt;
    }
    *field = found->get<std::string>();
  }
  return version;
}
