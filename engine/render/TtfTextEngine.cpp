/*
 * Turns a line of text into a picture by rasterising it in white with SDL_ttf, keeping only the
 * coverage, and painting that coverage in the style's colours from back to front. Create finds the
 * font files and starts SDL_ttf; Render then answers from the cache or calls Compose, and Measure
 * goes through Render as well. Fonts are opened on demand and stay open until the destructor,
 * which must close them before it shuts the library down.
 */
#include "engine/render/TtfTextEngine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>
#include <glm/common.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

// Coverage (0..255) of every pixel of a white text surface, row by row.
struct Coverage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
};

// Takes ownership of `rendered` and frees it. A null surface or a failed conversion gives an empty
// Coverage, which Compose detects through alpha.empty().
Coverage ReadCoverage(SDL_Surface* rendered) {
  Coverage c;
  if (!rendered) return c;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return c;
  c.width = surface->w;
  c.height = surface->h;
  c.alpha.resize(static_cast<std::size_t>(c.width) * c.height);
  SDL_LockSurface(surface);
  for (int y = 0; y < c.height; ++y) {
    // Rows are found through pitch because a surface may pad them beyond width * 4 bytes. In
    // ARGB8888 alpha is the top byte, hence the shift by 24.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < c.width; ++x) c.alpha[static_cast<std::size_t>(y) * c.width + x] = row[x] >> 24;
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return c;
}

// Source-over of `color` at each pixel's coverage onto `image`, the layer's top-left at `at`.
void Paint(Image& image, const Coverage& layer, glm::ivec2 at, const Color& color) {
  std::uint8_t* data = image.MutableData();
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x) {
      const int px = at.x + x, py = at.y + y;
      // Clips the layer to the image, so no offset can make the writes below leave the pixel
      // buffer.
      if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) continue;
      const float a = layer.alpha[static_cast<std::size_t>(y) * layer.width + x] / 255.0f * color.a;
      // Skipping uncovered pixels also keeps outA above zero for the division below.
      if (a <= 0) continue;
      std::uint8_t* p = data + (static_cast<std::size_t>(py) * image.Width() + px) * 4;
      const float da = p[3] / 255.0f;
      const float outA = a + da * (1 - a);
      const float src[3] = {color.r, color.g, color.b};
      for (int i = 0; i < 3; ++i) {
        const float d = p[i] / 255.0f;
        // Colours are stored without premultiplied alpha, so the weighted sum is divided by the
        // resulting alpha. White at a = 0.5 over opaque black gives (1 * 0.5 + 0) / 1 = 0.5,
        // stored as 128.
        const float v = (src[i] * a + d * da * (1 - a)) / outA;
        p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
      }
      p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(outA, 0.0f, 1.0f) * 255));
    }
}

// The first folder holding the file wins, and an empty string means none does. Passing an
// error_code makes an unreadable folder count as a miss instead of throwing.
std::string FindFile(const std::vector<std::string>& folders, const char* file) {
  for (const auto& folder : folders) {
    std::error_code ec;
    const auto path = std::filesystem::path(folder) / file;
    if (std::filesystem::is_regular_file(path, ec)) return path.string();
  }
  return {};
}

}  // namespace

std::vector<std::string> TtfTextEngine::DefaultFontFolders() {
  std::vector<std::string> folders;
  // SDL may not know the base path and return null; then only the system folder is searched.
  if (char* base = SDL_GetBasePath()) {
    folders.push_back((std::filesystem::path(base) / "assets" / "fonts").string());
    SDL_free(base);
  }
  folders.push_back("/usr/share/fonts/truetype/dejavu");
  return folders;
}

std::unique_ptr<TtfTextEngine> TtfTextEngine::Create(std::string* error, const std::vector<std::string>& folders) {
  auto fail = [&](std::string message) -> std::unique_ptr<TtfTextEngine> {
    if (error)
      *error = std::move(message);
    else
      spdlog::error("{}", message);
    return nullptr;
  };
  std::string regular = FindFile(folders, REGULAR_FILE);
  std::string bold = FindFile(folders, BOLD_FILE);
  if (regular.empty() && bold.empty())
    return fail(fmt::format("No font for text: looked for {} and {} in {} (the fonts-dejavu-core package installs them)",
                            REGULAR_FILE, BOLD_FILE, fmt::join(folders, ", ")));
  if (regular.empty() || bold.empty())
    spdlog::warn("Only {} was found; it serves both regular and bold text", regular.empty() ? bold : regular);
  if (regular.empty()) regular = bold;
  if (bold.empty()) bold = regular;
  if (TTF_Init() != 0) return fail(fmt::format("Cannot start the font library: {}", TTF_GetError()));
  // From here on the engine's destructor makes the TTF_Quit call that pairs with TTF_Init, so the
  // failure return below needs no clean-up of its own.
  std::unique_ptr<TtfTextEngine> engine(new TtfTextEngine(regular, bold));
  // Opening both weights now reports an unusable font file here rather than at the first draw.
  for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold})
    if (!engine->Font(weight, 32, 0))
      return fail(fmt::format("Cannot open the font {}: {}", engine->FontPath(weight), TTF_GetError()));
  return engine;
}

