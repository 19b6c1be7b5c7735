/*
 * Builds a scene of numbered pages that shows the art library's sprites, balls, effects, rigs and
 * sample levels, most of them laid out in labelled grids. BuildGallery creates a camera and a
 * pager, then makes one short-lived PageBuilder per page; its constructor creates the page's root
 * object, hands it to the pager and writes the title. A page function then fills that root,
 * usually by walking the cells returned by Grid with a running index. Movement comes from
 * components left on the objects (spinners, tickers, repeaters, rig cyclers, chains), which keep
 * working after the builder is gone. Pages must be built in the same order as GalleryPageTitles
 * lists them, since a title is looked up by the running page index.
 */
#include "app/gallery/Gallery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "app/gallery/GalleryAdverts.h"
#include "app/gallery/GalleryChain.h"
#include "app/gallery/GalleryLabel.h"
#include "app/gallery/GalleryMotion.h"
#include "app/gallery/GalleryPager.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FilledBar.h"
#include "engine/render/Screen.h"
#include "engine/render/SequenceSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/BackdropArt.h"
#include "looks/menus/MenuArt.h"
#include "looks/art/BallSprite.h"
#include "looks/art/BossRig.h"
#include "looks/art/ItemArt.h"
#include "looks/art/Palette.h"
#include "looks/art/SwallowSprite.h"
#include "looks/art/TurretArt.h"

