#include "screens/map/MapScene.h"
#include "screens/map/RewardedButtonmap.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <string>

#include "engine/core/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiText.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/InviteFriendsDialog.h"
#include "kit/dialogs/Toast.h"
#include "kit/fitting/Cover.h"
#include "kit/fitting/MapFooter.h"
#include "kit/scenes/CGameState.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/CommonConst.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/scenes/Tags.h"
#include "kit/sound/Sound.h"
#include "kit/store/LevelFiles.h"
#include "kit/widgets/CButton.h"
#include "kit/widgets/GridTile.h"
#include "looks/art/BackdropArt.h"
#include "looks/menus/MenuArt.h"
#include "screens/map/FriendAvatars.h"
#include "screens/map/FriendsLook.h"
#include "screens/map/LevelButton.h"
#include "screens/map/MapController.h"
#include "screens/menus/SceneButtons.h"

namespace {

constexpr float DISC = MenuArt::DISC_SIZE * 100;
constexpr float STAR = 22;

// The marker made on the newest level: a halo breathing around the disc and a pin
// bobbing over it.
engine::Template Marker() {
  return [](engine::GameObject& marker) {
    engine::RectTransform::Of(marker).sizeDelta = {0, 0};
    engine::UiImage& halo = MenuWidgets::Picture(marker, "Halo", MenuArt::Halo(), glm::vec2(DISC * 1.5f), {0, 0});
    engine::Tween::Scale(halo.Object(), glm::vec3(1.12f), 0.7f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::LoopType::PingPong);
    const glm::vec2 pinSize = glm::vec2(MenuArt::MARKER_SIZE, MenuArt::MARKER_SIZE * 1.25f) * 100.0f;
    engine::UiImage& pin = MenuWidgets::Picture(marker, "Pin", MenuArt::Marker(), pinSize, {0, DISC * 0.5f + 22});
    engine::Tween::MoveLocal(pin.Object(), pin.Object().LocalPosition() + glm::vec3(0, 9, 0), 0.45f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::LoopType::PingPong);
  };
}

// The bars' bands: opaque, a shade lighter than the plates of the counters on them.
const engine::Color BAND = engine::Color::Rgb(0x2E1A56);
const engine::Color RIM = engine::Color::Rgb(0x8F6AD8);
// How far the bands reach beyond the column on either side: past the edge of any screen.
constexpr float BAND_SIDES = 300;

void BandPlate(engine::GameObject& band) {
  auto& plate = band.AddComponent<engine::UiImage>();
  plate.tint = BAND;
  plate.cornerRadius = 26;
}

// A hard level's red rim over its disc and its badges in the disc's upper corners, clear of
// the number, the stars and the padlock.
void BuildMarks(engine::GameObject& button, const LevelMarks& marks) {
  constexpr float BADGE = MenuArt::BADGE_SIZE * 100, OFFSET = DISC * 0.42f;
  if (marks.hard) {
    MenuWidgets::Picture(button, "HardRim", MenuArt::HardRim(), {DISC, DISC}, {0, 0}).raycastTarget = false;
    MenuWidgets::Picture(button, "HardBadge", MenuArt::HardBadge(), {BADGE, BADGE}, {OFFSET, OFFSET}).raycastTarget = false;
  }
  if (marks.boss)
    MenuWidgets::Picture(button, "BossBadge", MenuArt::BossBadge(), {BADGE, BADGE}, {-OFFSET, OFFSET}).raycastTarget = false;
}

void BuildLevelButton(engine::GameObject& holder, engine::ArtLibrary& art, int level, const LevelMarks& marks) {
  const glm::vec2 at = MapScene::ButtonPosition(level);
  engine::GameObject& object =
      MenuWidgets::Node(holder, "Level_" + std::to_string(level), {DISC, DISC}, at, {0.5f, 0}).Object();
  auto& disc = object.AddComponent<engine::UiImage>();
  disc.sprite = MenuArt::LevelDisc(MenuArt::Disc::Open);
  auto& button = object.AddComponent<engine::Button>();

  BuildMarks(object, marks);
  engine::UiText& number =
      DialogLook::Label(object, "Number", "", 25, {0, 2}, {DISC * 0.8f, 34}, engine::Color::Rgb(0x5A2A04));
  number.autoShrink = true;

  // Three empty stars in a smile across the disc's lower rim, the earned ones over them.
  engine::GameObject& stars = MenuWidgets::Node(object, "Stars", {3 * STAR, STAR}, {0, -DISC * 0.5f}).Object();
  engine::GameObject* full[3] = {};
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 place{static_cast<float>(i - 1) * (STAR + 1), i == 1 ? -4.0f : 0.0f};
    MenuWidgets::Picture(stars, "Empty" + std::to_string(i + 1), art.GetSprite("ui/star/empty"), {STAR, STAR}, place);
    full[i] =
        &MenuWidgets::Picture(stars, "Star" + std::to_string(i + 1), art.GetSprite("ui/star/full"), {STAR, STAR}, place)
             .Object();
    full[i]->SetActive(false);
  }
  stars.SetActive(false);

