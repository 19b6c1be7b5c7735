/*
 * Builds the home screen as one object tree. Build hands Instantiate a callback that makes the
 * canvas frame, fills its root through three local builders and the ruby counter, and then puts
 * the tag and the controllers on the holder. The builders share only the root and the art library,
 * and each hangs its pieces under a node of its own, so a group can be moved as a whole.
 */
#include "screens/home/HomeScene.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/ui/UiText.h"
#include "kit/dialogs/DialogButtons.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/fitting/Logox.h"
#include "kit/fitting/Nuthome.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/Tags.h"
#include "kit/widgets/ButtonMusicToggle.h"
#include "kit/widgets/ButtonSoundToggle.h"
#include "screens/home/HomeController.h"
#include "screens/menus/FirstSceneController.h"
#include "screens/menus/SceneButtons.h"

namespace {

// The title: the game's name over an arc of balls in its six colours.
void BuildLogo(engine::GameObject& root, engine::ArtLibrary& art) {
  engine::GameObject& logo = MenuWidgets::Node(root, "Logo", {320, 200}, {0, HomeScene::LOGO_Y}).Object();
  logo.AddComponent<Logox>();
  for (int i = 0; i < 6; ++i) {
    const float x = static_cast<float>(i) - 2.5f;
    // A parabola opening downwards: x runs from -2.5 to 2.5, so the outer balls stand at (±115,
    // 34.75) and the middle pair at (±23, 64.75).
    const glm::vec2 at{x * 46, 66 - x * x * 5};
    engine::UiImage& body = MenuWidgets::Picture(logo, "Ball" + std::to_string(i),
                                                 art.GetSprite("ball/body/" + std::to_string(i)), {44, 44}, at);
    MenuWidgets::Picture(body.Object(), "Gloss", art.GetSprite("ball/gloss"), {44, 44}, {0, 0});
  }
  engine::UiText& chain =
      DialogLook::Label(logo, "Chain", "CHAIN", 58, {0, 6}, {320, 64}, engine::Color::Rgb(0x6A0E1E));
  chain.color = engine::Color::Rgb(0xFFE27A);
  chain.style.outline = 5;
  engine::UiText& burst =
      DialogLook::Label(logo, "Burst", "BURST", 58, {0, -52}, {320, 64}, engine::Color::Rgb(0x2A1046));
  burst.color = engine::Color::Rgb(0xFF8A3D);
  burst.style.outline = 5;
}

// A chain of balls rolling along a wave into the hole, between the title and the buttons.
void BuildChain(engine::GameObject& root, engine::ArtLibrary& art) {
  engine::GameObject& chain = MenuWidgets::Node(root, "Chain", {0, 0}, {0, HomeScene::CHAIN_Y}).Object();
  const auto wave = [](float x) { return glm::vec2(x, 22 * std::sin(x / 40)); };
  // Ball centres one diameter apart along the wave, the front ball nearest the hole.
  constexpr float BALL = 28;
  std::vector<glm::vec2> places;
  glm::vec2 last = wave(-150);
  places.push_back(last);
  // Walks the wave in quarter steps and takes the first sample at least BALL from the last centre.
  // The distance is measured straight between centres, so balls touch on slopes as well as on the
  // flat, with a gap of less than 0.3.
  for (float x = -150; places.size() < 9; x += 0.25f) {
    const glm::vec2 p = wave(x);
    if (glm::distance(p, last) >= BALL) places.push_back(last = p);
  }
  // The hole is placed from the last centre found, so it follows the chain's end if the wave or
  // the ball size changes.
  MenuWidgets::Picture(chain, "Hole", art.GetSprite("hole/4"), {80, 80}, places.back() + glm::vec2(50, -4));
  // One colour per place: the loop below indexes this by places.size(), so the nine here and the
  // nine in the walk above must change together.
  const int colours[] = {1, 1, 4, 4, 4, 0, 2, 2, 5};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const glm::vec2 at = places[i];
    engine::UiImage& body = MenuWidgets::Picture(
        chain, "Ball" + std::to_string(i), art.GetSprite("ball/body/" + std::to_string(colours[i])), {BALL, BALL}, at);
    // Each ball gets a different turn. The gloss is therefore a child of the chain, not of the
    // ball as in the title: its highlight must not turn along.
    body.Object().SetRotationZ(static_cast<float>(i) * 53);
    MenuWidgets::Picture(chain, "Gloss" + std::to_string(i), art.GetSprite("ball/gloss"), {BALL, BALL}, at);
  }
}

// The play button and the row of round buttons under it. The group's origin stands left
// of the middle (the tall-screen rule places it so); its children are offset back.
void BuildButtons(engine::GameObject& root, engine::ArtLibrary& art) {
  engine::GameObject& group =
      MenuWidgets::Node(root, "Buttons", {0, 0}, {HomeScene::BUTTONS_X, HomeScene::BUTTONS_Y}).Object();
  group.AddComponent<Nuthome>();
  // Cancels the group's own offset: a child at x = 95.5 in a group at -95.5 stands at 0, and the
  // round buttons end up at -78, 0 and 78.
  const float middle = -HomeScene::BUTTONS_X;

  engine::Button& play =
      DialogLook::LabelledButton(group, "Play", "PLAY", art.GetSprite("ui/button/green"), {middle, 46}, {200, 75});
  play.Object().AddComponent<ButtonPlay>();

  auto& music = MenuWidgets::IconButton(group, "Music", art.GetSprite("icon/music/on"), {middle - 78, -46})
                    .AddComponent<ButtonMusicToggle>();
  // The toggle needs both pictures; the one given to IconButton is just what the button is made
  // with.
  music.on = art.GetSprite("icon/music/on");
  music.off = art.GetSprite("icon/music/off");
  auto& sound = MenuWidgets::IconButton(group, "Sound", art.GetSprite("icon/sound/on"), {middle, -46})
                    .AddComponent<ButtonSoundToggle>();
  sound.on = art.GetSprite("icon/sound/on");
  sound.off = art.GetSprite("icon/sound/off");
  auto& settings = MenuWidgets::IconButton(group, "Settings", art.GetSprite("icon/settings"), {middle + 78, -46})
                       .AddComponent<ButtonOpenDialog>();
  settings.dialogType = DialogType::Settings;
  settings.dialogShow = DialogShow::REPLACE_CURRENT;
}

}  // namespace

void HomeScene::Build(engine::Scene& scene, const MenuSceneSetup& setup) {
  // The callback holds scene and setup by reference, so it must run before Build returns. It also
  // dereferences setup.art, which must not be null.
  scene.Instantiate(
      [&scene, &setup](engine::GameObject& holder) {
        MenuFrame frame = MenuWidgets::Frame(scene, "HomeCanvas", setup, true);
        engine::ArtLibrary& art = *setup.art;
        BuildLogo(*frame.root, art);
        BuildChain(*frame.root, art);
        BuildButtons(*frame.root, art);
        MenuWidgets::RubyCounter(*frame.root, art, {-64, -34}, {1, 1});

        holder.SetTag(Tags::GAME_CONTROLLER);
        holder.AddComponent<FirstSceneController>();
        holder.AddComponent<HomeController>().donotDestroyOnLoad = setup.donotDestroyOnLoad;
      },
      glm::vec3(0), glm::quat(1, 0, 0, 0), nullptr, "Home");
}