namespace app {
namespace {

using engine::ArtLibrary;
using engine::GameObject;
using engine::Scene;

constexpr float PI = std::numbers::pi_v<float>;
// The page runs from TOP down to -TOP and is WIDTH across, centred on the origin: 6.4 units high
// and 3.6 wide. y grows upwards, so positions lower on the page are more negative.
constexpr float TOP = 3.2f;
constexpr float WIDTH = 3.6f;
// Grid sets aside 1.6 of these heights per row for the caption, and CellLabel places the caption
// in that strip. Changing one of the factors without the other makes captions run into the
// pictures.
constexpr float LABEL_HEIGHT = 0.12f;
// Depths: smaller z is nearer the viewer and drawn later.
constexpr float Z_BACK = 10, Z_PATH = 9, Z_HOLE = 8, Z_SHADOW = 2, Z_BALL = 0, Z_OVER = -1, Z_RIG = -2, Z_TEXT = -5;

// A square slot on a page. Page functions also write cells by hand, as {centre, size}, when a
// picture needs a place outside a grid.
struct Cell {
  glm::vec2 center;
  float size;  // the largest side a picture may have in the cell
};

// Cell centres of a grid filling the page below its title.
std::vector<Cell> Grid(int columns, int rows, float top = TOP - 0.45f, float bottom = -TOP + 0.05f) {
  // Cells come out row by row from the top left, so cell k is at column k % columns and row k /
  // columns. Callers rely on this when they pick cells by number.
  std::vector<Cell> cells;
  // With 4 columns, 5 rows and the default bounds, w is 3.6 / 4 = 0.9 and h is 5.9 / 5 = 1.18. The
  // caption strip leaves 1.18 - 0.192 = 0.988 of the height, so the width decides and the cell
  // size is 0.9 * 0.9 = 0.81. The first centre is (-1.35, 2.232), raised by 0.072 to make room for
  // the caption below.
  const float w = WIDTH / static_cast<float>(columns), h = (top - bottom) / static_cast<float>(rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      cells.push_back({{-WIDTH / 2 + w * (static_cast<float>(c) + 0.5f), top - h * (static_cast<float>(r) + 0.5f) + LABEL_HEIGHT * 0.6f},
                       std::min(w, h - LABEL_HEIGHT * 1.6f) * 0.9f});
  return cells;
}

// Keeps the whole page width in view on screens narrower than the design's (tall phones),
// showing more above and below instead.
class FitPageWidth : public engine::Component {
 public:
  explicit FitPageWidth(engine::Camera& camera) : camera_(&camera) {}
  // Recomputed on each call, so a resized or rotated screen is followed. The zero-width check
  // prevents a division by zero.
  void LateUpdate() override {
    const glm::ivec2 screen = engine::Screen::Size();
    // orthographicSize is half the visible height, so half the page width times height / width is
    // what just fits the page across. On a 1080 x 2400 screen that is 1.8 * 2.222 = 4.0. The
    // maximum with the design's half height keeps wide screens from cropping the page at top and
    // bottom.
    if (auto* camera = camera_.Get(); camera && screen.x > 0)
      camera->orthographicSize = std::max(engine::Camera::DESIGN_HALF_HEIGHT, WIDTH / 2 * static_cast<float>(screen.y) / static_cast<float>(screen.x));
  }

 private:
  engine::Ref<engine::Camera> camera_;
};

// Helper that page functions use to place things on one page. It holds only references, so the
// scene, the art library and the root must outlive it, while the builder itself can go as soon as
// the page is filled.
class PageBuilder {
 public:
  PageBuilder(Scene& scene, ArtLibrary& art, GalleryPager& pager, const std::string& title, int index, int count)
      : scene_(scene), art_(art), root_(scene.CreateObject("Gallery page: " + title)) {
    // The root is handed over while still empty; whatever is added later goes beneath it, so the
    // pager needs no other handle on the page. The index is zero-based and shown plus one, so the
    // first page reads 1.
    pager.AddPage(root_);
    Label(title + "  (" + std::to_string(index + 1) + "/" + std::to_string(count) + ")", {0, TOP - 0.2f}, 0.17f);
  }

  GameObject& Root() { return root_; }
  ArtLibrary& Art() { return art_; }
  Scene& GetScene() { return scene_; }

  // Creates an object at a position relative to its parent. With no parent given it hangs under
  // the page root, which is what ties it to this page.
  GameObject& Object(const std::string& name, glm::vec2 at, float z, GameObject* parent = nullptr) {
    GameObject& o = scene_.CreateObject(name, parent ? parent : &root_);
    o.SetLocalPosition({at.x, at.y, z});
    return o;
  }

  GalleryLabel& Label(const std::string& text, glm::vec2 at, float height = LABEL_HEIGHT) {
    return Object("Label " + text, at, Z_TEXT).AddComponent<GalleryLabel>(text, height);
  }

  // Centres the caption just under the cell's square: for a cell of 0.81 it sits 0.405 + 0.084 =
  // 0.489 below the centre. The cell size sets the distance, not the picture, so captions in a row
  // line up even when the pictures differ in height.
  GalleryLabel& CellLabel(const Cell& cell, const std::string& text) {
    return Label(text, cell.center - glm::vec2(0, cell.size / 2 + LABEL_HEIGHT * 0.7f));
  }

  // A sprite scaled down (never up past `grow`) to fit the cell.
  engine::SpriteRenderer& Picture(const engine::Sprite& sprite, const Cell& cell, float z = Z_BALL, float grow = 1.6f) {
    GameObject& o = Object(sprite.name, cell.center, z);
    // The longer side decides, so the proportions are kept. In a cell of 0.81, a sprite 1.62 wide
    // is halved, while one 0.3 wide would need 2.7 and stops at `grow`, 1.6 by default.
    o.SetLocalScale(std::min(grow, cell.size / std::max(sprite.size.x, sprite.size.y)));
    return o.AddComponent<engine::SpriteRenderer>(sprite);
  }

  GameObject& Ball(const engine::BallLook& look, glm::vec2 at, float scale, float spin, float z = Z_BALL) {
    GameObject& o = Object("Ball", at, z);
    o.SetLocalScale(scale);
    o.AddComponent<engine::BallSprite>(look);
    // A spin of 0 means a still ball, and no spinner is attached at all.
    if (spin != 0) o.AddComponent<GallerySpinner>(spin);
    return o;
  }

  // A one-shot effect replays `pause` seconds after it ends, starting `phase` (0 to 1) of
  // a replay later than its neighbours so the page always shows some in full swing.
  engine::SequenceSprite& Effect(const engine::SpriteSequence& sequence, const Cell& cell, float pause, float phase) {
    GameObject& o = Object(sequence.name, cell.center, Z_BALL);
    // A sequence without frames is measured as 1 x 1, because front() on an empty vector is
    // undefined. Otherwise the first frame stands for the size of the whole sequence.
    const glm::vec2 size = sequence.frames.empty() ? glm::vec2(1) : sequence.frames.front().size;
    // Effects are shrunk to fit but, unlike pictures, never enlarged.
    o.SetLocalScale(std::min(1.0f, cell.size / std::max(size.x, size.y)));
    auto& effect = o.AddComponent<engine::SequenceSprite>(sequence, true);
    // One replay lasts the effect's own length plus the pause. For a length of 0.5, a pause of
    // 0.15 and a phase of 0.4, the period is 0.65 and the offset 0.26. Looping sequences get no
    // repeater since they restart by themselves.
    const float period = sequence.Length() + pause;
    if (!sequence.loop) o.AddComponent<GalleryRepeater>(effect, period, period * phase);
    return effect;
  }

  // The rig data is held through a shared pointer, so several skeletons may use the same rig, as
  // BossPage does, while each one plays its own animation.
  engine::Skeleton& Rig(std::shared_ptr<engine::SkeletonRig> rig, glm::vec2 at, float scale, float z = Z_RIG) {
    GameObject& o = Object("Rig", at, z);
    o.SetLocalScale(scale);
    return o.AddComponent<engine::Skeleton>(std::move(rig));
  }

 private:
  Scene& scene_;
  ArtLibrary& art_;
  GameObject& root_;
};

// Ball scale for a cell: 0.53 units of ball fill the cell, capped at 1.4. A cell of 0.81 would
// give 1.53 and so gets 1.4; the smaller cells of SpecialsPage, about 0.712, give 1.34.
float Fit(const Cell& cell) { return std::min(1.4f, cell.size / 0.53f); }

void BallsPage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  // The page uses the 20 cells exactly: 6 colours, black and hidden, 6 symbols, shadow and gloss,
  // 4 ice layers. k runs on through the sections with no bounds check, so one more entry needs a
  // larger grid.
  const auto cells = Grid(4, 5);
  std::size_t k = 0;
  for (int color = 0; color < 6; ++color, ++k) {
    page.Ball(art.NormalBall(color), cells[k].center, Fit(cells[k]), 40 + 12.0f * static_cast<float>(color));
    page.CellLabel(cells[k], std::string(engine::Palette::Ball(color).name));
  }
  page.Ball(art.Ball(SphereKind::Black), cells[k].center, Fit(cells[k]), 50);
  page.CellLabel(cells[k++], "black");
  page.Ball(art.Ball(SphereKind::Hidden), cells[k].center, Fit(cells[k]), 50);
  page.CellLabel(cells[k++], "hidden");
  // The colour-blind symbols, over balls that keep rolling under them.
  for (int color = 0; color < 6; ++color, ++k) {
    // The symbol is an object of its own and not a child of the ball, so the spin does not turn
    // it. Z_OVER puts it in front, and passing Fit as the growth limit keeps it from being
    // enlarged more than the ball.
    page.Ball(art.NormalBall(color), cells[k].center, Fit(cells[k]), -45);
    page.Picture(art.GetSprite("ball/symbol/" + std::to_string(color)), cells[k], Z_OVER, Fit(cells[k]));
    page.CellLabel(cells[k], "symbol " + std::to_string(color));
  }
  // Subtracting (-0.04, 0.08) moves the shadow right and down, so that it shows past the edge of
  // the ball. Z_SHADOW keeps it behind the ball placed in the same cell next.
  page.Picture(art.GetSprite("ball/shadow"), {cells[k].center - glm::vec2(-0.04f, 0.08f), cells[k].size}, Z_SHADOW, Fit(cells[k]));
  page.Ball(art.NormalBall(4), cells[k].center, Fit(cells[k]), 30);
  page.CellLabel(cells[k++], "shadow");
  page.Picture(art.GetSprite("ball/gloss"), cells[k], Z_BALL, Fit(cells[k]));
  page.CellLabel(cells[k++], "gloss");
  for (int layers = 1; layers <= 4; ++layers, ++k) {
    // The ice sprite and the ball share the factor 0.95, so the layer stays in proportion to the
    // ball under it. The ball does not spin here.
    page.Ball(art.NormalBall(layers + 1), cells[k].center, Fit(cells[k]) * 0.95f, 0);
    page.Picture(art.GetSprite("ice/" + std::to_string(layers)), cells[k], Z_OVER, Fit(cells[k]) * 0.95f);
    page.CellLabel(cells[k], "ice " + std::to_string(layers));
  }
}

void SpecialsPage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  // 19 of the 24 cells are used: 9 kinds, the time bomb, 6 colours, 2 traces and the hidden mark.
  // As on the balls page, k is not checked against the grid.
  const auto cells = Grid(4, 6);
  const std::pair<SphereKind, const char*> kinds[] = {
      {SphereKind::MultiColor, "multicolor"}, {SphereKind::Bomb, "bomb"},   {SphereKind::Fire, "fire"},     {SphereKind::Thunder, "thunder"},
      {SphereKind::Ultimate, "ultimate"},     {SphereKind::Laser, "laser"}, {SphereKind::Arrow, "arrow"},   {SphereKind::Ghost, "ghost"},
      {SphereKind::Stone, "stone"}};
  std::size_t k = 0;
  for (const auto& [kind, name] : kinds) {
    const engine::BallLook look = art.Ball(kind);
    // The look itself says whether the ball rolls; one that does not is shown still instead of
    // being spun.
    page.Ball(look, cells[k].center, Fit(cells[k]) * 0.9f, look.rolls ? 45 : 0);
    page.CellLabel(cells[k++], name);
  }
  // The time bomb counts down, one digit a second.
  GameObject& bomb = page.Ball(art.Ball(SphereKind::BombTime, 9), cells[k].center, Fit(cells[k]) * 0.9f, 0);
  // The ticker's callback runs long after this function has returned, so it keeps a Ref and looks
  // the sprite up on each call, doing nothing if Get() yields null.
  engine::Ref<engine::BallSprite> bombSprite(bomb.GetComponent<engine::BallSprite>());
  bomb.AddComponent<GalleryTicker>(0.3f, [&art, bombSprite](int n) {
    // 9 - n % 10 counts down and wraps: n = 0 gives 9, n = 9 gives 0 and n = 10 gives 9 again.
    if (auto* s = bombSprite.Get()) s->SetLook(art.Ball(SphereKind::BombTime, 9 - n % 10));
  });
  page.CellLabel(cells[k++], "timebomb");
  for (int color = 0; color < 6; ++color, ++k) {
    page.Ball(art.Ball(SphereKind::Color, color), cells[k].center, Fit(cells[k]) * 0.9f, 0);
    page.CellLabel(cells[k], "color " + std::to_string(color));
  }
  for (int path = 0; path < 2; ++path, ++k) {
    page.Picture(art.GetSprite("trace/" + std::to_string(path)), cells[k], Z_BALL, 1.6f);
    page.CellLabel(cells[k], "trace " + std::to_string(path));
  }
  page.Picture(art.GetSprite("ball/hidden/mark"), cells[k], Z_BALL, Fit(cells[k]) * 0.9f);
  page.CellLabel(cells[k++], "hidden mark");
}

void EffectsPage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  const auto cells = Grid(4, 4);
  // Pairs of sequence name and caption. There are 6 + 6 + 4 = 16 of them, which fills the 4 x 4
  // grid; any beyond that would be dropped by the loop's bound.
  std::vector<std::pair<std::string, std::string>> effects;
  for (int color = 0; color < 6; ++color) effects.push_back({"fx/explode/" + std::to_string(color), "explode " + std::to_string(color)});
  for (const char* name : {"bomb", "colorburst", "ghost", "timebomb", "reveal", "smoke"}) effects.push_back({std::string("fx/") + name, name});
  for (int layers = 1; layers <= 4; ++layers) effects.push_back({"fx/icebreak/" + std::to_string(layers), "icebreak " + std::to_string(layers)});
  for (std::size_t k = 0; k < effects.size() && k < cells.size(); ++k) {
    // The phase cycles through 0, 0.2, 0.4, 0.6 and 0.8. Because the cycle is 5 and a row has 4
    // cells, neighbours differ both along a row and down a column: cell 0 has phase 0 and cell 4,
    // right below it, has 0.8.
    page.Effect(art.GetSequence(effects[k].first), cells[k], 0.15f, static_cast<float>(k % 5) / 5);
    page.CellLabel(cells[k], effects[k].second);
  }
}

