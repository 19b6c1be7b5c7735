/*
 * Writes preferences through CPlayerPrefs and looks at the same rows through Raw(), so both the
 * value read back and its stored form are checked. Three switches choose the form: encryption,
 * hashed key names and integer scrambling. They are shared static state, as are the salt and the
 * open store, so a test that changes them or restarts must apply its mode again before reading.
 * Other tests cover values that cannot be read, which give the caller's default and stay stored,
 * and values in an older encrypted form, which are read and then rewritten by the next save.
 */
#include "kit/store/CPlayerPrefs.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "kit/store/PrefsCipher.h"
#include "tests/engine/storage/StoreTestSupport.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

using prefstest::LogCapture;

// One setting of the three switches that decide how a value is stored. A value has to be read in
// the mode it was written in.
struct Mode {
  bool rijndael;
  bool hashKey;
  bool xorLayer;
};

const std::vector<Mode>& AllModes() {
  static const std::vector<Mode> modes = [] {
    std::vector<Mode> all;
    // Two choices for each of three switches give eight modes, beginning with encryption alone,
    // {true, false, false}, the form the fixture's settings open with.
    for (const bool rijndael : {true, false}) {
      for (const bool hashKey : {false, true}) {
        for (const bool xorLayer : {false, true}) {
          all.push_back({rijndael, hashKey, xorLayer});
        }
      }
    }
    return all;
  }();
  return modes;
}

void Apply(const Mode& mode) {
  CPlayerPrefs::UseRijndael(mode.rijndael);
  CPlayerPrefs::UseHashKey(mode.hashKey);
  CPlayerPrefs::UseXor(mode.xorLayer);
}

std::string Name(const Mode& mode) {
  return std::string("rijndael=") + (mode.rijndael ? "on" : "off") + " hashKey=" + (mode.hashKey ? "on" : "off") +
         " xor=" + (mode.xorLayer ? "on" : "off");
}

class CPlayerPrefsTest : public prefstest::PrefsTest {};

TEST_F(CPlayerPrefsTest, FreshInstallReadsTheCallersDefaultsAndWritesNothing) {
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 10);
  EXPECT_EQ(CPlayerPrefs::GetString("facebook_friends_levels", "none"), "none");
  EXPECT_EQ(CPlayerPrefs::GetLong("total_score", -7), -7);
  EXPECT_EQ(CPlayerPrefs::GetFloat("volume", 0.75f), 0.75f);
  EXPECT_TRUE(CPlayerPrefs::GetBool("music_enabled", true));
  EXPECT_FALSE(CPlayerPrefs::GetBool("rate_game", false));
  EXPECT_EQ(CPlayerPrefs::GetDouble("ask_rate_time", 0.0), 0.0);
  EXPECT_EQ(CPlayerPrefs::ReadInt("coins").status, PrefStatus::ABSENT);

  // Restarting first means that a write queued by the reads above would show up in the raw store
  // too.
  Restart();
  for (const char* key : {"coins", "facebook_friends_levels", "total_score", "volume", "music_enabled", "rate_game",
                          "ask_rate_time"}) {
    EXPECT_FALSE(Raw().HasKey(key)) << key;
  }
}

TEST_F(CPlayerPrefsTest, BoolsReadTrueOnlyForAStoredOneInEveryMode) {
  struct Case {
    std::function<void()> write;
    bool defaultValue;
    bool expected;
  };
  // A bool is stored as an integer, and only 1 counts as true. So 2 and -1 read as false even with
  // a default of true, and the default is used only once the key is deleted.
  const std::vector<Case> cases = {
      {[] { CPlayerPrefs::SetBool("flag", true); }, false, true},
      {[] { CPlayerPrefs::SetBool("flag", false); }, true, false},
      {[] { CPlayerPrefs::SetInt("flag", 1); }, false, true},
      {[] { CPlayerPrefs::SetInt("flag", 2); }, true, false},
      {[] { CPlayerPrefs::SetInt("flag", -1); }, true, false},
      {[] { CPlayerPrefs::DeleteKey("flag"); }, true, true},
      {[] { CPlayerPrefs::DeleteKey("flag"); }, false, false},
  };
  for (const Mode& mode : AllModes()) {
    Apply(mode);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(Name(mode) + " case " + std::to_string(i));
      cases[i].write();
      EXPECT_EQ(CPlayerPrefs::GetBool("flag", cases[i].defaultValue), cases[i].expected);
    }
  }
}

