/*
 * Checks the window's SDL renderer by the pixels it leaves behind. Each test opens a 200 by 100
 * window on the dummy video driver, begins a frame, sends quads or painter shapes, then captures
 * the frame and looks at chosen points. Captures are taken before the frame ends. Besides colours,
 * blending and clipping, the tests watch the renderer's counters to see when textures are uploaded
 * or dropped and when draws are merged into one call.
 */
#include <cmath>
#include <memory>

#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include "engine/render/Painter.h"
#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};
const Color BLUE{0, 0, 1, 1};

class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the window opens, as SDL picks its video driver when video starts.
    test::UseDummyVideo();
    WindowOptions options;
    options.size = glm::ivec2(200, 100);
    std::string error;
    window = Window::Open(options, &error);
    ASSERT_TRUE(window) << error;
  }
  SdlRenderer& R() { return window->Renderer(); }
  // A w x h pixel quad at (x, y), in output pixels.
  void Quad(const ImagePtr& image, float x, float y, float w, float h, const Color& color = Color::White(),
            BlendMode blend = BlendMode::Alpha) {
    // Corners run clockwise from the top left, each with the matching corner of the picture, so
    // the whole picture fills the quad.
    const Vertex v[4] = {{{x, y}, color, {0, 0}}, {{x + w, y}, color, {1, 0}}, {{x + w, y + h}, color, {1, 1}},
                         {{x, y + h}, color, {0, 1}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int i[6] = {0, 1, 2, 0, 2, 3};
    R().DrawTriangles(image, v, i, blend);
  }
  // Reads the pixels and then ends the frame, in that order. Each call closes a frame, so a test
  // needs a new BeginFrame before drawing again. A failed capture fails the test and gives an
  // empty picture.
  Image Frame() {
    auto frame = R().Capture();
    R().EndFrame();
    EXPECT_TRUE(frame.has_value());
    return frame ? *frame : Image();
  }

  std::unique_ptr<Window> window;
};

TEST_F(SdlRendererTest, DrawsPlainAndTexturedTrianglesWhereAsked) {
  // The pixel checks in this file are made against SDL's software renderer, so this confirms that
  // the dummy driver gave one.
  EXPECT_TRUE(window->Software());
  EXPECT_EQ(R().OutputSize(), glm::ivec2(200, 100));
  R().BeginFrame(BLUE);
  // Without a picture the quad is filled with the vertex colour alone.
  Quad(nullptr, 10, 10, 20, 20, RED);
  Quad(test::SolidImage(8, 8, GREEN), 100, 50, 40, 30);
  const Image frame = Frame();
  // An assert, so that a failed capture stops here before any pixel is read.
  ASSERT_EQ(frame.Width(), 200);
  EXPECT_TRUE(test::SameColor(frame.At(20, 20), RED));
  EXPECT_TRUE(test::SameColor(frame.At(120, 65), GREEN));
  EXPECT_TRUE(test::SameColor(frame.At(5, 5), BLUE));
  EXPECT_TRUE(test::SameColor(frame.At(150, 65), BLUE));
}

TEST_F(SdlRendererTest, VertexColourTintsTheTextureAndAlphaBlends) {
  R().BeginFrame(Color::Black());
  Quad(test::SolidImage(4, 4, Color::White()), 0, 0, 50, 50, Color(1, 0.5f, 0, 1));
  // Half-transparent blue over black gives 0.5 blue, and the opaque background keeps alpha at 1.
  Quad(nullptr, 100, 0, 50, 50, Color(0, 0, 1, 0.5f));
  const Image frame = Frame();
  // A slightly wider tolerance than the default, as a half-strength channel is rounded in more
  // than one place.
  EXPECT_TRUE(test::SameColor(frame.At(25, 25), Color(1, 0.5f, 0, 1), 3.0f / 255));
  EXPECT_TRUE(test::SameColor(frame.At(125, 25), Color(0, 0, 0.5f, 1), 3.0f / 255));
}

TEST_F(SdlRendererTest, AdditiveBlendAddsColours) {
  R().BeginFrame(Color(0.5f, 0, 0, 1));
  // Adding green to the half-red background must keep the red: (0.5, 0, 0) + (0, 1, 0) = (0.5, 1,
  // 0). Ordinary blending of an opaque picture would replace it.
  Quad(test::SolidImage(4, 4, Color(0, 1, 0, 1)), 0, 0, 50, 50, Color::White(), BlendMode::Additive);
  Quad(nullptr, 100, 0, 50, 50, Color(0, 0, 1, 1), BlendMode::Additive);
  const Image frame = Frame();
  EXPECT_TRUE(test::SameColor(frame.At(25, 25), Color(0.5f, 1, 0, 1)));
  EXPECT_TRUE(test::SameColor(frame.At(125, 25), Color(0.5f, 0, 1, 1)));
}

TEST_F(SdlRendererTest, ClipKeepsDrawingInsideTheRectangleUntilCleared) {
  R().BeginFrame(Color::Black());
  R().SetClip(PixelRect{0, 0, 50, 100});
  // The quad spans the full width of 200, but only its first 50 pixels may appear.
  Quad(nullptr, 0, 0, 200, 50, RED);
  R().SetClip(std::nullopt);
  // Drawn after the clip is lifted; x = 150 would stay black if the clip were still in force.
  Quad(nullptr, 0, 50, 200, 50, GREEN);
  const Image frame = Frame();
  EXPECT_TRUE(test::SameColor(frame.At(25, 25), RED));
  EXPECT_TRUE(test::SameColor(frame.At(100, 25), Color::Black()));
  EXPECT_TRUE(test::SameColor(frame.At(150, 75), GREEN));
}

TEST_F(SdlRendererTest, AChangedPictureIsUploadedAgain) {
  // Not const, unlike the usual ImagePtr, so the pixels can be changed while the renderer has a
  // texture for it.
  auto image = std::make_shared<Image>(4, 4, RED);
  R().BeginFrame(Color::Black());
  Quad(image, 0, 0, 50, 50);
  EXPECT_TRUE(test::SameColor(Frame().At(25, 25), RED));
  EXPECT_EQ(R().TextureCount(), 1u);

  // The same image object gets new pixels, so its address alone cannot tell the renderer that its
  // texture is out of date.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) image->Set(x, y, GREEN);
  R().BeginFrame(Color::Black());
  Quad(image, 0, 0, 50, 50);
  EXPECT_TRUE(test::SameColor(Frame().At(25, 25), GREEN));
  // Still one texture: the new upload takes the place of the old one.
  EXPECT_EQ(R().TextureCount(), 1u);
}

TEST_F(SdlRendererTest, APictureChangedMidFrameKeepsEarlierDrawsAsTheyWere) {
  auto image = std::make_shared<Image>(4, 4, RED);
  R().BeginFrame(Color::Black());
  Quad(image, 0, 0, 50, 50);
  // The first quad is already submitted but the frame is still open. If it were drawn only later
  // from the updated texture, it would turn green too.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) image->Set(x, y, GREEN);
  Quad(image, 100, 0, 50, 50);
  const Image frame = Frame();
  EXPECT_TRUE(test::SameColor(frame.At(25, 25), RED));
  EXPECT_TRUE(test::SameColor(frame.At(125, 25), GREEN));
}

TEST_F(SdlRendererTest, TexturesOfPicturesThatAreGoneAreDropped) {
  ImagePtr kept = test::SolidImage(4, 4, RED);
  ImagePtr dropped = test::SolidImage(4, 4, GREEN);
  R().BeginFrame(Color::Black());
  Quad(kept, 0, 0, 10, 10);
  Quad(dropped, 20, 0, 10, 10);
  R().EndFrame();
  EXPECT_EQ(R().TextureCount(), 2u);
  // Gives up the test's only reference to this picture. The renderer must not keep it alive, or
  // its texture would never go.
  dropped.reset();
  // An empty frame gives the renderer the chance to notice. The kept picture is not drawn in it
  // either, yet its texture stays because the picture still exists.
  R().BeginFrame(Color::Black());
  R().EndFrame();
  EXPECT_EQ(R().TextureCount(), 1u);
}

TEST_F(SdlRendererTest, ConsecutiveTrianglesOfOnePictureShareOneCallAndKeepTheirOrder) {
  ImagePtr a = test::SolidImage(4, 4, RED);
  ImagePtr b = test::SolidImage(4, 4, GREEN);
  R().BeginFrame(Color::Black());
  Quad(a, 0, 0, 40, 40);
  Quad(a, 20, 0, 40, 40);
  Quad(a, 40, 0, 40, 40);
  // Captured for its effect: waiting triangles have to be drawn before pixels can be read, so the
  // call count is final after this.
  R().Capture();
  EXPECT_EQ(R().GeometryCalls(), 1u);

  // The count starts afresh with each frame, so the 3 expected below does not include the call
  // above.
  R().BeginFrame(Color::Black());
  Quad(a, 0, 0, 40, 40);
  Quad(b, 20, 0, 40, 40);  // over the first
  Quad(a, 40, 0, 40, 40);  // over the second
  const Image frame = Frame();
  // Merging the two draws of the first picture would save a call but put one of them on the wrong
  // side of the green quad.
  EXPECT_EQ(R().GeometryCalls(), 3u);
  EXPECT_TRUE(test::SameColor(frame.At(10, 20), RED));
  // The first and second quads overlap at x = 30, and the later, green one must win; at x = 50 the
  // third covers the second.
  EXPECT_TRUE(test::SameColor(frame.At(30, 20), GREEN));
  EXPECT_TRUE(test::SameColor(frame.At(50, 20), RED));
}

TEST_F(SdlRendererTest, BadTrianglesAndEmptyPicturesDrawNothingAndSpoilNothing) {
  R().BeginFrame(Color::Black());
  Quad(nullptr, 0, 0, 50, 50, RED);
  const Vertex v[3] = {{{100, 0}, GREEN, {}}, {{150, 0}, GREEN, {}}, {{150, 50}, GREEN, {}}};
  // Index 3 points past the three vertices, so the whole triangle has to be refused.
  const int outOfRange[3] = {0, 1, 3};
  R().DrawTriangles(nullptr, v, outOfRange, BlendMode::Alpha);
  // An empty image has no pixels to make a texture from.
  Quad(std::make_shared<const Image>(), 100, 50, 50, 50);
  // A good quad after the bad ones shows that the frame goes on and that the batch around them is
  // intact.
  Quad(nullptr, 50, 0, 50, 50, RED);
  const Image frame = Frame();
  EXPECT_TRUE(test::SameColor(frame.At(25, 25), RED));
  EXPECT_TRUE(test::SameColor(frame.At(75, 25), RED));
  // This point lies inside the refused triangle, which would have made it green.
  EXPECT_TRUE(test::SameColor(frame.At(140, 10), Color::Black()));
  EXPECT_TRUE(test::SameColor(frame.At(125, 75), Color::Black()));
}

TEST_F(SdlRendererTest, PainterShapesLandOnTheRightPixels) {
  R().BeginFrame(Color::Black());
  // A new painter has no transform set, so the coordinates below are output pixels.
  Painter painter(R());
  painter.FillCircle({50, 50}, 20, RED);
  // A width of 6 reaches 3 pixels to each side of the line, so the points checked on the line are
  // well covered.
  painter.DrawPolyline({{100, 20}, {180, 20}, {180, 80}}, 6, GREEN);
  const Image frame = Frame();
  EXPECT_TRUE(test::SameColor(frame.At(50, 50), RED));
  EXPECT_TRUE(test::SameColor(frame.At(50, 25), Color::Black()));  // outside the circle's square corner
  EXPECT_TRUE(test::SameColor(frame.At(140, 20), GREEN));
  EXPECT_TRUE(test::SameColor(frame.At(180, 50), GREEN));
  EXPECT_TRUE(test::SameColor(frame.At(140, 50), Color::Black()));
}

TEST_F(SdlRendererTest, PolylinesCoverSharpAndGentleBendsWithoutGaps) {
  R().BeginFrame(Color::Black());
  Painter painter(R());
  // A right angle: square open ends, a round outer corner.
  painter.DrawPolyline({{20, 20}, {80, 20}, {80, 80}}, 10, RED);
  // A gentle arc of many short segments, as a path is drawn.
  std::vector<glm::vec2> arc;
  // 61 points, 3 degrees apart, on a half circle of radius 40 around (150, 90). The sine is
  // subtracted because pixel y grows downwards, so the arc bulges upwards.
  for (int i = 0; i <= 60; ++i) {
    const float a = glm::radians(180.0f * i / 60);
    arc.push_back({150 + 40 * std::cos(a), 90 - 40 * std::sin(a)});
  }
  painter.DrawPolyline(arc, 12, GREEN);
  const Image frame = Frame();
  EXPECT_TRUE(test::SameColor(frame.At(50, 22), RED));
  // The bend is at (80, 20) with a radius of 5. This point is about 4.2 pixels away from it, the
  // next one about 5.7.
  EXPECT_TRUE(test::SameColor(frame.At(83, 17), RED));          // inside the round corner
  EXPECT_TRUE(test::SameColor(frame.At(84, 16), Color::Black()));  // beyond its radius
  EXPECT_TRUE(test::SameColor(frame.At(16, 20), Color::Black()));  // the open end is square
  // Walks the arc in steps of 5 degrees, so the probes fall on joints as well as between them. The
  // line covers radii 34 to 46, and 37, 40 and 43 lie inside that with room for rounding to whole
  // pixels.
  for (int i = 0; i <= 36; ++i) {
    const float a = glm::radians(5.0f * i);
    for (const float r : {37.0f, 40.0f, 43.0f}) {
      const glm::ivec2 p(std::lround(150 + r * std::cos(a)), std::lround(90 - r * std::sin(a)));
      // The arc ends at y = 90, so points rounded onto or below that row are not promised to be
      // covered.
      if (p.y >= 90) continue;
      EXPECT_TRUE(test::SameColor(frame.At(p.x, p.y), GREEN)) << p.x << "," << p.y;
    }
  }
  // 20 pixels from the centre, well short of the inner edge at 34.
  EXPECT_TRUE(test::SameColor(frame.At(150, 70), Color::Black()));  // inside the arc
}

// An 8 x 8 picture in quarters: red, green on top; blue, white below. (SDL's software
// triangles sample a 2 x 2 texture wrongly, so the quarters are 4 pixels wide.)
ImagePtr Quadrants() {
  auto image = std::make_shared<Image>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) image->Set(x, y, y < 4 ? (x < 4 ? RED : GREEN) : (x < 4 ? BLUE : Color::White()));
  return image;
}