void HolesPage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  const auto cells = Grid(4, 5);
  // The 20 stages fill the 4 x 5 grid exactly, so the stage number serves as the cell index.
  // LevelPage steps through the same 20 sprites over time.
  for (int stage = 0; stage < 20; ++stage) {
    const Cell& cell = cells[static_cast<std::size_t>(stage)];
    page.Picture(art.GetSprite("hole/" + std::to_string(stage)), cell, Z_BALL);
    page.CellLabel(cell, "hole " + std::to_string(stage));
  }
}

void RigsPage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  // Cells 0 to 3 hold the cannon skins and cells 4 and 5 the two pusher clips.
  const auto cells = Grid(2, 3);
  for (int skin = 1; skin <= 4; ++skin) {
    const Cell& cell = cells[static_cast<std::size_t>(skin - 1)];
    // The barrel reaches well ahead of the platform: the cannon stands low in its cell.
    const float scale = cell.size / 1.55f;
    const glm::vec2 at = cell.center - glm::vec2(0, cell.size * 0.18f);
    engine::Skeleton& cannon = page.Rig(art.Cannon(), at, scale);
    // The current ball sits in the mouth, the next one in the socket behind the dome.
    page.Ball(art.NormalBall(skin), at + engine::CannonRig::MouthOffset() * scale, scale, 0, Z_RIG - 0.5f);
    // These balls are placed on the page and not under the cannon, so the rig's offsets have to be
    // multiplied by the cannon's scale by hand. Z_RIG - 0.5 puts them in front of the rig.
    page.Ball(art.NormalBall(skin + 2), at + engine::CannonRig::NextBallOffset() * scale, scale * 0.55f, 0, Z_RIG - 0.5f);
    const std::string n = std::to_string(skin);
    GalleryLabel& label = page.CellLabel(cell, "");
    label.text = "skin " + n + ": ";
    // Skins are chosen by clip name: the skin number is appended to each clip, so skin 2 cycles
    // through begin2, idle2, ban2, dongbang2 and cantshoot2 on the same cannon rig.
    page.Root().AddComponent<GalleryRigCycler>(
        cannon, std::vector<std::string>{"begin" + n, "idle" + n, "ban" + n, "dongbang" + n, "cantshoot" + n}, 1.2f, &label);
  }
  for (int i = 0; i < 2; ++i) {
    const Cell& cell = cells[static_cast<std::size_t>(4 + i)];
    engine::Skeleton& pusher = page.Rig(art.Pusher(), cell.center, cell.size / 0.8f);
    const char* name = i == 0 ? "push" : "idle";
    pusher.SetAnimation(0, name, true);
    page.CellLabel(cell, std::string("pusher: ") + name);
  }
}

