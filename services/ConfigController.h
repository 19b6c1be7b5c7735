#pragma once
// The game's remote configuration. When created it applies the text cached by an earlier
// run (if any) over the record it was given; on its first frame it downloads
// rootUrl + versionAPI + "/config.txt" and, when that parses, caches the text unencrypted
// under "game_config_" + versionAPI and applies it. A download that does not parse is
// reported and dropped: the record in use and the cached text stay as they were. A
// different versionAPI never reads another version's cache.
#include <string>

#include "engine/core/Ref.h"
#include "services/ConnectServer.h"
#include "services/GameConfig.h"
#include "services/RemoteConfigSettings.h"

class ConfigController : public ConnectServer {
 public:
  static inline engine::Ref<ConfigController> instance;

  // The record in use; before any download, the one the scene gave.
  GameConfig config;

  ConfigController() = default;
  explicit ConfigController(const RemoteConfigSettings& settings);

  // The configuration every reader goes through; an empty record when no controller exists.
  static const GameConfig& Config();

  std::string KeyPref() const;

  void Awake() override;
  void Start() override;

  // Applies the cached text, if there is one and it parses.
  void GetConfig();
  // Caches and applies a downloaded text that parses.
  void ApplyConfig(const std::string& data);
};
