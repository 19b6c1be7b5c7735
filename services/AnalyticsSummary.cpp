/*
 * Walks the text of an events file line by line and builds the counts in one pass, then prints
 * them as tab-separated lines.
 */
#include "services/AnalyticsSummary.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/SafeText.h"

namespace {

// The contains test must come first: operator[] on a const object needs the key to exist.
bool IsText(const nlohmann::json& event, const char* key) { return event.contains(key) && event[key].is_string(); }

}  // namespace

AnalyticsSummary AnalyticsSummary::Read(std::string_view text) {
  AnalyticsSummary summary;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline still counts; start then becomes size + 1, which ends the
    // loop.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    // With false as the third argument, bad JSON comes back as a discarded value instead of an
    // exception.
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || !event.is_object() || !IsText(event, "event") || !IsText(event, "session")) {
      ++summary.unreadableLines;
      continue;
    }
    ++summary.events;
    ++summary.eventsByName[event["event"].get<std::string>()];
    const std::string session = event["session"].get<std::string>();
    // Only the closing run of lines counts: sessions a, a, b, a give a with 1 event.
    if (session != summary.lastSession) {
      summary.lastSession = session;
      summary.lastSessionEvents = 0;
    }
    ++summary.lastSessionEvents;
  }
  return summary;
}

std::string AnalyticsSummary::Text() const {
  std::ostringstream out;
  out << "events\t" << events << '\n';
  for (const auto& [name, count] : eventsByName) out << "event\t" << engine::SafeUtf8(name) << '\t' << count << '\n';
  if (!lastSession.empty())
    out << "last session\t" << engine::SafeUtf8(lastSession) << '\t' << lastSessionEvents << '\n';
  if (unreadableLines > 0) out << "unreadable lines\t" << unreadableLines << '\n';
  return out.str();
}
