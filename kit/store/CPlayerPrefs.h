#pragma once
// The one way the game reads and writes the device store. Values are protected: written as
// encrypted text under their keys, readable only through this class. Three switches shape
// the stored form, and every combination of them works:
//   rijndael (on)   a value is stored as Base64 of its AES-encrypted UTF-16LE text (an int
//                   as its decimal text); off, ints are stored as ints and texts as texts
//   hash key (off)  the store's key is the MD5 of the key (32 lower-case hex digits)
//   xor (off)       ints and the code units of texts are scrambled with a per-key operand
// As the game runs only rijndael is on. SetDouble/GetDouble bypass all three: doubles are
// kept as plain round-trip text under the plain key.
//
// Reading never fails loudly: an absent key gives the caller's default and writes nothing.
// A stored value that is not Base64, does not decrypt, does not parse as the asked type or
// is stored as another type also gives the default; it is reported once in the log and
// left in the store as it is, so nothing is lost by reading it.
//
// Earlier versions of the game encrypted with another password (the key's MD5 digits with
// the decimal salt appended). A value that does not decrypt with the current password is
// tried once with that one; when it reads, it is returned and rewritten in the current
// form at the next Save.
//
// Until a store is opened, reads give defaults and writes are dropped (with a message).
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/DeviceStore.h"
#include "kit/store/Settings.h"

enum class PrefStatus {
  FOUND,
  ABSENT,
  UNREADABLE,  // stored, but not readable as the asked type
};

template <class T>
struct PrefValue {
  PrefStatus status = PrefStatus::ABSENT;
  T value{};

  bool Found() const { return status == PrefStatus::FOUND; }
  T Or(T defaultValue) const { return Found() ? value : defaultValue; }
};

class CPlayerPrefs {
 public:
  // Uses `store` (not owned; it must outlive the use) with the salts and the switches of
  // `settings` (as the game runs: rijndael on, the others off); every cache is emptied.
  static void Open(engine::DeviceStore& store, const StoreSettings& settings);
  static void Close();
  static engine::DeviceStore* Store();

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the changes to disk in one transaction, values read in the older form rewritten
  // in the current one; false (and an error in the log) when it failed, in which case the
  // changes stay pending for the next Save.
  static bool Save();

  static void SetInt(std::string_view key, std::int32_t value);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  // `value` is UTF-8; text that is not valid UTF-8 is refused with a message when it
  // would have to be encrypted or scrambled.
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // 64-bit integers and floats are kept as their decimal text through the string layer.
  static void SetLong(std::string_view key, std::int64_t value);
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  // Stored as the int 1 or 0; reads true only for a stored 1.
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetDouble(std::string_view key, double value);
  static double GetDouble(std::string_view key, double defaultValue = 0.0);

  // The same reads, telling an absent value from an unreadable one.
  static PrefValue<std::int32_t> ReadInt(std::string_view key);
  static PrefValue<std::string> ReadString(std::string_view key);
  static PrefValue<std::int64_t> ReadLong(std::string_view key);
  static PrefValue<float> ReadFloat(std::string_view key);
  static PrefValue<bool> ReadBool(std::string_view key);
  static PrefValue<double> ReadDouble(std::string_view key);

  // Changing the salt or the hash-key switch drops the cached scrambling operands, which
  // depend on both.
  static void SetSalt(std::int32_t salt);
  static void UseRijndael(bool use);
  // The encryption switch as the settings file set it at Open (on, unless the build chose
  // otherwise to match an existing store).
  static void UseConfiguredRijndael();
  static void UseHashKey(bool use);
  static void UseXor(bool use);
  static bool UsingRijndael();
  static bool UsingHashKey();
  static bool UsingXor();

  // The steps of the stored form.
  // The store's key for `key`: itself, or HashSum(key) with the hash-key switch on (empty
  // then only when MD5 is unavailable).
  static std::optional<std::string> HashedKey(std::string_view key);
  // salt plus the sum of the UTF-16 code units of the stored key, wrapping in 32 bits.
  static std::int32_t ComputeXorOperand(std::string_view key, std::string_view cryptedKey);
  static std::int32_t ComputePlusOperand(std::int32_t xorOperand);
  // MD5 of the UTF-8 bytes as 32 lower-case hex digits; empty when MD5 is unavailable.
  static std::optional<std::string> HashSum(std::string_view text);
  // HashSum of the text of the stored key followed by the decimal salt: 32 hex digits.
  static std::optional<std::string> GetEncryptionPassword(std::string_view cryptedKey);
  static std::string DoubleToString(double value);
  // 0 for an empty text; empty for a text that is not one number.
  static std::optional<double> StringToDouble(std::string_view text);
};
