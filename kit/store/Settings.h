#pragma once
// The game's settings file, assets/settings.json: the secrets and build constants of the
// game with their values (the store's salts, the configuration server, version numbers,
// the configuration used before any download). Builds that must read each other's saved
// data must ship the same "store" section.
//
// The salts are required, and so is every key being known: a file that is missing, does not
// parse, lacks a salt or holds a key this game does not read gives no settings and a
// message naming the file and the key, so the game never runs with a salt, or a misspelt
// switch, that would make earlier saves unreadable.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The salts and the switches of the protected preference store ("store" in the file). The
// switches are optional, with the game's own setting as their defaults; a build set to the
// switches of an existing store reads it.
struct StoreSettings {
  static constexpr std::size_t DERIVATION_SALT_SIZE = 13;

  // Mixed into every value's password and into the scrambling operand.
  std::int32_t salt = 0;
  // The salt of the key derivation.
  std::array<std::uint8_t, DERIVATION_SALT_SIZE> derivationSalt{};
  // "useRijndael", "useHashKey", "useXor": encrypt values, store under the MD5 of the key,
  // scramble values.
  bool useRijndael = true;
  bool useHashKey = false;
  bool useXor = false;
};

struct SettingsLoadResult;

class Settings {
 public:
  static constexpr std::string_view FILE_NAME = "settings.json";

  static SettingsLoadResult Load(const std::filesystem::path& file);
  // `source` names the text in messages (a file path).
  static SettingsLoadResult Parse(std::string_view text, std::string_view source);

  // The settings file of the source tree this build was made from: what a build run from
  // its build folder uses when no assets were installed beside the executable.
  static std::filesystem::path SourceTreeFile();

  const StoreSettings& Store() const { return store; }
  // A top-level object of the file, for the layers above this one to read their own
  // settings from; a null value when the file has no such key.
  const nlohmann::json& Section(std::string_view name) const;
  const std::string& Source() const { return source; }

 private:
  StoreSettings store;
  nlohmann::json document;
  std::string source;
};

struct SettingsLoadResult {
  std::optional<Settings> settings;  // empty on failure
  std::string error;
};
