#pragma once
// The game's outside links, from the settings file's "social" section: the store page the
// rate dialog opens, and the social page (its id, which names the "like_page_" key, and
// its link). Each may be empty: that link is then not offered.
#include <optional>
#include <string>

class Settings;

struct SocialSettings {
  std::string storePage;
  std::string pageId;
  std::string pageLink;

  // An absent section gives empty links; a present one with a field that is not a text,
  // or a link that is not http or https, gives nothing and `error`.
  static std::optional<SocialSettings> From(const Settings& settings, std::string& error);
};
