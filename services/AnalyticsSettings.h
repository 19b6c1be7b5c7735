#pragma once
// The "analytics" section of the settings file: the local events file and the upload.
// Every key is optional; the upload is off unless "upload" is true and "uploadUrl" is an
// http or https address. A key of the wrong type or out of range gives no settings and a
// message naming it.
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct AnalyticsSettings {
  // In the data folder; older files carry ".1", ".2", ... after the name.
  std::string fileName = "analytics.jsonl";
  std::size_t maxFileBytes = 256 * 1024;
  int keptFiles = 2;
  bool upload = false;
  std::string uploadUrl;
  int batchSize = 20;
  // Events waiting to be sent; the oldest are dropped beyond this.
  std::size_t maxQueued = 1000;
  // A batch is dropped after this many failed sends, retried after retrySeconds doubled
  // at every failure.
  int maxAttempts = 5;
  double retrySeconds = 2;

  static std::optional<AnalyticsSettings> FromJson(const nlohmann::json& section, std::string& problem);
};