// Corners of a 40 x 40 square centred on (100, 50), turned clockwise on screen by
// `degrees`, as top-left, top-right, bottom-right, bottom-left of the picture.
// A `corner` colour unlike the others keeps the square out of the copy path and on the
// triangle path.
void TurnedQuad(SdlRenderer& renderer, const ImagePtr& image, float degrees, bool mirror,
                const Color& color = Color::White(), const Color& corner = Color::White()) {
  const float r = glm::radians(degrees);
  // Turns an offset around the square's middle. With y growing downwards, this standard rotation
  // formula appears clockwise on screen.
  auto at = [&](float dx, float dy) {
    return glm::vec2(100 + dx * std::cos(r) - dy * std::sin(r), 50 + dx * std::sin(r) + dy * std::cos(r));
  };
  // Mirroring swaps the picture's left and right edges while the corners on screen stay where they
  // are.
  const float u0 = mirror ? 1.0f : 0.0f, u1 = 1 - u0;
  const Vertex v[4] = {{at(-20, -20), color, {u0, 0}}, {at(20, -20), color, {u1, 0}}, {at(20, 20), color, {u1, 1}},
                       {at(-20, 20), color * corner, {u0, 1}}};
  const int i[6] = {0, 1, 2, 0, 2, 3};
  renderer.DrawTriangles(image, v, i, BlendMode::Alpha);
}

