/*
 * Breaks a text into lines that fit the rectangle's width and draws them as one block, in smaller
 * type if the block is too tall. Draw calls WrapLines anew for each size it tries, since smaller
 * type can fit more words on a line. Layout uses the size found; the drawing style gets the
 * matching size on the screen.
 */
#include "kit/widgets/WrappedText.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps empty parts and returns at least one, so a blank line between paragraphs survives. The
// parts point into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::vector<std::string> WrappedText::WrapLines(std::string_view text, float width,
                                                const std::function<float(const std::string&)>& measure) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : Split(text, '\n')) {
    std::string line;
    for (std::string_view word : Split(paragraph, ' ')) {
      // Repeated spaces yield empty parts; skipping them leaves one space between words.
      if (word.empty()) continue;
      std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
      // A single word wider than the width still gets a line of its own, unbroken.
      if (!line.empty() && measure(longer) > width) {
        lines.push_back(std::move(line));
        line = std::string(word);
      } else {
        line = std::move(longer);
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void WrappedText::Draw(engine::Painter& painter) {
  if (text.empty() || height <= 0 || style.size <= 0 || !painter.Text()) return;
  const engine::Rect rect = GetRect();
  float shown = height;
  std::vector<std::string> lines;
  while (true) {
    lines =
        WrapLines(text, rect.width, [&](const std::string& piece) { return painter.MeasureText(piece, shown, style); });
    // WrapLines returns at least one line, so size() - 1 cannot wrap around. Three lines at size
    // 20 and spacing 1.2 take 20 * 3.4 = 68.
    const float block = shown * (1 + lineSpacing * static_cast<float>(lines.size() - 1));
    // Stops before a step would go under the smallest scale, even if the block is still too tall.
    if (block <= rect.height || shown * 0.9f < height * MIN_SCALE) break;
    shown *= 0.9f;
  }

  // The pictures are made at their size on the screen, as UiText makes them.
  const glm::mat3& m = painter.Transform();
  // The root of the determinant's magnitude is the mean scale of both axes, whatever the rotation.
  const float pixelsPerUnit = std::sqrt(std::fabs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
  engine::TextStyle drawn = style;
  drawn.color = color;
  drawn.size = std::max(1.0f, std::round(shown * pixelsPerUnit));
  // Outline and shadow belong to style.size: from 20 to 30, an outline of 2 becomes 3.
  const float factor = drawn.size / style.size;
  drawn.outline *= factor;
  drawn.shadowOffset *= factor;

  const float step = shown * lineSpacing;
  const float block = shown + step * static_cast<float>(lines.size() - 1);
  float top = rect.y + rect.height;  // Top
  // In a rectangle from 0 to 100, a block of 60 starts at 80 when centred and at 60 at the bottom.
  if (alignV == engine::TextAlignV::Middle)
    top = rect.y + (rect.height + block) / 2;
  else if (alignV == engine::TextAlignV::Bottom)
    top = rect.y + block;
  float x = rect.Center().x, anchorX = 0.5f;
  if (alignH == engine::TextAlignH::Left) {
    x = rect.x;
    anchorX = 0;
  } else if (alignH == engine::TextAlignH::Right) {
    x = rect.x + rect.width;
    anchorX = 1;
  }

  painter.PushTint(EffectiveTint());
  for (std::size_t i = 0; i < lines.size(); ++i)
    painter.DrawText(lines[i], {x, top - step * static_cast<float>(i)}, shown, drawn, {anchorX, 0});
  painter.PopTint();
}
