#pragma once
// `chainburst analytics [--data-dir DIR]`: a summary of the analytics events kept in the
// data folder (the rotated files, oldest first, then the current one): events counted by
// name and the last session with its number of events. Lines that are not events are
// counted as unreadable.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `args` are the words after "analytics". Returns 0 when printed, 1 when the settings or
// the events cannot be read (none kept yet among them), 2 on a usage error.
int RunAnalyticsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