TEST_F(SdlRendererTest, TurnedAndMirroredPicturesKeepTheirOrientation) {
  const ImagePtr picture = Quadrants();
  // A quarter turn clockwise moves each colour on by one corner: blue from the bottom left goes to
  // the top left, red from there to the top right. For mirrored cases the swap happens first and
  // the turn after it.
  const struct {
    float degrees;
    bool mirror;
    Color topLeft, topRight, bottomRight, bottomLeft;  // of the screen square
  } cases[] = {
      {0, false, RED, GREEN, Color::White(), BLUE},
      {90, false, BLUE, RED, GREEN, Color::White()},
      {180, false, Color::White(), BLUE, RED, GREEN},
      {-90, false, GREEN, Color::White(), BLUE, RED},
      {0, true, GREEN, RED, BLUE, Color::White()},
      {90, true, Color::White(), GREEN, RED, BLUE},
  };
  // The first is close enough to white to count as equal corners, the second is not, so each case
  // runs through both drawing paths. At the probe nearest the odd corner its weight is one half,
  // so 0.99 lowers alpha only to 0.995, within the tolerance.
  const Color asCopy = Color(1, 1, 1, 0.999f), asTriangles = Color(1, 1, 1, 0.99f);
  for (const auto& c : cases)
    for (const Color& corner : {asCopy, asTriangles}) {
    SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, mirrored " << c.mirror << ", as "
                                    << (corner == asCopy ? "a copy" : "triangles"));
    R().BeginFrame(Color::Black());
    TurnedQuad(R(), picture, c.degrees, c.mirror, Color::White(), corner);
    const Image frame = Frame();
    // The square reaches 20 pixels each way from (100, 50), so an offset of 10 lands in the middle
    // of a quarter, away from the colour borders.
    EXPECT_TRUE(test::SameColor(frame.At(90, 40), c.topLeft));
    EXPECT_TRUE(test::SameColor(frame.At(110, 40), c.topRight));
    EXPECT_TRUE(test::SameColor(frame.At(110, 60), c.bottomRight));
    EXPECT_TRUE(test::SameColor(frame.At(90, 60), c.bottomLeft));
    // Above the square, whose top edge is at y = 30 in every one of these turns.
    EXPECT_TRUE(test::SameColor(frame.At(100, 5), Color::Black()));
    }
}