TEST_F(CPlayerPrefsTest, DoublesArePlainRoundTripTextUnderThePlainKeyInEveryMode) {
  // The text is the shortest that gives the same double back, such as "0.1" for 0.1. Neither
  // encryption nor key hashing touches doubles, so the raw lookup by plain name works in each
  // mode.
  const std::vector<std::pair<double, std::string>> cases = {
      {1.5, "1.5"}, {0.1, "0.1"}, {1700000000.25, "1700000000.25"}, {-0.0, "-0"}, {1e21, "1e+21"}};
  for (const Mode& mode : AllModes()) {
    Apply(mode);
    for (const auto& [value, text] : cases) {
      SCOPED_TRACE(Name(mode) + " " + text);
      CPlayerPrefs::SetDouble("ask_rate_time", value);
      EXPECT_EQ(Raw().GetString("ask_rate_time", "(none)"), text);
      // Compares bits, because -0.0 == 0.0 would hide a lost sign. The default of 7.0 is none of
      // the cases, so a failed read cannot pass.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(CPlayerPrefs::GetDouble("ask_rate_time", 7.0)),
                std::bit_cast<std::uint64_t>(value));
    }
  }
  // The loop ends in a mode with hashed keys, so plain key names are switched back on before
  // asking for the key.
  Apply({true, false, false});
  EXPECT_TRUE(CPlayerPrefs::HasKey("ask_rate_time"));

  Raw().SetString("rewarded_video_time", "");
  EXPECT_EQ(CPlayerPrefs::GetDouble("rewarded_video_time", 7.0), 0.0) << "an empty text reads as 0";
}

TEST_F(CPlayerPrefsTest, EmptyStringIsStoredAsOneEncryptedBlock) {
  CPlayerPrefs::SetString("facebook_friends_levels", "");
  const std::string stored = Raw().GetString("facebook_friends_levels", "");
  const auto cipher = engine::Base64Decode(stored);
  ASSERT_TRUE(cipher.has_value()) << stored;
  // Padding fills a whole 16 byte block even for no text. The row is therefore not empty, and the
  // empty string can be told from an absent value, as the last check shows.
  EXPECT_EQ(cipher->size(), 16u);
  EXPECT_EQ(CPlayerPrefs::GetString("facebook_friends_levels", "default"), "");
}

TEST_F(CPlayerPrefsTest, EveryTypeSurvivesARestartInEverySwitchCombination) {
  const std::vector<std::int32_t> ints = {0, 1, -1, 10, INT32_MAX, INT32_MIN};
  // The explicit length of 10 keeps the NUL and what follows it; without it the string would end
  // at "nul".
  const std::vector<std::string> texts = {"", "Rubin", "宝石 ✓ 🎯", "a|b|c", std::string("nul\0inside", 10)};
  const std::vector<std::int64_t> longs = {0, -1, INT64_MAX, INT64_MIN};
  // Covers the largest finite float, the smallest positive one, infinity and negative zero, values
  // that a text form with too few digits or a plain comparison would get wrong.
  const std::vector<float> floats = {0.1f, -0.0f, 3.4028235e38f, 1e-45f, std::numeric_limits<float>::infinity()};
  for (const Mode& mode : AllModes()) {
    SCOPED_TRACE(Name(mode));
    // The modes share their key names, so leftovers of the previous mode could answer for values
    // this one failed to store.
    Raw().DeleteAll();
    Apply(mode);
    for (std::size_t i = 0; i < ints.size(); ++i) CPlayerPrefs::SetInt("int_" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < texts.size(); ++i) CPlayerPrefs::SetString("text_" + std::to_string(i), texts[i]);
    for (std::size_t i = 0; i < longs.size(); ++i) CPlayerPrefs::SetLong("long_" + std::to_string(i), longs[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) CPlayerPrefs::SetFloat("float_" + std::to_string(i), floats[i]);
    CPlayerPrefs::SetBool("bool_on", true);
    CPlayerPrefs::SetBool("bool_off", false);

    Restart();
    // Restart opens the store with the switches of its settings, so the mode has to be set again
    // or keys and values would be looked up in another form.
    Apply(mode);
    for (std::size_t i = 0; i < ints.size(); ++i) {
      // 42 is not among the values written, so a read that falls back to the default fails.
      EXPECT_EQ(CPlayerPrefs::GetInt("int_" + std::to_string(i), 42), ints[i]);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(CPlayerPrefs::GetString("text_" + std::to_string(i), "default"), texts[i]);
    }
    for (std::size_t i = 0; i < longs.size(); ++i) {
      EXPECT_EQ(CPlayerPrefs::GetLong("long_" + std::to_string(i), 42), longs[i]);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(CPlayerPrefs::GetFloat("float_" + std::to_string(i), 42.0f)),
                std::bit_cast<std::uint32_t>(floats[i]));
    }
    EXPECT_TRUE(CPlayerPrefs::GetBool("bool_on", false));
    EXPECT_FALSE(CPlayerPrefs::GetBool("bool_off", true));
  }
}