// One boss creature playing each of its clips at once, a cell each, every clip on repeat.
void BossPage(PageBuilder& page, const std::string& family) {
  ArtLibrary& art = page.Art();
  // Fetched once and shared by the skeletons on this page, the one under the health bar included.
  const auto rig = art.Boss(family);
  const auto cells = Grid(3, 4);
  const auto& clips = engine::BossRig::ClipNames();
  // The grid has 12 cells and the last two are needed for the scene under the health bar. The loop
  // itself stops only at 12, so the clip list has to stay at ten or fewer to keep them free.
  for (std::size_t k = 0; k < clips.size() && k < cells.size(); ++k) {
    const Cell& cell = cells[k];
    page.Rig(rig, cell.center, cell.size / rig->WorldSize()).SetAnimation(1, clips[k], true);
    page.CellLabel(cell, clips[k]);
  }
  // The last cells: the creature under its health bar, as in play, losing lives.
  const Cell& last = cells[cells.size() - 1];
  const Cell& before = cells[cells.size() - 2];
  // With three columns the last two cells are the middle and right ones of the bottom row, at x =
  // 0 and 1.2, so the scene is centred at x = 0.6.
  const glm::vec2 mid = (last.center + before.center) / 2.0f;
  page.Rig(rig, mid - glm::vec2(0, last.size * 0.08f), last.size / rig->WorldSize()).SetAnimation(1, "idle", true);
  GameObject& bar = page.Object("Bar", mid + glm::vec2(0, last.size * 0.55f), Z_OVER);
  bar.SetLocalScale(0.8f);
  engine::Ref<engine::FilledBar> drawn(&bar.AddComponent<engine::FilledBar>(art.GetSprite("bar/frame"), art.GetSprite("bar/fill"), 1.0f));
  bar.AddComponent<GalleryTicker>(0.5f, [drawn](int n) {
    // The fill falls by a tenth per tick and then starts over: n = 0 gives 1.0, n = 10 gives 0 and
    // n = 11 gives 1.0 again.
    if (auto* b = drawn.Get()) b->fillAmount = static_cast<float>(10 - n % 11) / 10;
  });
  // substr(5) drops a five-character prefix from the family name; a name shorter than that would
  // make it throw. GalleryPageTitles cuts the names in the same way.
  page.Label("in play: " + family.substr(5) + " under its bar", mid - glm::vec2(0, last.size / 2 + LABEL_HEIGHT * 0.7f));
}

// What bosses fire, the laser, the hit bursts and the health bar at several fills.
void ShotsPage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  std::vector<std::string> shots;
  // rfind with position 0 can match only at the very start, which makes it a test for a prefix.
  // The beam is left out because it gets a place of its own lower down.
  for (const std::string& name : art.SpriteNames())
    if (name.rfind("shot/", 0) == 0 && name != "shot/beam") shots.push_back(name);
  // Twelve cells in the upper part of the page. The last, number 11, is taken by the laser flash
  // below, so the shots themselves have room for eleven.
  const auto cells = Grid(4, 3, TOP - 0.45f, -0.6f);
  for (std::size_t k = 0; k < shots.size() && k < cells.size(); ++k) {
    GameObject& spun = page.Picture(art.GetSprite(shots[k]), cells[k], Z_BALL, 1.6f).Object();
    if (shots[k] == "shot/Ball" || shots[k] == "shot/Ball1" || shots[k] == "shot/BallSprite") spun.AddComponent<GallerySpinner>(60);
    page.CellLabel(cells[k], shots[k].substr(5));
  }
  page.Effect(art.GetSequence("fx/laserflash"), cells[11], 0, 0);
  page.CellLabel(cells[11], "laserflash");
  // A stretch of the beam stands between the bursts.
  page.Picture(art.GetSprite("shot/beam"), {{0, -1.95f}, 6.4f}, Z_BALL, 1).Object().SetLocalScale(glm::vec3(1, 0.33f, 1));
  page.Label("beam", {0, -3.05f});
  // A single row of four cells, of which only the outer two are used; the middle is left to the
  // beam.
  const auto bursts = Grid(4, 1, -0.7f, -1.9f);
  page.Effect(art.GetSequence("fx/bosshit"), bursts[0], 0.2f, 0);
  page.CellLabel(bursts[0], "bosshit");
  // Half a period of delay, so that this burst does not start together with the one on the left.
  page.Effect(art.GetSequence("fx/cannonhit"), bursts[3], 0.2f, 0.5f);
  page.CellLabel(bursts[3], "cannonhit");
  // The bars at several fills, two each side of the beam.
  const float fills[] = {1.0f, 0.7f, 0.4f, 0.1f};
  for (int i = 0; i < 4; ++i) {
    // i < 2 picks the side and i % 2 the row: bars 0 and 1 stand at x = -1.05, y = -2.2 and -2.8,
    // and bars 2 and 3 at the same heights at x = 1.05.
    const glm::vec2 at(i < 2 ? -1.05f : 1.05f, -2.2f - 0.6f * static_cast<float>(i % 2));
    GameObject& bar = page.Object("Bar", at, Z_BALL);
    bar.SetLocalScale(0.7f);
    bar.AddComponent<engine::FilledBar>(art.GetSprite("bar/frame"), art.GetSprite("bar/fill"), fills[i]);
    page.Label("bar " + std::to_string(static_cast<int>(fills[i] * 100)) + "%", at - glm::vec2(0, 0.22f));
  }
}

