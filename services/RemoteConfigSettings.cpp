/*
 * Builds the settings from the "remoteConfig" section and stops at the first field that is wrong,
 * so the caller gets either a complete result or a message. The two texts and the default record
 * are required. The limits start from the built-in values and are replaced only by those the
 * section gives.
 */
#include "services/RemoteConfigSettings.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "kit/store/Settings.h"

engine::HttpOptions RemoteConfigSettings::DefaultLimits() {
  engine::HttpOptions limits;
  limits.connectTimeout = std::chrono::seconds(5);
  limits.totalTimeout = std::chrono::seconds(15);
  limits.maxBodyBytes = 64 * 1024;
  return limits;
}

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
  // An empty text passes: only a missing field or one of another type is refused.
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
  // Both values are checked as 64-bit numbers first, so the narrower read below cannot wrap: a
  // timeout of 4294967297 is refused here, not cut down to 1.
  for (auto [key, low, high] : {std::tuple{"timeoutSeconds", 1, 300}, std::tuple{"maxBytes", 1024, 16 * 1024 * 1024}}) {
    const auto found = section.find(key);
    if (found == section.end()) continue;
    if (!found->is_number_integer() || found->get<std::int64_t>() < low || found->get<std::int64_t>() > high)
      return fail(key, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  if (const auto timeout = section.find("timeoutSeconds"); timeout != section.end()) {
    result.limits.totalTimeout = std::chrono::seconds(timeout->get<int>());
    // Connecting may not be given longer than the whole download: a timeout of 3 brings the
    // default of 5 seconds down to 3, while 60 leaves it at 5.
    result.limits.connectTimeout = std::min(result.limits.connectTimeout, result.limits.totalTimeout);
  }
  if (const auto bytes = section.find("maxBytes"); bytes != section.end())
    result.limits.maxBodyBytes = bytes->get<std::size_t>();
  return result;
}
