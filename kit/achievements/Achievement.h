#pragma once
// One achievement: a goal counted in steps, with a reward collected once. Its stored record
// is a JSON object with exactly the keys "id", "description", "icon", "isUnlocked", "type",
// "currentStep", "totalStep", "reward_type", "reward_number", "isRewardReceived", in that
// order. A text that the definition leaves out is empty.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Nimbrel {

struct Reward {
  std::string type;  // "reward_type"; the game reads "ruby"
  int number = 0;    // "reward_number"
  bool received = false;  // "isRewardReceived"
};

struct Achievement {
  std::string id;
  std::string description;
  std::string icon;
  bool isUnlocked = false;
  std::string type;
  int totalStep = 1;
  int currentStep = 0;
  Reward reward;

  // The stored record, compact, keys in the order above.
  std::string Record() const;

  // From a JSON object, with the defaults above for missing keys. A key of the wrong type,
  // or a totalStep below 1, is reported and takes the default.
  static Achievement FromNode(const nlohmann::json& node);
  // Empty (and reported) for a text that is not a JSON object.
  static std::optional<Achievement> FromText(std::string_view json);
};

}  // namespace Nimbrel
