#include "app/Options.h"

#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {
namespace {

std::optional<glm::ivec2> ParseSize(const std::string& text) {
  static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return std::nullopt;
  return glm::ivec2(std::stoi(m[1]), std::stoi(m[2]));
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  try {
    return std::stoull(text);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace

std::string VersionText() { return "chainburst " CHAINBURST_VERSION; }

ParseResult ParseOptions(const std::vector<std::string>& args) {
  CLI::App cli("Chainburst: roll, shoot, match three and burst the chain before it reaches the hole.",
               "chainburst");
  cli.set_version_flag("--version", VersionText());
  Options o;
  std::string size;
  std::int64_t frames = 0;
  std::string seed, dataDir, screenshot;
  cli.add_flag("--headless", o.headless, "Run with no window, as fast as possible");
  auto* framesOpt = cli.add_option("--frames", frames, "Number of 1/60 s steps to run")->check(CLI::Range(std::int64_t{1}, std::int64_t{1000000000}));
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of all gameplay randomness (default: from the clock)")
                      ->type_name("UINT");
  auto* dataOpt = cli.add_option("--data-dir", dataDir, "Folder of the saved game (default: the player's data folder)");
  auto* sizeOpt = cli.add_option("--size", size, "Window size in pixels, WxH (default: fits the screen)");
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
  cli.add_flag("--mute", o.mute, "No music and no sound effects");
  auto* shotOpt = cli.add_option("--screenshot", screenshot, "Step --frames frames, draw, write this PNG and exit");
  cli.add_flag("--gallery", o.gallery, "Show every picture and animation of the game");
  int level = 0;
  double maxSeconds = 0;
  std::string levelFile, trace;
  auto* levelOpt = cli.add_option("--level", level, "Start level N at once")->check(CLI::Range(1, 100000));
  auto* levelFileOpt = cli.add_option("--level-file", levelFile, "Play this level file (the format of docs/levels.md)");
  auto* maxOpt = cli.add_option("--max-seconds", maxSeconds, "Headless: stop after this many seconds of game time")
                     ->check(CLI::PositiveNumber);
  auto* traceOpt = cli.add_option("--trace", trace, "Write the game's events to this file, one JSON line each");
  std::string record, replay;
  cli.add_flag("--bot", o.bot, "The built-in player plays, through the pointer input a person uses");
  auto* recordOpt = cli.add_option("--record", record, "Write the input of every step to this file");
  auto* replayOpt = cli.add_option("--replay", replay, "Play the input recorded in this file (with the same --seed)");

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, cli.help()};
  } catch (const CLI::CallForVersion&) {
    return {std::nullopt, 0, VersionText() + "\n"};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, 2, fmt::format("chainburst: {}\n\n{}", e.what(), cli.help())};
  }
  if (*framesOpt) o.frames = frames;
  if (*seedOpt) {
    o.seed = ParseSeed(seed);
    if (!o.seed)
      return {std::nullopt, 2,
              fmt::format("chainburst: --seed: '{}' is not a whole number from 0 to 18446744073709551615\n\n{}", seed,
                          cli.help())};
  }
  if (*dataOpt) {
    if (dataDir.empty()) return {std::nullopt, 2, "chainburst: --data-dir needs a folder\n\n" + cli.help()};
    o.dataDir = dataDir;
  }
  if (*sizeOpt) {
    o.size = ParseSize(size);
    if (!o.size || o.size->x < 100 || o.size->y < 100)
      return {std::nullopt, 2,
              fmt::format("chainburst: --size: '{}' is not a size like 720x1280 (at least 100x100)\n\n{}", size,
                          cli.help())};
  }
  if (*levelOpt && *levelFileOpt)
    return {std::nullopt, 2, "chainburst: --level and --level-file each name a level; give one\n\n" + cli.help()};
  if (*levelOpt) o.level = level;
  if (*levelFileOpt) {
    if (levelFile.empty()) return {std::nullopt, 2, "chainburst: --level-file needs a file\n\n" + cli.help()};
    o.levelFile = levelFile;
  }
  if (*maxOpt) o.maxSeconds = maxSeconds;
  if (*traceOpt) {
    if (trace.empty()) return {std::nullopt, 2, "chainburst: --trace needs a file\n\n" + cli.help()};
    o.trace = trace;
  }
  if (*recordOpt) {
    if (record.empty()) return {std::nullopt, 2, "chainburst: --record needs a file\n\n" + cli.help()};
    o.record = record;
  }
  if (*replayOpt) {
    if (replay.empty()) return {std::nullopt, 2, "chainburst: --replay needs a file\n\n" + cli.help()};
    if (o.bot) return {std::nullopt, 2, "chainburst: --bot and --replay each give the input; give one\n\n" + cli.help()};
    o.replay = replay;
  }
  if (*shotOpt) {
    if (!o.frames) return {std::nullopt, 2, "chainburst: --screenshot needs --frames N\n\n" + cli.help()};
    o.screenshot = screenshot;
  }
  return {o, 0, {}};
}

}  // namespace app