TtfTextEngine::TtfTextEngine(std::string regularPath, std::string boldPath)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {}

TtfTextEngine::~TtfTextEngine() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

// The outline is a setting of the font object, so each combination of weight, size and outline
// gets its own open font. A failed open is not remembered, and the next call tries again.
TTF_Font* TtfTextEngine::Font(FontWeight weight, int size, int outline) {
  const auto key = std::make_tuple(weight == FontWeight::Bold ? 1 : 0, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(FontPath(weight).c_str(), size);
  if (!font) {
    spdlog::error("Cannot open the font {} at size {}: {}", FontPath(weight), size, TTF_GetError());
    return nullptr;
  }
  TTF_SetFontOutline(font, outline);
  fonts_.emplace(key, font);
  return font;
}

// A style field left out of the key would make Render return a picture in the wrong look. The
// separator keeps text and size apart: without it "A1" at size 2 and "A" at size 12 would both
// start with "A12".
std::string TtfTextEngine::CacheKey(const std::string& text, const TextStyle& s) {
  return fmt::format("{}\x1f{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", text, s.size, s.color.r, s.color.g,
                     s.color.b, s.color.a, s.weight == FontWeight::Bold ? 1 : 0, s.outline, s.outlineColor.r,
                     s.outlineColor.g, s.outlineColor.b, s.outlineColor.a, s.shadowOffset.x, s.shadowOffset.y,
                     s.shadowColor.r, s.shadowColor.g, s.shadowColor.b, s.shadowColor.a);
}

ImagePtr TtfTextEngine::Render(const std::string& text, const TextStyle& style) {
  // Written as !(size > 0) so that a NaN size is rejected too.
  if (text.empty() || !(style.size > 0)) return nullptr;
  const std::string key = CacheKey(text, style);
  if (auto it = cache_.find(key); it != cache_.end()) {
    // splice relinks the node without invalidating iterators, so the one held in cache_ stays
    // good.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  ImagePtr image = Compose(text, style);
  if (!image) return nullptr;
  lru_.emplace_front(key, image);
  cache_[key] = lru_.begin();
  while (cache_.size() > CACHE_LIMIT) {
    // The map entry goes first, because its key is read from the list node that pop_back destroys.
    cache_.erase(lru_.back().first);
    lru_.pop_back();
  }
  return image;
}

ImagePtr TtfTextEngine::Compose(const std::string& text, const TextStyle& style) {
  const int size = std::clamp(static_cast<int>(std::lround(style.size)), 1, MAX_FONT_SIZE);
  const int outline = std::clamp(static_cast<int>(std::lround(style.outline)), 0, size);
  const SDL_Color white{255, 255, 255, 255};
  TTF_Font* plain = Font(style.weight, size, 0);
  if (!plain) return nullptr;
  const Coverage body = ReadCoverage(TTF_RenderUTF8_Blended(plain, text.c_str(), white));
  if (body.alpha.empty()) {
    spdlog::error("Cannot draw the text \"{}\": {}", text, TTF_GetError());
    return nullptr;
  }
  Coverage rim;
  if (outline > 0) {
    // A rim that cannot be made is not fatal: the text is then drawn without an outline.
    if (TTF_Font* outlined = Font(style.weight, size, outline))
      rim = ReadCoverage(TTF_RenderUTF8_Blended(outlined, text.c_str(), white));
  }
  const bool hasRim = !rim.alpha.empty();
  // An outlined rendering is larger by the outline width on each side, so the body starts that far
  // inside the rim's corner.
  const int pad = hasRim ? outline : 0;
  const Coverage& shape = hasRim ? rim : body;
  const glm::ivec2 shadow(static_cast<int>(std::lround(style.shadowOffset.x)),
                          static_cast<int>(std::lround(style.shadowOffset.y)));
  const bool hasShadow = shadow != glm::ivec2(0) && style.shadowColor.a > 0;
  // The picture grows by the shadow's distance on each axis. A shadow of (-3, 2) adds 3 x 2
  // pixels, puts the text's box at (3, 0) and the shadow at (0, 2).
  const glm::ivec2 extra = hasShadow ? glm::abs(shadow) : glm::ivec2(0);
  // The text's own box starts here; a shadow up or to the left pushes it right or down.
  const glm::ivec2 origin = hasShadow ? glm::max(-shadow, glm::ivec2(0)) : glm::ivec2(0);

  auto image = std::make_shared<Image>(shape.width + extra.x, shape.height + extra.y);
  if (hasShadow) Paint(*image, shape, origin + shadow, style.shadowColor);
  if (hasRim) Paint(*image, rim, origin, style.outlineColor);
  Paint(*image, body, origin + glm::ivec2(pad), style.color);
  return image;
}

// Makes the real picture, so the size includes outline and shadow, and a Render of the same text
// and style that follows can come from the cache.
glm::vec2 TtfTextEngine::Measure(const std::string& text, const TextStyle& style) {
  const ImagePtr image = Render(text, style);
  if (!image) return {0, 0};
  return {image->Width(), image->Height()};
}

}  // namespace engine