// The figures standing in the field that are not creatures: the turret turning and firing,
// the launcher charging, the sentry firing to each side, the swap buttons pressed in turn.
void FieldFigures(PageBuilder& page, const std::vector<Cell>& cells) {
  // Needs at least five cells: turret, launcher, sentry and two buttons are taken by fixed index
  // with no check.
  ArtLibrary& art = page.Art();
  // Scales a rig by its nominal size to fit the cell, at most 1.4 times, and places it at ball
  // depth instead of the rig depth that Rig uses by default.
  const auto figure = [&page](std::shared_ptr<engine::SkeletonRig> rig, const Cell& cell, float size) -> engine::Skeleton& {
    return page.Rig(std::move(rig), cell.center, std::min(1.4f, cell.size / size), Z_BALL);
  };
  engine::Skeleton& turret = figure(art.RigFor("QuaySung"), cells[0], engine::TurretArt::MOUNT_SIZE);
  turret.Object().AddComponent<GallerySpinner>(40);
  engine::Ref<engine::Skeleton> gun(&turret);
  // The shot is played once per tick and not looped, so each tick fires it afresh while the
  // spinner keeps the turret turning.
  turret.Object().AddComponent<GalleryTicker>(1.0f, [gun](int) {
    if (auto* t = gun.Get()) t->SetAnimation(0, "shoot", false);
  });
  page.CellLabel(cells[0], "turret");
  engine::Skeleton& launcher = figure(art.RigFor("PathedProjectileSpawner"), cells[1], engine::TurretArt::MOUNT_SIZE);
  launcher.Object().SetRotationZ(-30);
  launcher.SetAnimation(0, "charge", true);
  page.CellLabel(cells[1], "launcher");
  engine::Skeleton& sentry = figure(art.RigFor("SpriteBan"), cells[2], engine::TurretArt::SENTRY_SIZE.y);
  GalleryLabel& sentryLabel = page.CellLabel(cells[2], "sentry: ");
  page.Root().AddComponent<GalleryRigCycler>(sentry, std::vector<std::string>{"idle", "shoot", "shoott", "shootp", "caution"}, 1.2f,
                                             &sentryLabel);
  const char* buttons[] = {"MoveCannonLeft", "MoveCannonRight"};
  for (int side = 0; side < 2; ++side) {
    const Cell& cell = cells[static_cast<std::size_t>(3 + side)];
    engine::Ref<engine::Skeleton> pad(&figure(art.RigFor(buttons[side]), cell, engine::TurretArt::BUTTON_SIZE));
    // Pressed in turn: one goes down as the other comes up.
    page.Root().AddComponent<GalleryTicker>(0.8f, [pad, side](int n) {
      if (auto* p = pad.Get()) {
        // The left button (side 0) goes down on even ticks and the right one on odd ticks. Both
        // tickers have the same interval, which keeps the pair alternating.
        const bool down = n % 2 == side;
        p->SetAnimation(0, down ? "down" : "up", false);
        // The release plays once and the looping idle clip is queued behind it on the same track.
        // A pressed button gets nothing queued until its next tick.
        if (!down) p->AddAnimation(0, "idle", true, 0);
      }
    });
    page.CellLabel(cell, side == 0 ? "button left" : "button right");
  }
}

// Every obstacle a level places, the balloons bobbing on their strings, then the figures
// of the turret, the launcher, the sentry and the swap buttons.
void ObstaclesPage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  std::vector<std::string> pieces;
  for (const std::string& name : art.SpriteNames())
    if (name.rfind("obstacle/", 0) == 0) pieces.push_back(name);
  const auto cells = Grid(4, 4);
  for (std::size_t k = 0; k < pieces.size() && k < cells.size(); ++k) {
    GameObject& shown = page.Picture(art.GetSprite(pieces[k]), cells[k], Z_BALL, 1.4f).Object();
    if (pieces[k] == "obstacle/icebomb/fuse") shown.AddComponent<GallerySpinner>(90);
    page.CellLabel(cells[k], pieces[k].substr(9));
  }
  // The figures take the cells left over after the obstacles. FieldFigures needs five of the 16,
  // so there may be at most 11 obstacle sprites; a new one beyond that calls for a larger grid.
  FieldFigures(page, std::vector<Cell>(cells.begin() + static_cast<std::ptrdiff_t>(pieces.size()), cells.end()));
}

void InterfacePage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  page.Picture(art.GetSprite("ui/panel/dialog"), {{-0.85f, 1.35f}, 2.5f}, Z_BALL);
  page.Label("ui/panel/dialog", {-0.85f, -0.05f});
  page.Picture(art.GetSprite("ui/panel"), {{0.95f, 1.75f}, 1.55f}, Z_BALL);
  page.Label("ui/panel", {0.95f, 1.12f});
  page.Picture(art.GetSprite("ui/star/empty"), {{0.6f, 0.65f}, 0.5f}, Z_BALL);
  page.Picture(art.GetSprite("ui/star/full"), {{1.3f, 0.65f}, 0.5f}, Z_BALL);
  page.Label("stars", {0.95f, 0.25f});
  const char* buttons[] = {"green", "blue", "orange", "grey"};
  for (int i = 0; i < 4; ++i) {
    // Two columns and two rows: i % 2 chooses the side and the integer division i / 2 the row, so
    // button 2 stands at (-0.9, -1.85).
    const glm::vec2 at(i % 2 == 0 ? -0.9f : 0.9f, -0.75f - 1.1f * static_cast<float>(i / 2));
    page.Picture(art.GetSprite(std::string("ui/button/") + buttons[i]), {at, 1.55f}, Z_BALL);
    page.Label(std::string("ui/button/") + buttons[i], at - glm::vec2(0, 0.45f));
  }
  // A pressed button is the same picture drawn darker.
  page.Picture(art.GetSprite("ui/button/green"), {{0, -3.0f + 0.45f}, 1.0f}, Z_BALL).tint = engine::Color(0.7f, 0.7f, 0.7f, 1);
  page.Label("pressed (drawn darker)", {0, -3.05f});
}

void IconsPage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  const auto cells = Grid(4, 5);
  // k advances only for names that start with "icon/", so the cells fill without gaps whatever
  // else the library lists. Icons past the twentieth are not shown.
  std::size_t k = 0;
  for (const std::string& name : art.SpriteNames())
    if (name.rfind("icon/", 0) == 0 && k < cells.size()) {
      page.Picture(art.GetSprite(name), cells[k], Z_BALL, 1.5f);
      page.CellLabel(cells[k++], name.substr(5));
    }
}

