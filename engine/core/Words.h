#pragma once
// Splitting one line of a text file into its words, for the line formats of the game's own
// files (recordings).
#include <string_view>
#include <vector>

namespace engine {

// The words of `line`, separated by spaces, tabs and a carriage return; views into `line`.
std::vector<std::string_view> SplitWords(std::string_view line);

}  // namespace engine
