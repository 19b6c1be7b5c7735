#include "kit/store/CPlayerPrefs.h"

#include <map>
#include <set>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/crypto/Md5.h"
#include "engine/crypto/Utf16.h"
#include "kit/store/NumberText.h"
#include "kit/store/PrefsCipher.h"
#include "kit/store/Wtf8.h"

namespace {

// A value that was read in the form earlier builds wrote: the stored text as found and the
// code units it decrypted to.
struct OlderForm {
  std::string storedText;
  std::u16string units;
};

struct PrefsState {
  engine::DeviceStore* store = nullptr;
  std::int32_t salt = 0;
  bool useRijndael = true;
  // What the settings file chose; scene controllers go back to it when they start.
  bool configuredRijndael = true;
  bool useHashKey = false;
  bool useXor = false;
  std::map<std::string, std::string, std::less<>> keyHashs;
  std::map<std::string, std::int32_t, std::less<>> xorOperands;
  std::optional<PrefsCipher> cipher;
  // Stored keys whose unreadable value has been reported; writing the key clears the mark.
  std::set<std::string, std::less<>> reported;
  // Values read in the older stored form, by stored key, to be rewritten at the next Save.
  std::map<std::string, OlderForm, std::less<>> olderForms;
  bool reportedNoStore = false;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

template <class T>
PrefValue<T> Found(T value) {
  return {PrefStatus::FOUND, std::move(value)};
}

template <class T>
PrefValue<T> Unreadable(std::string_view key, std::string_view storedKey, std::string_view problem) {
  PrefsState& state = State();
  if (state.reported.count(storedKey) == 0) {
    state.reported.emplace(storedKey);
    if (key == storedKey) {
      spdlog::warn("Saved value \"{}\" cannot be read ({}); the default is used and the saved value is kept", key,
                   problem);
    } else {
      spdlog::warn("Saved value \"{}\" (stored as \"{}\") cannot be read ({}); the default is used and the saved "
                   "value is kept",
                   key, storedKey, problem);
    }
  }
  return {PrefStatus::UNREADABLE, T{}};
}

// Where a read of `key` stops before its value: no open store or nothing stored (the
// default, quietly), or no hashed key to look under (unreadable). Nothing when a value is
// stored under `storedKey`.
template <class T>
std::optional<PrefValue<T>> NothingToRead(std::string_view key, const std::optional<std::string>& storedKey) {
  PrefsState& state = State();
  if (state.store == nullptr) return PrefValue<T>{};
  if (!storedKey) return Unreadable<T>(key, key, "MD5 is not available for its hashed key");
  if (!state.store->HasKey(*storedKey)) return PrefValue<T>{};
  return std::nullopt;
}

void Refused(std::string_view key, std::string_view why) { spdlog::error("\"{}\" was not saved: {}", key, why); }

// The store for a write, or null with a message (the first time) when none is open.
engine::DeviceStore* StoreForWrite(std::string_view key) {
  PrefsState& state = State();
  if (state.store == nullptr && !state.reportedNoStore) {
    state.reportedNoStore = true;
    spdlog::error("No preference store is open; \"{}\" and later changes are not saved", key);
  }
  return state.store;
}

// Where a write of `key` goes: the open store and the key as stored. Nothing, with a
// message, when the value cannot be written.
struct WriteTarget {
  engine::DeviceStore* store;
  std::string storedKey;
};

std::optional<WriteTarget> PrepareWrite(std::string_view key) {
  engine::DeviceStore* store = StoreForWrite(key);
  if (store == nullptr) return std::nullopt;
  std::optional<std::string> storedKey = CPlayerPrefs::HashedKey(key);
  if (!storedKey) {
    Refused(key, "MD5 is not available for its hashed key");
    return std::nullopt;
  }
  return WriteTarget{store, std::move(*storedKey)};
}

void Written(std::string_view storedKey) {
  PrefsState& state = State();
  if (const auto found = state.reported.find(storedKey); found != state.reported.end()) {
    state.reported.erase(found);
  }
  if (const auto found = state.olderForms.find(storedKey); found != state.olderForms.end()) {
    state.olderForms.erase(found);
  }
}

// The platform's int at `storedKey`, when the entry is an int. The store answers a read of
// another type with the caller's default, so two reads with different defaults tell.
std::optional<std::int32_t> PlatformInt(const engine::DeviceStore& store, std::string_view storedKey) {
  const std::int32_t value = store.GetInt(storedKey, 0);
  if (value == 0 && store.GetInt(storedKey, 1) == 1) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> PlatformString(const engine::DeviceStore& store, std::string_view storedKey) {
  std::string value = store.GetString(storedKey, "");
  if (value.empty() && store.GetString(storedKey, "-") == "-") {
    return std::nullopt;
  }
  return value;
}

// The scrambling of the xor layer, in 32-bit wrap-around arithmetic; a text's code units
// keep the low 16 bits.
std::uint32_t Plus(std::int32_t x) { return static_cast<std::uint32_t>(CPlayerPrefs::ComputePlusOperand(x)); }

std::int32_t ScrambleInt(std::int32_t value, std::int32_t x) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(value) + Plus(x)) ^ static_cast<std::uint32_t>(x));
}

