/*
 * Hands each event to a single replaceable callback, or to the debug log while that callback is
 * empty.
 */
#include "kit/outlets/AnalyticsOutlet.h"

#include <utility>

#include <spdlog/spdlog.h>

namespace {

AnalyticsOutlet::Sink& Installed() {
  static AnalyticsOutlet::Sink sink;
  return sink;
}

}  // namespace

// Replaces any earlier sink; an empty one brings back the debug log.
void AnalyticsOutlet::Install(Sink sink) { Installed() = std::move(sink); }

void AnalyticsOutlet::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  if (Installed()) {
    Installed()(name, parameter, value);
  } else {
    spdlog::debug("analytics event {} {}={}", name, parameter, value);
  }
}
