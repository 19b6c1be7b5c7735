#pragma once
// The play scene's interface canvas with the score counter at the top of the screen.
// None of it catches the pointer, so touches there still aim the cannon.
namespace engine {
class Scene;
}

class ScoreNumber;

ScoreNumber& BuildPlayHud(engine::Scene& scene);
