#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/raster/ArtScale.h"
#include "engine/render/Painter.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/ItemArt.h"
#include "looks/art/TokenSprite.h"
#include "tests/support/PixelMeasures.h"
#include "tests/support/RecordingRenderer.h"

namespace engine {
namespace {

// The gem's colour: the mean of its bevel ring, outside the table where the sign is.
Color GemMean(const Raster& token) {
  const glm::vec2 c = token.Center();
  const float flats = ItemArt::TOKEN_WIDTH / 2 / ArtScale::BallUnitsPerPixel();
  // A band across the gem's middle, left and right of the table.
  const Color left = token.Mean(Rect::FromCenter(c - glm::vec2(flats * 0.85f, 0), {flats * 0.2f, flats * 0.5f}));
  const Color right = token.Mean(Rect::FromCenter(c + glm::vec2(flats * 0.85f, 0), {flats * 0.2f, flats * 0.5f}));
  return Color::Lerp(left, right, 0.5f);
}

float Distance(const Color& a, const Color& b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

TEST(ItemArt, EveryKindHasAGemOfItsOwnColourAndAWhiteSign) {
  std::vector<Raster> tokens;
  for (int i = 0; i < ItemArt::KINDS; ++i) tokens.push_back(ItemArt::Token(static_cast<TokenKind>(i)));
  for (int i = 0; i < ItemArt::KINDS; ++i) {
    SCOPED_TRACE(ItemArt::Name(static_cast<TokenKind>(i)));
    const Raster& token = tokens[static_cast<std::size_t>(i)];
    EXPECT_GT(GemMean(token).a, 0.95f);  // the bevel is solid where the sign is not
    for (int j = 0; j < i; ++j) {
      SCOPED_TRACE(ItemArt::Name(static_cast<TokenKind>(j)));
      EXPECT_GT(Distance(GemMean(token), GemMean(tokens[static_cast<std::size_t>(j)])), 0.12f);
    }
    // The sign: near-white pixels on the table.
    int white = 0, table = 0;
    const glm::vec2 c = token.Center();
    for (int y = 0; y < token.Height(); ++y)
      for (int x = 0; x < token.Width(); ++x) {
        if (glm::length(glm::vec2(x, y) - c) > 60) continue;
        ++table;
        const Color p = token.At(x, y);
        white += p.r > 0.85f && p.g > 0.85f && p.b > 0.85f;
      }
    EXPECT_GT(static_cast<float>(white) / static_cast<float>(table), 0.12f);
  }
}

TEST(ItemArt, NamesAreDistinct) {
  std::set<std::string> names;
  for (int i = 0; i < ItemArt::KINDS; ++i) names.insert(ItemArt::Name(static_cast<TokenKind>(i)));
  EXPECT_EQ(names.size(), static_cast<std::size_t>(ItemArt::KINDS));
}

class TokenSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }

  // The centre of the token as drawn (output pixels) and whether a halo was added under it.
  std::pair<glm::vec2, bool> DrawToken(TokenSprite& token) {
    test::RecordingRenderer renderer;
    Painter painter(renderer);
    token.Draw(painter);
    glm::vec2 centre(0);
    bool halo = false;
    for (const auto& batch : renderer.batches) {
      if (batch.blend == BlendMode::Additive) {
        halo = true;
        continue;
      }
      for (const Vertex& v : batch.vertices) centre += v.position / static_cast<float>(batch.vertices.size());
    }
    return {centre, halo};
  }

  Scene scene;
  ArtLibrary art;
};

TEST_F(TokenSpriteTest, TheTokenBobsOverItsHaloWhileTheObjectStaysPut) {
  GameObject& o = scene.CreateObject("Item");
  o.SetPosition({0.5f, -1, 0});
  TokenSprite& token = art.AddToken(o, TokenKind::Laser);
  float lowest = 1e9f, highest = -1e9f;
  for (int step = 0; step < 120; ++step) {
    scene.Step();
    const auto [centre, halo] = DrawToken(token);
    EXPECT_TRUE(halo);
    lowest = std::min(lowest, centre.y);
    highest = std::max(highest, centre.y);
    EXPECT_EQ(o.Position(), glm::vec3(0.5f, -1, 0));
  }
  // Up and down by its bob height (the painter's transform is world units here).
  EXPECT_NEAR(highest - lowest, 2 * TokenSprite::BOB_HEIGHT, 0.01f);
}

TEST(TokenSprite, BobsRoundItsRestOncePerPeriod) {
  EXPECT_NEAR(TokenSprite::BobAt(0), 0, 1e-6f);
  EXPECT_NEAR(TokenSprite::BobAt(TokenSprite::BOB_SECONDS / 4), TokenSprite::BOB_HEIGHT, 1e-5f);
  EXPECT_NEAR(TokenSprite::BobAt(TokenSprite::BOB_SECONDS * 3 / 4), -TokenSprite::BOB_HEIGHT, 1e-5f);
  EXPECT_NEAR(TokenSprite::BobAt(TokenSprite::BOB_SECONDS), 0, 1e-5f);
}

}  // namespace
}  // namespace engine
