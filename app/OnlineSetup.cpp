/*
 * Gathers the online settings into one OnlineSetup and applies it to the running game.
 * ReadOnlineSetup succeeds or fails as a whole: one faulty part leaves only the error text.
 * OnlineSetupForRun feeds it from the running services, and StartOnlineServices passes the values
 * to static setters and the controller.
 */
#include "app/OnlineSetup.h"

#include <spdlog/spdlog.h>

#include "app/GameServices.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpUrl.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/PictureCache.h"
#include "kit/store/Settings.h"
#include "services/ConfigController.h"
#include "services/SocialSettings.h"

namespace app {

std::optional<OnlineSetup> ReadOnlineSetup(const Settings& settings, const std::filesystem::path& dataFolder,
                                           const std::optional<std::string>& configUrl, std::string& error) {
  OnlineSetup setup;
  setup.remoteConfig = RemoteConfigSettings::From(settings, error);
  if (!setup.remoteConfig) return std::nullopt;
  // The override is checked before it replaces the settings' root. A slash is added only when
  // missing: a root ending in "/game" becomes "/game/", and "/game/" stays as it is.
  if (configUrl) {
    if (const engine::HttpUrlCheck check = engine::CheckHttpUrl(*configUrl); check.error != engine::HttpError::None) {
      error = "--config-url: " + check.message;
      return std::nullopt;
    }
    // The root is followed by the version and "/config.txt".
    setup.remoteConfig->rootUrl = configUrl->ends_with('/') ? *configUrl : *configUrl + "/";
  }
  const std::optional<SocialSettings> social = SocialSettings::From(settings, error);
  if (!social) return std::nullopt;
  setup.storePage = social->storePage;
  setup.socialPageId = social->pageId;
  setup.socialPageLink = social->pageLink;
  // Without this test an empty data folder would give a relative path, and so a picture folder
  // under the working folder.
  if (!dataFolder.empty()) setup.pictureFolder = dataFolder / PictureCache::FOLDER_NAME;
  return setup;
}

std::optional<OnlineSetup> OnlineSetupForRun(const std::optional<std::string>& configUrl) {
  const GameServices* services = GameServices::Running();
  if (!services) return std::nullopt;
  std::string error;
  std::optional<OnlineSetup> setup = ReadOnlineSetup(services->GameSettings(), services->DataFolder(), configUrl, error);
  // A settings fault is only logged here; the caller sees an absent setup and can go on.
  if (!setup) spdlog::error("The game runs offline: {}", error);
  return setup;
}

void StartOnlineServices(engine::GameObject& persistent, const OnlineSetup& setup) {
  CUtils::SetStorePage(setup.storePage);
  CUtils::SetSocialPage(setup.socialPageId, setup.socialPageLink);
  PictureCache::SetFolder(setup.pictureFolder);
  if (setup.remoteConfig) persistent.AddComponent<ConfigController>(*setup.remoteConfig);
}

}  // namespace app
