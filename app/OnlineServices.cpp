/*
 * Reads the advert and analytics settings into one object and attaches the services made from them
 * to a game object. Start publishes that object through the static `current` and AddTo reads it
 * there, so Start has to come first for the settings to count.
 */
#include "app/OnlineServices.h"

#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "kit/store/Settings.h"
#include "services/AdmobController.h"
#include "services/InstantAdvertProvider.h"
#include "services/OwnAdvertProvider.h"
#include "services/RemoteConfigSettings.h"

namespace app {

namespace {

// Moves the analytics upload on once a frame.
class AnalyticsPump : public engine::Component {
 public:
  void Update() override {
    // steady_clock does not jump when the system time is changed; its seconds mean something only
    // relative to one another.
    if (FirebaseController* analytics = FirebaseController::instance)
      analytics->Poll(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
  }
};

}  // namespace

std::unique_ptr<OnlineServices> OnlineServices::Start(const Settings& settings,
                                                      const std::filesystem::path& dataFolder, std::string& error) {
  std::unique_ptr<OnlineServices> services(new OnlineServices());
  std::string problem;
  const std::optional<AdvertSettings> adverts = AdvertSettings::FromJson(settings.Section("adverts"), problem);
  // Read only when the adverts parsed, so `problem` still holds the message of the first faulty
  // section.
  const std::optional<AnalyticsSettings> analytics =
      adverts ? AnalyticsSettings::FromJson(settings.Section("analytics"), problem) : std::nullopt;
  if (!adverts || !analytics) {
    error = settings.Source() + ": " + problem;
    return nullptr;
  }
  services->adverts_ = *adverts;
  if (const auto remote = RemoteConfigSettings::From(settings, problem)) services->config_ = remote->defaultConfig;
  services->analytics_.emplace(*analytics, dataFolder);
  // Set only after both sections parsed; the pointer does not own, the caller's unique_ptr does.
  current = services.get();
  return services;
}

OnlineServices::~OnlineServices() {
  // A later Start may have replaced `current`; the older object must not clear it then.
  if (current == this) current = nullptr;
}

void OnlineServices::AddTo(engine::GameObject& host, engine::ArtLibrary* art, bool instant) {
  const OnlineServices* services = current;
  auto& adverts = host.AddComponent<AdmobController>();
  if (services) adverts.config = services->config_;
  if (instant)
    adverts.SetProvider(std::make_shared<InstantAdvertProvider>());
  else
    adverts.SetProvider(std::make_shared<OwnAdvertProvider>(services ? services->adverts_ : AdvertSettings{}, art));
  host.AddComponent<AnalyticsPump>();
}

}  // namespace app
