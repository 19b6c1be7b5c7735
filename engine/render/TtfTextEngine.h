#pragma once
// Text pictures made with SDL2_ttf from the DejaVu fonts. Each picture holds, from the
// back: the shadow (the outlined shape moved by shadowOffset, in picture pixels with x
// right and y down), the outline, and the text. Pictures are cached by text and style;
// the least recently used ones leave once the cache is full.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/TextEngine.h"

struct _TTF_Font;

namespace engine {

class TtfTextEngine : public TextEngine {
 public:
  static constexpr std::size_t CACHE_LIMIT = 512;
  // Font pixel sizes are clamped to this, so a wild style cannot ask for a huge picture.
  static constexpr int MAX_FONT_SIZE = 512;
  static constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
  static constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";

  // Folders searched for the fonts: assets/fonts beside the executable, then the
  // system's DejaVu folder.
  static std::vector<std::string> DefaultFontFolders();
  // Null, with `error` naming the files and folders tried, when no font can be found.
  static std::unique_ptr<TtfTextEngine> Create(std::string* error = nullptr,
                                               const std::vector<std::string>& folders = DefaultFontFolders());

  TtfTextEngine(const TtfTextEngine&) = delete;
  TtfTextEngine& operator=(const TtfTextEngine&) = delete;
  ~TtfTextEngine() override;

  ImagePtr Render(const std::string& text, const TextStyle& style) override;
  glm::vec2 Measure(const std::string& text, const TextStyle& style) override;

  std::size_t CacheSize() const { return cache_.size(); }
  const std::string& FontPath(FontWeight weight) const {
    return weight == FontWeight::Bold ? boldPath_ : regularPath_;
  }

 private:
  TtfTextEngine(std::string regularPath, std::string boldPath);
  _TTF_Font* Font(FontWeight weight, int size, int outline);
  ImagePtr Compose(const std::string& text, const TextStyle& style);
  static std::string CacheKey(const std::string& text, const TextStyle& style);

  std::string regularPath_, boldPath_;
  std::map<std::tuple<int, int, int>, _TTF_Font*> fonts_;
  // Most recently used first.
  std::list<std::pair<std::string, ImagePtr>> lru_;
  std::unordered_map<std::string, std::list<std::pair<std::string, ImagePtr>>::iterator> cache_;
};

}  // namespace engine