TEST_F(CPlayerPrefsTest, OneValueUnderOneKeyAlwaysGivesTheSameStoredText) {
  CPlayerPrefs::SetInt("coins", 25);
  const std::string first = Raw().GetString("coins", "");
  CPlayerPrefs::SetInt("coins", 26);
  EXPECT_NE(Raw().GetString("coins", ""), first);
  CPlayerPrefs::SetInt("coins", 25);
  // Encrypting is repeatable: 25 gives the same text again after 26 was stored in between, so
  // nothing random enters it. The older form tests rely on this when they compare stored texts.
  EXPECT_EQ(Raw().GetString("coins", ""), first);
  CPlayerPrefs::SetInt("leaderboard_score", 25);
  EXPECT_NE(Raw().GetString("leaderboard_score", ""), first) << "each key has its own password";
}

TEST_F(CPlayerPrefsTest, UnreadableValuesReadAsAbsentAreReportedOnceAndKeptAsStored) {
  CPlayerPrefs::SetInt("unlocked_level", 7);
  // Valid encrypted text, but made with the password of "unlocked_level". Stored under another key
  // it must fail to decrypt.
  const std::string otherKeysText = Raw().GetString("unlocked_level", "");
  struct Case {
    std::string name;
    std::string key;
    std::function<void()> damage;
    std::function<bool()> readsDefault;  // reads through CPlayerPrefs and checks for the default
    std::function<PrefStatus()> status;
  };
  // The cases fail at different stages. Some rows are of the wrong kind or are not Base64, some do
  // not decrypt, and those written with SetString decrypt well but do not parse as the type asked
  // for. "99999999999999999999" has 20 digits, while the largest 64-bit integer has 19.
  const std::vector<Case> cases = {
      {"not Base64", "coins", [this] { Raw().SetString("coins", "%%not base64%%"); },
       [] { return CPlayerPrefs::GetInt("coins", 10) == 10; }, [] { return CPlayerPrefs::ReadInt("coins").status; }},
      {"another key's password", "current_level", [&, this] { Raw().SetString("current_level", otherKeysText); },
       [] { return CPlayerPrefs::GetInt("current_level", 1) == 1; },
       [] { return CPlayerPrefs::ReadInt("current_level").status; }},
      {"not a number", "moved_level", [] { CPlayerPrefs::SetString("moved_level", "lots"); },
       [] { return CPlayerPrefs::GetInt("moved_level", 1) == 1; },
       [] { return CPlayerPrefs::ReadInt("moved_level").status; }},
      {"a plain int", "leaderboard_score", [this] { Raw().SetInt("leaderboard_score", 55); },
       [] { return CPlayerPrefs::GetInt("leaderboard_score", 0) == 0; },
       [] { return CPlayerPrefs::ReadInt("leaderboard_score").status; }},
      {"too long for 64 bits", "total_score", [] { CPlayerPrefs::SetString("total_score", "99999999999999999999"); },
       [] { return CPlayerPrefs::GetLong("total_score", -3) == -3; },
       [] { return CPlayerPrefs::ReadLong("total_score").status; }},
      {"not a float", "volume", [] { CPlayerPrefs::SetString("volume", "loud"); },
       [] { return CPlayerPrefs::GetFloat("volume", 0.5f) == 0.5f; },
       [] { return CPlayerPrefs::ReadFloat("volume").status; }},
      {"a bool that is not a number", "music_enabled", [] { CPlayerPrefs::SetString("music_enabled", "yes"); },
       [] { return CPlayerPrefs::GetBool("music_enabled", true); },
       [] { return CPlayerPrefs::ReadBool("music_enabled").status; }},
      {"a double that is not a number", "ask_rate_time", [this] { Raw().SetString("ask_rate_time", "yesterday"); },
       [] { return CPlayerPrefs::GetDouble("ask_rate_time", 3.0) == 3.0; },
       [] { return CPlayerPrefs::ReadDouble("ask_rate_time").status; }},
      {"a text stored as an int", "player_name", [this] { Raw().SetInt("player_name", 3); },
       [] { return CPlayerPrefs::GetString("player_name", "anon") == "anon"; },
       [] { return CPlayerPrefs::ReadString("player_name").status; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage();
    // The row may hold a text or an integer, so both are noted, each with a fallback that marks
    // the wrong kind. Comparing both afterwards also catches a row whose type has changed.
    const std::string rawText = Raw().GetString(c.key, "(not a text)");
    const std::int32_t rawInt = Raw().GetInt(c.key, -999);
    // Starts after the damage is done, so only messages from the reads are counted.
    LogCapture log;
    for (int read = 0; read < 3; ++read) {
      EXPECT_TRUE(c.readsDefault());
    }
    // This is the fourth read of the same damaged row, and the log must still hold a single
    // message naming the key.
    EXPECT_EQ(c.status(), PrefStatus::UNREADABLE);
    EXPECT_EQ(log.Count("\"" + c.key + "\""), 1) << log.Text();
    EXPECT_TRUE(Raw().HasKey(c.key));
    EXPECT_EQ(Raw().GetString(c.key, "(not a text)"), rawText);
    EXPECT_EQ(Raw().GetInt(c.key, -999), rawInt);
  }

  CPlayerPrefs::SetInt("coins", 3);
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 3) << "a new write replaces the damaged value";
  // A successful write has to clear the note that this key was already reported, or this second
  // damage would go unmentioned.
  Raw().SetString("coins", "%%again%%");
  LogCapture log;
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 10);
  EXPECT_EQ(log.Count("\"coins\""), 1) << "damage after a new write is reported again";
}

