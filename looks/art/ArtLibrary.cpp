/*
 * Holds a table of named painters and turns a name into a finished picture, animation, ball look
 * or rig when somebody asks for it. The constructor stores a small maker function under each name;
 * the first GetSprite or GetSequence for a name runs its maker and keeps the result, and later
 * requests get the kept one. Ball, AddToken and FieldRigFor build on GetSprite with names put
 * together from strings, so a name must be spelled the same where it is registered and where it is
 * asked for. Rigs are likewise made once and shared by their callers, while PaintPath stands apart
 * and keeps nothing.
 */
#include "looks/art/ArtLibrary.h"

#include <tuple>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "chain/SceneObjects.h"
#include "engine/raster/ArtScale.h"
#include "looks/art/BackdropArt.h"
#include "looks/art/BallArt.h"
#include "looks/art/BossRigs.h"
#include "looks/art/CannonFaceArt.h"
#include "looks/art/EffectArt.h"
#include "looks/art/FieldRigs.h"
#include "looks/art/HandArt.h"
#include "looks/art/HoleArt.h"
#include "looks/art/IceArt.h"
#include "looks/art/IconArt.h"
#include "looks/art/ItemArt.h"
#include "looks/art/ObstacleArt.h"
#include "looks/art/PathPainter.h"
#include "looks/art/PraiseArt.h"
#include "looks/art/ShotArt.h"
#include "looks/art/SpecialBallArt.h"
#include "looks/art/TraceArt.h"
#include "looks/art/TurretArt.h"
#include "looks/art/UiArt.h"

