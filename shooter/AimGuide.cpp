#include "shooter/AimGuide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>

#include "chain/ChainOutlet.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "kit/store/AimGuideSwitch.h"
#include "looks/art/Palette.h"
#include "shooter/BallShooter.h"

namespace {

constexpr float REACH = 2 * Sphere::RADIUS;  // a shot touches a ball this far from its centre
constexpr float TAU = 6.28318531f;
constexpr int DOT_SEGMENTS = 14;
constexpr float DOT_SOFT_EDGE = 0.6f;  // the dot's fading rim, a share of its radius
constexpr float RING_WIDTH = 0.035f;   // the outline of the shot where it touches
constexpr float DOT_ALPHA = 0.9f;
// Each dot casts a soft shadow as the balls do, so a pale dot still reads on a pale ground.
constexpr float SHADOW_OFFSET = 0.018f;
constexpr float SHADOW_ALPHA = 0.4f;

// How far along `direction` (unit) from `from` the shot's centre comes within `reach` of
// `centre`; nothing when it never does or the ball lies behind.
std::optional<float> Meets(const glm::vec2& from, const glm::vec2& direction, const glm::vec2& centre, float reach) {
  const glm::vec2 f = from - centre;
  const float c = glm::dot(f, f) - reach * reach;
  if (c <= 0) return 0.0f;
  const float b = glm::dot(f, direction);
  const float disc = b * b - c;
  if (b >= 0 || disc < 0) return std::nullopt;
  return -b - std::sqrt(disc);
}

// How far along `direction` from `from` the field's edge lies (0 when `from` is outside).
float ToEdge(const glm::vec2& from, const glm::vec2& direction, const engine::Rect& field) {
  float t = std::numeric_limits<float>::max();
  const glm::vec2 lo = field.Min(), hi = field.Max();
  for (int axis = 0; axis < 2; ++axis) {
    if (direction[axis] > 0) t = std::min(t, (hi[axis] - from[axis]) / direction[axis]);
    if (direction[axis] < 0) t = std::min(t, (lo[axis] - from[axis]) / direction[axis]);
  }
  return std::max(t, 0.0f);
}

// A filled dot with a soft rim, appended to one batch.
void AddDot(std::vector<engine::Vertex>& vertices, std::vector<int>& indices, const glm::vec2& centre, float radius,
            const engine::Color& colour) {
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({centre, colour, {}});
  const float outer = radius * (1 + DOT_SOFT_EDGE);
  for (int i = 0; i < DOT_SEGMENTS; ++i) {
    const float a = TAU * static_cast<float>(i) / DOT_SEGMENTS;
    const glm::vec2 d(std::cos(a), std::sin(a));
    vertices.push_back({centre + radius * d, colour, {}});
    vertices.push_back({centre + outer * d, colour.WithAlpha(0), {}});
  }
  for (int i = 0; i < DOT_SEGMENTS; ++i) {
    const int in = first + 1 + 2 * i, out = in + 1;
    const int nextIn = first + 1 + 2 * ((i + 1) % DOT_SEGMENTS), nextOut = nextIn + 1;
    indices.insert(indices.end(), {first, in, nextIn, in, out, nextOut, in, nextOut, nextIn});
  }
}

}  // namespace

AimGuide::Line AimGuide::Trace(const glm::vec3& from, const glm::vec3& direction, const std::vector<glm::vec3>& balls,
                               const engine::Rect& field, const std::vector<Stop>& stops) {
  const glm::vec2 start(from), way(direction);
  float reach = ToEdge(start, way, field);
  bool touches = false;
  for (const glm::vec3& ball : balls) {
    const std::optional<float> at = Meets(start, way, glm::vec2(ball), REACH);
    if (at && *at <= reach) {
      reach = *at;
      touches = true;
    }
  }
  for (const Stop& stop : stops) {
    const std::optional<float> at = Meets(start, way, glm::vec2(stop.at), stop.reach);
    if (at && *at < reach) {
      reach = *at;
      touches = false;
    }
  }
  const glm::vec2 end = start + way * reach;
  return {from, {end.x, end.y, from.z}, touches};
}

engine::Color AimGuide::ColourFor(SphereKind kind, int colorIndex) {
  if (IsNormalKind(kind)) return engine::Palette::Ball(static_cast<int>(kind)).base;
  if (kind == SphereKind::Color) return engine::Palette::Ball(colorIndex).base;
  return engine::Color::White();
}

void AimGuide::Start() { switchedOn_ = AimGuideSwitch::IsEnabled(); }

bool AimGuide::Follow(const BallShooter& shooter) {
  const Sphere* loaded = shooter.Current();
  if (!switchedOn_ || !loaded || !shooter.canShoot || !shooter.ShotAllowedByScene()) return false;
  const engine::Camera* camera = PlayCamera();
  if (!camera) return false;
  std::vector<glm::vec3> balls;
  ChainOutlet* level = loaded->type == SphereKind::Thunder ? nullptr : ChainOutlet::current;
  if (level)
    for (const SphereController* chain : level->Chains()) {
      if (!chain) continue;
      for (const engine::Ref<Sphere>& ref : chain->spheres) {
        const Sphere* ball = ref.Get();
        // A shot flies on through a pusher figure and through balls still gliding in.
        if (ball && ball->status == Sphere::Status::Moving && ball->type != SphereKind::Pusher)
          balls.push_back(ball->Location());
      }
    }
  std::vector<Stop> stops;
  for (const char* tag : Sphere::SHOT_ENDERS)
    for (const engine::GameObject* o : GetScene().FindGameObjectsWithTag(tag))
      stops.push_back({o->Position(), Sphere::TouchDistance(*o, 0)});
  const engine::Rect bounds = field ? field() : camera->VisibleWorld(engine::Screen::Size());
  line_ = Trace(loaded->Location(), shooter.AimDirection(), balls, bounds, stops);
  colour_ = ColourFor(loaded->type, loaded->colorIndex);
  return true;
}

engine::Camera* AimGuide::PlayCamera() const {
  if (!camera_) camera_ = engine::Camera::Main(GetScene());
  return camera_.Get();
}

void AimGuide::LateUpdate() {
  const BallShooter* shooter = BallShooter::instance.Get();
  visible = shooter && Follow(*shooter);
}

void AimGuide::Draw(engine::Painter& painter) {
  const glm::vec2 from(line_.from), to(line_.to);
  const float length = glm::length(to - from);
  if (length <= 0) return;
  const glm::vec2 way = (to - from) / length;
  const engine::Color dot = colour_.WithAlpha(DOT_ALPHA * EffectiveTint().a);
  std::vector<engine::Vertex> vertices;
  std::vector<int> indices;
  // The dots start clear of the loaded ball and creep on, so the line reads as a way.
  const float creep = std::fmod(static_cast<float>(engine::Time::time) * CREEP_SPEED, DOT_GAP);
  const float last = line_.touches ? length - Sphere::RADIUS : length;
  const engine::Color shadow = engine::Color::Black().WithAlpha(SHADOW_ALPHA * dot.a);
  const glm::vec2 drop(SHADOW_OFFSET, -SHADOW_OFFSET);
  for (float at = Sphere::RADIUS + DOT_GAP / 2 + creep; at < last; at += DOT_GAP) {
    AddDot(vertices, indices, from + way * at + drop, DOT_RADIUS, shadow);
    AddDot(vertices, indices, from + way * at, DOT_RADIUS, dot);
  }
  painter.DrawTriangles(nullptr, std::move(vertices), indices);
  if (line_.touches) painter.StrokeCircle(to, Sphere::RADIUS, RING_WIDTH, dot);
}