std::int32_t UnscrambleInt(std::int32_t value, std::int32_t x) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(x)) - Plus(x));
}

void ScrambleUnits(std::u16string& units, std::int32_t x) {
  for (char16_t& unit : units) {
    unit = static_cast<char16_t>((Plus(x) + unit) ^ static_cast<std::uint32_t>(x));
  }
}

void UnscrambleUnits(std::u16string& units, std::int32_t x) {
  for (char16_t& unit : units) {
    unit = static_cast<char16_t>((unit ^ static_cast<std::uint32_t>(x)) - Plus(x));
  }
}

std::u16string Ascii(std::string_view text) { return {text.begin(), text.end()}; }

// encrypt(cKey, data): the Base64 cipher text of `units` under the stored key's password.
std::optional<std::string> Encrypt(std::string_view cryptedKey, std::u16string_view units) {
  PrefsState& state = State();
  const std::optional<std::string> password = CPlayerPrefs::GetEncryptionPassword(cryptedKey);
  if (!password || !state.cipher) {
    return std::nullopt;
  }
  return state.cipher->EncryptString(units, *password);
}

// The password earlier builds of the game used: the MD5 of the stored key with the decimal
// salt appended to the hex digits (41 characters or more), instead of the MD5 of both.
std::optional<std::string> OlderPassword(std::string_view cryptedKey) {
  std::optional<std::string> hash = CPlayerPrefs::HashSum(cryptedKey);
  if (!hash) {
    return std::nullopt;
  }
  return *hash + NumberText::Of(State().salt);
}

// Whether decrypted code units serve the read that asked for them.
using Usable = bool (*)(const std::u16string& units, std::string_view key, std::string_view storedKey);

// decrypt(cKey): the platform text at the stored key decrypted with the stored key's
// password. A text that does not decrypt to a usable value is tried once with the older
// password; when that reads, the value is kept for rewriting in the current form at the
// next Save.
PrefsCipher::Decrypted Decrypt(std::string_view key, std::string_view cryptedKey, Usable usable) {
  PrefsState& state = State();
  const std::optional<std::string> stored = PlatformString(*state.store, cryptedKey);
  if (!stored) {
    const bool isInt = PlatformInt(*state.store, cryptedKey).has_value();
    return {std::nullopt, std::string("stored as a plain ") + (isInt ? "integer" : "float") +
                              ", not as encrypted text"};
  }
  const std::optional<std::string> password = CPlayerPrefs::GetEncryptionPassword(cryptedKey);
  if (!password || !state.cipher) {
    return {std::nullopt, "MD5 is not available"};
  }
  PrefsCipher::Decrypted current = state.cipher->DecryptString(*stored, *password);
  if (current.text && usable(*current.text, key, cryptedKey)) {
    return current;
  }
  if (const std::optional<std::string> older = OlderPassword(cryptedKey)) {
    PrefsCipher::Decrypted read = state.cipher->DecryptString(*stored, *older);
    if (read.text && usable(*read.text, key, cryptedKey)) {
      if (state.olderForms.count(cryptedKey) == 0) {
        spdlog::info("Saved value \"{}\" is in the form of an earlier version; it is rewritten at the next save", key);
      }
      state.olderForms.insert_or_assign(std::string(cryptedKey), OlderForm{*stored, *read.text});
      return read;
    }
  }
  // Decrypted but not usable: the caller names what is wrong with it.
  if (!current.text) {
    current.problem += ", nor with the password of earlier versions";
  }
  return current;
}

std::optional<std::int32_t> DecryptedInt(const std::u16string& units) {
  const std::optional<std::string> text = engine::Utf16ToUtf8(units);
  return text ? NumberText::ToInt32(*text) : std::nullopt;
}

