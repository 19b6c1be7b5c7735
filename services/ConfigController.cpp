/*
 * Keeps one configuration record up to date from two sources, the stored text and the server.
 * Awake publishes the instance and applies the cache; Start then begins the download, whose text
 * goes to ApplyConfig. That method stores a text that parses and calls GetConfig, so both sources
 * reach the record by the same path.
 */
#include "services/ConfigController.h"

#include <spdlog/spdlog.h>

#include "kit/store/CPlayerPrefs.h"
#include "kit/store/PrefKeys.h"

namespace {

// The cache is kept in the clear: the store's encryption is off for the one access.
class PlainAccess {
 public:
  // Remembers the store's mode, which the destructor puts back on every way out of the scope,
  // exceptions included.
  PlainAccess() : previous(CPlayerPrefs::UsingRijndael()) { CPlayerPrefs::UseRijndael(false); }
  ~PlainAccess() { CPlayerPrefs::UseRijndael(previous); }
  PlainAccess(const PlainAccess&) = delete;
  PlainAccess& operator=(const PlainAccess&) = delete;

 private:
  bool previous;
};

}  // namespace

ConfigController::ConfigController(const RemoteConfigSettings& settings) : config(settings.defaultConfig) {
  rootUrl = settings.rootUrl;
  versionAPI = settings.versionAPI;
  options = settings.limits;
}

const GameConfig& ConfigController::Config() {
  // Static, so that the returned reference stays valid after the call.
  static const GameConfig NONE;
  return instance ? instance->config : NONE;
}

std::string ConfigController::KeyPref() const { return PrefKeys::ConfigCache(versionAPI); }

void ConfigController::Awake() {
  instance = this;
  GetConfig();
}

void ConfigController::Start() {
  if (rootUrl.empty()) {
    spdlog::info("No configuration server is set; the configuration stays as it is");
    return;
  }
  // Nothing is put between rootUrl and versionAPI, so a slash there must come from one of them.
  engine::StartRoutine(*this, GetDataFromServer(rootUrl + versionAPI + "/config.txt",
                                                [this](const std::string& data) { ApplyConfig(data); }));
}

void ConfigController::GetConfig() {
  if (!CPlayerPrefs::HasKey(KeyPref())) {
    return;
  }
  std::string text;
  {
    const PlainAccess plain;
    text = CPlayerPrefs::GetString(KeyPref(), "");
  }
  std::string problem;
  if (std::optional<GameConfig> parsed = GameConfig::Parse(text, problem)) {
    // Replaces the whole record: a key missing in the text ends at zero or empty, not at its
    // earlier value.
    config = std::move(*parsed);
  } else {
    spdlog::warn("The cached configuration \"{}\" does not parse ({}); the configuration stays as it is", KeyPref(),
                 problem);
  }
}

void ConfigController::ApplyConfig(const std::string& data) {
  std::string problem;
  // Parsed here only as a check, before the good cache is overwritten; GetConfig parses the stored
  // text again.
  if (!GameConfig::Parse(data, problem)) {
    spdlog::warn("The downloaded configuration does not parse ({}); it is dropped and the configuration and its "
                 "cache stay as they are",
                 problem);
    return;
  }
  {
    const PlainAccess plain;
    CPlayerPrefs::SetString(KeyPref(), data);
  }
  GetConfig();
}
