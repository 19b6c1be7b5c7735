/*
 * Builds the level result dialog and plays its opening. Template creates both the won and the lost
 * panel with the score they share, and stores references to them in the dialog. Start then shows
 * one panel by isWin and launches the routines, which wait, trigger the star animator and count up
 * the score. The result fields must be set before Start, which reads isWin to choose the panel and
 * the words.
 */
#include "play/dialogs/CompleteDialog.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/sound/Sound.h"
#include "looks/art/ArtLibrary.h"
#include "play/dialogs/LevelDialogsOutlet.h"
#include "play/level/LevelLook.h"
#include "play/level/LevelScenes.h"

namespace {

constexpr glm::vec2 COMPLETE_PANEL{300, 330};
// Measured from the panel's centre: -330 / 2 + 52 = -113, which is 52 units above the bottom edge.
constexpr float BUTTON_Y = -COMPLETE_PANEL.y / 2 + 52;
constexpr float STAR_Y = 76;
constexpr float COMPLETE_STAR_SIZE = 62;

// Star `index` (1 to 3) of the row: the middle one is larger and higher.
glm::vec2 StarPlace(int index) { return {static_cast<float>(index - 2) * 78, index == 2 ? STAR_Y + 12 : STAR_Y}; }
float StarSize(int index) { return index == 2 ? COMPLETE_STAR_SIZE * 1.2f : COMPLETE_STAR_SIZE; }

// Stars 1 to `lit` pop in one after the other; the others stay out.
engine::AnimationClip StarsClip(const std::string& name, int lit) {
  constexpr float APART = 0.3f, POP = 0.35f;
  // Each star starts 0.3 s after the one before and takes 0.35 s. With three lit, the last starts
  // at 0.6 s and settles at 0.95 s, inside the clip's 1.25 s.
  engine::AnimationClip clip(name, lit * APART + POP);
  for (int i = 1; i <= 3; ++i) {
    const std::string path = "Star" + std::to_string(i);
    if (i > lit) {
      // Keeps an unlit star transparent, so the empty slot picture at the same place is what the
      // player sees.
      clip.Alpha({{0, 0}}, path);
      continue;
    }
    const float at = static_cast<float>(i - 1) * APART;
    // The second key holds the star invisible until its turn; without it the alpha would rise
    // slowly from time 0.
    clip.Alpha({{0, 0}, {at, 0}, {at + 0.08f, 1}}, path);
    clip.Scale(
        {{0, 0}, {at, 0}, {at + POP * 0.6f, 1.3f, engine::Ease::OutQuad}, {at + POP, 1, engine::Ease::InOutSine}},
        path);
    clip.RotationZ({{0, 0}, {at, -40}, {at + POP, 0, engine::Ease::OutQuad}}, path);
  }
  return clip;
}

// A button that leaves the level for `scene`, once, with the click.
void LeaveButton(engine::GameObject& parent, Dialog& dialog, const std::string& name, const std::string& label,
                 const engine::Sprite& face, glm::vec2 position, int scene) {
  // The flag is shared and on the heap, so it outlives this function and the click handler can
  // change it. It makes further clicks on this button do nothing while the scene change is under
  // way.
  auto leaving = std::make_shared<bool>(false);
  DialogLook::LabelledButton(parent, name, label, face, position).onClick.Subscribe(dialog, [leaving, scene] {
    if (*leaving) return;
    *leaving = true;
    Sound::PlayButton(Sound::Button::Default);
    LevelScenes::LoadScene(scene, true);
  });
}

}  // namespace

// Template and LightStars both take the trigger name from here, so the animator's transitions and
// the trigger that is set cannot drift apart. Counts above three give "three".
const char* CompleteDialog::StarTrigger(int stars) {
  if (stars <= 0) return nullptr;
  if (stars == 1) return "one";
  if (stars == 2) return "two";
  return "three";
}