// Earlier versions encrypted under the key's MD5 digits with the decimal salt appended.
class OlderFormTest : public CPlayerPrefsTest {
 protected:
  // Builds a stored text as earlier versions did. The password is the MD5 digits of the stored key
  // followed by the salt in decimal, whereas the current one is the MD5 of key and salt together.
  // With hashed keys on, pass the hashed name and not the plain one. The value is given in UTF-16
  // units.
  std::string OlderForm(const std::string& storedKey, std::u16string_view units) {
    PrefsCipher cipher(salts.derivationSalt);
    return cipher.EncryptString(units, *CPlayerPrefs::HashSum(storedKey) + std::to_string(salts.salt)).value();
  }
};

TEST_F(OlderFormTest, ValuesInTheOlderFormReadAndAreRewrittenInTheCurrentFormAtTheNextSave) {
  struct Case {
    std::string name;
    Mode mode;
    std::string key;
    std::function<std::u16string()> storedUnits;  // what earlier versions encrypted
    std::function<bool()> readsBack;
    std::function<void()> writeSame;  // the same value through the current setter
  };
  // -9007199254740993 is one past 2 to the 53rd in size, so a detour through a double would change
  // it.
  const std::vector<Case> cases = {
      {"int", {true, false, false}, "coins", [] { return std::u16string(u"25"); },
       [] { return CPlayerPrefs::GetInt("coins", 10) == 25; }, [] { CPlayerPrefs::SetInt("coins", 25); }},
      {"text", {true, false, false}, "player_name", [] { return std::u16string(u"Rubin ✓ 🎯"); },
       [] { return CPlayerPrefs::GetString("player_name", "") == "Rubin ✓ 🎯"; },
       [] { CPlayerPrefs::SetString("player_name", "Rubin ✓ 🎯"); }},
      {"long", {true, false, false}, "total_score", [] { return std::u16string(u"-9007199254740993"); },
       [] { return CPlayerPrefs::GetLong("total_score", 0) == -9007199254740993; },
       [] { CPlayerPrefs::SetLong("total_score", -9007199254740993); }},
      {"bool", {true, false, false}, "music_enabled", [] { return std::u16string(u"0"); },
       [] { return !CPlayerPrefs::GetBool("music_enabled", true); }, [] { CPlayerPrefs::SetBool("music_enabled", false); }},
      {"scrambled int under a hashed key", {true, true, true}, "unlocked_level",
       [] {
         const std::string storedKey = *CPlayerPrefs::HashedKey("unlocked_level");
         const std::int32_t x = CPlayerPrefs::ComputeXorOperand("unlocked_level", storedKey);
         // Repeats the scrambling by hand: add the plus operand to 7, then xor with x. Unsigned
         // arithmetic lets the sum wrap, where signed overflow would be undefined.
         const auto scrambled = static_cast<std::int32_t>(
             (7u + static_cast<std::uint32_t>(CPlayerPrefs::ComputePlusOperand(x))) ^ static_cast<std::uint32_t>(x));
         const std::string text = std::to_string(scrambled);
         // The text holds only digits and perhaps a minus sign, so widening each char gives
         // correct UTF-16.
         return std::u16string(text.begin(), text.end());
       },
       [] { return CPlayerPrefs::GetInt("unlocked_level", 1) == 7; }, [] { CPlayerPrefs::SetInt("unlocked_level", 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raw().DeleteAll();
    // Must come before the next two lines, since both the stored key and the scrambled units are
    // computed from the switches now in force.
    Apply(c.mode);
    const std::string storedKey = *CPlayerPrefs::HashedKey(c.key);
    const std::string older = OlderForm(storedKey, c.storedUnits());
    Raw().SetString(storedKey, older);
    {
      LogCapture log;
      EXPECT_TRUE(c.readsBack());
      // Reading twice shows that the message about the earlier version comes once and that the row
      // is not touched until a save.
      EXPECT_TRUE(c.readsBack());
      EXPECT_EQ(log.Count("earlier version"), 1) << log.Text();
      EXPECT_EQ(Raw().GetString(storedKey, ""), older) << "reading alone writes nothing";
    }
    // The save that goes with the restart writes the value in its current form.
    Restart();
    Apply(c.mode);
    const std::string rewritten = Raw().GetString(storedKey, "");
    EXPECT_NE(rewritten, older);
    LogCapture log;
    EXPECT_TRUE(c.readsBack());
    // An empty log means that the value was read without falling back to the older password.
    EXPECT_EQ(log.Text(), "") << "read in the current form";
    c.writeSame();
    // Works because equal values under one key give equal texts, so the rewrite can be compared
    // directly with what the setter stores.
    EXPECT_EQ(Raw().GetString(storedKey, ""), rewritten) << "the rewrite is the current setter's stored form";
  }
}

TEST_F(OlderFormTest, CurrentValuesAreNotTriedWithTheOlderPasswordNorRewritten) {
  CPlayerPrefs::SetInt("coins", 25);
  Restart();
  const std::string current = Raw().GetString("coins", "");
  LogCapture log;
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 25);
  Restart();
  EXPECT_EQ(Raw().GetString("coins", ""), current);
  EXPECT_EQ(log.Text(), "");
  // Without this difference the checks above would hold even if the value had been rewritten.
  EXPECT_NE(OlderForm("coins", u"25"), current) << "the two forms differ";
}

TEST_F(OlderFormTest, AValueWrittenAfterTheOlderReadIsWhatTheSaveKeeps) {
  Raw().SetString("coins", OlderForm("coins", u"25"));
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 25);
  // Reading the older form leaves a rewrite of 25 waiting for the next save. The new value must
  // replace it, or the restart would bring 25 back.
  CPlayerPrefs::SetInt("coins", 3);
  Restart();
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 3);

  Raw().SetString("current_level", OlderForm("current_level", u"4"));
  EXPECT_EQ(CPlayerPrefs::GetInt("current_level", 1), 4);
  // Deleting has to drop the waiting rewrite as well as the row.
  CPlayerPrefs::DeleteKey("current_level");
  Restart();
  EXPECT_FALSE(CPlayerPrefs::HasKey("current_level")) << "a deleted key is not brought back";
}

