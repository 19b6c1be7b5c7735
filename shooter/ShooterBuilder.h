#pragma once
// Builds the player's cannon in a scene: the pivot with the cannon body (its trigger and
// its entrance) and its figure, the cannon's touch region, the two waiting places, the
// shooter and the aim guide, and registers the crying face's template. With no art
// library (a headless run) the same objects are made without a figure to draw.
namespace engine {
class ArtLibrary;
class Scene;
}  // namespace engine

class BallShooter;

struct ShooterBuild {
  static constexpr float REGION_RADIUS = 0.45f;  // the touch region: the cannon's round base
  static constexpr float FIGURE_Z = 0.1f;        // the figure lies just behind the waiting balls
};

// `art` may be null; it must outlive the scene.
BallShooter& BuildShooter(engine::Scene& scene, engine::ArtLibrary* art);
