#pragma once
// Text helpers for texts that come from markup.
#include <optional>
#include <string>
#include <string_view>

class StringExtensions {
 public:
  // Replaces, in this order, "&apos;", "&quot;", "&gt;", "&lt;" and last "&amp;" by the
  // characters they stand for; "&amp;" goes last so that "&amp;lt;" becomes "&lt;" and
  // not "<". An empty or absent text comes back unchanged.
  static std::string UnescapeXML(std::string_view s);
  static std::optional<std::string> UnescapeXML(const std::optional<std::string>& s);
};
