// Stored forms against the vectors of an independent implementation, written from the
// description of the stored form alone (tests/kit/store/data/prefs_vectors.json; the
// command that made them is in the file), and against a few cases worked by hand.
#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Utf16.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/Settings.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

nlohmann::json LoadVectors() {
  std::ifstream in(std::string(CHAINBURST_TEST_DATA) + "/prefs_vectors.json");
  // With exceptions turned off, a missing or malformed file gives a discarded value, which the
  // callers catch with is_object().
  return nlohmann::json::parse(in, nullptr, false);
}

StoreSettings SaltsOf(const nlohmann::json& vectors) {
  StoreSettings salts;
  salts.salt = vectors.at("salt").get<std::int32_t>();
  const auto bytes = engine::FromHex(vectors.at("derivationSalt").get<std::string>()).value();
  // The length comes from the decoded hex, so the text must not hold more bytes than
  // `derivationSalt` has room for.
  std::copy(bytes.begin(), bytes.end(), salts.derivationSalt.begin());
  return salts;
}

std::string Describe(const nlohmann::json& v) {
  return v.at("call").get<std::string>() + "(" + v.at("key").get<std::string>() + ", " + v.at("value").dump() +
         ") rijndael=" + v.at("rijndael").dump() + " hashKey=" + v.at("hashKey").dump() + " xor=" + v.at("xor").dump();
}

float FloatOf(const nlohmann::json& v) {
  // Floats come as the hex of their bits, which avoids any rounding through decimal text:
  // "3fc00000" is exactly 1.5.
  return std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(v.at("bits").get<std::string>(), nullptr, 16)));
}

double DoubleOf(const nlohmann::json& v) {
  // The same for 64 bits, where "3ff8000000000000" is 1.5. The text is parsed as unsigned because
  // the top bit is the sign.
  return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(v.at("bits").get<std::string>(), nullptr, 16)));
}

// Writes the vector's value with its setter and checks that the getter gives it back.
void WriteAndReadBack(const nlohmann::json& v) {
  const std::string call = v.at("call");
  const std::string key = v.at("key");
  if (call == "SetInt") {
    CPlayerPrefs::SetInt(key, v.at("value").get<std::int32_t>());
    // The default differs from ordinary values, so a getter that merely fell back to it would be
    // noticed.
    EXPECT_EQ(CPlayerPrefs::GetInt(key, 12345), v.at("value").get<std::int32_t>());
  } else if (call == "SetString") {
    CPlayerPrefs::SetString(key, v.at("value").get<std::string>());
    EXPECT_EQ(CPlayerPrefs::GetString(key, "default"), v.at("value").get<std::string>());
  } else if (call == "SetLong") {
    CPlayerPrefs::SetLong(key, v.at("value").get<std::int64_t>());
    EXPECT_EQ(CPlayerPrefs::GetLong(key, 12345), v.at("value").get<std::int64_t>());
  } else if (call == "SetFloat") {
    CPlayerPrefs::SetFloat(key, FloatOf(v));
    // Compared as bits because == would accept 0.0 for -0.0 and would reject a NaN that was read
    // back correctly.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(CPlayerPrefs::GetFloat(key, 12.5f)), std::bit_cast<std::uint32_t>(FloatOf(v)));
  } else if (call == "SetBool") {
    CPlayerPrefs::SetBool(key, v.at("value").get<bool>());
    // The negated value as default makes a lost entry fail for true and false alike.
    EXPECT_EQ(CPlayerPrefs::GetBool(key, !v.at("value").get<bool>()), v.at("value").get<bool>());
  } else if (call == "SetDouble") {
    CPlayerPrefs::SetDouble(key, DoubleOf(v));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(CPlayerPrefs::GetDouble(key, 12.5)), std::bit_cast<std::uint64_t>(DoubleOf(v)));
  } else {
    // A call name added to the data without a branch here fails the test instead of passing
    // unchecked.
    ADD_FAILURE() << "unknown call " << call;
  }
}

class PrefsVectorsTest : public prefstest::PrefsTest {};