bool ReadsAsInt(const std::u16string& units, std::string_view, std::string_view) {
  return DecryptedInt(units).has_value();
}

// Valid UTF-16 once the xor layer, when on, is taken off.
bool ReadsAsText(const std::u16string& units, std::string_view key, std::string_view storedKey) {
  if (!State().useXor) {
    return engine::Utf16ToUtf8(units).has_value();
  }
  std::u16string plain = units;
  UnscrambleUnits(plain, CPlayerPrefs::ComputeXorOperand(key, storedKey));
  return engine::Utf16ToUtf8(plain).has_value();
}

// Rewrites the values read in the older form in the current one, unless they changed since.
void RewriteOlderForms(engine::DeviceStore& store) {
  PrefsState& state = State();
  for (const auto& [storedKey, older] : state.olderForms) {
    if (PlatformString(store, storedKey) != older.storedText) {
      continue;
    }
    if (const std::optional<std::string> encrypted = Encrypt(storedKey, older.units)) {
      store.SetString(storedKey, *encrypted);
    }
  }
  state.olderForms.clear();
}

// Stores `units` at the stored key under the rijndael and xor layers, as SetString does.
void StoreUnits(engine::DeviceStore& store, std::string_view key, const std::string& storedKey,
                std::u16string units) {
  PrefsState& state = State();
  if (state.useXor) {
    ScrambleUnits(units, CPlayerPrefs::ComputeXorOperand(key, storedKey));
  }
  if (state.useRijndael) {
    const std::optional<std::string> encrypted = Encrypt(storedKey, units);
    if (!encrypted) {
      Refused(key, "the value could not be encrypted");
      return;
    }
    store.SetString(storedKey, *encrypted);
  } else {
    store.SetString(storedKey, Wtf8::Encode(units));
  }
  Written(storedKey);
}

}  // namespace

void CPlayerPrefs::Open(engine::DeviceStore& store, const StoreSettings& settings) {
  PrefsState& state = State();
  state = PrefsState{};
  state.store = &store;
  state.salt = settings.salt;
  state.useRijndael = settings.useRijndael;
  state.configuredRijndael = settings.useRijndael;
  state.useHashKey = settings.useHashKey;
  state.useXor = settings.useXor;
  state.cipher.emplace(settings.derivationSalt);
}

void CPlayerPrefs::Close() { State() = PrefsState{}; }

engine::DeviceStore* CPlayerPrefs::Store() { return State().store; }

bool CPlayerPrefs::HasKey(std::string_view key) {
  PrefsState& state = State();
  const std::optional<std::string> storedKey = HashedKey(key);
  return state.store != nullptr && storedKey && state.store->HasKey(*storedKey);
}

void CPlayerPrefs::DeleteKey(std::string_view key) {
  engine::DeviceStore* store = StoreForWrite(key);
  const std::optional<std::string> storedKey = HashedKey(key);
  if (store != nullptr && storedKey) {
    store->DeleteKey(*storedKey);
    Written(*storedKey);
  }
}

void CPlayerPrefs::DeleteAll() {
  if (engine::DeviceStore* store = StoreForWrite("every key")) {
    store->DeleteAll();
    State().reported.clear();
    State().olderForms.clear();
  }
}

bool CPlayerPrefs::Save() {
  engine::DeviceStore* store = StoreForWrite("every change");
  if (store == nullptr) {
    return false;
  }
  // A failed Save keeps the rewritten values pending in the store, and the file keeps the
  // older form, which still reads.
  RewriteOlderForms(*store);
  return store->Save();
}

void CPlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  const std::optional<WriteTarget> target = PrepareWrite(key);
  if (!target) {
    return;
  }
  engine::DeviceStore* store = target->store;
  const std::string& storedKey = target->storedKey;
  PrefsState& state = State();
  if (state.useXor) {
    value = ScrambleInt(value, ComputeXorOperand(key, storedKey));
  }
  if (state.useRijndael) {
    const std::optional<std::string> encrypted = Encrypt(storedKey, Ascii(NumberText::Of(value)));
    if (!encrypted) {
      Refused(key, "the value could not be encrypted");
      return;
    }
    store->SetString(storedKey, *encrypted);
  } else {
    store->SetInt(storedKey, value);
  }
  Written(storedKey);
}