// The pick-ups as they lie in the field: bobbing tokens over their halos.
void ItemsPage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  const auto cells = Grid(3, 4);
  // Kinds are made by casting 0 to KINDS - 1, so the enum has to be contiguous from 0. The cell is
  // not bounds-checked, and the 3 x 4 grid holds 12 kinds.
  for (int i = 0; i < engine::ItemArt::KINDS; ++i) {
    const auto kind = static_cast<engine::TokenKind>(i);
    const Cell& cell = cells[static_cast<std::size_t>(i)];
    GameObject& o = page.Object("Token", cell.center, Z_BALL);
    // Here a cell measures 1.08, so a token is drawn at 1.08 / 0.72 = 1.5, just under the cap of
    // 1.6.
    o.SetLocalScale(std::min(1.6f, cell.size / 0.72f));
    art.AddToken(o, kind);
    page.CellLabel(cell, engine::ItemArt::Name(kind));
  }
}

// The combo banners one under another, then the bonus figures and the spark.
void PraisePage(PageBuilder& page) {
  ArtLibrary& art = page.Art();
  std::vector<std::string> banners, small;
  // The conditional expression picks which of the two vectors receives the name: figures and the
  // spark go to the small list, other praise sprites to the banners.
  for (const std::string& name : art.SpriteNames()) {
    if (name.rfind("praise/", 0) != 0) continue;
    (name.rfind("praise/figure/", 0) == 0 || name == "praise/spark" ? small : banners).push_back(name);
  }
  const auto rows = Grid(2, 4, TOP - 0.45f, -0.9f);
  for (std::size_t k = 0; k < banners.size() && k < rows.size(); ++k) {
    // A banner is wide and low: it may take the cell's whole width.
    const Cell wide{rows[k].center, WIDTH / 2 * 0.92f};
    page.Picture(art.GetSprite(banners[k]), wide, Z_BALL, 1);
    // The caption uses the grid cell and not the widened one. A row's cell is about 0.65 and the
    // wide one 1.656, so the latter would push the caption down into the next row.
    page.CellLabel(rows[k], banners[k].substr(7));
  }
  const auto cells = Grid(7, 2, -1.0f, -TOP + 0.05f);
  for (std::size_t k = 0; k < small.size() && k < cells.size(); ++k) {
    page.Picture(art.GetSprite(small[k]), cells[k], Z_BALL, 1.6f);
    // Keeps what follows the last slash, which suits both name depths: "praise/spark" becomes
    // "spark".
    page.CellLabel(cells[k], small[k].substr(small[k].rfind('/') + 1));
  }
}

// A smooth curve through `points` (Catmull-Rom), sampled every `step` world units or so.
std::vector<glm::vec2> Smooth(const std::vector<glm::vec2>& points, float step = 0.05f) {
  // Expects at least one point, since back() is called at the end. A single point skips the loop
  // and comes back alone.
  std::vector<glm::vec2> out;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Each segment runs from p1 to p2, with p0 and p3 shaping the tangents. At either end of the
    // list the missing neighbour is replaced by the end point itself.
    const glm::vec2 p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
    const glm::vec2 p3 = points[std::min(i + 2, points.size() - 1)];
    // The count follows the straight distance between the points, with a minimum of 2. Points 1.02
    // apart get 20 samples, about 0.051 from one to the next; on a strong bend the real spacing is
    // somewhat larger.
    const int n = std::max(2, static_cast<int>(glm::length(p2 - p1) / step));
    for (int k = 0; k < n; ++k) {
      // t goes from 0 up to but not including 1. At t = 0 the formula reduces to p1, so the curve
      // passes through the given points, and p2 is left to the next segment so that no point
      // appears twice.
      const float t = static_cast<float>(k) / static_cast<float>(n), t2 = t * t, t3 = t2 * t;
      out.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                            (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
    }
  }
  // The last point starts no segment, so it is added here. LevelPage depends on the path ending
  // exactly there.
  out.push_back(points.back());
  return out;
}

