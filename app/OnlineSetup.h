#pragma once
// The game's online side, wired for a run in the window: the remote configuration (its
// controller on the surviving service object, so every scene reads it), the store and
// social links and the picture cache folder, all from the settings file, with the
// command line's --config-url pointing the configuration at another server.
#include <filesystem>
#include <optional>
#include <string>

#include "services/RemoteConfigSettings.h"

class Settings;

namespace engine {
class GameObject;
}

namespace app {

struct OnlineSetup {
  std::optional<RemoteConfigSettings> remoteConfig;  // absent: no configuration controller
  std::string storePage;
  std::string socialPageId;
  std::string socialPageLink;
  std::filesystem::path pictureFolder;  // empty: pictures are not kept
};

// From the settings; `configUrl` replaces the server root. Empty with `error` when the
// settings are incomplete or the address is not http or https.
std::optional<OnlineSetup> ReadOnlineSetup(const Settings& settings, const std::filesystem::path& dataFolder,
                                           const std::optional<std::string>& configUrl, std::string& error);

// The setup of the running game's services (GameServices::Running); absent, with the
// reason logged, when there are none or their settings are incomplete: the game then runs
// offline.
std::optional<OnlineSetup> OnlineSetupForRun(const std::optional<std::string>& configUrl);

// Sets the links and the picture folder and adds the configuration controller.
void StartOnlineServices(engine::GameObject& persistent, const OnlineSetup& setup);

}  // namespace app
