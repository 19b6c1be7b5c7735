#pragma once
// The remote configuration record: advert unit ids and pacing, fetched as a JSON object
// with one key per field, named like the field. A missing key (or null) leaves its field at
// zero or empty; keys that are not fields are ignored.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct Admob {
  std::string androidInterstitial;
  std::string iosInterstitial;
  std::string androidBanner;
  std::string iosBanner;
  std::string androidRewarded;
  std::string iosRewarded;

  bool operator==(const Admob&) const = default;
};

struct GameConfig {
  Admob admob;
  int adPeriod = 0;             // seconds between interstitials
  int rewardedVideoPeriod = 0;  // seconds of the rewarded-video wait
  int rewardedVideoAmount = 0;
  std::string androidPackageID;
  std::string iosAppID;
  std::string facebookPageID;

  bool operator==(const GameConfig&) const = default;

  // Empty when the text is not a JSON object or a field has the wrong type; `problem`
  // then says which.
  static std::optional<GameConfig> Parse(std::string_view text, std::string& problem);
  static std::optional<GameConfig> FromJson(const nlohmann::json& node, std::string& problem);
};
