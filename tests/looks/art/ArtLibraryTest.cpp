/*
 * Keeps the names of the library's sprites and sequences in two tables and checks them in both
 * directions: each name in a table must paint to its measures, and the library must list no other
 * name. A picture added to or renamed in the library therefore needs the same change here. The
 * other tests cover painting on request, empty results for unknown names, equal pictures from two
 * libraries, and which pictures a ball's kind and variant select.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "looks/art/ArtLibrary.h"
#include "tests/support/PixelMeasures.h"

namespace engine {
namespace {

using test::VisibleShare;
using test::SameBytes;

// What one sprite must measure. The size is compared with a small tolerance, while the visible
// share is only a lower bound, so a picture may be fuller than its entry says.
struct Expected {
  glm::vec2 size;      // world units; a width of 0 is any width (figures differ)
  double minVisible;   // least share of pixels that show
};

// The names and sizes the library's header documents.
std::map<std::string, Expected> DocumentedSprites() {
  // A map hands its names back sorted and without repeats, and ListsExactlyTheDocumentedNames
  // relies on both when it compares them with the library's own list.
  std::map<std::string, Expected> names;
  const glm::vec2 ball(0.53f);
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    // A disc that fills its square covers pi / 4 of it, about 0.785, so 0.7 asks for nearly a full
    // disc. A symbol is a mark on a mostly empty picture, so 0.05 is enough for it.
    names["ball/body/" + n] = {ball, 0.7};
    names["ball/symbol/" + n] = {ball, 0.05};
    names["ball/color/" + n] = {ball, 0.7};
  }
  names["ball/gloss"] = {ball, 0.1};
  names["ball/shadow"] = {{0.8f, 0.53f}, 0.1};
  for (const char* n : {"ball/black", "ball/hidden", "ball/multicolor", "ball/laser", "ball/arrow", "ball/stone", "ball/timebomb"})
    names[n] = {ball, 0.7};
  names["ball/hidden/mark"] = {ball, 0.05};
  names["ball/bomb"] = {glm::vec2(0.80f), 0.3};
  names["ball/fire"] = {glm::vec2(0.85f), 0.3};
  names["ball/thunder"] = {glm::vec2(0.64f), 0.5};
  names["ball/ultimate"] = {glm::vec2(0.80f), 0.3};
  names["ball/ghost"] = {glm::vec2(0.61f), 0.4};
  for (int d = 0; d <= 9; ++d) names["ball/timebomb/digit/" + std::to_string(d)] = {ball, 0.01};
  for (int l = 1; l <= 4; ++l) names["ice/" + std::to_string(l)] = {glm::vec2(0.66f), 0.3};
  // Both names get the same entry. The inner assignment yields a reference into the map, which
  // stays valid because inserting into a std::map does not move its other entries.
  names["trace/0"] = names["trace/1"] = {glm::vec2(0.36f), 0.05};
  for (int s = 0; s < 20; ++s) names["hole/" + std::to_string(s)] = {glm::vec2(1.15f), 0.4};
  // A backdrop has to show in nearly every pixel, hence a far higher share than the figures have.
  for (const char* t : {"meadow", "desert", "ocean", "night", "candy", "forest", "snow", "volcano", "temple", "space"})
    names[std::string("backdrop/") + t] = {{3.6f, 6.4f}, 0.99};
  names["ui/panel"] = {{2.8f, 1.9f}, 0.8};
  names["ui/panel/dialog"] = {{3.2f, 4.0f}, 0.8};
  for (const char* c : {"green", "blue", "orange", "grey"}) names[std::string("ui/button/") + c] = {{1.5f, 0.56f}, 0.7};
  names["ui/star/empty"] = names["ui/star/full"] = {glm::vec2(0.6f), 0.3};
  names["ui/hand"] = {{0.6f, 0.8f}, 0.3};
  for (int b = 1; b <= 5; ++b) names["icon/booster/" + std::to_string(b)] = {glm::vec2(0.48f), 0.2};
  for (const char* i : {"icon/ruby", "icon/coin", "icon/lock", "icon/pause", "icon/play", "icon/close", "icon/back",
                        "icon/settings", "icon/music/on", "icon/music/off", "icon/sound/on", "icon/sound/off"})
    names[i] = {glm::vec2(0.48f), 0.3};
  for (const char* k : {"arrow", "bomb", "color", "laser", "multicolor", "pause", "backward", "rainbomb", "coin", "time"})
    names[std::string("item/") + k] = {glm::vec2(0.72f), 0.45};
  names["item/glow"] = {glm::vec2(0.99f), 0.5};
  for (const char* p : {"threehit", "fourhit", "goodjob", "great", "welldone", "excellent", "awesome"})
    names[std::string("praise/") + p] = {{2.67f, 0.87f}, 0.3};
  // The width of 0 skips the width check for these figures. Their height is still checked, and so
  // is the match between the shape of the picture and that of the sprite.
  for (int d = 0; d <= 9; ++d) names["praise/figure/" + std::to_string(d)] = {{0, 0.30f}, 0.12};
  names["praise/figure/plus"] = names["praise/figure/s"] = {{0, 0.30f}, 0.08};
  names["praise/spark"] = {glm::vec2(0.22f), 0.3};
  for (const char* p : {"Ball", "Ball1", "BallSprite", "thunder", "skull"}) names[std::string("shot/") + p] = {glm::vec2(0.5f), 0.2};
  names["shot/BallLaser"] = names["shot/BallLaser1"] = {{0.3f, 0.9f}, 0.3};
  names["shot/fire"] = {{0.5f, 0.8f}, 0.2};
  names["shot/ice"] = {{0.36f, 0.72f}, 0.2};
  names["shot/kunai"] = {{0.24f, 0.72f}, 0.1};
  for (int i = 0; i < 6; ++i) names["obstacle/balloon/" + std::to_string(i)] = {{0.5f, 0.8f}, 0.2};
  names["obstacle/block"] = names["obstacle/bombblock"] = {glm::vec2(0.6f), 0.5};
  names["obstacle/shield"] = {glm::vec2(0.7f), 0.4};
  names["obstacle/icebomb"] = {glm::vec2(0.8f), 0.3};
  names["obstacle/icebomb/fuse"] = {glm::vec2(0.3f), 0.2};
  names["shot/bomb"] = {{0.56f, 0.64f}, 0.3};
  names["shot/beam"] = {{0.42f, 6.4f}, 0.9};
  names["bar/frame"] = {{1.5f, 0.26f}, 0.8};
  names["bar/fill"] = {{1.34f, 0.14f}, 0.9};
  names["cannon/cryface"] = {glm::vec2(0.8f), 0.3};
  names["turret/mount"] = names["launcher/mount"] = {glm::vec2(0.9f), 0.3};
  names["turret/gun"] = {glm::vec2(0.9f), 0.08};
  names["launcher/tube"] = {glm::vec2(0.9f), 0.08};
  names["turret/flash"] = {glm::vec2(0.42f), 0.1};
  for (const char* light : {"turret/light", "launcher/light", "sentry/eye", "button/ring"}) names[light] = {glm::vec2(0.5f), 0.3};
  names["sentry"] = {{0.62f, 0.8f}, 0.3};
  names["button/left"] = names["button/right"] = {glm::vec2(0.84f), 0.5};
  return names;
}

// What one sequence must measure. `size` is the width of each frame in the units of Sprite::size;
// the height of the frames is not compared.
struct ExpectedSequence {
  float size;
  std::size_t frames;
  bool loop;
};

std::map<std::string, ExpectedSequence> DocumentedSequences() {
  std::map<std::string, ExpectedSequence> names;
  for (int i = 0; i < 6; ++i) names["fx/explode/" + std::to_string(i)] = {1.38f, 12, false};
  names["fx/bomb"] = {1.91f, 12, false};
  names["fx/colorburst"] = {1.38f, 12, false};
  names["fx/ghost"] = {1.38f, 12, false};
  names["fx/timebomb"] = {1.62f, 12, false};
  names["fx/reveal"] = {1.17f, 12, false};
  names["fx/smoke"] = {1.27f, 16, true};
  for (int l = 1; l <= 4; ++l) names["fx/icebreak/" + std::to_string(l)] = {1.27f, 10, false};
  names["fx/laserflash"] = {1.2f, 8, true};
  names["fx/bosshit"] = {1.5f, 12, false};
  names["fx/cannonhit"] = {1.2f, 12, false};
  return names;
}

TEST(ArtLibrary, EveryDocumentedSpritePaintsAPictureOfItsSize) {
  ArtLibrary art;
  for (const auto& [name, expected] : DocumentedSprites()) {
    SCOPED_TRACE(name);
    // ASSERT leaves the test at the first name that fails, while the EXPECT lines below let the
    // loop go on and report further names. The trace adds the name to each message.
    ASSERT_TRUE(art.HasSprite(name));
    const Sprite& sprite = art.GetSprite(name);
    // The lines below dereference the image, so an empty sprite has to end the test here.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.name, name);
    EXPECT_FALSE(sprite.image->Empty());
    if (expected.size.x > 0) {
      EXPECT_NEAR(sprite.size.x, expected.size.x, 0.015f);
    }
    EXPECT_NEAR(sprite.size.y, expected.size.y, 0.015f);
    // The picture's shape matches the sprite's, so nothing is stretched.
    EXPECT_NEAR(static_cast<float>(sprite.image->Width()) / static_cast<float>(sprite.image->Height()),
                sprite.size.x / sprite.size.y, 0.02f);
    EXPECT_GE(VisibleShare(*sprite.image), expected.minVisible);
  }
}

TEST(ArtLibrary, EveryDocumentedSequencePaintsItsFrames) {
  ArtLibrary art;
  for (const auto& [name, expected] : DocumentedSequences()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(art.HasSequence(name));
    const SpriteSequence& sequence = art.GetSequence(name);
    // Must stop the test on a wrong count, since the code below takes the front frame and indexes
    // the middle one.
    ASSERT_EQ(sequence.frames.size(), expected.frames);
    EXPECT_EQ(sequence.loop, expected.loop);
    EXPECT_GT(sequence.framesPerSecond, 0);
    for (const Sprite& frame : sequence.frames) {
      ASSERT_TRUE(frame);
      EXPECT_NEAR(frame.size.x, expected.size, 0.015f);
      EXPECT_EQ(frame.image->Width(), sequence.frames.front().image->Width());
    }
    // Something is visible in the first half of the effect, and the frames differ.
    double shown = 0;
    // Takes the largest share among the first half of the frames, so an effect may start from an
    // empty picture. With 12 frames this looks at 0 to 5, and the comparison below sets frame 0
    // against frame 6.
    for (std::size_t i = 0; i < sequence.frames.size() / 2; ++i) shown = std::max(shown, VisibleShare(*sequence.frames[i].image));
    EXPECT_GT(shown, 0.02);
    EXPECT_GT(test::MeanDifference(*sequence.frames.front().image, *sequence.frames[sequence.frames.size() / 2].image), 0.5);
  }
}

TEST(ArtLibrary, ListsExactlyTheDocumentedNames) {
  ArtLibrary art;
  // Sorting makes the order in which the library lists its names irrelevant. A missing, extra or
  // repeated name still makes the lists differ.
  std::vector<std::string> sprites = art.SpriteNames(), sequences = art.SequenceNames();
  std::sort(sprites.begin(), sprites.end());
  std::sort(sequences.begin(), sequences.end());
  std::vector<std::string> documented, documentedSequences;
  for (const auto& [name, _] : DocumentedSprites()) documented.push_back(name);
  for (const auto& [name, _] : DocumentedSequences()) documentedSequences.push_back(name);
  EXPECT_EQ(sprites, documented);
  EXPECT_EQ(sequences, documentedSequences);
}

TEST(ArtLibrary, PaintsOnlyWhatIsAskedForAndKeepsIt) {
  ArtLibrary art;
  // Runs before the first GetSprite, so it fails if building the library, listing its names or
  // asking IsPainted paints a picture by itself.
  for (const std::string& name : art.SpriteNames()) EXPECT_FALSE(art.IsPainted(name)) << name;
  const Sprite& first = art.GetSprite("ball/body/2");
  EXPECT_TRUE(art.IsPainted("ball/body/2"));
  // One neighbour from the same family and one picture from another: asking for a single body must
  // bring in neither.
  EXPECT_FALSE(art.IsPainted("ball/body/3"));
  EXPECT_FALSE(art.IsPainted("backdrop/meadow"));
  // The second request returns the same picture, not a new painting.
  EXPECT_EQ(art.GetSprite("ball/body/2").image, first.image);
}

TEST(ArtLibrary, UnknownNamesGiveEmptyPicturesAndChangeNothing) {
  ArtLibrary art;
  // The bodies run from 0 to 5, so 6 is the first name past the end. A name is not wrapped to a
  // valid one, unlike the colour number given to NormalBall.
  EXPECT_FALSE(art.GetSprite("ball/body/6"));
  EXPECT_FALSE(art.GetSprite(""));
  EXPECT_TRUE(art.GetSequence("fx/explode/9").frames.empty());
  EXPECT_FALSE(art.HasSprite("ball/body/6"));
  // Asked after the failed GetSprite above, so it also shows that the failed request did not leave
  // an entry that counts as painted.
  EXPECT_FALSE(art.IsPainted("ball/body/6"));
  EXPECT_TRUE(art.GetSprite("ball/body/0"));
}

TEST(ArtLibrary, PaintingIsDeterministic) {
  // Two libraries are needed: one library returns the picture it has kept, so asking it twice
  // would compare a picture with itself.
  ArtLibrary first, second;
  for (const std::string& name : first.SpriteNames()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SameBytes(*first.GetSprite(name).image, *second.GetSprite(name).image));
  }
  for (const std::string& name : first.SequenceNames()) {
    SCOPED_TRACE(name);
    const auto& a = first.GetSequence(name).frames;
    const auto& b = second.GetSequence(name).frames;
    // The loop below indexes both lists by the length of the first, so unequal lengths must end
    // the test.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(SameBytes(*a[i].image, *b[i].image));
  }
}

TEST(ArtLibrary, BallLooksPickTheirPictures) {
  ArtLibrary art;
  // `kind` and `variant` are the input to Ball; the other fields are what the returned look must
  // hold. `rolls` tells whether the body turns with the ball when it is drawn.
  struct Case {
    SphereKind kind;
    int variant;
    const char* body;
    const char* mark;
    bool rolls;
  };
  // A variant past the end is treated by kind. Color 8 wraps over the six colours to 8 - 6 = 2,
  // while BombTime 12 is held at the highest digit, 9.
  const Case cases[] = {
      {SphereKind::Sphere4, 0, "ball/body/3", "", true},
      {SphereKind::Sphere4, 5, "ball/body/3", "", true},  // a normal ball shows its own colour
      {SphereKind::Color, 8, "ball/color/2", "", false},  // colours wrap
      {SphereKind::Hidden, 0, "ball/hidden", "ball/hidden/mark", true},
      {SphereKind::Stone, 0, "ball/stone", "", true},
      {SphereKind::Color, 5, "ball/color/5", "", false},
      {SphereKind::BombTime, 4, "ball/timebomb", "ball/timebomb/digit/4", false},
      {SphereKind::BombTime, 12, "ball/timebomb", "ball/timebomb/digit/9", false},
      {SphereKind::Arrow, 0, "ball/arrow", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const BallLook look = art.Ball(c.kind, c.variant);
    EXPECT_EQ(look.body.name, c.body);
    EXPECT_EQ(look.mark.name, c.mark);
    EXPECT_EQ(look.rolls, c.rolls);
    EXPECT_EQ(look.gloss.name, "ball/gloss");
  }
  EXPECT_EQ(art.NormalBall(1).symbol.name, "ball/symbol/1");
  EXPECT_EQ(art.NormalBall(8).body.name, "ball/body/2");  // colours wrap
  // These kinds have no ball picture. HasBallLook can be asked without a library, and Ball must
  // still return a look for them, one whose body is empty, so callers can test the body.
  for (SphereKind pictureless : {SphereKind::Pusher, SphereKind::Trace, SphereKind::WillExplode}) {
    EXPECT_FALSE(ArtLibrary::HasBallLook(pictureless));
    EXPECT_FALSE(art.Ball(pictureless).body);
  }
  // A black ball has a body but no colour of its own, so its look carries no colour symbol.
  EXPECT_FALSE(art.Ball(SphereKind::Black).symbol);
}

}  // namespace
}  // namespace engine
