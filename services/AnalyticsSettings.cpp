/*
 * Turns the analytics section into a settings record, one key at a time. FromJson starts from the
 * struct's defaults and passes each key to ReadField, which checks the value before it writes the
 * field; whole numbers go through ReadWhole. The first refused key ends the reading: Bad writes
 * the message, its false travels back up, and the half-filled record is given up.
 */
#include "services/AnalyticsSettings.h"

#include "engine/net/HttpUrl.h"

namespace {

// Returns false so that a failed check can report and leave in one return statement.
bool Bad(std::string& problem, const std::string& key, const std::string& what) {
  problem = "\"analytics." + key + "\" " + what;
  return false;
}

template <class T>
bool ReadWhole(const nlohmann::json& value, const std::string& key, long long min, long long max, T& field,
               std::string& problem) {
  // 20.0 is refused, as it is stored as a float. An unsigned value too large for long long turns
  // negative in get, and fails against min because the callers' minimums are 0 or more.
  if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max)
    return Bad(problem, key, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  field = static_cast<T>(value.get<long long>());
  return true;
}

bool ReadField(AnalyticsSettings& s, const std::string& key, const nlohmann::json& value, std::string& problem) {
  if (key == "fileName") {
    // A plain name: the file stays in the data folder.
    if (!value.is_string() || value.get<std::string>().empty() ||
        value.get<std::string>().find_first_of("/\\") != std::string::npos || value.get<std::string>() == "." ||
        value.get<std::string>() == "..")
      return Bad(problem, key, "must be a file name without folders");
    s.fileName = value.get<std::string>();
    return true;
  }
  if (key == "upload") {
    if (!value.is_boolean()) return Bad(problem, key, "must be true or false");
    s.upload = value.get<bool>();
    return true;
  }
  if (key == "uploadUrl") {
    if (!value.is_string()) return Bad(problem, key, "must be a text");
    const std::string url = value.get<std::string>();
    // Empty passes and means that no address is set; any other text is checked even while the
    // upload is off.
    if (!url.empty() && engine::CheckHttpUrl(url).error != engine::HttpError::None)
      return Bad(problem, key, "must be an http or https address");
    s.uploadUrl = url;
    return true;
  }
  if (key == "retrySeconds") {
    // Fractions are allowed here, so 0.5 passes, as does 3600 itself; 0 is refused.
    if (!value.is_number() || value.get<double>() <= 0 || value.get<double>() > 3600)
      return Bad(problem, key, "must be a number of seconds above 0, at most 3600");
    s.retrySeconds = value.get<double>();
    return true;
  }
  if (key == "maxFileBytes") return ReadWhole(value, key, 1024, 64LL * 1024 * 1024, s.maxFileBytes, problem);
  if (key == "keptFiles") return ReadWhole(value, key, 0, 20, s.keptFiles, problem);
  if (key == "batchSize") return ReadWhole(value, key, 1, 1000, s.batchSize, problem);
  if (key == "maxQueued") return ReadWhole(value, key, 1, 100000, s.maxQueued, problem);
  if (key == "maxAttempts") return ReadWhole(value, key, 1, 100, s.maxAttempts, problem);
  // An unknown key is an error, so a misspelt name is reported instead of leaving its default
  // silently in force.
  return Bad(problem, key, "is not a setting of the analytics");
}

}  // namespace

std::optional<AnalyticsSettings> AnalyticsSettings::FromJson(const nlohmann::json& section, std::string& problem) {
  AnalyticsSettings settings;
  // Without a section the defaults apply as they stand.
  if (section.is_null()) return settings;
  if (!section.is_object()) {
    problem = "\"analytics\" must be an object";
    return std::nullopt;
  }
  for (const auto& [key, value] : section.items())
    if (!ReadField(settings, key, value, problem)) return std::nullopt;
  return settings;
}
