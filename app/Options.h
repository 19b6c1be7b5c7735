#pragma once
// The command line of the chainburst executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;  // steps to run before stopping (or before a screenshot)
  std::optional<std::uint64_t> seed;   // drawn from the clock when absent
  std::optional<std::string> dataDir;
  std::optional<glm::ivec2> size;  // window size in pixels
  bool fullscreen = false;
  bool mute = false;
  std::optional<std::string> screenshot;
  bool gallery = false;
  std::optional<int> level;               // play level N ("Level_N")
  std::optional<std::string> levelFile;   // or play this level file
  std::optional<double> maxSeconds;       // headless: stop after this much game time
  std::optional<std::string> trace;       // write the event trace here, one JSON line each
  bool bot = false;                       // the built-in player plays
  std::optional<std::string> record;      // write the input of every step here
  std::optional<std::string> replay;      // play the input recorded in this file
  std::optional<std::string> configUrl;   // the remote configuration's server root
  std::optional<std::string> friendsFile; // development: friends for the map and the invite dialog
  std::vector<std::string> checkLevel;    // check these level files' shapes and run no game
};

struct ParseResult {
  std::optional<Options> options;  // absent when the program should exit
  int exitCode = 0;                // 0 for --help and --version, 2 for bad input
  std::string output;              // what to print (usage, version or the error with usage)
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string VersionText();

}  // namespace app
