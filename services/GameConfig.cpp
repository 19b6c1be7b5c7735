/*
 * Builds the configuration record from JSON text. Parse deals with the syntax and hands the tree
 * to FromJson, which fills a fresh record through the two Read overloads, chosen by the field's
 * type. Any failure gives no record at all, so a caller can't pick up a half-read one.
 */
#include "services/GameConfig.h"

#include <cstdint>
#include <limits>

namespace {

// Returns true for a missing or null key as well and leaves the field untouched; false means only
// that a value of the wrong type is there.
bool Read(const nlohmann::json& node, std::string_view key, std::string& field, std::string& problem) {
  const auto found = node.find(key);
  if (found == node.end() || found->is_null()) {
    return true;
  }
  if (!found->is_string()) {
    problem = "\"" + std::string(key) + "\" is not a text";
    return false;
  }
  field = found->get<std::string>();
  return true;
}

bool Read(const nlohmann::json& node, std::string_view key, int& field, std::string& problem) {
  const auto found = node.find(key);
  if (found == node.end() || found->is_null()) {
    return true;
  }
  constexpr std::int64_t LOWEST = std::numeric_limits<int>::min();
  constexpr std::int64_t HIGHEST = std::numeric_limits<int>::max();
  // The parser stores whole numbers without a minus sign as unsigned. They are compared as
  // unsigned because a signed read would turn 18446744073709551615 into -1 and let it through. So
  // 3000000000 is refused, -1 passes by the second branch, and 5.0 fails both as a float.
  const bool fits = found->is_number_unsigned()
                        ? found->get<std::uint64_t>() <= static_cast<std::uint64_t>(HIGHEST)
                        : found->is_number_integer() && found->get<std::int64_t>() >= LOWEST &&
                              found->get<std::int64_t>() <= HIGHEST;
  if (!fits) {
    problem = "\"" + std::string(key) + "\" is not a whole number of int size";
    return false;
  }
  // The range test above is what makes this narrowing lossless.
  field = static_cast<int>(found->get<std::int64_t>());
  return true;
}

}  // namespace

std::optional<GameConfig> GameConfig::Parse(std::string_view text, std::string& problem) {
  // The false turns exceptions off, so bad text shows up as a discarded value.
  const nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
  if (node.is_discarded()) {
    problem = "not JSON";
    return std::nullopt;
  }
  return FromJson(node, problem);
}

std::optional<GameConfig> GameConfig::FromJson(const nlohmann::json& node, std::string& problem) {
  if (!node.is_object()) {
    problem = "not a JSON object";
    return std::nullopt;
  }
  GameConfig config;
  if (const auto admob = node.find("admob"); admob != node.end() && !admob->is_null()) {
    if (!admob->is_object()) {
      problem = "\"admob\" is not an object";
      return std::nullopt;
    }
    Admob& ids = config.admob;
    // The chain stops at the first failure, so the problem names the first bad key in this order.
    const bool ok = Read(*admob, "androidInterstitial", ids.androidInterstitial, problem) &&
                    Read(*admob, "iosInterstitial", ids.iosInterstitial, problem) &&
                    Read(*admob, "androidBanner", ids.androidBanner, problem) &&
                    Read(*admob, "iosBanner", ids.iosBanner, problem) &&
                    Read(*admob, "androidRewarded", ids.androidRewarded, problem) &&
                    Read(*admob, "iosRewarded", ids.iosRewarded, problem);
    if (!ok) {
      // Puts the section in front, giving for example: in "admob": "iosBanner" is not a text.
      problem = "in \"admob\": " + problem;
      return std::nullopt;
    }
  }
  const bool ok = Read(node, "adPeriod", config.adPeriod, problem) &&
                  Read(node, "rewardedVideoPeriod", config.rewardedVideoPeriod, problem) &&
                  Read(node, "rewardedVideoAmount", config.rewardedVideoAmount, problem) &&
                  Read(node, "androidPackageID", config.androidPackageID, problem) &&
                  Read(node, "iosAppID", config.iosAppID, problem) &&
                  Read(node, "facebookPageID", config.facebookPageID, problem);
  if (!ok) {
    return std::nullopt;
  }
  return config;
}
