#pragma once
// What `chainburst analytics` prints: the events of the local file counted by name, and
// the last session with its events. The file is read as outside input: a line that is not
// an event object is counted as unreadable and skipped.
#include <map>
#include <string>
#include <string_view>

struct AnalyticsSummary {
  std::map<std::string, int> eventsByName;
  int events = 0;
  int unreadableLines = 0;
  std::string lastSession;
  int lastSessionEvents = 0;

  static AnalyticsSummary Read(std::string_view text);
  // The printed form, one fact a line.
  std::string Text() const;
};
