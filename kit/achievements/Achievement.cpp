/*
 * Turns achievements into stored JSON text and back. FromText parses a record and hands the object
 * to FromNode, which starts from default values and lets the Read overloads overwrite a field only
 * when its key holds a fitting value. Record writes the same keys, so a saved record can be read
 * back. Unfitting values are logged rather than returned as errors.
 */
#include "kit/achievements/Achievement.h"

#include <cstdint>
#include <limits>

#include <spdlog/spdlog.h>

namespace Nimbrel {

namespace {

// Logs only; the default stays because the Read overloads leave the field untouched. The id comes
// from the node, since the readers are given nothing else of the achievement.
void WrongType(const nlohmann::json& node, std::string_view key, std::string_view expected) {
  const auto id = node.find("id");
  spdlog::warn("Achievement {}: \"{}\" is not {}; the default is used",
               id != node.end() && id->is_string() ? id->get<std::string>() : "without an id", key, expected);
}

void Read(const nlohmann::json& node, std::string_view key, std::string& field) {
  const auto found = node.find(key);
  // A null text counts as left out, without a warning; the bool and int readers report null as a
  // wrong type.
  if (found == node.end() || found->is_null()) {
    return;
  }
  if (found->is_string()) {
    field = found->get<std::string>();
  } else {
    WrongType(node, key, "a text");
  }
}

void Read(const nlohmann::json& node, std::string_view key, bool& field) {
  const auto found = node.find(key);
  if (found == node.end()) {
    return;
  }
  if (found->is_boolean()) {
    field = found->get<bool>();
  } else {
    WrongType(node, key, "true or false");
  }
}

void Read(const nlohmann::json& node, std::string_view key, int& field) {
  const auto found = node.find(key);
  if (found == node.end()) {
    return;
  }
  constexpr auto LOWEST = std::numeric_limits<int>::min();
  constexpr auto HIGHEST = std::numeric_limits<int>::max();
  // The parser holds 5 as unsigned and -5 as signed, and is_number_integer is true for both, so
  // the unsigned case is split off and each is compared in 64 bits. 3000000000 fits neither branch
  // and is reported, as is 2.0, which is a float.
  if (found->is_number_unsigned() && found->get<std::uint64_t>() <= static_cast<std::uint64_t>(HIGHEST)) {
    field = static_cast<int>(found->get<std::uint64_t>());
  } else if (found->is_number_integer() && !found->is_number_unsigned() && found->get<std::int64_t>() >= LOWEST &&
             found->get<std::int64_t>() <= HIGHEST) {
    field = static_cast<int>(found->get<std::int64_t>());
  } else {
    WrongType(node, key, "a whole number");
  }
}

}  // namespace

std::string Achievement::Record() const {
  // ordered_json keeps the order of insertion; plain json would sort the keys.
  nlohmann::ordered_json record;
  record["id"] = id;
  record["description"] = description;
  record["icon"] = icon;
  record["isUnlocked"] = isUnlocked;
  record["type"] = type;
  record["currentStep"] = currentStep;
  record["totalStep"] = totalStep;
  record["reward_type"] = reward.type;
  record["reward_number"] = reward.number;
  record["isRewardReceived"] = reward.received;
  // Text that is not UTF-8 is written with replacement characters rather than failing.
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Achievement Achievement::FromNode(const nlohmann::json& node) {
  Achievement achievement;
  if (!node.is_object()) {
    spdlog::warn("An achievement is not a JSON object: {}", node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return achievement;
  }
  Read(node, "id", achievement.id);
  Read(node, "description", achievement.description);
  Read(node, "icon", achievement.icon);
  Read(node, "isUnlocked", achievement.isUnlocked);
  Read(node, "type", achievement.type);
  Read(node, "totalStep", achievement.totalStep);
  Read(node, "currentStep", achievement.currentStep);
  Read(node, "reward_type", achievement.reward.type);
  Read(node, "reward_number", achievement.reward.number);
  Read(node, "isRewardReceived", achievement.reward.received);
  // Achievements::Increasement clamps to [0, totalStep], so the upper bound must not be negative,
  // and a bound of 0 would complete the goal at any step.
  if (achievement.totalStep < 1) {
    spdlog::warn("Achievement {}: \"totalStep\" {} is below 1; 1 is used", achievement.id, achievement.totalStep);
    achievement.totalStep = 1;
  }
  return achievement;
}

std::optional<Achievement> Achievement::FromText(std::string_view json) {
  // With exceptions turned off, broken text gives a discarded value, tested next.
  const nlohmann::json node = nlohmann::json::parse(json, nullptr, false);
  if (node.is_discarded() || !node.is_object()) {
    spdlog::warn("An achievement record is not a JSON object");
    return std::nullopt;
  }
  return FromNode(node);
}

}  // namespace Nimbrel