CompleteDialog::FailWords CompleteDialog::FailLine(int score, int stars) {
  // The score is tested first, so a score of 0 gets the beginner's line whatever the star count.
  if (score <= 0) return {"Give it another go!", "Tap to fire. Three of a colour burst!"};
  if (stars <= 0) return {"Nice start!", "Match three or more to hold the chain back."};
  if (stars == 1) return {"Good try!", "Close a gap to set off a chain reaction."};
  return {"So close!", "Use a booster when the chain nears the hole."};
}

void CompleteDialog::Start() {
  Dialog::Start();
  if (isWin) engine::StartRoutine(*this, LightStars());
  // Puts 0 on the counter for the delay before CountScore takes its first step.
  ShowScore(0);
  engine::StartRoutine(*this, CountScore());
  if (engine::GameObject* won = complete.Get()) won->SetActive(isWin);
  if (engine::GameObject* lost = fail.Get()) lost->SetActive(!isWin);
  if (!isWin) {
    const FailWords words = FailLine(score, numStars);
    if (engine::UiText* text = failMessage.Get()) text->text = std::string(words.message);
    if (engine::UiText* text = failHint.Get()) text->text = std::string(words.hint);
  }
  ++adscount;
  if (adscount == ADS_EVERY) {
    LevelDialogsOutlet* level = LevelDialogsOutlet::current;
    if (level && level->EnoughTimeToShowInterstitial()) {
      level->ShowInterstitial();
      adscount = 0;
    }
  }
}

engine::Routine CompleteDialog::LightStars() {
  co_await engine::Wait(STARS_DELAY);
  const char* trigger = StarTrigger(numStars);
  // A result without stars has no trigger, so the animator stays in its idle state with every star
  // hidden.
  if (engine::Animator* animator = starsAnim.Get(); animator && trigger) animator->SetTrigger(trigger);
}

engine::Routine CompleteDialog::CountScore() {
  co_await engine::Wait(SCORE_DELAY);
  // A score under 52 still counts up, a point at a time.
  const int step = std::max(1, score / SCORE_STEPS);
  int value = 0;
  while (value < score) {
    // Capping at the score makes the count end on the exact value instead of passing it.
    value = std::min(value + step, score);
    ShowScore(value);
    co_await engine::Wait(SCORE_STEP_TIME);
  }
  // A score of 0 skips the loop and comes here right after the first delay.
  if (engine::Animator* animator = scoreAnim.Get()) animator->SetTrigger("animate");
}

void CompleteDialog::ShowScore(int value) {
  // Recorded even when there is no text to write to, so ShownScore follows the count either way.
  shown_ = value;
  if (engine::UiText* text = scoreText.Get()) text->text = std::to_string(value);
}