  auto& look = object.AddComponent<CButton>();
  look.images = {&disc};
  look.activeSprites = {MenuArt::LevelDisc(MenuArt::Disc::Open)};
  look.inactiveSprites = {MenuArt::LevelDisc(MenuArt::Disc::Locked)};
  look.activeTextColor = engine::Color::White();
  look.inActiveTextColor = engine::Color::Rgb(0xE6E2F0, 0.6f);
  look.button = &button;
  look.buttonText = &number;

  auto& levelButton = object.AddComponent<LevelButton>();
  levelButton.stars = &stars;
  levelButton.star1 = full[0];
  levelButton.star2 = full[1];
  levelButton.star3 = full[2];
  levelButton.starEffect = Marker();
  levelButton.levelText = &number;
}

// Dots along the winding trail from each level to the next, evenly over the part between
// the two discs and clear of the upper one's stars.
void BuildTrail(engine::GameObject& content, int levelCount) {
  engine::GameObject& trail = MenuWidgets::Node(content, "Trail", {0, 0}, {0, 0}, {0.5f, 0}).Object();
  constexpr int SAMPLES = 48;
  for (int level = 1; level < levelCount; ++level) {
    // The leg sampled finely, with the distance along it at every sample.
    std::vector<glm::vec2> points;
    std::vector<float> along{0};
    for (int i = 0; i <= SAMPLES; ++i) {
      points.push_back(MapScene::TrailPoint(static_cast<float>(level - 1) + static_cast<float>(i) / SAMPLES));
      if (i > 0) along.push_back(along.back() + glm::distance(points[i - 1], points[i]));
    }
    // The upper level's stars hang under its disc, where the leg arrives.
    const float start = DISC / 2, end = along.back() - DISC / 2 - STAR / 2;
    for (int k = 1; k <= MapScene::TRAIL_DOTS; ++k) {
      const float at = start + (end - start) * static_cast<float>(k) / (MapScene::TRAIL_DOTS + 1);
      const auto next = std::upper_bound(along.begin(), along.end(), at);
      const auto i = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(next - along.begin(), 1, SAMPLES));
      const float f = (at - along[i - 1]) / std::max(along[i] - along[i - 1], 1e-4f);
      MenuWidgets::Picture(trail, "Dot", MenuArt::TrailDot(), glm::vec2(MenuArt::DOT_SIZE * 100),
                           points[i - 1] + (points[i] - points[i - 1]) * f);
    }
  }
}

// The region of the play backdrop that a stretch repeats: its calm middle, clear of the
// darkened corners, every other copy mirrored top to bottom so that copies meet without a seam.
constexpr engine::Rect BACKDROP_BAND{0.1f, 0.3f, 0.8f, 0.4f};

float BandHeight() {
  const float w = static_cast<float>(engine::BackdropArt::WIDTH) * BACKDROP_BAND.width;
  const float h = static_cast<float>(engine::BackdropArt::HEIGHT) * BACKDROP_BAND.height;
  return MapScene::COLUMN_WIDTH * h / w;
}

