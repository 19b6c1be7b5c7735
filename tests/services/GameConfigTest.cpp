/*
 * Checks the readers that turn JSON text into typed settings: the downloaded game record, and the
 * remote configuration, version and social sections of the settings file. They share one pattern:
 * a reader returns an optional, and when it is empty the error text passed in names the field at
 * fault. For the sections, Settings first loads the whole text, and each From then picks out its
 * own part, so a test must get past loading before it can see a section refused. The last test
 * feeds Parse garbled downloads.
 */
#include "services/GameConfig.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "kit/store/Settings.h"
#include "services/GameVersion.h"
#include "services/RemoteConfigSettings.h"
#include "services/SocialSettings.h"
#include "tests/support/TextMutation.h"

namespace {

TEST(GameConfigTest, EveryFieldIsReadByItsName) {
  std::string problem;
  // The values differ from one another, so a field read under another's name shows up. The unknown
  // key at the end must be ignored, not refused.
  const auto config = GameConfig::Parse(R"({
    "admob": {"androidInterstitial": "ai", "iosInterstitial": "ii", "androidBanner": "ab", "iosBanner": "ib",
              "androidRewarded": "ar", "iosRewarded": "ir"},
    "adPeriod": 60, "rewardedVideoPeriod": 300, "rewardedVideoAmount": 6,
    "androidPackageID": "pkg", "iosAppID": "app", "facebookPageID": "page", "somethingElse": [1, 2]})",
                                        problem);
  ASSERT_TRUE(config) << problem;
  EXPECT_EQ(config->admob, (Admob{"ai", "ii", "ab", "ib", "ar", "ir"}));
  EXPECT_EQ(config->adPeriod, 60);
  EXPECT_EQ(config->rewardedVideoPeriod, 300);
  EXPECT_EQ(config->rewardedVideoAmount, 6);
  EXPECT_EQ(config->androidPackageID, "pkg");
  EXPECT_EQ(config->iosAppID, "app");
  EXPECT_EQ(config->facebookPageID, "page");
}

TEST(GameConfigTest, MissingKeysLeaveZeroOrEmpty) {
  std::string problem;
  const auto config = GameConfig::Parse(R"({"adPeriod": 45})", problem);
  ASSERT_TRUE(config) << problem;
  GameConfig expected;
  expected.adPeriod = 45;
  EXPECT_EQ(*config, expected);
  // A null field counts as missing, and a partly filled group leaves its other ids empty.
  const auto partialIds = GameConfig::Parse(R"({"admob": {"iosBanner": "b"}, "iosAppID": null})", problem);
  ASSERT_TRUE(partialIds) << problem;
  EXPECT_EQ(partialIds->admob.iosBanner, "b");
  EXPECT_EQ(partialIds->admob.androidBanner, "");
}

TEST(GameConfigTest, TextThatIsNotARecordIsRefusedNamingTheProblem) {
  // Numbers are not converted or rounded: a quoted 45 and 4.5 are both refused, and so is
  // 99999999999, which is past 2147483647, the largest 32-bit int. A null is refused as the whole
  // text, though it is accepted as the value of a field.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<html>503</html>", "not JSON"},
      {"[1]", "not a JSON object"},
      {"null", "not a JSON object"},
      {R"({"adPeriod": "45"})", "\"adPeriod\""},
      {R"({"adPeriod": 4.5})", "\"adPeriod\""},
      {R"({"adPeriod": 99999999999})", "\"adPeriod\""},
      {R"({"admob": "ids"})", "\"admob\""},
      {R"({"admob": {"iosBanner": 3}})", "\"iosBanner\""},
  };
  for (const auto& [text, named] : cases) {
    std::string problem;
    EXPECT_FALSE(GameConfig::Parse(text, problem)) << text;
    // The problem must name the innermost field, so a bad id inside the group is reported under
    // its own name and not the group's.
    EXPECT_NE(problem.find(named), std::string::npos) << text << ": " << problem;
  }
}

