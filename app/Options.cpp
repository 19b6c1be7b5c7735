/*
 * Turns the argument list into an Options value, or into the text and exit code the program should
 * end with. ParseOptions registers the options with CLI11, lets it parse, then goes through the
 * given ones, converting text values with the helpers and refusing combinations that exclude one
 * another. The first problem returns at once through Usage, so one run reports one fault, with
 * code 2. --check-level is settled before the rest because it admits no other option.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <variant>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/SafeText.h"
#include "engine/net/HttpUrl.h"

namespace app {
namespace {

// The whole text must match, and at most five digits a side keep std::stoi from overflowing.
// "720x1280" gives (720, 1280); "99x500" also passes here and is refused by the caller's minimum
// of 100.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
  static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return std::nullopt;
  return glm::ivec2(std::stoi(m[1]), std::stoi(m[2]));
}

// A whole number written in decimal digits only (no sign, no 0x, no spaces), as a message
// when it is not one or lies outside [low, high].
std::variant<std::int64_t, std::string> ParseWhole(const std::string& option, const std::string& text,
                                                   std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  // from_chars takes a leading minus but no plus sign, space or 0x, and reports overflow in
  // `problem` instead of throwing.
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  // A minus followed by digits gets past this test so that it earns the range message: for
  // --frames, "-5" is "not in the range 1 to 1000000000", while "5x" and "" are "not a number".
  if (!digits && !(text.size() > 1 && text[0] == '-' && text.find_first_not_of("0123456789", 1) == std::string::npos))
    return fmt::format("{}: '{}' is not a number", option, engine::QuotePrefix(text));
  // A number too long for 64 bits is all digits but sets `problem`, so it too is reported as out
  // of range.
  if (problem != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return fmt::format("{}: {} is not in the range {} to {}", option, engine::QuotePrefix(text), low, high);
  return value;
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  // The largest 64-bit value has 20 digits, so longer text is refused at once, even with leading
  // zeros. The digit test matters because stoull would skip spaces and wrap "-1" round to a huge
  // value.
  if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  try {
    return std::stoull(text);
  } catch (const std::out_of_range&) {
    // Twenty digits can still be too many: 18446744073709551616 passes the length test and
    // overflows in stoull.
    return std::nullopt;
  }
}

// A usage error: one line saying what is wrong, and where to read the rest.
ParseResult Usage(const std::string& why) {
  return {std::nullopt, 2, fmt::format("chainburst: {}\nTry 'chainburst --help' for the options.\n", engine::SafeUtf8(why))};
}

}  // namespace

std::string VersionText() { return "chainburst " CHAINBURST_VERSION; }

ParseResult ParseOptions(const std::vector<std::string>& args) {
  CLI::App cli("Chainburst: roll, shoot, match three and burst the chain before it reaches the hole.",
               "chainburst");
  cli.set_version_flag("--version", VersionText());
  Options o;
  std::string size;
  // Taken as text, so that ParseWhole and ParseSeed decide what counts as a number and word the
  // message, rather than CLI11's own conversion.
  std::string frames, seed, dataDir, screenshot;
  cli.add_flag("--headless", o.headless, "Run with no window, as fast as possible");
  // CLI11 owns the option behind this pointer. Tested as a bool after the parse, the option tells
  // whether it was given, which separates an empty value from an absent one.
  auto* framesOpt = cli.add_option("--frames", frames, "Number of 1/60 s steps to run (1 to 1000000000)")->type_name("N");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of all gameplay randomness (default: from the clock)")
                      ->type_name("UINT");
  auto* dataOpt = cli.add_option("--data-dir", dataDir, "Folder of the saved game (default: the player's data folder)");
  auto* sizeOpt = cli.add_option("--size", size, "Window size in pixels, WxH (default: fits the screen)");
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
  cli.add_flag("--mute", o.mute, "No music and no sound effects");
  auto* shotOpt = cli.add_option("--screenshot", screenshot, "Step --frames frames, draw, write this PNG and exit");
  cli.add_flag("--gallery", o.gallery, "Show every picture and animation of the game");
  double maxSeconds = 0;
  std::string level, levelFile, trace;
  auto* levelOpt = cli.add_option("--level", level, "Start level N at once (1 to 100000)")->type_name("N");
  auto* levelFileOpt = cli.add_option("--level-file", levelFile, "Play this level file (the format of docs/levels.md)");
  auto* maxOpt = cli.add_option("--max-seconds", maxSeconds, "Headless: stop after this many seconds of game time")
                     ->check(CLI::PositiveNumber);
  auto* traceOpt = cli.add_option("--trace", trace, "Write the game's events to this file, one JSON line each");
  std::string record, replay;
  cli.add_flag("--bot", o.bot, "The built-in player plays, through the pointer input a person uses");
  auto* recordOpt = cli.add_option("--record", record, "Write the input of every step to this file");
  auto* replayOpt = cli.add_option("--replay", replay,
                                   "Play the game recorded in this file (its level and seed unless given; docs/recordings.md)");
  std::string configUrl, friendsFile;
  auto* configOpt = cli.add_option("--config-url", configUrl,
                                   "Server root of the remote configuration (http or https; default: the settings file's)")
                        ->type_name("URL");
  auto* friendsOpt = cli.add_option("--friends-file", friendsFile,
                                    "Development: friends (names, levels, pictures) for the map and the invite dialog "
                                    "(docs/services.md)");
  std::vector<std::string> checkLevel;
  auto* checkOpt = cli.add_option("--check-level", checkLevel,
                                  "Check these level files' path shapes against the play field, the cannon and one "
                                  "another, then against the shipped levels' layout; print each fault or 'ok' and "
                                  "exit (docs/levels.md)")
                       ->type_name("FILE");
  cli.footer(
      "The data folder (--data-dir, or the player's) is locked while a game runs on it: a second game on the same "
      "folder says so and exits with status 1, headless or not. A headless run without --data-dir keeps its saved "
      "game in a throwaway folder.\n"
      "Headless exit status: 0 the run ended, 1 the level or the saved game could not be opened, 2 a file could not be "
      "read or written (--trace, --record, --replay) or the replay is of another level or seed, 3 the saved game "
      "could not be written.\n"
      "--check-level exit status: 0 every file is clean, 1 a file has a fault or does not load, 2 a usage error.");

  // CLI11's vector overload takes the arguments last first and works from the back. It does not
  // strip a program name, so `args` must hold the arguments alone.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    // CLI11 signals --help and --version by throwing types derived from ParseError, so these
    // handlers must stand before the general one; otherwise both would end as usage errors with
    // code 2.
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, cli.help()};
  } catch (const CLI::CallForVersion&) {
    return {std::nullopt, 0, VersionText() + "\n"};
  } catch (const CLI::ParseError& e) {
    return Usage(e.what());
  }
  if (*checkOpt) {
    // Goes through every registered option, flags included, so an option added later is refused
    // beside --check-level without a change here.
    for (const CLI::Option* option : cli.get_options())
      if (option != checkOpt && option->count() > 0)
        return Usage(fmt::format("--check-level runs no game; {} goes without it", option->get_name()));
    if (std::any_of(checkLevel.begin(), checkLevel.end(), [](const std::string& f) { return f.empty(); }))
      return Usage("--check-level needs files");
    o.checkLevel = checkLevel;
    return {o, 0, {}};
  }
  if (*framesOpt) {
    // The lower bound of 1 means that a present `frames` is never zero.
    auto parsed = ParseWhole("--frames", frames, 1, 1000000000);
    if (auto* why = std::get_if<std::string>(&parsed)) return Usage(*why);
    o.frames = std::get<std::int64_t>(parsed);
  }
  if (*seedOpt) {
    o.seed = ParseSeed(seed);
    if (!o.seed)
      return Usage(fmt::format("--seed: '{}' is not a whole number from 0 to 18446744073709551615",
                               engine::QuotePrefix(seed)));
  }
  if (*dataOpt) {
    if (dataDir.empty()) return Usage("--data-dir needs a folder");
    o.dataDir = dataDir;
  }
  if (*sizeOpt) {
    o.size = ParseSize(size);
    if (!o.size || o.size->x < 100 || o.size->y < 100)
      return Usage(fmt::format("--size: '{}' is not a size like 720x1280 (at least 100x100)", engine::QuotePrefix(size)));
  }
  // Refused before either is stored, so the returned Options name at most one level.
  if (*levelOpt && *levelFileOpt)
    return Usage("--level and --level-file each name a level; give one");
  if (*levelOpt) {
    auto parsed = ParseWhole("--level", level, 1, 100000);
    if (auto* why = std::get_if<std::string>(&parsed)) return Usage(*why);
    // The range check above caps the value at 100000, so the narrowing to int loses nothing.
    o.level = static_cast<int>(std::get<std::int64_t>(parsed));
  }
  if (*levelFileOpt) {
    if (levelFile.empty()) return Usage("--level-file needs a file");
    o.levelFile = levelFile;
  }
  // No test is needed here: the PositiveNumber check already refused zero and negative values
  // during the parse.
  if (*maxOpt) o.maxSeconds = maxSeconds;
  if (*traceOpt) {
    if (trace.empty()) return Usage("--trace needs a file");
    o.trace = trace;
  }
  if (*recordOpt) {
    if (record.empty()) return Usage("--record needs a file");
    o.record = record;
  }
  if (*replayOpt) {
    if (replay.empty()) return Usage("--replay needs a file");
    // Only the two sources of input exclude each other; --record goes with either, since it just
    // writes the input down.
    if (o.bot) return Usage("--bot and --replay each give the input; give one");
    o.replay = replay;
  }
  if (*configOpt) {
    if (const engine::HttpUrlCheck check = engine::CheckHttpUrl(configUrl); check.error != engine::HttpError::None)
      return Usage(fmt::format("--config-url: '{}': {}", engine::QuotePrefix(configUrl), check.message));
    o.configUrl = configUrl;
  }
  if (*friendsOpt) {
    if (friendsFile.empty()) return Usage("--friends-file needs a file");
    o.friendsFile = friendsFile;
  }
  if (*shotOpt) {
    // Reads o.frames, not the raw text, so this has to stay after the --frames block that fills
    // it.
    if (!o.frames) return Usage("--screenshot needs --frames N");
    o.screenshot = screenshot;
  }
  return {o, 0, {}};
}

}  // namespace app