// One copy of the band, the share `kept` of its height from its bottom (a stretch's last
// copy is cut at the stretch's top).
engine::Sprite BandOf(const engine::Sprite& backdrop, bool mirrored, float kept) {
  engine::Sprite band = backdrop;
  const engine::Rect& b = BACKDROP_BAND;
  // Texture rows run downwards: a plain copy shows row b.y at its top, a mirrored one at
  // its bottom, so the two meet on the same row.
  band.uv = mirrored ? engine::Rect{b.x, b.y + b.height * kept, b.width, -b.height * kept}
                     : engine::Rect{b.x, b.y + b.height * (1 - kept), b.width, b.height * kept};
  return band;
}

// Scenery beside the trail: a large piece on the open side of every bend, a smaller one
// off to the side where the trail crosses the middle.
void BuildScenery(engine::GameObject& stretch, int level) {
  const int phase = (level - 1) % MapScene::LEVELS_PER_WAVE;
  const int quarter = MapScene::LEVELS_PER_WAVE / 4;
  if (phase % quarter != 0) return;
  const glm::vec2 button = MapScene::ButtonPosition(level);
  const bool bend = (phase / quarter) % 2 == 1;
  const float side = bend ? (button.x > 0 ? -1.0f : 1.0f) : (phase == 0 ? -1.0f : 1.0f);
  const float size = (bend ? 1.0f : 0.85f) * MenuArt::SCENERY_SIZE * 100;
  const glm::vec2 at{side * (bend ? 118.0f : 150.0f), button.y + (bend ? 0.0f : 12.0f)};
  const std::string& theme = MapScene::StretchTheme(MapScene::StretchOf(level));
  engine::Sprite piece = MenuArt::Scenery(theme, level * 7 + level / MapScene::LEVELS_PER_WAVE);
  // Every other piece faces the other way.
  if ((level / 2) % 2 == 1) piece.uv = {piece.uv.x + piece.uv.width, piece.uv.y, -piece.uv.width, piece.uv.height};
  MenuWidgets::Picture(stretch, "Scenery_" + std::to_string(level), piece, {size, size}, at);
}

void BuildStretches(engine::GameObject& content, engine::ArtLibrary& art, int levelCount) {
  const float height = MapScene::ContentHeight(levelCount);
  const float band = BandHeight();
  const int stretches = MapScene::StretchCount(levelCount);
  engine::GameObject& holder = MenuWidgets::Node(content, "Stretches", {0, 0}, {0, 0}, {0.5f, 0}).Object();
  for (int s = 0; s < stretches; ++s) {
    const float bottom = MapScene::StretchBottom(s);
    const float top = s + 1 < stretches ? MapScene::StretchBottom(s + 1) : height;
    engine::GameObject& stretch =
        MenuWidgets::Node(holder, "Stretch_" + MapScene::StretchTheme(s), {0, 0}, {0, 0}).Object();
    const engine::Sprite& backdrop = art.GetSprite("backdrop/" + MapScene::StretchTheme(s));
    int copy = 0;
    for (float y = bottom; y < top; y += band, ++copy) {
      // The last copy is cut at the stretch's top: only the part inside shows.
      const float shown = std::min(band, top - y);
      const engine::Sprite picture = BandOf(backdrop, copy % 2 == 1, shown / band);
      engine::UiImage& tile = MenuWidgets::Picture(stretch, "Ground", picture, {MapScene::COLUMN_WIDTH + 2, shown + 1},
                                                   {0, y + shown / 2});
      tile.preserveAspect = false;
    }
  }
  // Scenery over every ground, then the clouds over the seams between themes.
  engine::GameObject& scenery = MenuWidgets::Node(holder, "Scenery", {0, 0}, {0, 0}).Object();
  for (int level = 1; level <= levelCount; ++level) BuildScenery(scenery, level);
  for (int s = 1; s < stretches; ++s)
    MenuWidgets::Picture(holder, "Clouds", MenuArt::CloudBank(),
                         glm::vec2(MenuArt::CLOUD_WIDTH, MenuArt::CLOUD_HEIGHT) * 100.0f,
                         {0, MapScene::StretchBottom(s)});
}