TEST_F(SdlRendererTest, ATurnedPictureCoversOnlyItsOwnShape) {
  R().BeginFrame(Color::Black());
  TurnedQuad(R(), test::SolidImage(8, 8, RED), 45, false, Color(1, 1, 1, 0.5f));
  const Image frame = Frame();
  // The middle lies on the edge the two triangles share. Blended once, half red over black gives
  // 0.5; blended twice it would be 0.75.
  EXPECT_TRUE(test::SameColor(frame.At(100, 50), Color(0.5f, 0, 0, 1), 3.0f / 255));
  // Turned by 45 degrees, the corner is 20 x 1.414 = 28.3 pixels above the middle, so 26 is just
  // inside.
  EXPECT_TRUE(test::SameColor(frame.At(100, 50 - 26), Color(0.5f, 0, 0, 1), 3.0f / 255));  // the diamond's top
  // 18 pixels left and up is inside the upright square, but 18 + 18 = 36 is beyond the diamond's
  // 28.3.
  EXPECT_TRUE(test::SameColor(frame.At(82, 32), Color::Black()));  // where the upright corner would be
}

TEST_F(SdlRendererTest, TransparentPixelsShowWhatIsBehind) {
  // One red pixel and one clear pixel side by side; stretched to 100 wide, each covers 50 pixels.
  auto picture = std::make_shared<Image>(2, 1, RED);
  picture->Set(1, 0, Color::Clear());
  R().BeginFrame(BLUE);
  Quad(picture, 0, 0, 100, 50);
  Quad(test::SolidImage(2, 2, GREEN), 100, 0, 100, 50, Color(1, 1, 1, 0.5f));
  const Image frame = Frame();
  EXPECT_TRUE(test::SameColor(frame.At(25, 25), RED));
  EXPECT_TRUE(test::SameColor(frame.At(75, 25), BLUE));
  // Half green over the blue background leaves half of each.
  EXPECT_TRUE(test::SameColor(frame.At(150, 25), Color(0, 0.5f, 0.5f, 1), 3.0f / 255));
}