TEST_F(OlderFormTest, AFailedSaveLosesNeitherForm) {
  const std::string older = OlderForm("coins", u"25");
  Raw().SetString("coins", older);
  // Puts the older text on disk before it is read, so no rewrite is waiting yet and the file has a
  // form to fall back on.
  Restart();
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 25);
  {
    engine::storetest::RawConnection other(file);
    // A second connection holds the database's exclusive lock, so the Save below cannot write. The
    // lock is confined to this block, because the final restart has to be able to save.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), 0);
    LogCapture log;
    EXPECT_FALSE(CPlayerPrefs::Save());
    EXPECT_NE(log.Text().find("[error]"), std::string::npos) << log.Text();
  }
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 25) << "after the failed save, in memory";
  // Comes back without saving, so the file shows what the failed save left there.
  RestartAfterCrash();
  EXPECT_EQ(Raw().GetString("coins", ""), older) << "the file still holds the older form";
  // This read finds the older form again and queues its rewrite, which the restart after it can
  // now write.
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 25);
  Restart();
  EXPECT_NE(Raw().GetString("coins", ""), older);
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 25);
}

TEST_F(OlderFormTest, AValueThatReadsInNeitherFormGivesTheDefaultIsKeptAndReportedOnce) {
  PrefsCipher::DerivationSalt otherDerivation = salts.derivationSalt;
  // Works on a copy, so the fixture's own salt is unchanged. One flipped bit is enough to derive a
  // different cipher key from the right password.
  otherDerivation[0] ^= 1;
  PrefsCipher otherSalt(otherDerivation);
  // The first text has the right password but another derivation salt, the second is in the older
  // form under another key's name. Neither password can open them, so both attempts must fail
  // before the default is given.
  const std::vector<std::pair<std::string, std::string>> unreadable = {
      {"coins", *otherSalt.EncryptString(u"25", *CPlayerPrefs::GetEncryptionPassword("coins"))},
      {"current_level", OlderForm("another_key", u"4")},
  };
  for (const auto& [key, text] : unreadable) {
    SCOPED_TRACE(key);
    Raw().SetString(key, text);
    LogCapture log;
    for (int read = 0; read < 3; ++read) {
      EXPECT_EQ(CPlayerPrefs::GetInt(key, -5), -5);
    }
    EXPECT_EQ(log.Count("\"" + key + "\""), 1) << log.Text();
    EXPECT_NE(log.Text().find("nor with the password of earlier versions"), std::string::npos) << log.Text();
    // Goes through a save, which must not replace a text that could not be read.
    Restart();
    EXPECT_EQ(Raw().GetString(key, ""), text);
  }
}