void BuildPattern(engine::GameObject& content, float height) {
  engine::GameObject& pattern = MenuWidgets::Node(content, "Pattern", {0, 0}, {0, 0}).Object();
  auto& grid = pattern.AddComponent<GridTile>();
  grid.tile = MenuArt::Tile();
  grid.parentTransform = &pattern;
  const float tile = MenuArt::TILE_SIZE * 100;
  grid.numRight = static_cast<int>(std::ceil(MapScene::COLUMN_WIDTH / 2 / tile));
  grid.numTop = static_cast<int>(std::ceil(height / 2 / tile));
}

engine::RectTransform& BuildScroll(engine::GameObject& root, engine::ArtLibrary& art, int levelCount,
                                   const std::vector<LevelMarks>& marks, engine::GameObject*& holder) {
  engine::GameObject& view = MenuWidgets::Node(root, "Scroll", {0, 0}, {0, 0}).Object();
  engine::RectTransform::Of(view).Stretch();
  // Clear, but it catches the drags that start between the buttons.
  view.AddComponent<engine::UiImage>().tint = engine::Color::Clear();
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;

  const float height = MapScene::ContentHeight(levelCount);
  engine::RectTransform& content =
      MenuWidgets::Node(view, "Content", {MapScene::COLUMN_WIDTH, height}, {0, 0}, {0.5f, 0});
  content.pivot = {0.5f, 0};
  scroll.content = &content;
  BuildStretches(content.Object(), art, levelCount);
  BuildPattern(content.Object(), height);
  BuildTrail(content.Object(), levelCount);

  holder = &MenuWidgets::Node(content.Object(), "LevelButtons", {0, 0}, {0, 0}).Object();
  auto& holderRect = engine::RectTransform::Of(*holder);
  holderRect.Stretch();
  holderRect.pivot = {0.5f, 0};
  for (int level = 1; level <= levelCount; ++level) {
    const auto index = static_cast<std::size_t>(level - 1);
    BuildLevelButton(*holder, art, level, index < marks.size() ? marks[index] : LevelMarks{});
  }
  return content;
}

// A band over the screen's top edge; its rounded corners stand beyond the screen.
void BuildHeader(engine::GameObject& root, engine::ArtLibrary& art) {
  constexpr float OVERHANG = 30;
  engine::GameObject& band = MenuWidgets::Node(root, "HeaderBand", {0, 0}, {0, OVERHANG}).Object();
  auto& bandRect = engine::RectTransform::Of(band);
  bandRect.SetAnchors({0, 1}, {1, 1});
  bandRect.pivot = {0.5f, 1};
  bandRect.sizeDelta = {2 * BAND_SIDES, MapScene::HEADER_BAND + OVERHANG};
  BandPlate(band);
  engine::GameObject& rim = MenuWidgets::Node(band, "Rim", {0, 3}, {0, 0}).Object();
  auto& rimRect = engine::RectTransform::Of(rim);
  rimRect.SetAnchors({0, 0}, {1, 0});
  rimRect.pivot = {0.5f, 0};
  rim.AddComponent<engine::UiImage>().tint = RIM;

  engine::GameObject& header = MenuWidgets::Node(root, "Header", {0, 58}, {0, -8}, {0.5f, 1}).Object();
  auto& rect = engine::RectTransform::Of(header);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.sizeDelta = {-16, 58};
  rect.pivot = {0.5f, 1};

  auto& back = MenuWidgets::IconButton(header, "Back", art.GetSprite("icon/back"), {36, 0}, {0, 0.5f})
                   .AddComponent<ButtonGotoScene>();
  back.sceneIndex = SceneLoader::HOME_SCENE;
  back.useScreenFader = true;
  back.useKeyCode = true;
  DialogLook::Label(header, "Title", "Levels", 26, {-14, 0}, {140, 40});
  MenuWidgets::RubyCounter(header, art, {-60, 0}, {1, 0.5f});
}