PrefValue<std::int32_t> CPlayerPrefs::ReadInt(std::string_view key) {
  const std::optional<std::string> storedKey = HashedKey(key);
  if (auto stop = NothingToRead<std::int32_t>(key, storedKey)) return *stop;
  PrefsState& state = State();
  std::int32_t value = 0;
  if (state.useRijndael) {
    const PrefsCipher::Decrypted decrypted = Decrypt(key, *storedKey, ReadsAsInt);
    if (!decrypted.text) {
      return Unreadable<std::int32_t>(key, *storedKey, decrypted.problem);
    }
    const std::optional<std::int32_t> number = DecryptedInt(*decrypted.text);
    if (!number) {
      return Unreadable<std::int32_t>(key, *storedKey, "not a 32-bit integer");
    }
    value = *number;
  } else {
    const std::optional<std::int32_t> number = PlatformInt(*state.store, *storedKey);
    if (!number) {
      return Unreadable<std::int32_t>(key, *storedKey, "not stored as an integer");
    }
    value = *number;
  }
  if (state.useXor) {
    value = UnscrambleInt(value, ComputeXorOperand(key, *storedKey));
  }
  return Found(value);
}

std::int32_t CPlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return ReadInt(key).Or(defaultValue);
}

void CPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  const std::optional<WriteTarget> target = PrepareWrite(key);
  if (!target) {
    return;
  }
  engine::DeviceStore* store = target->store;
  const std::string& storedKey = target->storedKey;
  PrefsState& state = State();
  if (!state.useRijndael && !state.useXor) {
    store->SetString(storedKey, value);
    Written(storedKey);
    return;
  }
  std::optional<std::u16string> units = engine::Utf8ToUtf16(value);
  if (!units) {
    Refused(key, "the text is not valid UTF-8");
    return;
  }
  StoreUnits(*store, key, storedKey, std::move(*units));
}

PrefValue<std::string> CPlayerPrefs::ReadString(std::string_view key) {
  const std::optional<std::string> storedKey = HashedKey(key);
  if (auto stop = NothingToRead<std::string>(key, storedKey)) return *stop;
  PrefsState& state = State();
  std::u16string units;
  if (state.useRijndael) {
    PrefsCipher::Decrypted decrypted = Decrypt(key, *storedKey, ReadsAsText);
    if (!decrypted.text) {
      return Unreadable<std::string>(key, *storedKey, decrypted.problem);
    }
    units = std::move(*decrypted.text);
  } else {
    std::optional<std::string> plain = PlatformString(*state.store, *storedKey);
    if (!plain) {
      return Unreadable<std::string>(key, *storedKey, "not stored as a text");
    }
    if (!state.useXor) {
      return Found(std::move(*plain));
    }
    std::optional<std::u16string> scrambled = Wtf8::Decode(*plain);
    if (!scrambled) {
      return Unreadable<std::string>(key, *storedKey, "not a scrambled text");
    }
    units = std::move(*scrambled);
  }
  if (state.useXor) {
    UnscrambleUnits(units, ComputeXorOperand(key, *storedKey));
  }
  std::optional<std::string> text = engine::Utf16ToUtf8(units);
  if (!text) {
    return Unreadable<std::string>(key, *storedKey, "not valid UTF-16 text");
  }
  return Found(std::move(*text));
}

std::string CPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  PrefValue<std::string> read = ReadString(key);
  return read.Found() ? std::move(read.value) : std::string(defaultValue);
}

void CPlayerPrefs::SetLong(std::string_view key, std::int64_t value) { SetString(key, NumberText::Of(value)); }

PrefValue<std::int64_t> CPlayerPrefs::ReadLong(std::string_view key) {
  const PrefValue<std::string> text = ReadString(key);
  if (!text.Found()) {
    return {text.status, 0};
  }
  const std::optional<std::int64_t> number = NumberText::ToInt64(text.value);
  if (!number) {
    return Unreadable<std::int64_t>(key, HashedKey(key).value_or(std::string(key)), "not a 64-bit integer");
  }
  return Found(*number);
}

std::int64_t CPlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
  return ReadLong(key).Or(defaultValue);
}

void CPlayerPrefs::SetFloat(std::string_view key, float value) { SetString(key, NumberText::Of(value)); }

PrefValue<float> CPlayerPrefs::ReadFloat(std::string_view key) {
  const PrefValue<std::string> text = ReadString(key);
  if (!text.Found()) {
    return {text.status, 0.0f};
  }
  const std::optional<float> number = NumberText::ToFloat(text.value);
  if (!number) {
    return Unreadable<float>(key, HashedKey(key).value_or(std::string(key)), "not a float");
  }
  return Found(*number);
}

float CPlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return ReadFloat(key).Or(defaultValue); }

void CPlayerPrefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

PrefValue<bool> CPlayerPrefs::ReadBool(std::string_view key) {
  const PrefValue<std::int32_t> number = ReadInt(key);
  return {number.status, number.Found() && number.value == 1};
}

bool CPlayerPrefs::GetBool(std::string_view key, bool defaultValue) { return ReadBool(key).Or(defaultValue); }

void CPlayerPrefs::SetDouble(std::string_view key, double value) {
  if (engine::DeviceStore* store = StoreForWrite(key)) {
    store->SetString(key, DoubleToString(value));
    Written(key);
  }
}

PrefValue<double> CPlayerPrefs::ReadDouble(std::string_view key) {
  PrefsState& state = State();
  if (state.store == nullptr || !state.store->HasKey(key)) {
    return {};
  }
  const std::optional<std::string> text = PlatformString(*state.store, key);
  const std::optional<double> number = text ? StringToDouble(*text) : std::nullopt;
  if (!number) {
    return Unreadable<double>(key, key, text ? "not a number" : "not stored as a text");
  }
  return Found(*number);
}

double CPlayerPrefs::GetDouble(std::string_view key, double defaultValue) { return ReadDouble(key).Or(defaultValue); }

void CPlayerPrefs::SetSalt(std::int32_t salt) {
  PrefsState& state = State();
  if (state.salt != salt) {
    state.salt = salt;
    state.xorOperands.clear();
  }
}

void CPlayerPrefs::UseRijndael(bool use) { State().useRijndael = use; }

void CPlayerPrefs::UseConfiguredRijndael() { State().useRijndael = State().configuredRijndael; }

void CPlayerPrefs::UseHashKey(bool use) {
  PrefsState& state = State();
  if (state.useHashKey != use) {
    state.useHashKey = use;
    state.xorOperands.clear();
  }
}

void CPlayerPrefs::UseXor(bool use) { State().useXor = use; }
bool CPlayerPrefs::UsingRijndael() { return State().useRijndael; }
bool CPlayerPrefs::UsingHashKey() { return State().useHashKey; }
bool CPlayerPrefs::UsingXor() { return State().useXor; }

std::optional<std::string> CPlayerPrefs::HashedKey(std::string_view key) {
  PrefsState& state = State();
  if (!state.useHashKey) {
    return std::string(key);
  }
  if (const auto found = state.keyHashs.find(key); found != state.keyHashs.end()) {
    return found->second;
  }
  std::optional<std::string> hashed = HashSum(key);
  if (hashed) {
    state.keyHashs.emplace(std::string(key), *hashed);
  }
  return hashed;
}

std::int32_t CPlayerPrefs::ComputeXorOperand(std::string_view key, std::string_view cryptedKey) {
  PrefsState& state = State();
  if (const auto found = state.xorOperands.find(key); found != state.xorOperands.end()) {
    return found->second;
  }
  auto sum = static_cast<std::uint32_t>(state.salt);
  // A key that is not valid UTF-8 is summed byte by byte.
  if (const std::optional<std::u16string> units = engine::Utf8ToUtf16(cryptedKey)) {
    for (const char16_t unit : *units) {
      sum += unit;
    }
  } else {
    for (const char byte : cryptedKey) {
      sum += static_cast<std::uint8_t>(byte);
    }
  }
  const auto operand = static_cast<std::int32_t>(sum);
  state.xorOperands.emplace(std::string(key), operand);
  return operand;
}

std::int32_t CPlayerPrefs::ComputePlusOperand(std::int32_t xorOperand) {
  const auto x = static_cast<std::uint32_t>(xorOperand);
  return static_cast<std::int32_t>(x & (x << 1));
}

std::optional<std::string> CPlayerPrefs::HashSum(std::string_view text) { return engine::Md5Hex(text); }

std::optional<std::string> CPlayerPrefs::GetEncryptionPassword(std::string_view cryptedKey) {
  return HashSum(std::string(cryptedKey) + NumberText::Of(State().salt));
}

std::string CPlayerPrefs::DoubleToString(double value) { return NumberText::Of(value); }

std::optional<double> CPlayerPrefs::StringToDouble(std::string_view text) {
  if (text.empty()) {
    return 0.0;
  }
  return NumberText::ToDouble(text);
}