TEST_F(CPlayerPrefsTest, AnUnreadableValueIsReportedWithWhatIsWrongWithIt) {
  struct Case {
    std::string key;
    std::function<void(const std::string&)> damage;
    std::string message;
  };
  // The damage differs, but each row is read as an integer, so the message has to say which stage
  // failed. "many" is encrypted correctly and fails only when parsed as a number.
  const std::vector<Case> cases = {
      {"int_row", [this](const std::string& key) { Raw().SetInt(key, 5); },
       "stored as a plain integer, not as encrypted text"},
      {"float_row", [this](const std::string& key) { Raw().SetFloat(key, 5.0f); },
       "stored as a plain float, not as encrypted text"},
      {"not_base64", [this](const std::string& key) { Raw().SetString(key, "%%"); }, "not Base64"},
      {"not_a_number", [](const std::string& key) { CPlayerPrefs::SetString(key, "many"); }, "not a 32-bit integer"},
  };
  for (const Case& c : cases) {
    c.damage(c.key);
    LogCapture log;
    EXPECT_EQ(CPlayerPrefs::GetInt(c.key, 10), 10);
    EXPECT_NE(log.Text().find(c.message), std::string::npos) << log.Text();
  }
}

TEST_F(CPlayerPrefsTest, OpeningTakesTheSwitchesOfTheSettings) {
  StoreSettings existing = salts;
  existing.useRijndael = false;
  existing.useHashKey = true;
  existing.useXor = true;
  // Set to the opposite of the settings, so the false seen after Open can only have come from
  // them.
  CPlayerPrefs::UseRijndael(true);
  CPlayerPrefs::Open(Raw(), existing);
  EXPECT_FALSE(CPlayerPrefs::UsingRijndael());
  EXPECT_TRUE(CPlayerPrefs::UsingHashKey());
  EXPECT_TRUE(CPlayerPrefs::UsingXor());
  CPlayerPrefs::SetInt("coins", 5);
  // The MD5 of "coins" in hexadecimal, the name the row gets with hashed keys on.
  const std::string storedKey = "68849520e7cb551715bb507436ec4605";
  ASSERT_TRUE(Raw().HasKey(storedKey));
  // The default passed is 5 as well, so a row that is missing or not an integer would fail the
  // check too.
  EXPECT_NE(Raw().GetInt(storedKey, 5), 5) << "scrambled, not encrypted";
  // A scene controller's start goes back to the build's choice, not to encryption on.
  CPlayerPrefs::UseRijndael(true);
  CPlayerPrefs::UseConfiguredRijndael();
  EXPECT_FALSE(CPlayerPrefs::UsingRijndael());

  // Opening again replaces all three switches, so nothing of the previous settings stays in force.
  CPlayerPrefs::Open(Raw(), salts);
  EXPECT_TRUE(CPlayerPrefs::UsingRijndael());
  EXPECT_FALSE(CPlayerPrefs::UsingHashKey());
  EXPECT_FALSE(CPlayerPrefs::UsingXor());
}