// Sprites are looked up here, once, and copied into the returned function, which therefore does
// not use art when it runs later.
engine::Template CompleteDialog::Template(engine::ArtLibrary* art) {
  const engine::Sprite panel = LevelLook::SpriteOf(art, "ui/panel/dialog");
  const engine::Sprite starEmpty = LevelLook::SpriteOf(art, "ui/star/empty");
  const engine::Sprite starFull = LevelLook::SpriteOf(art, "ui/star/full");
  const engine::Sprite green = LevelLook::SpriteOf(art, "ui/button/green");
  const engine::Sprite orange = LevelLook::SpriteOf(art, "ui/button/orange");
  const engine::Sprite blue = LevelLook::SpriteOf(art, "ui/button/blue");
  return [=](engine::GameObject& root) {
    auto& dialog = root.AddComponent<CompleteDialog>();
    DialogLook::Panel(root, dialog, panel, COMPLETE_PANEL);
    // The two buttons of a panel sit at plus and minus this distance, which leaves 20 units
    // between buttons of the standard width.
    const float apart = DialogLook::BUTTON_SIZE.x / 2 + 10;

    // Won: the title, the three stars and the way on.
    engine::GameObject& won = LevelLook::Node(root, "Complete", COMPLETE_PANEL, {0, 0}).Object();
    DialogLook::Title(won, COMPLETE_PANEL).text = "Level Complete!";
    for (int i = 1; i <= 3; ++i)
      LevelLook::Picture(won, "Slot" + std::to_string(i), starEmpty, glm::vec2(StarSize(i)), StarPlace(i));
    // The lit stars have a parent of their own because the animator sits on it and its clips
    // address the children by the paths Star1 to Star3. Renaming a picture breaks its animation.
    engine::GameObject& stars = LevelLook::Node(won, "Stars", COMPLETE_PANEL, {0, 0}).Object();
    for (int i = 1; i <= 3; ++i)
      LevelLook::Picture(stars, "Star" + std::to_string(i), starFull, glm::vec2(StarSize(i)), StarPlace(i));
    auto& starsAnimator = stars.AddComponent<engine::Animator>();
    // The idle clip has no lit star, so all three are hidden until a trigger arrives.
    starsAnimator.AddState(engine::Animator::IDLE_STATE, StarsClip("stars_none", 0));
    const char* names[] = {"One", "Two", "Three"};
    for (int lit = 1; lit <= 3; ++lit) {
      starsAnimator.AddState(names[lit - 1], StarsClip("stars_" + std::to_string(lit), lit));
      starsAnimator.AddTransition(engine::Animator::IDLE_STATE, names[lit - 1]).OnTrigger(StarTrigger(lit));
    }
    LeaveButton(won, dialog, "Replay", "Replay", orange, {-apart, BUTTON_Y}, LevelScenes::PLAY_SCENE);
    LeaveButton(won, dialog, "Continue", "Continue", green, {apart, BUTTON_Y}, LevelScenes::MAP_SCENE);

    // Lost: the title, a word of comfort and the way back in.
    engine::GameObject& lost = LevelLook::Node(root, "Fail", COMPLETE_PANEL, {0, 0}).Object();
    DialogLook::Title(lost, COMPLETE_PANEL).text = "Level Failed";
    // Its words are set when it opens, from the score (FailLine).
    engine::UiText& comfort = DialogLook::Label(lost, "Message", "", 26, {0, STAR_Y + 8}, {250, 34});
    comfort.autoShrink = true;
    engine::UiText& hint = DialogLook::Label(lost, "Hint", "", 13, {0, STAR_Y - 24}, {256, 22});
    hint.color = DialogLook::TEXT_COLOR;
    hint.autoShrink = true;
    LeaveButton(lost, dialog, "Menu", "Menu", blue, {-apart, BUTTON_Y}, LevelScenes::MAP_SCENE);
    LeaveButton(lost, dialog, "Retry", "Try Again", green, {apart, BUTTON_Y}, LevelScenes::PLAY_SCENE);

    // Both: the score.
    DialogLook::Label(root, "ScoreCaption", "SCORE", 16, {0, 18}, {160, 22}).color = LevelLook::GOLD;
    engine::UiText& number = DialogLook::Label(root, "Score", "0", 40, {0, -18}, {240, 48});
    auto& pulse = number.Object().AddComponent<engine::Animator>();
    pulse.AddState(engine::Animator::IDLE_STATE);
    pulse.AddState("Animate",
                   engine::AnimationClip("score_done", 0.35f)
                       .Scale({{0, 1}, {0.15f, 1.3f, engine::Ease::OutQuad}, {0.35f, 1, engine::Ease::InOutSine}}));
    pulse.AddTransition(engine::Animator::IDLE_STATE, "Animate").OnTrigger("animate");
    // Returning to idle after the clip lets the "animate" trigger play the pulse again.
    pulse.AddTransition("Animate", engine::Animator::IDLE_STATE).AfterClip();

    // Start and the routines reach the built objects only through these references, and each skips
    // its step when one is empty.
    dialog.starsAnim = &starsAnimator;
    dialog.scoreAnim = &pulse;
    dialog.scoreText = &number;
    dialog.complete = &won;
    dialog.fail = &lost;
    dialog.failMessage = &comfort;
    dialog.failHint = &hint;
  };
}
