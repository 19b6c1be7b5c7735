#include "services/RemoteConfigSettings.h"

#include "kit/store/Settings.h"

std::optional<RemoteConfigSettings> RemoteConfigSettings::From(const Settings& settings, std::string& error) {
  const nlohmann::json& section = settings.Section("remoteConfig");
  const auto fail = [&](const std::string& field, const std::string& what) {
    error = settings.Source() + ": \"remoteConfig" + (field.empty() ? "" : "." + field) + "\" " + what;
    return std::nullopt;
  };
  if (!section.is_object()) {
    return fail("", "is missing or not an object");
  }
  RemoteConfigSettings result;
  for (auto [key, field] : {std::pair{"rootUrl", &result.rootUrl}, std::pair{"versionAPI", &result.versionAPI}}) {
    const auto found = section.find(key);
    if (found == section.end() || !found->is_string()) {
      return fail(key, "must be a text");
    }
    *field = found->get<std::string>();
  }
  const auto record = section.find("defaultConfig");
  if (record == section.end()) {
    return fail("defaultConfig", "is missing");
  }
  std::string problem;
  std::optional<GameConfig> config = GameConfig::FromJson(*record, problem);
  if (!config) {
    return fail("defaultConfig", problem);
  }
  result.defaultConfig = std::move(*config);
  return result;
}