TEST_F(SdlRendererTest, ALargeTexturedTriangleOfALargePictureIsDrawnSafely) {
  // Half of a 900-pixel square turned by 0.3 radians, textured with a 720-pixel picture:
  // sent whole, SDL 2.26's software triangle code overflows and crashes.
  const ImagePtr picture = test::SolidImage(720, 720, RED);
  // Half the side, 450, times the cosine and sine; the corners below are sums of these around the
  // middle (100, 50). The triangle reaches far beyond the 200 by 100 window on all sides.
  const float c = std::cos(0.3f) * 450, s = std::sin(0.3f) * 450;
  const Vertex v[3] = {{{100 - c + s, 50 - s - c}, Color::White(), {0, 0}},
                       {{100 + c + s, 50 + s - c}, Color::White(), {1, 0}},
                       {{100 + c - s, 50 + s + c}, Color::White(), {1, 1}}};
  const int i[3] = {0, 1, 2};
  R().BeginFrame(Color::Black());
  R().DrawTriangles(picture, v, i, BlendMode::Alpha);
  const Image frame = Frame();
  // The diagonal edge runs through the middle of the window. The top right is on the triangle's
  // side of it and the bottom left is not, so both the fill and the cut edge are checked.
  EXPECT_TRUE(test::SameColor(frame.At(199, 0), RED));
  EXPECT_TRUE(test::SameColor(frame.At(0, 99), Color::Black()));  // beyond the diagonal
}

}  // namespace
}  // namespace engine
