#pragma once
// The score counter, "SCORE" over the number, in the level's header band left of its
// star bar. None of it catches the pointer.
namespace engine {
class GameObject;
}

class ScoreNumber;

ScoreNumber& BuildPlayHud(engine::GameObject& header);
