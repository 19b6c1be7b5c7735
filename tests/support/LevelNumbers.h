#pragma once
// The numbers of every Level_N.json in a levels folder, in order: the tests over the
// shipped levels walk them all, gaps included, so a stray file is checked too.
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace testlevels {

inline std::vector<int> LevelNumbers(const std::filesystem::path& dir) {
  static const std::regex NAME("Level_([0-9]+)\\.json");
  std::set<int> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::smatch m;
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, m, NAME)) found.insert(std::stoi(m[1].str()));
  }
  return {found.begin(), found.end()};
}

}  // namespace testlevels