// Stored values come from a file anyone can edit: damaged texts of every shape must read as
// a value or the default, never stop the game, and stay in the store as they were.
TEST_F(OlderFormTest, MutatedStoredTextsReadAsAValueOrTheDefaultAndAreKept) {
  std::mt19937 random(20261226);
  // The 64 Base64 digits followed by the padding sign. Taking % 64 leaves the sign out, while %
  // size() lets it land anywhere in the text.
  const std::string base64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  CPlayerPrefs::SetInt("coins", 1234);
  CPlayerPrefs::SetString("achievement_first_win", R"({"id":"first_win","currentStep":3})");
  // Starts from a current number, a text made with another key's password, the older form, nothing
  // at all, and text that was not encrypted.
  const std::vector<std::string> seeds = {Raw().GetString("coins", ""), Raw().GetString("achievement_first_win", ""),
                                          OlderForm("coins", u"77"), "", "plain text"};
  for (int round = 0; round < 400; ++round) {
    std::string text = seeds[random() % seeds.size()];
    switch (random() % 5) {
      case 0:
        if (!text.empty()) text[random() % text.size()] ^= static_cast<char>(1 << (random() % 8));
        break;
      // The + 1 allows the full length, and avoids a division by zero for the empty seed. The
      // insertion below uses it to reach the end of the text.
      case 1: text.resize(random() % (text.size() + 1)); break;
      case 2: text.insert(text.begin() + static_cast<long>(random() % (text.size() + 1)), static_cast<char>(random()));
        break;
      case 3:
        text.clear();
        // Draws 0 to 60 digits in multiples of four, a length Base64 accepts, so decoding succeeds
        // and the damage reaches the decryption.
        for (std::size_t n = 4 * (random() % 16); n > 0; --n) text += base64[random() % 64];
        break;
      default:
        if (!text.empty()) text[random() % text.size()] = base64[random() % base64.size()];
    }
    SCOPED_TRACE(text);
    Raw().SetString("coins", text);
    const PrefValue<std::int32_t> asInt = CPlayerPrefs::ReadInt("coins");
    const PrefValue<std::string> asText = CPlayerPrefs::ReadString("coins");
    // The row exists whatever its text, so it may be unreadable but must not be taken for missing.
    EXPECT_NE(asInt.status, PrefStatus::ABSENT);
    EXPECT_NE(asText.status, PrefStatus::ABSENT);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", -7), asInt.Or(-7));
    // The results do not matter here; each type's reader only has to return.
    CPlayerPrefs::GetLong("coins", 0);
    CPlayerPrefs::GetFloat("coins", 0.0f);
    CPlayerPrefs::GetBool("coins", false);
    CPlayerPrefs::GetDouble("coins", 0.0);
    ASSERT_TRUE(CPlayerPrefs::Save());
    // A text that did read may have been in the older form, and the save rewrites those, so only
    // texts unreadable both ways are compared.
    if (!asInt.Found() && !asText.Found()) {
      EXPECT_EQ(Raw().GetString("coins", "(none)"), text) << "an unreadable text is kept as it is";
    }
  }
}

TEST_F(CPlayerPrefsTest, HashedKeysAreTheMd5OfTheKey) {
  CPlayerPrefs::UseHashKey(true);
  CPlayerPrefs::SetInt("coins", 5);
  // Only the raw store sees the hashed name. Callers go on using "coins" for asking, reading and
  // deleting.
  EXPECT_TRUE(Raw().HasKey("68849520e7cb551715bb507436ec4605"));
  EXPECT_FALSE(Raw().HasKey("coins"));
  EXPECT_TRUE(CPlayerPrefs::HasKey("coins"));
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 0), 5);
  CPlayerPrefs::DeleteKey("coins");
  EXPECT_FALSE(Raw().HasKey("68849520e7cb551715bb507436ec4605"));
}

TEST_F(CPlayerPrefsTest, ChangingTheSaltOrTheKeyMappingLeavesNoStaleScrambling) {
  const StoreSettings otherSalts = prefstest::TestSalts(-99);
  CPlayerPrefs::UseXor(true);
  // Computes and caches the xor operand for "coins" under the first salt. SetSalt must discard it,
  // or 9 would be scrambled with the old operand and read wrongly once the store is opened with
  // the new salt.
  CPlayerPrefs::SetInt("coins", 5);
  CPlayerPrefs::SetSalt(otherSalts.salt);
  CPlayerPrefs::SetInt("coins", 9);
  Restart(otherSalts);
  CPlayerPrefs::UseXor(true);
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", -1), 9);

  // Fills the cache again while keys are plain. The operand depends on the stored key, so
  // switching to hashed keys must discard it before 12 is written.
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", -1), 9);
  CPlayerPrefs::UseHashKey(true);
  CPlayerPrefs::SetInt("coins", 12);
  Restart();
  CPlayerPrefs::UseXor(true);
  CPlayerPrefs::UseHashKey(true);
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", -1), 12);
}

