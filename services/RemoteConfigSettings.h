#pragma once
// Where the remote configuration comes from, from the settings file's "remoteConfig"
// section: the server root (empty when the game has no server: nothing is downloaded),
// the configuration version, the record used before any download succeeded, and the
// limits of a download ("timeoutSeconds", "maxBytes"; optional, small by default: the file
// is a few hundred bytes, and a stalled or oversized answer must not hold anything up).
#include <optional>
#include <string>

#include "engine/net/HttpOptions.h"
#include "services/GameConfig.h"

class Settings;

struct RemoteConfigSettings {
  std::string rootUrl;
  std::string versionAPI;
  GameConfig defaultConfig;
  engine::HttpOptions limits = DefaultLimits();

  static engine::HttpOptions DefaultLimits();

  // Empty (with `error` naming the file and the field) when the section is incomplete.
  static std::optional<RemoteConfigSettings> From(const Settings& settings, std::string& error);
};
