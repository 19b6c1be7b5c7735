#pragma once
// The "adverts" section of the settings file: which provider stands behind the advert
// service and how the game's own one behaves. Every key is optional; a key of the wrong
// type or out of range gives no settings and a message naming it.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct AdvertSettings {
  // The share of requests that fill, 0 to 1: the game's own provider fills the first
  // request and then keeps the share over every run of requests.
  double fillRate = 1;
  // Seconds from a request to its advert having loaded (or failed to).
  double loadDelaySeconds = 1;
  // Seconds a rewarded video runs before it pays.
  double videoSeconds = 5;

  // `section` may be null (no section: the defaults).
  static std::optional<AdvertSettings> FromJson(const nlohmann::json& section, std::string& problem);
};
