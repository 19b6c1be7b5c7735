// Stored forms against the vectors of an independent implementation
// (tests/frontend/data/prefs_vectors.json; the command that made them is in the file).
#include <bit>
#include <cstdint>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/crypto/Bytes.h"
#include "frontend/CPlayerPrefs.h"
#include "frontend/Settings.h"
#include "tests/frontend/PrefsTestSupport.h"

namespace {

// With exceptions turned off, a missing or malformed file gives a discarded value instead of a
// throw. Callers must check is_object() before they use the result.
nlohmann::json LoadVectors() {
  std::ifstream in(std::string(CHAINBURST_TEST_DATA) + "/prefs_vectors.json");
  return nlohmann::json::parse(in, nullptr, false);
}

// Builds the store's salts from the vector file: a number and a hex string decoded to bytes. The
// decoded bytes must fit derivationSalt, because the copy takes its length from the source.
StoreSettings SaltsOf(const nlohmann::json& vectors) {
  StoreSettings salts;
  salts.salt = vectors.at("salt").get<std::int32_t>();
  const auto bytes = engine::FromHex(vectors.at("derivationSalt").get<std::string>()).value();
  std::copy(bytes.begin(), bytes.end(), salts.derivationSalt.begin());
  return salts;
}

// Names the call, key, value and modes of a vector, so a failure inside the shared loop shows
// which one it came from.
std::string Describe(const nlohmann::json& v) {
  return v.at("call").get<std::string>() + "(" + v.at("key").get<std::string>() + ", " + v.at("value").dump() +
         ") rijndael=" + v.at("rijndael").dump() + " hashKey=" + v.at("hashKey").dump() + " xor=" + v.at("xor").dump();
}

// Floats travel as the hex of their bit pattern, so no decimal rounding comes between the file and
// the setter: "3f800000" gives 1.0f.
float FloatOf(const nlohmann::json& v) {
  return std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(v.at("bits").get<std::string>(), nullptr, 16)));
}

// The same for 64 bits: "3ff0000000000000" gives 1.0.
double DoubleOf(const nlohmann::json& v) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(v.at("bits").get<std::string>(), nullptr, 16)));
}

// Writes the vector's value with its setter and checks that the getter gives it back.
void WriteAndReadBack(const nlohmann::json& v) {
  const std::string call = v.at("call");
  const std::string key = v.at("key");
  if (call == "SetInt") {
    CPlayerPrefs::SetInt(key, v.at("value").get<std::int32_t>());
    EXPECT_EQ(CPlayerPrefs::GetInt(key, 12345), v.at("value").get<std::int32_t>());
  } else if (call == "SetString") {
    CPlayerPrefs::SetString(key, v.at("value").get<std::string>());
    EXPECT_EQ(CPlayerPrefs::GetString(key, "default"), v.at("value").get<std::string>());
  } else if (call == "SetLong") {
    CPlayerPrefs::SetLong(key, v.at("value").get<std::int64_t>());
    EXPECT_EQ(CPlayerPrefs::GetLong(key, 12345), v.at("value").get<std::int64_t>());
  } else if (call == "SetFloat") {
    CPlayerPrefs::SetFloat(key, FloatOf(v));
    // Compared as bits, since == would reject an equal NaN and accept 0.0 for -0.0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(CPlayerPrefs::GetFloat(key, 12.5f)), std::bit_cast<std::uint32_t>(FloatOf(v)));
  } else if (call == "SetBool") {
    CPlayerPrefs::SetBool(key, v.at("value").get<bool>());
    // The default is the opposite of the expected value, so a getter that falls back to it cannot
    // pass.
    EXPECT_EQ(CPlayerPrefs::GetBool(key, !v.at("value").get<bool>()), v.at("value").get<bool>());
  } else if (call == "SetDouble") {
    CPlayerPrefs::SetDouble(key, DoubleOf(v));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(CPlayerPrefs::GetDouble(key, 12.5)), std::bit_cast<std::uint64_t>(DoubleOf(v)));
  } else {
    // A call name without a branch here fails the test instead of passing unchecked.
    ADD_FAILURE() << "unknown call " << call;
  }
}

class PrefsVectorsTest : public prefstest::PrefsTest {};

TEST_F(PrefsVectorsTest, EverySetterWritesTheIndependentStoredFormInEveryMode) {
  const nlohmann::json vectors = LoadVectors();
  ASSERT_TRUE(vectors.is_object()) << "tests/frontend/data/prefs_vectors.json does not parse";
  const StoreSettings fixtureSalts = SaltsOf(vectors);
  for (const nlohmann::json& v : vectors.at("vectors")) {
    SCOPED_TRACE(Describe(v));
    // Emptied for each vector, so the key checks below cannot be met by an entry an earlier vector
    // wrote.
    Raw().DeleteAll();
    CPlayerPrefs::Open(Raw(), fixtureSalts);
    // The modes are set before the write because the expected key and value depend on their
    // combination.
    CPlayerPrefs::UseRijndael(v.at("rijndael").get<bool>());
    CPlayerPrefs::UseHashKey(v.at("hashKey").get<bool>());
    CPlayerPrefs::UseXor(v.at("xor").get<bool>());

    WriteAndReadBack(v);

    const std::string storedKey = v.at("storedKey");
    ASSERT_TRUE(Raw().HasKey(storedKey));
    // When the mode changes the key, the readable name must not be left in the store beside it.
    if (storedKey != v.at("key").get<std::string>()) {
      EXPECT_FALSE(Raw().HasKey(v.at("key").get<std::string>()));
    }
    if (v.at("storedType") == "int") {
      EXPECT_EQ(Raw().GetInt(storedKey, 0), v.at("stored").get<std::int32_t>());
      // The second read uses another default: a stored 0 would match the first default even if the
      // entry had a different type, but then this read would give 1.
      EXPECT_EQ(Raw().GetInt(storedKey, 1), v.at("stored").get<std::int32_t>()) << "stored as another type";
    } else if (v.contains("storedHex")) {
      // These vectors give the stored bytes as hex, as JSON strings hold Unicode text and cannot
      // carry arbitrary bytes.
      EXPECT_EQ(engine::ToHex(engine::AsBytes(Raw().GetString(storedKey, "(none)"))), v.at("storedHex").get<std::string>());
    } else {
      EXPECT_EQ(Raw().GetString(storedKey, "(none)"), v.at("stored").get<std::string>());
    }
  }
}

// Saved data stays readable only while every build uses the salts the vectors were made with.
TEST(ShippedSaltsTest, SettingsFileKeepsTheSaltsOfTheStoredForms) {
  const nlohmann::json vectors = LoadVectors();
  ASSERT_TRUE(vectors.is_object());
  // Reads the settings file in the source tree, so a salt edited there fails this test even when
  // no code changes.
  const SettingsLoadResult loaded = Settings::Load(Settings::SourceTreeFile());
  ASSERT_TRUE(loaded.settings) << loaded.error;
  const StoreSettings expected = SaltsOf(vectors);
  EXPECT_EQ(loaded.settings->Store().salt, expected.salt);
  EXPECT_EQ(loaded.settings->Store().derivationSalt, expected.derivationSalt);
}

}  // namespace
