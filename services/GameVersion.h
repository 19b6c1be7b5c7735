#pragma once
// The version numbers of this build per platform (from the settings file), and the records
// of a per-platform version notice that a configuration server may publish.
#include <optional>
#include <string>
#include <vector>

class Settings;

struct GameVersion {
  std::string android;
  std::string ios;
  std::string wp;

  // The "gameVersion" section of the settings; empty (with `error` set) when it is missing
  // or a version is not a text.
  static std::optional<GameVersion> From(const Settings& settings, std::string& error);
};

enum class PlatformType { Android, Ios, Windowphone, Blacberry };

struct PlatformGameVersion {
  PlatformType platformType = PlatformType::Android;
  std::string version;
  std::string storeUrl;
  std::string message;
  bool forceUpdate = false;
};

struct ListPlatformGameVersion {
  std::vector<PlatformGameVersion> platFormGameVersions;
};
