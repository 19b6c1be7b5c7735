#pragma once
// Where the remote configuration comes from, from the settings file's "remoteConfig"
// section: the server root (empty when the game has no server: nothing is downloaded),
// the configuration version and the record used before any download succeeded.
#include <optional>
#include <string>

#include "services/GameConfig.h"

class Settings;

struct RemoteConfigSettings {
  std::string rootUrl;
  std::string versionAPI;
  GameConfig defaultConfig;

  // Empty (with `error` naming the file and the field) when the section is incomplete.
  static std::optional<RemoteConfigSettings> From(const Settings& settings, std::string& error);
};
