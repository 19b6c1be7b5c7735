/*
 * Copies up to three optional texts from the "social" section into a result that starts out empty,
 * so a field left out stays an empty link. The first bad field ends the reading with a message
 * that names it.
 */
#include "services/SocialSettings.h"

#include "engine/net/HttpUrl.h"
#include <tuple>

#include "kit/store/Settings.h"

std::optional<SocialSettings> SocialSettings::From(const Settings& settings, std::string& error) {
  const nlohmann::json& section = settings.Section("social");
  SocialSettings result;
  if (section.is_null()) return result;
  if (!section.is_object()) {
    error = settings.Source() + ": \"social\" must be an object";
    return std::nullopt;
  }
  for (auto [key, field, link] : {std::tuple{"storePage", &result.storePage, true},
                                  std::tuple{"pageId", &result.pageId, false},
                                  std::tuple{"pageLink", &result.pageLink, true}}) {
    const auto found = section.find(key);
    if (found == section.end()) continue;
    if (!found->is_string()) {
      error = settings.Source() + ": \"social." + key + "\" must be a text";
      return std::nullopt;
    }
    *field = found->get<std::string>();
    // The page id is no address, so only the two links go through CheckHttpUrl, and an empty one
    // skips it since it means no link.
    if (link && !field->empty()) {
      if (const engine::HttpUrlCheck check = engine::CheckHttpUrl(*field); check.error != engine::HttpError::None) {
        error = settings.Source() + ": \"social." + key + "\" " + check.message;
        return std::nullopt;
      }
    }
  }
  return result;
}