// Winds from radius `from` to radius `to` while turning `turns` times; direction -1 turns
// clockwise, and `stretch` makes the circle an ellipse. The points are then smoothed.
std::vector<glm::vec2> Spiral(glm::vec2 center, float from, float to, float turns, float startAngle, glm::vec2 stretch, float direction) {
  std::vector<glm::vec2> points;
  // Ten control points per turn, rounded down: 1.35 turns give n = 13 and so 14 points. `turns`
  // must be at least 0.1, or n is 0 and t becomes a division by zero.
  const int n = static_cast<int>(turns * 10);
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const float a = startAngle + direction * t * turns * 2 * PI;
    const float r = from + (to - from) * t;
    points.push_back(center + r * stretch * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Smooth(points);
}

// Returns one or two paths per theme, each running from the chain's entry to the hole. Some start
// beyond the page, such as desert at x = -2.3 with the edge at -1.8, so that the chain comes in
// from outside. A theme without a case of its own gets the spiral at the end.
std::vector<std::vector<glm::vec2>> SamplePaths(const std::string& theme) {
  if (theme == "desert")
    return {Smooth({{-2.3f, 2.3f}, {1.2f, 2.3f}, {1.35f, 1.5f}, {-1.2f, 1.1f}, {-1.35f, 0.3f}, {1.2f, -0.1f}, {1.35f, -0.9f}, {-0.9f, -1.2f}, {-0.3f, -1.55f}})};
  if (theme == "ocean") {
    // Two chains, one down each side.
    const std::vector<glm::vec2> left{{-2.3f, 2.6f}, {-0.45f, 2.45f}, {-0.5f, 1.35f}, {-1.35f, 1.05f}, {-1.3f, -0.05f}, {-0.45f, -0.35f}, {-0.75f, -1.25f}};
    std::vector<glm::vec2> right;
    // Mirrors the left path across x = 0 and keeps the point order, so both chains run from their
    // entry down to their hole.
    for (const glm::vec2& p : left) right.push_back({-p.x, p.y});
    return {Smooth(left), Smooth(right)};
  }
  if (theme == "night") return {Spiral({0, 0.45f}, 2.0f, 0.75f, 1.35f, PI * 0.75f, {0.82f, 1.3f}, -1)};
  if (theme == "candy")
    return {Smooth({{-1.3f, -3.6f}, {-1.3f, 1.6f}, {-0.9f, 2.3f}, {-0.4f, 2.3f}, {0, 1.6f}, {0, -0.6f}, {0.4f, -1.3f},
                    {0.9f, -1.3f}, {1.3f, -0.6f}, {1.3f, 1.5f}})};
  return {Spiral({0, 0.35f}, 1.95f, 0.62f, 1.2f, PI * 0.9f, {0.8f, 1.35f}, -1)};
}

void LevelPage(PageBuilder& page, const std::string& theme, int seed) {
  ArtLibrary& art = page.Art();
  GameObject& back = page.Object("Backdrop", {0, 0}, Z_BACK);
  back.AddComponent<engine::SpriteRenderer>(art.GetSprite("backdrop/" + theme));
  const auto paths = SamplePaths(theme);
  page.Object("Path", {0, 0}, Z_PATH).AddComponent<engine::SpriteRenderer>(ArtLibrary::PaintPath(paths, theme));
  for (std::size_t p = 0; p < paths.size(); ++p) {
    const auto& path = paths[p];
    // The hole at the end of the path, its mood rising and falling.
    GameObject& hole = page.Object("Hole", path.back(), Z_HOLE);
    engine::Ref<engine::SpriteRenderer> holeSprite(&hole.AddComponent<engine::SpriteRenderer>(art.GetSprite("hole/0")));
    hole.AddComponent<GalleryTicker>(0.12f, [&art, holeSprite](int n) {
      // Rises and falls over a cycle of 38: n = 0 to 19 gives stages 0 to 19, n = 20 gives 18, n =
      // 37 gives 1, and n = 38 is back at 0. Neither end stage is shown twice in a row.
      const int stage = n % 38 < 20 ? n % 38 : 38 - n % 38;
      if (auto* s = holeSprite.Get()) s->SetSprite(art.GetSprite("hole/" + std::to_string(std::clamp(stage, 0, 19))));
    });
    // Now and then a ball rolls off the path's end and is swallowed.
    Scene& scene = page.GetScene();
    GameObject* root = &page.Root();
    // `before` lies three samples ahead of the end, roughly 0.15 units back along the path, which
    // gives the swallowed ball its direction of approach. A path of four samples or fewer uses its
    // first point.
    const glm::vec2 end = path.back(), before = path[path.size() > 4 ? path.size() - 4 : 0];
    const engine::BallLook swallowed = art.NormalBall(seed + static_cast<int>(p) + 2);
    hole.AddComponent<GalleryTicker>(1.1f, [&scene, root, end, before, swallowed](int) {
      GameObject& ball = scene.CreateObject("Swallow", root);
      // Half a unit nearer than the hole, so the ball is drawn over it, yet still far behind the
      // chain's balls and shadows.
      ball.SetLocalPosition({end.x, end.y, Z_HOLE - 0.5f});
      ball.AddComponent<engine::SwallowSprite>(swallowed, before, end, 1.0f);
      // Each tick creates a new ball, so each is scheduled for removal after its animation;
      // without this they would pile up under the page root.
      scene.Destroy(ball, engine::SwallowSprite::LENGTH);
    });
    GameObject& holder = page.Object("Chain", {0, 0}, Z_BALL);
    auto& chain = holder.AddComponent<GalleryChain>(path, 0.45f);
    int color = seed + static_cast<int>(p) * 3;
    for (int i = 0; i < 16; ++i) {
      // Runs of one or two colours, as a real chain has.
      if ((i * 7 + seed) % 3 != 0) color = (color * 5 + 3 + i) % 6;
      const engine::BallLook look = i == 5 ? art.Ball(SphereKind::Hidden) : i == 11 ? art.Ball(SphereKind::Stone) : art.NormalBall(color);
      // Ball and shadow are both created at the origin and handed to the chain as a pair; it is
      // the chain that knows the path. The shadow is a separate object so that it can have its own
      // depth beneath the balls.
      GameObject& shadow = page.Object("Shadow", {0, 0}, Z_SHADOW);
      shadow.AddComponent<engine::SpriteRenderer>(art.GetSprite("ball/shadow"));
      GameObject& ball = page.Object("Ball", {0, 0}, Z_BALL);
      ball.AddComponent<engine::BallSprite>(look);
      chain.AddBall(ball, &shadow);
    }
    GameObject& pusher = page.Object("Pusher", {0, 0}, Z_BALL);
    pusher.AddComponent<engine::Skeleton>(art.Pusher()).SetAnimation(0, "push", true);
    chain.SetPusher(pusher);
    GameObject& trace = page.Object("Trace", path.front(), Z_OVER);
    trace.AddComponent<engine::SpriteRenderer>(art.GetSprite("trace/" + std::to_string(p))).blend = engine::BlendMode::Additive;
    auto& traceChain = trace.AddComponent<GalleryChain>(path, 2.2f);
    // The trace object carries a chain of its own and is also that chain's only ball, without a
    // shadow. It gets the same path as the balls but 2.2 where their chain gets 0.45.
    traceChain.AddBall(trace, nullptr);
  }
  const bool bottomCannon = theme == "desert" || theme == "candy";
  const glm::vec2 cannonAt = bottomCannon ? glm::vec2(0, -2.55f) : theme == "ocean" ? glm::vec2(0, -2.2f) : glm::vec2(0, -0.45f);
  // Skins are numbered from 1 to 4, so seeds 0 to 3 give skins 1 to 4 and seed 4 starts again at
  // 1.
  const int skin = 1 + seed % 4;
  GameObject& cannonObject = page.Object("Cannon", cannonAt, Z_RIG);
  cannonObject.AddComponent<engine::Skeleton>(art.Cannon());
  cannonObject.SetRotationZ(bottomCannon ? 0 : -25);
  auto& cannon = *cannonObject.GetComponent<engine::Skeleton>();
  page.Root().AddComponent<GalleryRigCycler>(cannon, std::vector<std::string>{"idle" + std::to_string(skin), "ban" + std::to_string(skin)},
                                             0.7f, nullptr);
  // Both balls become children of the cannon, so their offsets and the depth of -0.5 are written
  // relative to it. That is why, unlike in RigsPage, neither the cannon's position nor a scale
  // enters the sum.
  page.Ball(art.NormalBall(seed + 1), engine::CannonRig::MouthOffset(), 1, 0, -0.5f).SetParent(&cannonObject, false);
  GameObject& next = page.Ball(art.NormalBall(seed + 4), engine::CannonRig::NextBallOffset(), 0.55f, 0, -0.5f);
  next.SetParent(&cannonObject, false);
}

// The map's pieces: each theme's three scenery pieces, two themes a row, then the level
// discs with the marks of hard and boss levels.
void MapPage(PageBuilder& page) {
  const auto cells = Grid(6, 6);
  const auto& themes = engine::BackdropArt::Themes();
  std::size_t k = 0;
  for (const std::string& theme : themes)
    for (int variant = 0; variant < MenuArt::SCENERY_VARIANTS; ++variant, ++k) {
      page.Picture(MenuArt::Scenery(theme, variant), cells[k], Z_BALL, 1.6f);
      // Only the first piece of each theme carries the theme's name, as the others follow directly
      // beside it.
      page.CellLabel(cells[k], variant == 0 ? theme : "");
    }
  struct Marked {
    MenuArt::Disc look;
    bool hard, boss;
    const char* label;
  };
  const Marked discs[] = {{MenuArt::Disc::Open, true, false, "hard"},
                          {MenuArt::Disc::Locked, false, true, "boss"},
                          {MenuArt::Disc::Current, true, true, "hard boss"},
                          {MenuArt::Disc::Locked, true, true, "locked"}};
  for (const Marked& d : discs) {
    // k continues after the scenery, so the pieces of all themes plus the four discs have to fit
    // into the 36 cells.
    const Cell& cell = cells[k++];
    const float scale = std::min(1.6f, cell.size / MenuArt::DISC_SIZE);
    page.Picture(MenuArt::LevelDisc(d.look), cell, Z_BALL, 1.6f);
    if (d.hard) page.Picture(MenuArt::HardRim(), cell, Z_OVER, 1.6f);
    // The badges are placed in page units, so the distance from the disc's centre is multiplied by
    // the same scale as the disc.
    const float offset = MenuArt::DISC_SIZE * 0.42f * scale;
    const auto badge = [&](const engine::Sprite& sprite, float side) {
      GameObject& o = page.Object(sprite.name, cell.center + glm::vec2(side * offset, offset), Z_RIG);
      o.SetLocalScale(scale);
      o.AddComponent<engine::SpriteRenderer>(sprite);
    };
    // The hard badge goes to the upper right and the boss badge to the upper left, so a level that
    // is both can show the two. They are drawn nearer than the rim at Z_OVER.
    if (d.hard) badge(MenuArt::HardBadge(), 1);
    if (d.boss) badge(MenuArt::BossBadge(), -1);
    page.CellLabel(cell, d.label);
  }
}

}  // namespace