void BuildFooter(engine::GameObject& root, engine::ArtLibrary& art, MapController& map) {
  engine::GameObject& shelf =
      MenuWidgets::Node(root, "FooterShelf", {0, 0}, {0, -MapScene::SHELF_DEPTH}, {0.5f, 0}).Object();
  engine::GameObject& footer =
      MenuWidgets::Node(shelf, "Footer", {0, 0}, {MapScene::FOOTER_X, MapScene::FOOTER_Y}).Object();
  footer.AddComponent<MapFooter>();
  const float middle = -MapScene::FOOTER_X;
  // A band behind the buttons, from below the screen's edge up to FOOTER_BAND on tall
  // phones (a little less on others, where the footer stands lower); the levels scroll
  // under it and a tap on it presses none.
  constexpr float BELOW = 120, WIDTH = MapScene::COLUMN_WIDTH + 2 * BAND_SIDES;
  constexpr float TALL_RISE = 52;  // the footer's middle above the screen's edge on tall phones
  constexpr float above = MapScene::FOOTER_BAND - TALL_RISE;
  engine::GameObject& band = MenuWidgets::Node(footer, "FooterBand", {WIDTH, above + BELOW}, {middle, (above - BELOW) / 2}).Object();
  BandPlate(band);
  engine::GameObject& rim = MenuWidgets::Node(band, "Rim", {0, 3}, {0, 0}).Object();
  auto& rimRect = engine::RectTransform::Of(rim);
  rimRect.SetAnchors({0, 1}, {1, 1});
  rimRect.pivot = {0.5f, 1};
  rim.AddComponent<engine::UiImage>().tint = RIM;

  engine::Button& shop =
      DialogLook::LabelledButton(footer, "Shop", "Shop", art.GetSprite("ui/button/blue"), {middle - 76, 0}, {140, 52});
  MenuWidgets::Picture(shop.Object(), "Icon", art.GetSprite("icon/booster/1"), {34, 34}, {-52, 3});
  shop.onClick.Subscribe(map, [m = &map] {
    Sound::PlayButton(Sound::Button::Default);
    m->OpenShop();
  });

  engine::Button& video = DialogLook::LabelledButton(footer, "FreeRubies", "+6", art.GetSprite("ui/button/orange"),
                                                     {middle + 76, 0}, {140, 52});
  MenuWidgets::Picture(video.Object(), "Icon", art.GetSprite("icon/ruby"), {36, 36}, {-50, 3});
  auto& rewarded = video.Object().AddComponent<RewardedButtonmap>();
  video.onClick.Subscribe(rewarded, [r = &rewarded] { r->OnClick(); });
}

// The friends' faces over the level buttons, scrolled with them.
void BuildFriends(engine::GameObject& content, engine::GameObject& buttons) {
  engine::GameObject& layer = MenuWidgets::Node(content, "FriendAvatars", {0, 0}, {0, 0}).Object();
  auto& rect = engine::RectTransform::Of(layer);
  rect.Stretch();
  rect.pivot = {0.5f, 0};
  auto& friends = layer.AddComponent<FriendAvatars>();
  friends.avatarTemplate = FriendsLook::Avatar();
  friends.levelsTransform = &buttons;
}

// The invite list, for a game that has friends to invite: a round button under the
// header's left end.
void BuildInviteButton(engine::GameObject& root, engine::ArtLibrary& art) {
  engine::GameObject& button = DialogLook::LabelledButton(root, "InviteFriends", "Invite", art.GetSprite("ui/button/green"),
                                                          {58, -MapScene::HEADER_BAND - 30}, {100, 36})
                                   .Object();
  auto& rect = engine::RectTransform::Of(button);
  rect.SetAnchors({0, 1}, {0, 1});
  button.GetComponent<engine::Button>()->onClick.Subscribe(button, [] {
    Sound::PlayButton(Sound::Button::Default);
    DialogController* dialogs = DialogController::instance.Get();
    if (!dialogs) return;
    auto* dialog = dynamic_cast<InviteFriendsDialog*>(dialogs->GetDialog(DialogType::InviteFriends));
    if (!dialog) return;
    dialog->Build(CGameState::invitableFriends);
    // This build has no social network to send the invitations through.
    dialog->onInviteProcessed = [](const std::string& recipients) {
      const auto chosen = std::count(recipients.begin(), recipients.end(), ',') + 1;
      if (Toast* toast = Toast::instance.Get())
        toast->ShowMessage(std::to_string(chosen) + " friends chosen; invitations need a social network, which this "
                                                    "build does not have.",
                           2.5f);
    };
    dialogs->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
  });
}

