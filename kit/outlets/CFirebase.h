#pragma once
// Logging hooks the level calls (the level number at every level start) where a phone build
// may report to its analytics SDK's own level events. The desktop build reports through
// AnalyticsOutlet instead, so these do nothing here.
#include <string_view>

class CFirebase {
 public:
  static void LogEvent(std::string_view /*contentType*/, std::string_view /*itemID*/, std::string_view /*value*/) {}
  static void LogEvent(std::string_view /*contentType*/, std::string_view /*itemID*/) {}
  static void LogLevelUp(std::string_view /*levelUp*/) {}
  static void LogEvent(int /*contentType*/) {}
};