TEST_F(PrefsVectorsTest, EverySetterWritesTheIndependentStoredFormInEveryMode) {
  const nlohmann::json vectors = LoadVectors();
  ASSERT_TRUE(vectors.is_object()) << "tests/kit/store/data/prefs_vectors.json does not parse";
  const StoreSettings fixtureSalts = SaltsOf(vectors);
  for (const nlohmann::json& v : vectors.at("vectors")) {
    SCOPED_TRACE(Describe(v));
    // Clears the keys of the vector before, so that the HasKey checks below speak only of this
    // write.
    Raw().DeleteAll();
    CPlayerPrefs::Open(Raw(), fixtureSalts);
    // All three modes are set for each vector, so no result depends on what the previous vector
    // chose.
    CPlayerPrefs::UseRijndael(v.at("rijndael").get<bool>());
    CPlayerPrefs::UseHashKey(v.at("hashKey").get<bool>());
    CPlayerPrefs::UseXor(v.at("xor").get<bool>());

    WriteAndReadBack(v);

    const std::string storedKey = v.at("storedKey");
    ASSERT_TRUE(Raw().HasKey(storedKey));
    // When the stored key differs from the plain one, the plain key must not be in the store as
    // well.
    if (storedKey != v.at("key").get<std::string>()) {
      EXPECT_FALSE(Raw().HasKey(v.at("key").get<std::string>()));
    }
    if (v.at("storedType") == "int") {
      EXPECT_EQ(Raw().GetInt(storedKey, 0), v.at("stored").get<std::int32_t>());
      // A second read with another default. If the entry had the wrong type and 0 was expected,
      // the first read would pass on its default 0, but this one would give 1.
      EXPECT_EQ(Raw().GetInt(storedKey, 1), v.at("stored").get<std::int32_t>()) << "stored as another type";
    } else if (v.contains("storedHex")) {
      // Some stored forms are given as raw bytes in hex. Comparing them as hex keeps a failure
      // message readable.
      EXPECT_EQ(engine::ToHex(engine::AsBytes(Raw().GetString(storedKey, "(none)"))), v.at("storedHex").get<std::string>());
    } else {
      EXPECT_EQ(Raw().GetString(storedKey, "(none)"), v.at("stored").get<std::string>());
    }
  }
}

// Worked by hand with the shipped salts (salt 924093117, derivation salt
// b4682b822e2c1ab015510f2134), each step checked with Python's hashlib and AES.
TEST(HandCheckedStoredFormTest, SetIntCoinsTenStepByStep) {
  // Uses the settings file from the source tree, so the salts checked here are the ones it holds
  // and not the test salts.
  const SettingsLoadResult loaded = Settings::Load(Settings::SourceTreeFile());
  ASSERT_TRUE(loaded.settings) << loaded.error;
  const StoreSettings& shipped = loaded.settings->Store();

  // The password is the MD5 of the stored key followed by the decimal salt...
  EXPECT_EQ(engine::Md5Hex(std::string_view("coins924093117")), "c2d3442b3dd8c995fe48e4d986c26619");
  // ...not the key's MD5 with the salt appended, as earlier versions had it.
  EXPECT_EQ(engine::Md5Hex(std::string_view("coins")), "68849520e7cb551715bb507436ec4605");

  // The password goes in as the 32 characters of its hex text, not as the 16 bytes they stand for.
  // The 48 bytes asked for are split into a 32-byte key and a 16-byte IV.
  const auto stream = engine::Pbkdf2HmacSha1(engine::AsBytes("c2d3442b3dd8c995fe48e4d986c26619"), shipped.derivationSalt,
                                             1000, 48);
  ASSERT_TRUE(stream);
  // A view into `stream`, which has to stay alive while the key and the IV are cut from it.
  const engine::ByteView bytes(*stream);
  EXPECT_EQ(engine::ToHex(bytes.first(32)), "fe0f2f48bcbe9dffccef547afbfa14dd13290fa5bfc8623077d1a98b46b55c9d") << "key";
  EXPECT_EQ(engine::ToHex(bytes.subspan(32)), "e3c4809a24f1faf517e909417f6654b8") << "IV";

  // "10" as UTF-16LE is 31 00 30 00, padded with twelve 0x0c to one block.
  const auto cipher = engine::AesCbc::Create(bytes.first(32), bytes.subspan(32));
  ASSERT_TRUE(cipher);
  const auto encrypted = cipher->Encrypt(engine::Utf16ToLittleEndian(u"10"));
  ASSERT_TRUE(encrypted);
  EXPECT_EQ(engine::ToHex(*encrypted), "91f4c462d7e4dafda1af2ca850b59f24");
  // One block of 16 bytes gives 24 Base64 characters. The next test expects this same text from
  // CPlayerPrefs itself.
  EXPECT_EQ(engine::Base64Encode(*encrypted), "kfTEYtfk2v2hryyoULWfJA==");
}