// Panels over the bands beside the usable column on wide screens (and above and below
// it, should the field ever be shorter than the screen).
void BuildCovers(engine::GameObject& root) {
  auto& cover = root.AddComponent<Cover>();
  const auto panel = [&root](const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot) {
    engine::GameObject& object = root.GetScene().CreateObject(name, &root);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.pivot = pivot;
    rect.sizeDelta = {0, 0};
    auto& shade = object.AddComponent<engine::UiImage>();
    shade.tint = engine::Color::Rgb(0x140A24, 0.55f);
    shade.raycastTarget = false;
    return &rect;
  };
  cover.left = panel("CoverLeft", {0, 0}, {0, 1}, {1, 0.5f});
  cover.right = panel("CoverRight", {1, 0}, {1, 1}, {0, 0.5f});
  cover.above = panel("CoverAbove", {0, 1}, {1, 1}, {0.5f, 0});
  cover.below = panel("CoverBelow", {0, 0}, {1, 0}, {0.5f, 1});
}

}  // namespace

glm::vec2 MapScene::TrailPoint(float t) {
  const float turn = 2 * std::numbers::pi_v<float> / static_cast<float>(LEVELS_PER_WAVE);
  return {SWING * std::sin(t * turn), FIRST_BUTTON_Y + t * BUTTON_SPACING};
}

glm::vec2 MapScene::ButtonPosition(int level) {
  // Rounded so that a level in the middle stands exactly there.
  const glm::vec2 at = TrailPoint(static_cast<float>(level - 1));
  return {std::round(at.x * 100) / 100, at.y};
}

float MapScene::ContentHeight(int levelCount) {
  return FIRST_BUTTON_Y + static_cast<float>(std::max(levelCount - 1, 0)) * BUTTON_SPACING + TOP_MARGIN;
}

int MapScene::StretchOf(int level) { return std::max(level - 1, 0) / LEVELS_PER_STRETCH; }

int MapScene::StretchCount(int levelCount) { return StretchOf(std::max(levelCount, 1)) + 1; }

const std::string& MapScene::StretchTheme(int stretch) {
  const auto& themes = engine::BackdropArt::Themes();
  return themes[static_cast<std::size_t>(std::max(stretch, 0)) % themes.size()];
}

float MapScene::StretchBottom(int stretch) {
  if (stretch <= 0) return 0;
  return ButtonPosition(stretch * LEVELS_PER_STRETCH).y + BUTTON_SPACING / 2;
}

void MapScene::Build(engine::Scene& scene, const MenuSceneSetup& setup, const std::filesystem::path& levelsDir) {
  const int levelCount = LevelFiles::Count(levelsDir);
  Build(scene, setup, levelCount, LevelMarkReader::Read(levelsDir, levelCount));
}

void MapScene::Build(engine::Scene& scene, const MenuSceneSetup& setup, int levelCount,
                     const std::vector<LevelMarks>& marks) {
  scene.Instantiate(
      [&scene, &setup, levelCount, &marks](engine::GameObject& holder) {
        MenuFrame frame = MenuWidgets::Frame(scene, "MapCanvas", setup, false);
        engine::ArtLibrary& art = *setup.art;
        engine::GameObject* buttons = nullptr;
        engine::RectTransform& content = BuildScroll(*frame.root, art, levelCount, marks, buttons);

        holder.SetTag(Tags::GAME_CONTROLLER);
        auto& map = holder.AddComponent<MapController>();
        map.donotDestroyOnLoad = setup.donotDestroyOnLoad;
        map.levelButtons = buttons;
        map.content = &content;
        map.footerClearance = MapScene::FOOTER_BAND + 8;
        map.levelReach = MapScene::LEVEL_REACH;
        BuildFriends(content.Object(), *buttons);
        BuildHeader(*frame.root, art);
        if (CommonConst::HAS_INVITE_FRIEND && !CGameState::invitableFriends.empty()) BuildInviteButton(*frame.root, art);
        frame.dialogs->baseDialogs[static_cast<std::size_t>(DialogType::InviteFriends)] = FriendsLook::InviteDialog(art);
        BuildFooter(*frame.root, art, map);
        BuildCovers(*frame.root);
      },
      glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr, "Map");
}
