#pragma once
// The analytics events this layer logs (a ruby credit). The analytics service, which sits
// above, installs its sink here when it starts; until then events only go to the debug log.
#include <functional>
#include <string_view>

class AnalyticsOutlet {
 public:
  // Event name, parameter name, parameter value.
  using Sink = std::function<void(std::string_view, std::string_view, std::string_view)>;

  static void Install(Sink sink);
  static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
};