TEST(ServiceSettingsTest, TheShippedSettingsGiveTheServerVersionAndDefaultRecord) {
  // Reads the settings file of the source tree itself, so an edit there that breaks a section
  // fails here.
  const SettingsLoadResult loaded = Settings::Load(Settings::SourceTreeFile());
  ASSERT_TRUE(loaded.settings) << loaded.error;
  std::string error;
  const auto remote = RemoteConfigSettings::From(*loaded.settings, error);
  ASSERT_TRUE(remote) << error;
  EXPECT_FALSE(remote->versionAPI.empty());
  EXPECT_GT(remote->defaultConfig.adPeriod, 0);
  EXPECT_FALSE(remote->defaultConfig.admob.androidRewarded.empty());
  const auto version = GameVersion::From(*loaded.settings, error);
  ASSERT_TRUE(version) << error;
  // These versions are fixed by the test; changing them in the shipped settings means changing
  // them here.
  EXPECT_EQ(version->android, "1.0.0");
  EXPECT_EQ(version->ios, "1.0");
  EXPECT_EQ(version->wp, "1.0.0.0");
}

TEST(ServiceSettingsTest, AnIncompleteSectionNamesTheField) {
  // Each text carries a store section so that loading succeeds and the refusal comes from the
  // section reader under test.
  const std::string salts = R"("store": {"salt": 1, "derivationSalt": "000102030405060708090a0b0c"})";
  // Each row lacks one thing, or has one wrong, so the name in the error is not in doubt. An empty
  // rootUrl is a valid value here; only leaving the key out is refused.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{" + salts + "}", "\"remoteConfig\""},
      {"{" + salts + R"(, "remoteConfig": {"versionAPI": "1", "defaultConfig": {}}})", "\"remoteConfig.rootUrl\""},
      {"{" + salts + R"(, "remoteConfig": {"rootUrl": "", "defaultConfig": {}}})", "\"remoteConfig.versionAPI\""},
      {"{" + salts + R"(, "remoteConfig": {"rootUrl": "", "versionAPI": "1"}})", "\"remoteConfig.defaultConfig\""},
      {"{" + salts + R"(, "remoteConfig": {"rootUrl": "", "versionAPI": "1", "defaultConfig": {"adPeriod": "x"}}})",
       "\"adPeriod\""},
  };
  for (const auto& [text, named] : cases) {
    const SettingsLoadResult loaded = Settings::Parse(text, "s.json");
    ASSERT_TRUE(loaded.settings) << loaded.error;
    std::string error;
    EXPECT_FALSE(RemoteConfigSettings::From(*loaded.settings, error)) << text;
    EXPECT_NE(error.find(named), std::string::npos) << error;
    // The name given to Parse has to come back in the error, so whoever reads it knows which file
    // to correct.
    EXPECT_NE(error.find("s.json"), std::string::npos) << error;
  }
  const SettingsLoadResult noVersion = Settings::Parse("{" + salts + "}", "s.json");
  std::string error;
  EXPECT_FALSE(GameVersion::From(*noVersion.settings, error));
  // With the whole section absent, the android version is the field that gets named.
  EXPECT_NE(error.find("\"gameVersion.android\""), std::string::npos) << error;
}

}  // namespace

