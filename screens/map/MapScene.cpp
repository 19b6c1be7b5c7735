#include "screens/map/MapScene.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiText.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/Toast.h"
#include "kit/fitting/Cover.h"
#include "kit/fitting/MapFooter.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/scenes/Tags.h"
#include "kit/sound/Sound.h"
#include "kit/widgets/CButton.h"
#include "kit/widgets/GridTile.h"
#include "looks/menus/MenuArt.h"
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

void BuildLevelButton(engine::GameObject& holder, engine::ArtLibrary& art, int level) {
  const glm::vec2 at = MapScene::ButtonPosition(level);
  engine::GameObject& object =
      MenuWidgets::Node(holder, "Level_" + std::to_string(level), {DISC, DISC}, at, {0.5f, 0}).Object();
  auto& disc = object.AddComponent<engine::UiImage>();
  disc.sprite = MenuArt::LevelDisc(MenuArt::Disc::Open);
  auto& button = object.AddComponent<engine::Button>();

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

// Dots from each level to the next, evenly over the gap between the two discs.
void BuildTrail(engine::GameObject& content, int levelCount) {
  engine::GameObject& trail = MenuWidgets::Node(content, "Trail", {0, 0}, {0, 0}, {0.5f, 0}).Object();
  for (int level = 1; level < levelCount; ++level) {
    const glm::vec2 from = MapScene::ButtonPosition(level), to = MapScene::ButtonPosition(level + 1);
    const float length = glm::distance(from, to);
    const glm::vec2 along = (to - from) / length;
    const float gap = length - DISC;
    for (int k = 1; k <= MapScene::TRAIL_DOTS; ++k) {
      const float at = DISC / 2 + gap * static_cast<float>(k) / (MapScene::TRAIL_DOTS + 1);
      MenuWidgets::Picture(trail, "Dot", MenuArt::TrailDot(), glm::vec2(MenuArt::DOT_SIZE * 100), from + along * at);
    }
  }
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
                                   engine::GameObject*& holder) {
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
  BuildPattern(content.Object(), height);
  BuildTrail(content.Object(), levelCount);

  holder = &MenuWidgets::Node(content.Object(), "LevelButtons", {0, 0}, {0, 0}).Object();
  auto& holderRect = engine::RectTransform::Of(*holder);
  holderRect.Stretch();
  holderRect.pivot = {0.5f, 0};
  for (int level = 1; level <= levelCount; ++level) BuildLevelButton(*holder, art, level);
  return content;
}

void BuildHeader(engine::GameObject& root, engine::ArtLibrary& art) {
  engine::GameObject& header = MenuWidgets::Node(root, "Header", {0, 58}, {0, -8}, {0.5f, 1}).Object();
  auto& rect = engine::RectTransform::Of(header);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.sizeDelta = {-16, 58};
  rect.pivot = {0.5f, 1};
  MenuWidgets::Plate(header, 22);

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
  // A plate behind the buttons, over the levels scrolling past; a tap on it presses no level.
  MenuWidgets::Plate(MenuWidgets::Node(footer, "Plate", {344, 68}, {middle, 0}).Object(), 26);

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
  // Videos come from the advert network; with none in the game there is never one ready.
  video.onClick.Subscribe(map, [] {
    Sound::PlayButton(Sound::Button::Default);
    if (Toast* toast = Toast::instance.Get()) toast->ShowMessage(std::string(MapScene::NO_VIDEO_MESSAGE), 1.5f);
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

glm::vec2 MapScene::ButtonPosition(int level) {
  // Middle, right, middle, left: each level is a diagonal step from the one before, so a
  // level's stars and marker never stand under its neighbours.
  static constexpr float SIDE[] = {0, 1, 0, -1};
  const int k = level - 1;
  return {SWING * SIDE[k % 4], FIRST_BUTTON_Y + static_cast<float>(k) * BUTTON_SPACING};
}

float MapScene::ContentHeight(int levelCount) {
  return FIRST_BUTTON_Y + static_cast<float>(std::max(levelCount - 1, 0)) * BUTTON_SPACING + TOP_MARGIN;
}

void MapScene::Build(engine::Scene& scene, const MenuSceneSetup& setup, int levelCount) {
  scene.Instantiate(
      [&scene, &setup, levelCount](engine::GameObject& holder) {
        MenuFrame frame = MenuWidgets::Frame(scene, "MapCanvas", setup, false);
        engine::ArtLibrary& art = *setup.art;
        engine::GameObject* buttons = nullptr;
        engine::RectTransform& content = BuildScroll(*frame.root, art, levelCount, buttons);

        holder.SetTag(Tags::GAME_CONTROLLER);
        auto& map = holder.AddComponent<MapController>();
        map.donotDestroyOnLoad = setup.donotDestroyOnLoad;
        map.levelButtons = buttons;
        map.content = &content;
        BuildHeader(*frame.root, art);
        BuildFooter(*frame.root, art, map);
        BuildCovers(*frame.root);
      },
      glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr, "Map");
}
