/*
 * Drives switches, radio choices and lockable buttons through simulated taps, and checks what they
 * show, store and play. Pressable builds a tappable picture, Toggle adds a two-state component to
 * it, and Shown reads back the sprite name. Stored preferences link the widgets to the audio and
 * outlast a single widget, so tests write them before the first frame and read them after a tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/widgets/ButtonMusicToggle.h"
#include "kit/widgets/ButtonSoundToggle.h"
#include "kit/widgets/CButton.h"
#include "kit/widgets/RadioGroup.h"
#include "kit/widgets/ToggleButton.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

using Kind = engine::AudioEvent::Kind;

// The name is what tests compare; the pixels are the same white 2 by 2 image for each sprite.
engine::Sprite Picture(const std::string& name) {
  return engine::Sprite{name, std::make_shared<const engine::Image>(2, 2, engine::Color::White())};
}

// Gives each test a canvas scene with audio, so that clicks can be counted. SetUp runs the base
// fixture first and then adds the audio to what it built.
class ButtonTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    AddAudio();
  }
  // A pressable picture at `position` on the canvas.
  engine::GameObject& Pressable(const std::string& name, glm::vec2 position = {0, 0}) {
    engine::GameObject& object = scene.CreateObject(name, &canvas->Object());
    auto& rect = engine::RectTransform::Of(object);
    rect.sizeDelta = {60, 60};
    rect.SetAnchoredPosition(position);
    object.AddComponent<engine::UiImage>();
    object.AddComponent<engine::Button>();
    return object;
  }
  // The two sprites carry the widget's name, so Shown tells both the widget and its state, as in
  // "music off".
  template <class T>
  T& Toggle(const std::string& name) {
    T& toggle = Pressable(name).AddComponent<T>();
    toggle.on = Picture(name + " on");
    toggle.off = Picture(name + " off");
    return toggle;
  }
  static std::string Shown(const engine::Component& c) { return c.GetComponent<engine::UiImage>()->sprite.name; }
};

TEST_F(ButtonTest, TheMusicSwitchShowsTheSettingAndStoresEachChange) {
  // Stored before the switch exists, so its first frame has to read the setting and cannot pass on
  // a default.
  CPlayerPrefs::SetBool(Music::ENABLED_KEY, false);
  auto& toggle = Toggle<ButtonMusicToggle>("music");
  Step();
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(Shown(toggle), "music off");

  // Music asked for while the setting is off stays silent, but the request is kept: turning the
  // switch on below starts it without another Play.
  Music::Play(Music::Type::Home);
  Run(0.6f);
  EXPECT_FALSE(music->audioSource->IsPlaying());

  Tap(toggle.Object());
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(Shown(toggle), "music on");
  // The fallback is the opposite of the expected value, so a key that was never written fails the
  // check.
  EXPECT_TRUE(CPlayerPrefs::GetBool(Music::ENABLED_KEY, false));
  EXPECT_EQ(Clicks(), 2) << "a click before and after the change";
  Run(0.6f);
  EXPECT_TRUE(music->audioSource->IsPlaying()) << "the music starts";

  Tap(toggle.Object());
  EXPECT_FALSE(CPlayerPrefs::GetBool(Music::ENABLED_KEY, true));
  EXPECT_FALSE(music->audioSource->IsPlaying()) << "and stops at once";
}

TEST_F(ButtonTest, TheSoundSwitchStoresTheSettingAndTheClickIsHeardEitherWay) {
  auto& toggle = Toggle<ButtonSoundToggle>("sound");
  Step();
  EXPECT_TRUE(toggle.IsOn()) << "sound is on when nothing is stored";
  EXPECT_EQ(Shown(toggle), "sound on");

  // Earlier audio events are dropped so that the requests read below come from this tap alone.
  audio.ClearEvents();
  Tap(toggle.Object());
  EXPECT_FALSE(CPlayerPrefs::GetBool(Sound::ENABLED_KEY, true));
  EXPECT_TRUE(sound->audioSource->IsMuted());
  std::vector<bool> mutedClicks;
  for (const auto& e : Requests("sound", Kind::ONE_SHOT)) mutedClicks.push_back(e.muted);
  // One click is requested before the setting changes and one after it. Turning sound off
  // therefore gives an audible click and then a muted one, and turning it on gives the reverse.
  EXPECT_EQ(mutedClicks, (std::vector<bool>{false, true}));

  audio.ClearEvents();
  Tap(toggle.Object());
  EXPECT_TRUE(CPlayerPrefs::GetBool(Sound::ENABLED_KEY, false));
  mutedClicks.clear();
  for (const auto& e : Requests("sound", Kind::ONE_SHOT)) mutedClicks.push_back(e.muted);
  EXPECT_EQ(mutedClicks, (std::vector<bool>{true, false}));
}

TEST_F(ButtonTest, APlainTwoStateButtonFlipsAndClicks) {
  auto& toggle = Toggle<TButton>("plain");
  Step();
  toggle.SetIsOn(true);
  EXPECT_EQ(Shown(toggle), "plain on");
  Tap(toggle.Object());
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(Shown(toggle), "plain off");
  // The single click comes from the tap; setting the state from code makes no sound.
  EXPECT_EQ(Clicks(), 1);
}

// Here the two states are separate button objects, and the switch activates one while deactivating
// the other instead of swapping a sprite.
TEST_F(ButtonTest, AToggleOfTwoButtonsShowsExactlyOne) {
  auto& toggle = scene.CreateObject("toggle").AddComponent<ToggleButton>();
  toggle.on = Pressable("on").GetComponent<engine::Button>();
  toggle.off = Pressable("off").GetComponent<engine::Button>();
  toggle.SetIsOn(true);
  EXPECT_TRUE(toggle.on->Object().ActiveSelf());
  EXPECT_FALSE(toggle.off->Object().ActiveSelf());
  toggle.Toggle();
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(toggle.on->Object().ActiveSelf());
  EXPECT_TRUE(toggle.off->Object().ActiveSelf());
}

class RadioTest : public ButtonTest {
 protected:
  // Builds three choices whose highlights are indexed 0 to 2. The key and highlights are filled in
  // before the caller's Step, when the stored choice is read.
  RadioGroup& Group() {
    auto& group = scene.CreateObject("difficulty").AddComponent<RadioGroup>();
    group.preferenceKey = "difficulty";
    for (int i = 0; i < 3; ++i)
      group.highlights.emplace_back(Pressable("choice" + std::to_string(i)).GetComponent<engine::UiImage>());
    return group;
  }
  static std::vector<bool> Lit(const RadioGroup& group) {
    std::vector<bool> lit;
    for (const auto& h : group.highlights) lit.push_back(h->Object().ActiveSelf());
    return lit;
  }
};

TEST_F(RadioTest, TheStoredChoiceIsSelectedOnTheFirstFrame) {
  struct Case {
    const char* what;
    std::optional<int> stored;
    int selected;
  };
  // The stored 7 lies outside 0 to 2, so the group falls back to choice 0, just as when nothing is
  // stored.
  const std::vector<Case> cases{{"nothing stored", std::nullopt, 0}, {"a stored choice", 2, 2}, {"not a choice", 7, 0}};
  for (const Case& c : cases) {
    if (c.stored)
      CPlayerPrefs::SetInt("difficulty", *c.stored);
    else
      CPlayerPrefs::DeleteKey("difficulty");
    // A new group is needed for each case, because the stored value is picked up on a group's
    // first frame.
    RadioGroup& group = Group();
    Step();
    EXPECT_EQ(group.GetSelectedIndex(), c.selected) << c.what;
    std::vector<bool> expected(3, false);
    expected[static_cast<std::size_t>(c.selected)] = true;
    EXPECT_EQ(Lit(group), expected) << c.what;
  }
}

TEST_F(RadioTest, ASelectionIsStoredOnlyWhenSaved) {
  RadioGroup& group = Group();
  Step();
  group.Select(1);
  EXPECT_EQ(Lit(group), (std::vector<bool>{false, true, false}));
  // Getting the fallback of -1 back shows that Select changed the highlight without writing the
  // preference.
  EXPECT_EQ(CPlayerPrefs::GetInt("difficulty", -1), -1);
  group.SaveChanged();
  EXPECT_EQ(CPlayerPrefs::GetInt("difficulty", -1), 1);

  group.Select(5);
  EXPECT_EQ(group.GetSelectedIndex(), 1) << "not a choice: refused";
  EXPECT_EQ(Lit(group), (std::vector<bool>{false, true, false}));
}

// Locking changes three things together: the sprite, the text colour and whether a press gets
// through. Unlocking restores all three.
TEST_F(ButtonTest, ALockedButtonLooksInactiveAndCannotBePressed) {
  engine::GameObject& object = Pressable("level");
  auto& label = scene.CreateObject("text", &object).AddComponent<engine::UiText>();
  auto& level = object.AddComponent<CButton>();
  level.button = object.GetComponent<engine::Button>();
  level.buttonText = &label;
  // Each list has one entry, so the single picture switches between "open" and "locked".
  level.images = {object.GetComponent<engine::UiImage>()};
  level.activeSprites = {Picture("open")};
  level.inactiveSprites = {Picture("locked")};
  level.activeTextColor = engine::Color::Rgb(0xFFFFFF);
  level.inActiveTextColor = engine::Color::Rgb(0x808080);
  int presses = 0;
  engine::Subscription pressed = level.button->onClick.Subscribe([&] { ++presses; });
  level.SetText("12");
  EXPECT_EQ(label.text, "12");

  level.SetActiveSprite(false);
  EXPECT_FALSE(level.IsActive());
  EXPECT_EQ(Shown(level), "locked");
  EXPECT_EQ(label.color, engine::Color::Rgb(0x808080));
  Tap(object);
  EXPECT_EQ(presses, 0);

  level.SetActiveSprite(true);
  EXPECT_EQ(Shown(level), "open");
  EXPECT_EQ(label.color, engine::Color::Rgb(0xFFFFFF));
  Tap(object);
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace frontendtest