namespace {

const std::string SALTS = R"("store": {"salt": 1, "derivationSalt": "000102030405060708090a0b0c"})";

// The sections are pasted in after the store section, so a non-empty text must begin with a comma.
// If loading fails the result is empty, which is why callers assert on it before use.
std::optional<Settings> SettingsOf(const std::string& sections) {
  SettingsLoadResult loaded = Settings::Parse("{" + SALTS + sections + "}", "s.json");
  EXPECT_TRUE(loaded.settings) << loaded.error;
  // The member of a local is not moved by a plain return, so without std::move the settings would
  // be copied.
  return std::move(loaded.settings);
}

TEST(ServiceSettingsTest, DownloadLimitsAreSmallByDefaultAndCheckedWhenGiven) {
  // The section's object is left open on purpose: the loop adds the row's extra fields and then
  // the closing brace.
  const std::string base = R"(, "remoteConfig": {"rootUrl": "", "versionAPI": "1", "defaultConfig": {})";
  struct Case {
    std::string extra;
    int seconds;        // 0: refused
    std::size_t bytes;
  };
  // With nothing given the limits are 15 s and 65536 bytes. Values of the right type are still
  // refused when out of range: 0 and 301 s, or 100 and 100000000 bytes. A quoted number or a
  // fraction is refused as well.
  const Case cases[] = {{"", 15, 64 * 1024},
                        {R"(, "timeoutSeconds": 2, "maxBytes": 4096)", 2, 4096},
                        {R"(, "timeoutSeconds": 0)", 0, 0},
                        {R"(, "timeoutSeconds": 301)", 0, 0},
                        {R"(, "timeoutSeconds": "5")", 0, 0},
                        {R"(, "timeoutSeconds": 1.5)", 0, 0},
                        {R"(, "maxBytes": 100)", 0, 0},
                        {R"(, "maxBytes": 100000000)", 0, 0}};
  for (const Case& c : cases) {
    const std::optional<Settings> settings = SettingsOf(base + c.extra + "}");
    ASSERT_TRUE(settings);
    std::string error;
    const auto remote = RemoteConfigSettings::From(*settings, error);
    if (c.seconds == 0) {
      EXPECT_FALSE(remote) << c.extra;
      EXPECT_NE(error.find("s.json: \"remoteConfig."), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(remote) << c.extra << ": " << error;
    EXPECT_EQ(remote->limits.totalTimeout, std::chrono::seconds(c.seconds)) << c.extra;
    // The time allowed for connecting must fit within the total, also when a row lowers the total
    // to 2 s.
    EXPECT_LE(remote->limits.connectTimeout, remote->limits.totalTimeout);
    EXPECT_EQ(remote->limits.maxBodyBytes, c.bytes) << c.extra;
  }
}

TEST(ServiceSettingsTest, SocialLinksAreOptionalTextsAndLinksAreWebAddresses) {
  struct Case {
    std::string section;
    bool ok;
    std::string named;
  };
  // A missing section and an empty one are both fine, but one that is present must be an object
  // with text fields. The link fields also refuse file and javascript schemes.
  const Case cases[] = {{"", true, ""},
                        {R"(, "social": {})", true, ""},
                        {R"(, "social": {"storePage": "https://store.example/app", "pageId": "cb", "pageLink": "https://social.example/cb"})",
                         true, ""},
                        {R"(, "social": 5)", false, "\"social\""},
                        {R"(, "social": {"pageId": 7})", false, "\"social.pageId\""},
                        {R"(, "social": {"storePage": "file:///etc/passwd"})", false, "\"social.storePage\""},
                        {R"(, "social": {"pageLink": "javascript:void"})", false, "\"social.pageLink\""}};
  for (const Case& c : cases) {
    const std::optional<Settings> settings = SettingsOf(c.section);
    ASSERT_TRUE(settings);
    std::string error;
    const auto social = SocialSettings::From(*settings, error);
    EXPECT_EQ(social.has_value(), c.ok) << c.section;
    if (!c.ok) {
      EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
  }
  const auto shipped = Settings::Load(Settings::SourceTreeFile());
  ASSERT_TRUE(shipped.settings) << shipped.error;
  std::string error;
  const auto social = SocialSettings::From(*shipped.settings, error);
  ASSERT_TRUE(social) << error;
  // Leaving a link out is allowed in general, but the shipped file has to give all three.
  EXPECT_FALSE(social->storePage.empty());
  EXPECT_FALSE(social->pageId.empty());
  EXPECT_FALSE(social->pageLink.empty());
}

}  // namespace

namespace {

// A downloaded configuration is outside input: however it is cut or garbled, Parse either
// gives a record or says why, and a record's numbers are only ever what the text held.
TEST(GameConfigParseTest, MutatedDownloadsParseOrSayWhy) {
  const std::string good =
      R"({"admob": {"androidInterstitial": "a/1", "androidBanner": "b/2", "androidRewarded": "r/3"},)"
      R"( "adPeriod": 45, "rewardedVideoPeriod": 300, "rewardedVideoAmount": 6, "facebookPageID": ""})";
  // Mostly the characters JSON itself is made of, including the letters of true, false and null,
  // so many mutants get deep into the parser. The last one, 0xff, can never occur in valid UTF-8.
  const std::string alphabet = "{}[]\":,0123456789-.eE+nultrfas \\\xff";
  engine::Rng rng(23);
  int parsed = 0;
  for (int round = 0; round < 5000; ++round) {
    const std::string text = testsupport::MutatedText(rng, good, alphabet, 5);
    std::string problem;
    const std::optional<GameConfig> config = GameConfig::Parse(text, problem);
    if (!config) {
      EXPECT_FALSE(problem.empty()) << text;
      continue;
    }
    ++parsed;
    // A period that was not in the text would be an invented one. If the key itself is garbled the
    // period is 0, and that digit is normally still found in the 300 of the other field.
    EXPECT_NE(text.find(std::to_string(config->adPeriod)), std::string::npos) << text;
  }
  // Without this the test would also pass if Parse refused all the texts.
  EXPECT_GT(parsed, 0);
}

}  // namespace
