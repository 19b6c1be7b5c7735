/*
 * Turns the settings text into a checked Settings value or an error message. Load reads the file
 * and hands its text to Parse, which checks the top-level keys, then the keys of the store
 * section, then each store value, and stops at the first problem. The parsed document stays inside
 * the result, so that other layers can fetch their own sections through Section; of those, only
 * the names are checked here.
 */
#include "kit/store/Settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/crypto/Bytes.h"

namespace {

// A JSON integer that fits in 32 bits.
std::optional<std::int32_t> Int32Of(const nlohmann::json& value) {
  // A number written with a fraction or an exponent, such as 5.0, is a float to the JSON library
  // and is refused here.
  if (!value.is_number_integer()) {
    return std::nullopt;
  }
  // The parser holds non-negative integers as unsigned. They are compared as such because a huge
  // one read as signed would wrap: 18446744073709551615 would become -1 and pass the range check
  // below.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
  }
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(number);
}

std::string Problem(std::string_view source, std::string_view field, std::string_view what) {
  return std::string(source) + ": \"" + std::string(field) + "\" " + std::string(what);
}

// The top-level sections of the file, each read by its own layer.
constexpr std::array<std::string_view, 6> SECTIONS = {"store",   "remoteConfig", "gameVersion",
                                                      "adverts", "analytics",    "social"};
// Every name in SWITCHES must also be listed here, or Parse refuses the key as unknown before it
// reads the switch.
constexpr std::array<std::string_view, 5> STORE_KEYS = {"salt", "derivationSalt", "useRijndael", "useHashKey",
                                                        "useXor"};

// Ties a key of the store section to the StoreSettings member it fills, so that one loop in Parse
// handles all the switches.
struct SwitchField {
  std::string_view name;
  bool StoreSettings::*member;
};
constexpr SwitchField SWITCHES[] = {
    {"useRijndael", &StoreSettings::useRijndael},
    {"useHashKey", &StoreSettings::useHashKey},
    {"useXor", &StoreSettings::useXor},
};

// The first key of `object` that is not in `known`, prefixed for the message.
template <std::size_t N>
std::optional<std::string> UnknownKey(const nlohmann::json& object, const std::array<std::string_view, N>& known,
                                      std::string_view prefix) {
  for (const auto& [name, value] : object.items()) {
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      return std::string(prefix) + name;
    }
  }
  return std::nullopt;
}

// An optional switch: its default when absent, nothing when it is not a boolean.
std::optional<bool> Switch(const nlohmann::json& store, std::string_view name, bool defaultValue) {
  const auto found = store.find(name);
  if (found == store.end()) {
    return defaultValue;
  }
  if (!found->is_boolean()) {
    return std::nullopt;
  }
  return found->get<bool>();
}

}  // namespace

SettingsLoadResult Settings::Load(const std::filesystem::path& file) {
  // Binary mode hands the bytes to the parser without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return {std::nullopt, file.string() + ": cannot read the settings file"};
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(text, file.string());
}

SettingsLoadResult Settings::Parse(std::string_view text, std::string_view source) {
  Settings result;
  result.source = source;
  // The last argument turns exceptions off: malformed text gives a discarded value, which the next
  // test catches together with valid JSON that is not an object, such as a list.
  result.document = nlohmann::json::parse(text, nullptr, false);
  if (result.document.is_discarded() || !result.document.is_object()) {
    return {std::nullopt, std::string(source) + ": not a JSON object"};
  }
  if (const std::optional<std::string> unknown = UnknownKey(result.document, SECTIONS, "")) {
    return {std::nullopt, Problem(source, *unknown, "is not a setting of this game")};
  }
  // A reference into result.document, or to the shared null value when the section is absent,
  // which then fails the object test. It must not be used once `result` has been moved from.
  const nlohmann::json& store = result.Section("store");
  if (!store.is_object()) {
    return {std::nullopt, Problem(source, "store", "is missing or not an object")};
  }
  if (const std::optional<std::string> unknown = UnknownKey(store, STORE_KEYS, "store.")) {
    return {std::nullopt, Problem(source, *unknown, "is not a setting of the store")};
  }
  const auto salt = store.find("salt");
  // An absent salt and one of the wrong type or size both end up empty and share one message.
  const std::optional<std::int32_t> saltValue = salt == store.end() ? std::nullopt : Int32Of(*salt);
  if (!saltValue) {
    return {std::nullopt, Problem(source, "store.salt", "must be a 32-bit integer")};
  }
  result.store.salt = *saltValue;
  const auto derivation = store.find("derivationSalt");
  // Stays empty when the key is absent or not a string, so the single test below covers those
  // cases as well as bad digits and a wrong length. The exact length also keeps the copy within
  // the fixed array.
  std::optional<engine::Bytes> bytes;
  if (derivation != store.end() && derivation->is_string()) {
    bytes = engine::FromHex(derivation->get<std::string>());
  }
  if (!bytes || bytes->size() != StoreSettings::DERIVATION_SALT_SIZE) {
    return {std::nullopt, Problem(source, "store.derivationSalt", "must be 13 bytes in hexadecimal (26 digits)")};
  }
  std::copy(bytes->begin(), bytes->end(), result.store.derivationSalt.begin());
  for (const auto& [name, member] : SWITCHES) {
    // The default comes from a fresh StoreSettings, so the member initialisers in the header are
    // the only place where defaults are set.
    const std::optional<bool> value = Switch(store, name, StoreSettings{}.*member);
    if (!value) {
      return {std::nullopt, Problem(source, "store." + std::string(name), "must be true or false")};
    }
    result.store.*member = *value;
  }
  return {std::move(result), {}};
}

std::filesystem::path Settings::SourceTreeFile() {
  return std::filesystem::path(CHAINBURST_SOURCE_ASSETS) / FILE_NAME;
}

const nlohmann::json& Settings::Section(std::string_view name) const {
  // Static, so the reference returned for an absent section outlives the call. A found section
  // belongs to this Settings and lives only as long as it does.
  static const nlohmann::json NONE;
  const auto found = document.find(name);
  return found == document.end() ? NONE : *found;
}