namespace engine {
namespace {

// Pictures painted at the balls' density (ball pictures, ice, effects).
Sprite BallDensity(std::string name, const Raster& raster) {
  // The world size follows from the raster's own pixel count, so a painter that needs room for
  // flames or rays returns a larger raster and gets a larger sprite at the same scale.
  return MakeSprite(std::move(name), raster, ArtScale::BallDensitySize(raster.Size()));
}

// Interface pictures: painted at UiArt::PAINT_SCALE times their design pixels.
Sprite Interface(std::string name, const Raster& raster) {
  // Dividing by PAINT_SCALE first brings the raster back to design pixels, then PIXELS_PER_UNIT
  // turns those into world units. At 200 design pixels per unit, a panel 560 design pixels wide is
  // 2.8 units wide whatever PAINT_SCALE is.
  return MakeSprite(std::move(name), raster, raster.Size() / (UiArt::PAINT_SCALE * ArtScale::PIXELS_PER_UNIT));
}

// Effects are painted at their own density (EffectArt::BALL_RADIUS_PIXELS).
SpriteSequence Sequence(const std::string& name, const std::vector<Raster>& frames, float fps, bool loop) {
  // Frames are named after the sequence with their index, as in "fx/bomb#0" and "fx/bomb#1". Each
  // frame takes its size from its own raster, so frames of different pixel sizes keep one common
  // scale.
  SpriteSequence sequence;
  sequence.name = name;
  sequence.framesPerSecond = fps;
  sequence.loop = loop;
  for (std::size_t i = 0; i < frames.size(); ++i)
    sequence.frames.push_back(MakeSprite(name + "#" + std::to_string(i), frames[i],
                                         ArtScale::SizeAtBallRadius(frames[i].Size(), EffectArt::BALL_RADIUS_PIXELS)));
  return sequence;
}

// GetSprite returns a reference, so an unknown name needs a real object to refer to. This one is
// static and const: it outlives any library and is the same for every unknown name.
const Sprite& NoSprite() {
  static const Sprite none;
  return none;
}

const SpriteSequence& NoSequence() {
  static const SpriteSequence none;
  return none;
}

}  // namespace

// Nothing is painted here, so building the library stays cheap. The order of these calls is the
// order in which SpriteNames() and SequenceNames() list the names. The obstacle makers copy their
// piece, because they run long after the loop variable is gone.
ArtLibrary::ArtLibrary() {
  RegisterBalls();
  RegisterField();
  RegisterInterface();
  RegisterItems();
  RegisterEffects();
  RegisterPraise();
  RegisterShots();
  // The play field's obstacles.
  for (const ObstacleArt::Piece& piece : ObstacleArt::Pieces())
    AddSprite(piece.name, [piece] { return MakeSprite(piece.name, piece.paint(piece.variant), piece.size); });
  RegisterFieldGuns();
}

// The pictures from which FieldRigFor builds its rigs. A name changed here must be changed there
// too, or the rig gets the empty sprite.
void ArtLibrary::RegisterFieldGuns() {
  using Art = TurretArt;
  // World sizes come from this table and not from the rasters' pixels, so these parts keep their
  // size if a painter changes its resolution. Mount and gun share MOUNT_SIZE, as do mount and
  // tube, which puts the two layers of a figure on one scale.
  const std::tuple<const char*, Raster (*)(), glm::vec2> parts[] = {
      {"turret/mount", Art::TurretMount, glm::vec2(Art::MOUNT_SIZE)}, {"turret/gun", Art::TurretGun, glm::vec2(Art::MOUNT_SIZE)},
      {"launcher/mount", Art::LauncherMount, glm::vec2(Art::MOUNT_SIZE)}, {"launcher/tube", Art::LauncherTube, glm::vec2(Art::MOUNT_SIZE)},
      {"sentry", Art::Sentry, Art::SENTRY_SIZE}};
  for (const auto& [name, paint, size] : parts)
    AddSprite(name, [name = std::string(name), paint = paint, size = size] { return MakeSprite(name, paint(), size); });
  // The flash bursts from the muzzle, so its pivot is there, near the picture's top.
  AddSprite("turret/flash", [] { return MakeSprite("turret/flash", Art::Flash(), glm::vec2(Art::FLASH_SIZE), {0.5f, 0.88f}); });
  // One glow painter serves these four lights; a row differs from the next by its name and colour.
  const std::pair<const char*, std::uint32_t> lights[] = {
      {"turret/light", 0xFF3A2A}, {"launcher/light", 0xFF5AD8}, {"sentry/eye", 0x5AE8FF}, {"button/ring", 0xA8E0FF}};
  for (const auto& [name, rgb] : lights)
    AddSprite(name, [name = std::string(name), rgb = rgb] { return MakeSprite(name, Art::Glow(Color::Rgb(rgb)), glm::vec2(Art::GLOW_SIZE)); });
  for (const bool right : {false, true}) {
    // These two names do double duty: FieldRigFor uses them both as the key of the kept rig and as
    // the name of the sprite to fetch.
    const std::string name = right ? "button/right" : "button/left";
    AddSprite(name, [name, right] { return MakeSprite(name, Art::Button(right), glm::vec2(Art::BUTTON_SIZE)); });
  }
}

// The name is copied into the list before it is moved into the map; the other way round the list
// would receive a moved-from string. Names must be unique: a repeated one would be listed twice,
// while emplace would keep the first maker and drop the second.
void ArtLibrary::AddSprite(std::string name, std::function<Sprite()> make) {
  spriteNames_.push_back(name);
  spriteMakers_.emplace(std::move(name), std::move(make));
}

// Sequences have their own maps, so a sequence name cannot clash with a sprite name.
void ArtLibrary::AddSequence(std::string name, std::function<SpriteSequence()> make) {
  sequenceNames_.push_back(name);
  sequenceMakers_.emplace(std::move(name), std::move(make));
}

// A normal ball is registered as separate layers (body, gloss, symbol) which Ball() puts together
// again, so the body can turn while the gloss over it stays still.
void ArtLibrary::RegisterBalls() {
  for (int i = 0; i < Palette::BALL_COLORS; ++i) {
    const std::string n = std::to_string(i);
    AddSprite("ball/body/" + n, [i, n] { return BallDensity("ball/body/" + n, BallArt::Body(i)); });
  }
  AddSprite("ball/gloss", [] { return BallDensity("ball/gloss", BallArt::Gloss()); });
  for (int i = 0; i < Palette::BALL_COLORS; ++i) {
    const std::string n = std::to_string(i);
    // The symbol is looked up in the palette when the picture is painted, so the name carries the
    // colour's index and not the symbol's.
    AddSprite("ball/symbol/" + n, [i, n] { return BallDensity("ball/symbol/" + n, BallArt::Symbol(Palette::Ball(i).symbol)); });
  }
  AddSprite("ball/shadow", [] { return BallDensity("ball/shadow", BallArt::Shadow()); });
  AddSprite("ball/black", [] { return BallDensity("ball/black", BallArt::BlackBody()); });
  AddSprite("ball/hidden", [] { return BallDensity("ball/hidden", BallArt::HiddenBody()); });
  AddSprite("ball/hidden/mark", [] { return BallDensity("ball/hidden/mark", BallArt::HiddenMark()); });
  const std::pair<const char*, Raster (*)()> specials[] = {
      {"ball/multicolor", SpecialBallArt::MultiColor}, {"ball/bomb", SpecialBallArt::Bomb},
      {"ball/fire", SpecialBallArt::Fire},             {"ball/thunder", SpecialBallArt::Thunder},
      {"ball/ultimate", SpecialBallArt::Ultimate}};
  // The makers outlive this method, so each one owns its name as a std::string and its painter by
  // value; a reference to the loop's variables would dangle.
  for (const auto& [name, paint] : specials)
    AddSprite(name, [name = std::string(name), paint] { return BallDensity(name, paint()); });
  for (int i = 0; i < Palette::BALL_COLORS; ++i) {
    const std::string name = "ball/color/" + std::to_string(i);
    AddSprite(name, [i, name] { return BallDensity(name, SpecialBallArt::ColorChange(i)); });
  }
  const std::pair<const char*, Raster (*)()> more[] = {{"ball/laser", SpecialBallArt::Laser}, {"ball/arrow", SpecialBallArt::Arrow},
                                                      {"ball/ghost", SpecialBallArt::Ghost}, {"ball/stone", SpecialBallArt::Stone},
                                                      {"ball/timebomb", SpecialBallArt::TimeBomb}};
  for (const auto& [name, paint] : more)
    AddSprite(name, [name = std::string(name), paint] { return BallDensity(name, paint()); });
  // One picture for each figure 0 to 9. Ball() clamps its variant to this same range, so the two
  // must change together.
  for (int d = 0; d <= 9; ++d) {
    const std::string name = "ball/timebomb/digit/" + std::to_string(d);
    AddSprite(name, [d, name] { return BallDensity(name, SpecialBallArt::TimeBombDigit(d)); });
  }
  // Counting starts at 1, since a ball without ice needs no cover: there is no "ice/0".
  for (int layers = 1; layers <= IceArt::MAX_LAYERS; ++layers) {
    const std::string name = "ice/" + std::to_string(layers);
    AddSprite(name, [layers, name] { return BallDensity(name, IceArt::Cover(layers)); });
  }
}

void ArtLibrary::RegisterField() {
  for (int path = 0; path < 2; ++path) {
    const std::string name = "trace/" + std::to_string(path);
    AddSprite(name, [path, name] { return MakeSprite(name, TraceArt::Marker(path), glm::vec2(TraceArt::WORLD_SIZE)); });
  }
  // Stages run from 0 to STAGES - 1, so asking for "hole/" with STAGES itself gives the empty
  // sprite and a warning.
  for (int stage = 0; stage < HoleArt::STAGES; ++stage) {
    const std::string name = "hole/" + std::to_string(stage);
    AddSprite(name, [stage, name] { return MakeSprite(name, HoleArt::Hole(stage), glm::vec2(HoleArt::WORLD_SIZE)); });
  }
  // The list of themes belongs to BackdropArt, so a theme added there is registered here without a
  // change. Each backdrop is given the size of PlayField(), whatever its raster measures.
  for (const std::string& theme : BackdropArt::Themes()) {
    const std::string name = "backdrop/" + theme;
    AddSprite(name, [theme, name] { return MakeSprite(name, BackdropArt::Backdrop(theme), PlayField().Size()); });
  }
}

void ArtLibrary::RegisterInterface() {
  AddSprite("ui/panel", [] { return Interface("ui/panel", UiArt::Panel()); });
  AddSprite("ui/panel/dialog", [] { return Interface("ui/panel/dialog", UiArt::DialogPanel()); });
  const std::pair<const char*, ButtonColor> buttons[] = {
      {"green", ButtonColor::Green}, {"blue", ButtonColor::Blue}, {"orange", ButtonColor::Orange}, {"grey", ButtonColor::Grey}};
  // The short colour word becomes part of the full name, so "green" is found as "ui/button/green".
  for (const auto& [color, kind] : buttons) {
    const std::string name = std::string("ui/button/") + color;
    AddSprite(name, [name, kind = kind] { return Interface(name, UiArt::Button(kind)); });
  }
  AddSprite("ui/star/empty", [] { return Interface("ui/star/empty", UiArt::Star(false)); });
  AddSprite("ui/star/full", [] { return Interface("ui/star/full", UiArt::Star(true)); });
  AddSprite("ui/hand", [] { return Interface("ui/hand", HandArt::Hand()); });
  const std::pair<const char*, IconKind> icons[] = {
      {"icon/booster/1", IconKind::BoosterBomb},  {"icon/booster/2", IconKind::BoosterMultiColor},
      {"icon/booster/3", IconKind::BoosterLaser}, {"icon/booster/4", IconKind::BoosterArrow},
      {"icon/booster/5", IconKind::BoosterPause}, {"icon/ruby", IconKind::Ruby},
      {"icon/coin", IconKind::Coin},              {"icon/lock", IconKind::Lock},
      {"icon/pause", IconKind::Pause},            {"icon/play", IconKind::Play},
      {"icon/close", IconKind::Close},            {"icon/back", IconKind::Back},
      {"icon/settings", IconKind::Settings},      {"icon/music/on", IconKind::MusicOn},
      {"icon/music/off", IconKind::MusicOff},     {"icon/sound/on", IconKind::SoundOn},
      {"icon/sound/off", IconKind::SoundOff}};
  for (const auto& [name, kind] : icons)
    AddSprite(name, [name = std::string(name), kind = kind] { return Interface(name, IconArt::Icon(kind)); });
}

void ArtLibrary::RegisterItems() {
  for (int i = 0; i < ItemArt::KINDS; ++i) {
    // The cast relies on the TokenKind values running from 0 to KINDS - 1 without gaps. The name
    // is built from ItemArt::Name, just as AddToken builds it, so the two agree.
    const auto kind = static_cast<TokenKind>(i);
    const std::string name = std::string("item/") + ItemArt::Name(kind);
    AddSprite(name, [kind, name] { return BallDensity(name, ItemArt::Token(kind)); });
  }
  AddSprite("item/glow", [] { return BallDensity("item/glow", ItemArt::Glow()); });
}

// Two GetSprite calls feed one constructor, and either may paint and insert while the other's
// reference is already held. That works because inserting into a std::map does not move its
// existing elements; a vector or a flat map in its place would break it.
TokenSprite& ArtLibrary::AddToken(GameObject& object, TokenKind kind) {
  return object.AddComponent<TokenSprite>(GetSprite(std::string("item/") + ItemArt::Name(kind)), GetSprite("item/glow"),
                                          ItemArt::GlowColor(kind));
}

void ArtLibrary::RegisterEffects() {
  // The makers use FPS without capturing it, which the language allows because it is a constexpr
  // value passed by value. At 24 frames per second a burst of 12 frames lasts half a second.
  constexpr float FPS = 24;
  for (int i = 0; i < Palette::BALL_COLORS; ++i) {
    const std::string name = "fx/explode/" + std::to_string(i);
    AddSequence(name, [i, name] { return Sequence(name, EffectArt::Explosion(i), FPS, false); });
  }
  const std::pair<const char*, std::vector<Raster> (*)()> effects[] = {
      {"fx/bomb", EffectArt::BombExplosion}, {"fx/colorburst", EffectArt::ColorBurst}, {"fx/ghost", EffectArt::GhostBurst},
      {"fx/timebomb", EffectArt::TimeBombBurst}, {"fx/reveal", EffectArt::HiddenReveal}};
  for (const auto& [name, paint] : effects)
    AddSequence(name, [name = std::string(name), paint] { return Sequence(name, paint(), FPS, false); });
  // The one looping sequence of this group, at half the speed: its 16 frames take about 1.33
  // seconds before they start again.
  AddSequence("fx/smoke", [] { return Sequence("fx/smoke", EffectArt::Smoke(), 12, true); });
  for (int layers = 1; layers <= IceArt::MAX_LAYERS; ++layers) {
    const std::string name = "fx/icebreak/" + std::to_string(layers);
    AddSequence(name, [layers, name] { return Sequence(name, IceArt::BreakFrames(layers), FPS, false); });
  }
}

void ArtLibrary::RegisterPraise() {
  const std::tuple<const char*, const char*, PraiseScheme> banners[] = {
      {"praise/threehit", "3 HITS!", PraiseScheme::Teal},     {"praise/fourhit", "4 HITS!", PraiseScheme::Indigo},
      {"praise/goodjob", "GOOD JOB!", PraiseScheme::Green},   {"praise/great", "GREAT!", PraiseScheme::Orange},
      {"praise/welldone", "WELL DONE!", PraiseScheme::Blue},  {"praise/excellent", "EXCELLENT!", PraiseScheme::Purple},
      {"praise/awesome", "AWESOME!", PraiseScheme::Rainbow}};
  for (const auto& [name, text, scheme] : banners)
    AddSprite(name, [name = std::string(name), text = std::string(text), scheme = scheme] {
      // The banner is painted once into a local, because both the sprite and its size need it. The
      // size comes from the raster, so the texts need no sizes in the table.
      const Raster banner = PraiseArt::Banner(text, scheme);
      return MakeSprite(name, banner, banner.Size() / PraiseArt::BANNER_PIXELS_PER_UNIT);
    });
  // Pairs the end of a sprite name with the character to paint. Digits name themselves, while '+'
  // is spelled out, so a bonus of "+5" is drawn from "praise/figure/plus" and "praise/figure/5".
  std::vector<std::pair<std::string, char>> figures;
  for (char d = '0'; d <= '9'; ++d) figures.emplace_back(std::string(1, d), d);
  figures.emplace_back("plus", '+');
  figures.emplace_back("s", 's');
  for (const auto& [suffix, c] : figures) {
    const std::string name = "praise/figure/" + suffix;
    AddSprite(name, [name, c = c] {
      const Raster figure = PraiseArt::Glyph(c);
      return MakeSprite(name, figure, figure.Size() / PraiseArt::GLYPH_PIXELS_PER_UNIT);
    });
  }
  // Measured in the glyphs' pixels per unit, so the spark is on the same scale as the figures.
  AddSprite("praise/spark", [] {
    return MakeSprite("praise/spark", PraiseArt::Spark(), glm::vec2(PraiseArt::SPARK_PIXELS / PraiseArt::GLYPH_PIXELS_PER_UNIT));
  });
  AddSprite("cannon/cryface", [] { return MakeSprite("cannon/cryface", CannonFaceArt::CryingFace(), glm::vec2(CannonFaceArt::WORLD_SIZE)); });
}

void ArtLibrary::RegisterShots() {
  // Captures nothing, so the makers below can hold their own copy of it after this method returns.
  const auto shot = [](const std::string& name, const Raster& raster) {
    return MakeSprite(name, raster, raster.Size() / ShotArt::PIXELS_PER_UNIT);
  };
  for (int i = 0; i < ShotArt::KINDS; ++i) {
    const auto kind = static_cast<ShotKind>(i);
    const std::string name = std::string("shot/") + ShotArt::Name(kind);
    AddSprite(name, [shot, kind, name] { return shot(name, ShotArt::Projectile(kind)); });
  }
  AddSprite("shot/beam", [] { return MakeSprite("shot/beam", ShotArt::Beam(), {ShotArt::BEAM_WIDTH, ShotArt::BEAM_LENGTH}); });
  AddSprite("bar/frame", [shot] { return shot("bar/frame", ShotArt::BarFrame()); });
  AddSprite("bar/fill", [shot] { return shot("bar/fill", ShotArt::BarFill()); });
  // These bursts have a fixed world size, so they build their frames in the loop below instead of
  // through Sequence(), which would work the size out from the pixels. The sizes are read now, at
  // registration; the frames are painted on first request.
  const std::tuple<const char*, std::vector<Raster> (*)(), float, float, bool> bursts[] = {
      {"fx/laserflash", ShotArt::LaserFlash, ShotArt::LaserFlashSize(), 16, true},
      {"fx/bosshit", ShotArt::BossHit, ShotArt::BossHitSize(), 24, false},
      {"fx/cannonhit", ShotArt::CannonHit, ShotArt::CannonHitSize(), 24, false}};
  for (const auto& [name, paint, size, fps, loop] : bursts)
    AddSequence(name, [name = std::string(name), paint = paint, size = size, fps = fps, loop = loop] {
      SpriteSequence sequence;
      sequence.name = name;
      sequence.framesPerSecond = fps;
      sequence.loop = loop;
      const std::vector<Raster> frames = paint();
      for (std::size_t i = 0; i < frames.size(); ++i)
        sequence.frames.push_back(MakeSprite(name + "#" + std::to_string(i), frames[i], glm::vec2(size)));
      return sequence;
    });
}

// The kept picture is tried first, then the maker. The returned reference stays good for as long
// as the library lives, since sprites_ is a std::map and nothing here erases from it.
const Sprite& ArtLibrary::GetSprite(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  auto maker = spriteMakers_.find(name);
  if (maker == spriteMakers_.end()) {
    // insert reports true just the first time a name goes in, so a name asked for on each frame
    // writes one log line and not thousands.
    if (warned_.insert(std::string(name)).second) spdlog::warn("The art library has no picture named '{}'", name);
    return NoSprite();
  }
  // The maker runs before anything is stored, so if it throws, no half-made entry is left and the
  // next request tries again.
  return sprites_.emplace(std::string(name), maker->second()).first->second;
}

// Works as GetSprite does, but shares warned_ with it: an unknown name already reported as a
// missing picture is not reported again as a missing sequence.
const SpriteSequence& ArtLibrary::GetSequence(std::string_view name) {
  if (auto it = sequences_.find(name); it != sequences_.end()) return it->second;
  auto maker = sequenceMakers_.find(name);
  if (maker == sequenceMakers_.end()) {
    if (warned_.insert(std::string(name)).second) spdlog::warn("The art library has no sequence named '{}'", name);
    return NoSequence();
  }
  return sequences_.emplace(std::string(name), maker->second()).first->second;
}

// Looks at the kept results alone and paints nothing. A registered name that nobody has asked for
// yet gives false, the same as an unknown name; HasSprite and HasSequence tell those two apart.
bool ArtLibrary::IsPainted(std::string_view name) const {
  return sprites_.find(name) != sprites_.end() || sequences_.find(name) != sequences_.end();
}

namespace {

// In C++ the remainder of a negative number is negative or zero, so one % is not enough. With six
// colours, -1 gives -1, then 5 after the addition, and the last % leaves 5; 8 gives 2, then 8,
// then 2 again.
int WrapColour(int colour) { return ((colour % Palette::BALL_COLORS) + Palette::BALL_COLORS) % Palette::BALL_COLORS; }

}  // namespace

// The last test also refuses a value that KindName does not know, such as a bad number cast to
// SphereKind.
bool ArtLibrary::HasBallLook(SphereKind kind) {
  return kind != SphereKind::Pusher && kind != SphereKind::Trace && kind != SphereKind::WillExplode &&
         KindName(kind) != "Unknown";
}

BallLook ArtLibrary::NormalBall(int colour) { return Ball(NormalKind(WrapColour(colour))); }

// Works in two steps: a normal kind takes its body and symbol by colour and returns early, the
// special kinds go through the switch. A refused kind returns before the gloss is set, so nothing
// at all is drawn from its look.
BallLook ArtLibrary::Ball(SphereKind kind, int variant) {
  BallLook look;
  if (!HasBallLook(kind)) return look;
  look.gloss = GetSprite("ball/gloss");
  if (IsNormalKind(kind)) {
    look.body = GetSprite("ball/body/" + std::to_string(ColourOf(kind)));
    look.symbol = GetSprite("ball/symbol/" + std::to_string(ColourOf(kind)));
    return look;
  }
  // Kinds whose picture has a right way up, such as flames or a dial, switch rolls off. Black,
  // Hidden, MultiColor and Stone leave it as BallLook sets it.
  switch (kind) {
    case SphereKind::Black: look.body = GetSprite("ball/black"); break;
    case SphereKind::Hidden:
      look.body = GetSprite("ball/hidden");
      look.mark = GetSprite("ball/hidden/mark");
      break;
    case SphereKind::MultiColor: look.body = GetSprite("ball/multicolor"); break;
    case SphereKind::Stone: look.body = GetSprite("ball/stone"); break;
    case SphereKind::Bomb: look.body = GetSprite("ball/bomb"); look.rolls = false; break;
    case SphereKind::Fire: look.body = GetSprite("ball/fire"); look.rolls = false; break;
    case SphereKind::Thunder: look.body = GetSprite("ball/thunder"); look.rolls = false; break;
    case SphereKind::Ultimate: look.body = GetSprite("ball/ultimate"); look.rolls = false; break;
    case SphereKind::Color:
      // Wrapped in the same way for body and symbol, so the two always show one colour: variant 7
      // gives "ball/color/1" with "ball/symbol/1".
      look.body = GetSprite("ball/color/" + std::to_string(WrapColour(variant)));
      look.symbol = GetSprite("ball/symbol/" + std::to_string(WrapColour(variant)));
      look.rolls = false;
      break;
    case SphereKind::Laser: look.body = GetSprite("ball/laser"); look.rolls = false; break;
    case SphereKind::Arrow: look.body = GetSprite("ball/arrow"); look.rolls = false; break;
    case SphereKind::Ghost:
      look.body = GetSprite("ball/ghost");
      look.rolls = false;
      // The ghost is see-through, so full gloss would make it look solid.
      look.glossAlpha = 0.5f;
      break;
    case SphereKind::BombTime:
      look.body = GetSprite("ball/timebomb");
      // Without the clamp a variant of 12 would ask for "ball/timebomb/digit/12", which does not
      // exist, and the dial would stay empty. Clamped, 12 shows 9 and -3 shows 0.
      look.mark = GetSprite("ball/timebomb/digit/" + std::to_string(std::clamp(variant, 0, 9)));
      look.rolls = false;
      break;
    // A kind that passes HasBallLook but has no case here keeps the gloss and leaves the body as
    // BallLook made it.
    default: break;
  }
  return look;
}

// Every caller gets the same rig, so a change made through one pointer is seen by the others. The
// library holds a pointer of its own, which keeps the rig alive when the last user lets go.
std::shared_ptr<CannonRig> ArtLibrary::Cannon() {
  if (!cannon_) cannon_ = std::make_shared<CannonRig>();
  return cannon_;
}

std::shared_ptr<PusherRig> ArtLibrary::Pusher() {
  if (!pusher_) pusher_ = std::make_shared<PusherRig>();
  return pusher_;
}

// A new family needs an entry here, a line in Boss() that makes its rig, and a row in
// BossFamilyOf() if a manager kind is to use it.
const std::vector<std::string>& ArtLibrary::BossFamilies() {
  static const std::vector<std::string> families{"boss/slime", "boss/storm", "boss/shade", "boss/frost", "boss/ghost"};
  return families;
}

std::shared_ptr<BossRig> ArtLibrary::Boss(std::string_view family) {
  if (auto it = bosses_.find(family); it != bosses_.end()) return it->second;
  std::shared_ptr<BossRig> rig;
  if (family == "boss/slime") rig = std::make_shared<SlimeBossRig>();
  if (family == "boss/storm") rig = std::make_shared<StormBossRig>();
  if (family == "boss/shade") rig = std::make_shared<ShadeBossRig>();
  if (family == "boss/frost") rig = std::make_shared<FrostBossRig>();
  if (family == "boss/ghost") rig = std::make_shared<GhostBossRig>();
  // Just real rigs are kept. An unknown family returns null each time, without a log line and
  // without leaving an entry behind.
  if (rig) bosses_.emplace(std::string(family), rig);
  return rig;
}

// The returned view points at a string literal, so it stays valid however short the life of `kind`
// was.
std::string_view ArtLibrary::BossFamilyOf(std::string_view kind) {
  // Each manager kind has its own creature, so a player knows what hurts it by its look.
  static const std::pair<std::string_view, std::string_view> kinds[] = {
      {"BossManager", "boss/slime"}, {"BossManagerDacBiet", "boss/storm"}, {"BossManager2", "boss/shade"},
      {"BossManager3", "boss/frost"}, {"BossManager4", "boss/ghost"}};
  for (const auto& [name, family] : kinds)
    if (name == kind) return family;
  return {};
}

// The boss table is asked first; a kind without a family there falls through to the field figures,
// which answer null if they have none either.
std::shared_ptr<SkeletonRig> ArtLibrary::RigFor(std::string_view kind) {
  const std::string_view family = BossFamilyOf(kind);
  return family.empty() ? FieldRigFor(kind) : Boss(family);
}

// Goes from kind to look and from look to rig. Rigs are kept by look and not by kind, so every
// shooter kind that becomes "sentry" shares one rig.
std::shared_ptr<SkeletonRig> ArtLibrary::FieldRigFor(std::string_view kind) {
  std::string look;
  if (kind == "QuaySung") look = "turret";
  if (kind == "PathedProjectileSpawner") look = "launcher";
  if (kind == "MoveCannonLeft") look = "button/left";
  if (kind == "MoveCannonRight") look = "button/right";
  // Find gives null for an unknown kind, so `known` is tested before its family is read. Wrapping
  // the family in a string_view compares the text and not a pointer. This test comes last, so it
  // would override a look chosen above.
  if (const SceneKind* known = SceneKinds::Find(kind); known && std::string_view(known->family) == "shooter") look = "sentry";
  if (look.empty()) return nullptr;
  if (auto it = fieldRigs_.find(look); it != fieldRigs_.end()) return it->second;
  std::shared_ptr<SkeletonRig> rig;
  if (look == "turret")
    rig = std::make_shared<TurretRig>(GetSprite("turret/mount"), GetSprite("turret/gun"), GetSprite("turret/flash"), GetSprite("turret/light"));
  else if (look == "launcher")
    rig = std::make_shared<LauncherRig>(GetSprite("launcher/mount"), GetSprite("launcher/tube"), GetSprite("launcher/light"));
  else if (look == "sentry")
    rig = std::make_shared<SentryRig>(GetSprite("sentry"), GetSprite("sentry/eye"));
  else
    rig = std::make_shared<SwapButtonRig>(GetSprite(look), GetSprite("button/ring"));
  // The last else above covers both buttons, as they are the only looks left by then. A new look
  // needs its own branch before it, or it would be built as a swap button.
  return fieldRigs_.emplace(look, rig).first->second;
}

// 720 x 1280 design pixels at 200 per unit give 3.6 x 6.4 units, so x runs from -1.8 to 1.8 and y
// from -3.2 to 3.2.
Rect ArtLibrary::PlayField() {
  return Rect::FromCenter({0, 0}, {ArtScale::DESIGN_WIDTH / ArtScale::PIXELS_PER_UNIT,
                                   ArtScale::DESIGN_HEIGHT / ArtScale::PIXELS_PER_UNIT});
}

// Static, so it touches none of the kept pictures: each call paints anew and the caller holds the
// result. The sprite is called "path" for every level, so the name does not tell two levels apart.
// The size is that of `area`, which lets the picture lie exactly over the part of the field it was
// painted for.
Sprite ArtLibrary::PaintPath(const std::vector<std::vector<glm::vec2>>& paths, std::string_view theme, const Rect& area) {
  Sprite sprite = MakeSprite("path", PathPainter::Paint(paths, area, ArtScale::PIXELS_PER_UNIT, PathStyle::ForTheme(theme)),
                             area.Size());
  return sprite;
}

}  // namespace engine