// Built on the first call and kept, so the returned reference stays valid. The order has to match
// the order in which BuildGallery adds pages: the fixed ones, the bosses, shots, obstacles, map
// and then the levels.
const std::vector<std::string>& GalleryPageTitles() {
  static const std::vector<std::string> titles = [] {
    std::vector<std::string> t{"Balls", "Special balls", "Effects", "The hole", "Cannon and pusher", "Interface", "Icons", "Items", "Praise", "Adverts"};
    for (const std::string& family : ArtLibrary::BossFamilies()) t.push_back("Boss: " + family.substr(5));
    t.push_back("Boss shots and bars");
    t.push_back("Obstacles");
    t.push_back("Map pieces");
    for (const std::string& theme : engine::BackdropArt::Themes()) t.push_back("Level look: " + theme);
    return t;
  }();
  return titles;
}

// Turns a zero-based page number into the step at which it begins, counting 60 steps to a second.
// If PAGE_SECONDS were 2.5, page 3 would begin at step 450. Rounding avoids losing a step when the
// product falls slightly below a whole number.
std::int64_t GalleryFirstStep(int page) {
  return static_cast<std::int64_t>(std::lround(page * GalleryPager::PAGE_SECONDS * 60));
}

// Ticker callbacks on several pages keep references to `scene` and `art`, so both must live as
// long as the objects created here.
void BuildGallery(Scene& scene, ArtLibrary& art) {
  GameObject& cameraObject = scene.CreateObject("Gallery camera");
  // The camera stands at z = -10, in front of the nearest layer, Z_TEXT at -5. A new depth
  // constant has to stay greater than -10 to remain in view.
  cameraObject.SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = engine::Color::Rgb(0x2A2240);
  cameraObject.AddComponent<FitPageWidth>(camera);


  // The pager has to exist before the first PageBuilder, whose constructor adds its page to it.
  auto& pager = scene.CreateObject("Gallery pager").AddComponent<GalleryPager>();
  const auto& titles = GalleryPageTitles();
  const int count = static_cast<int>(titles.size());
  // These ten entries correspond one to one with the first ten titles, so a page added or moved
  // here needs the same change there. The adverts page takes a root and an art library, hence the
  // small adapter.
  const std::function<void(PageBuilder&)> fixed[] = {BallsPage, SpecialsPage, EffectsPage, HolesPage, RigsPage, InterfacePage, IconsPage, ItemsPage, PraisePage,
                                                     [](PageBuilder& page) { BuildAdvertsPage(page.Root(), page.Art()); }};
  int index = 0;
  for (const auto& fill : fixed) {
    PageBuilder page(scene, art, pager, titles[static_cast<std::size_t>(index)], index, count);
    fill(page);
    ++index;
  }
  // Same source and order as the boss titles, which keeps `index` on the matching title.
  for (const std::string& family : ArtLibrary::BossFamilies()) {
    PageBuilder page(scene, art, pager, titles[static_cast<std::size_t>(index)], index, count);
    BossPage(page, family);
    ++index;
  }
  {
    PageBuilder page(scene, art, pager, titles[static_cast<std::size_t>(index)], index, count);
    ShotsPage(page);
    ++index;
  }
  {
    PageBuilder page(scene, art, pager, titles[static_cast<std::size_t>(index)], index, count);
    ObstaclesPage(page);
    ++index;
  }
  {
    PageBuilder page(scene, art, pager, titles[static_cast<std::size_t>(index)], index, count);
    MapPage(page);
    ++index;
  }
  // The seed varies the levels: it shifts the ball colours and picks the cannon skin, so
  // consecutive themes get different skins.
  int seed = 0;
  for (const std::string& theme : engine::BackdropArt::Themes()) {
    PageBuilder page(scene, art, pager, titles[static_cast<std::size_t>(index)], index, count);
    LevelPage(page, theme, seed++);
    ++index;
  }
}

}  // namespace app
