#pragma once
// The game's online services, started with the saved game: the analytics sink (from the
// settings' "analytics" section) and what the advert service is made from (the "adverts"
// section and the configuration's advert record). The running one is `current`.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "services/AdvertSettings.h"
#include "services/FirebaseController.h"
#include "services/GameConfig.h"

class Settings;

namespace engine {
class ArtLibrary;
class GameObject;
}  // namespace engine

namespace app {

class OnlineServices {
 public:
  static inline OnlineServices* current = nullptr;

  // Null, with `error` naming the setting, when a section of the settings is wrong.
  static std::unique_ptr<OnlineServices> Start(const Settings& settings, const std::filesystem::path& dataFolder,
                                               std::string& error);
  ~OnlineServices();
  OnlineServices(const OnlineServices&) = delete;
  OnlineServices& operator=(const OnlineServices&) = delete;

  // Puts the advert service on `host` (the object that survives scene loads), with the
  // game's own provider, or with `instant` the one that completes at once (the bot, the
  // headless runs); also the per-frame pump of the analytics upload. Without a running
  // OnlineServices the defaults are used and nothing is uploaded.
  static void AddTo(engine::GameObject& host, engine::ArtLibrary* art, bool instant);

 private:
  OnlineServices() = default;

  AdvertSettings adverts_;
  GameConfig config_;
  std::optional<FirebaseController> analytics_;
};

}  // namespace app