TEST_F(CPlayerPrefsTest, StepsOfTheStoredFormFollowTheirDefinitions) {
  // Each expected result is the input with its lowest set bit cleared: 0110 becomes 0100, -1
  // becomes -2, and INT32_MIN, which has a single bit, becomes 0.
  EXPECT_EQ(CPlayerPrefs::ComputePlusOperand(0b0110), 0b0100);
  EXPECT_EQ(CPlayerPrefs::ComputePlusOperand(-1), -2);
  EXPECT_EQ(CPlayerPrefs::ComputePlusOperand(INT32_MIN), 0);
  // 'ü' is one UTF-16 code unit (0xFC), not its two UTF-8 bytes.
  EXPECT_EQ(CPlayerPrefs::ComputeXorOperand("k1", "aü"), 271828 + 0x61 + 0xFC);
  // Another stored key under the same plain key gives the first result again, so the cache is
  // keyed by the plain name alone.
  EXPECT_EQ(CPlayerPrefs::ComputeXorOperand("k1", "other"), 271828 + 0x61 + 0xFC) << "cached per plain key";
  CPlayerPrefs::SetSalt(INT32_MAX);
  // INT32_MAX + 0x61 passes the top by one and lands on INT32_MIN, with 0x60 left to add.
  EXPECT_EQ(CPlayerPrefs::ComputeXorOperand("k2", "a"), INT32_MIN + 0x60) << "wraps in 32 bits";
  EXPECT_EQ(CPlayerPrefs::HashSum("coins"), "68849520e7cb551715bb507436ec4605");
  // The MD5 of "coins2147483647", not the MD5 of "coins" with the salt appended.
  EXPECT_EQ(CPlayerPrefs::GetEncryptionPassword("coins"), "73a756e6d5f4eee22a39f8dd868390b5");
  // Empty text is a valid zero, while text that is no number gives no value at all, so readers can
  // tell the two apart.
  EXPECT_EQ(CPlayerPrefs::StringToDouble(""), 0.0);
  EXPECT_EQ(CPlayerPrefs::StringToDouble("x"), std::nullopt);
}

TEST_F(CPlayerPrefsTest, TextThatIsNotUtf8IsRefusedAndThePreviousValueKept) {
  CPlayerPrefs::SetString("player_name", "Ann");
  LogCapture log;
  // The byte 0xFF does not occur in UTF-8. The write is refused as a whole, so "Ann" stays and the
  // log names the key.
  CPlayerPrefs::SetString("player_name", "\xff\xfe");
  EXPECT_EQ(CPlayerPrefs::GetString("player_name", ""), "Ann");
  EXPECT_EQ(log.Count("\"player_name\" was not saved"), 1) << log.Text();
}

TEST_F(CPlayerPrefsTest, DeleteAllEmptiesTheStoreOnDisk) {
  CPlayerPrefs::SetInt("coins", 4);
  CPlayerPrefs::SetDouble("ask_rate_time", 2.0);
  // Saves both values first, so DeleteAll has rows on disk to remove and not only values in
  // memory. The second restart then reads what the file still holds.
  Restart();
  CPlayerPrefs::DeleteAll();
  Restart();
  EXPECT_FALSE(CPlayerPrefs::HasKey("coins"));
  EXPECT_FALSE(Raw().HasKey("ask_rate_time"));
}

TEST(CPlayerPrefsWithoutStoreTest, ReadsGiveDefaultsAndWritesAreDroppedWithOneMessage) {
  // The store is static, so one left open by an earlier test must be closed before the calls
  // without a store are tried. The five calls that follow share one message.
  CPlayerPrefs::Close();
  LogCapture log;
  CPlayerPrefs::SetInt("coins", 3);
  CPlayerPrefs::SetString("player_name", "Ann");
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 10);
  EXPECT_FALSE(CPlayerPrefs::HasKey("coins"));
  EXPECT_FALSE(CPlayerPrefs::Save());
  EXPECT_EQ(log.Count("No preference store is open"), 1) << log.Text();
}

}  // namespace