class HandCheckedStoredFormsTest : public prefstest::PrefsTest {};

TEST_F(HandCheckedStoredFormsTest, TheGameStoresWhatWasWorkedByHand) {
  const SettingsLoadResult loaded = Settings::Load(Settings::SourceTreeFile());
  ASSERT_TRUE(loaded.settings) << loaded.error;
  // Opens the store again with the shipped salts, since the expected texts below hold for those
  // alone.
  CPlayerPrefs::Open(Raw(), loaded.settings->Store());
  // One write and the raw entry it must leave. The write is a function so that it runs after the
  // key mode of its case has been set.
  struct Case {
    const char* name;
    bool hashKey;
    std::function<void()> write;
    std::string storedKey;
    std::string stored;
  };
  // The password is built from the stored key, so the same 10 encrypts to a different text under
  // the hashed key. An empty text still fills one whole block of padding, hence its 24 characters.
  // The six stored keys all differ, so the store need not be cleared between cases.
  const std::vector<Case> cases = {
      {"SetInt coins 10", false, [] { CPlayerPrefs::SetInt("coins", 10); }, "coins", "kfTEYtfk2v2hryyoULWfJA=="},
      {"SetInt current_level 1", false, [] { CPlayerPrefs::SetInt("current_level", 1); }, "current_level",
       "MN4TTtGGeg452k1kY7AX5g=="},
      {"SetBool music_enabled true", false, [] { CPlayerPrefs::SetBool("music_enabled", true); }, "music_enabled",
       "PBuxXzUJf6jaWuLE8V80zQ=="},
      {"SetString player_name Ann", false, [] { CPlayerPrefs::SetString("player_name", "Ann"); }, "player_name",
       "ucOO7ktiT5+/AV0iWLThiA=="},
      {"SetString of an empty text", false, [] { CPlayerPrefs::SetString("facebook_friends_levels", ""); },
       "facebook_friends_levels", "mcJDFBZP62aByrbVuYwA+A=="},
      {"SetInt coins 10 under the hashed key", true, [] { CPlayerPrefs::SetInt("coins", 10); },
       "68849520e7cb551715bb507436ec4605", "tWhrpm1xn5QHL9hwx2jGVg=="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each case before its write, because the mode decides both the key and the password.
    CPlayerPrefs::UseHashKey(c.hashKey);
    c.write();
    EXPECT_EQ(Raw().GetString(c.storedKey, "(none)"), c.stored);
  }
}

// The independent implementation's own steps for SetInt("coins", 10) agree with the ones
// worked by hand above, so the fixture was made with the same password rule.
TEST(ShippedSaltsTest, TheFixturesWorkedStepsAreTheHandCheckedOnes) {
  const nlohmann::json vectors = LoadVectors();
  ASSERT_TRUE(vectors.is_object());
  // A reference into `vectors`, which must outlive it. A missing entry makes at() throw, which
  // fails the test.
  const nlohmann::json& worked = vectors.at("worked");
  EXPECT_EQ(worked.at("passwordText"), "coins924093117");
  EXPECT_EQ(worked.at("password"), "c2d3442b3dd8c995fe48e4d986c26619");
  EXPECT_EQ(worked.at("aesKey"), "fe0f2f48bcbe9dffccef547afbfa14dd13290fa5bfc8623077d1a98b46b55c9d");
  EXPECT_EQ(worked.at("iv"), "e3c4809a24f1faf517e909417f6654b8");
  EXPECT_EQ(worked.at("stored"), "kfTEYtfk2v2hryyoULWfJA==");
}

// Saved data stays readable only while every build uses the salts the vectors were made with.
TEST(ShippedSaltsTest, SettingsFileKeepsTheSaltsOfTheStoredForms) {
  const nlohmann::json vectors = LoadVectors();
  ASSERT_TRUE(vectors.is_object());
  const SettingsLoadResult loaded = Settings::Load(Settings::SourceTreeFile());
  ASSERT_TRUE(loaded.settings) << loaded.error;
  const StoreSettings expected = SaltsOf(vectors);
  // The decimal salt goes into the password and the derivation salt into the key stream. A change
  // to either one gives another AES key and IV, so entries already saved could no longer be
  // decrypted.
  EXPECT_EQ(loaded.settings->Store().salt, expected.salt);
  EXPECT_EQ(loaded.settings->Store().derivationSalt, expected.derivationSalt);
}

}  // namespace
