/*
 * Builds a still play field with a dialog layer over it. Build places the world objects first,
 * then the event system and a canvas, hangs the dialog controller on that canvas and gives it the
 * yes/no and ok templates. The caller passes the returned controller to AskReplay to open the
 * replay question.
 */
#include "screens/menus/DialogDemo.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogLayer.h"
#include "looks/art/BallSprite.h"
#include "looks/art/CannonRig.h"
#include "looks/menus/DialogTemplates.h"

namespace {

// Smaller z stands nearer the viewer; the cannon at -2 and its ball at -2.5 come in front of all
// of these.
constexpr float Z_BACK = 10, Z_PATH = 9, Z_HOLE = 8, Z_SHADOW = 2, Z_BALL = 0;

engine::GameObject& WorldObject(engine::Scene& scene, const std::string& name, glm::vec2 at, float z) {
  engine::GameObject& object = scene.CreateObject(name);
  object.SetPosition({at.x, at.y, z});
  return object;
}

// A lazy S down the field, as the first levels have.
std::vector<glm::vec2> DemoPath() {
  // 41 points from (0, 2.7) down to about (-1.1, -1.9). The sine's angle ends at 5.2, short of a
  // full turn, so the path swings right once, then left. BuildField puts the hole on the last
  // point.
  std::vector<glm::vec2> points;
  for (int i = 0; i <= 40; ++i) {
    const float t = static_cast<float>(i) / 40;
    points.push_back({1.25f * std::sin(t * 5.2f), 2.7f - 4.6f * t});
  }
  return points;
}

void BuildField(engine::Scene& scene, engine::ArtLibrary& art) {
  scene.CreateObject("Camera").AddComponent<engine::Camera>().backgroundColor = engine::Color::Rgb(0x1A2A10);
  WorldObject(scene, "Backdrop", {0, 0}, Z_BACK).AddComponent<engine::SpriteRenderer>(art.GetSprite("backdrop/meadow"));
  const std::vector<glm::vec2> path = DemoPath();
  WorldObject(scene, "Path", {0, 0}, Z_PATH)
      .AddComponent<engine::SpriteRenderer>(engine::ArtLibrary::PaintPath({path}, "meadow"));
  WorldObject(scene, "Hole", path.back(), Z_HOLE).AddComponent<engine::SpriteRenderer>(art.GetSprite("hole/6"));
  // A chain of balls in runs of one colour, spaced along the path.
  const int colours[] = {0, 0, 3, 3, 3, 1, 4, 4, 2, 2, 5, 1, 1, 0};
  float total = 0;
  for (std::size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
  // The front of the chain stops short of the hole.
  const float front = total - 1.1f;
  // Balls are placed from the rear: 14 colours leave 13 gaps of 0.52, so the first stands 6.76
  // behind the front and the last exactly on it. A start below zero lies on the first segment
  // extended backwards.
  float walked = 0, next = front - 0.52f * static_cast<float>(std::size(colours) - 1);
  std::size_t placed = 0;
  for (std::size_t i = 1; i < path.size() && placed < std::size(colours); ++i) {
    const glm::vec2 a = path[i - 1], b = path[i];
    const float length = glm::length(b - a);
    // walked is the distance along the path to a, so a segment takes each ball due before its end,
    // possibly none. With walked 1.0, length 0.2 and next 1.15, the ball stands three quarters of
    // the way from a to b.
    while (next <= walked + length && placed < std::size(colours)) {
      const glm::vec2 at = a + (b - a) * ((next - walked) / length);
      WorldObject(scene, "Shadow", at + glm::vec2(0.03f, -0.05f), Z_SHADOW)
          .AddComponent<engine::SpriteRenderer>(art.GetSprite("ball/shadow"));
      engine::GameObject& ball = WorldObject(scene, "Ball", at, Z_BALL);
      ball.AddComponent<engine::BallSprite>(art.NormalBall(colours[placed]));
      ball.SetRotationZ(static_cast<float>(placed) * 47);
      next += 0.52f;
      ++placed;
    }
    walked += length;
  }
  engine::GameObject& cannon = WorldObject(scene, "Cannon", {-0.8f, 1.1f}, -2);
  cannon.AddComponent<engine::Skeleton>(art.Cannon());
  cannon.SetRotationZ(-40);
  engine::GameObject& loaded = WorldObject(scene, "LoadedBall", {0, 0}, -2.5f);
  loaded.AddComponent<engine::BallSprite>(art.NormalBall(3));
  loaded.SetParent(&cannon, false);
  // Local to the cannon, so it must follow SetParent; the ball then shares the cannon's turn, and
  // its depth is -2 - 0.5 = -2.5.
  loaded.SetLocalPosition({engine::CannonRig::MouthOffset().x, engine::CannonRig::MouthOffset().y, -0.5f});
}

}  // namespace

DialogController& DialogDemo::Build(engine::Scene& scene, engine::ArtLibrary& art) {
  BuildField(scene, art);
  scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();

  engine::GameObject& pause = scene.CreateObject("PauseButton", &canvas);
  auto& place = engine::RectTransform::Of(pause);
  place.SetAnchors({1, 1}, {1, 1});
  place.sizeDelta = {52, 52};
  place.SetAnchoredPosition({-36, -36});
  pause.AddComponent<engine::UiImage>().sprite = art.GetSprite("icon/pause");
  pause.AddComponent<engine::Button>();

  DialogController& controller = DialogLayer::Build(canvas);
  controller.baseDialogs[static_cast<int>(DialogType::YesNo)] = DialogTemplates::YesNo(art);
  controller.baseDialogs[static_cast<int>(DialogType::Ok)] = DialogTemplates::Ok(art);
  DialogLayer::AddToast(canvas);
  DialogLayer::AddScreenFader(scene);
  return controller;
}

void DialogDemo::AskReplay(DialogController& controller) {
  // Both callbacks are empty, so neither answer runs any code of the demo's.
  controller.ShowYesNoDialog("Replay", "Do you want to replay the game ?", {}, {}, DialogShow::STACK);
}
