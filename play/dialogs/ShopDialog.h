#pragma once
// The booster shop: rubies turned into boosters. Every purchase costs BOOSTER_PRICE rubies
// and adds BOOSTER_NUMBERS[id] of that booster. Opened during a level it pauses the level
// (the chains stand still) from half a second after it opens until it goes, however it
// goes. Its first tab holds one buy button per booster.
#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "kit/dialogs/Dialog.h"
#include "kit/widgets/TabBehaviour.h"

namespace engine {
class ArtLibrary;
}

class ShopDialog : public Dialog {
 public:
  static constexpr int BOOSTER_PRICE = 10;
  static constexpr std::array<int, 5> BOOSTER_NUMBERS{1, 3, 4, 5, 5};
  static constexpr float PAUSE_DELAY = 0.5f;
  static constexpr float MESSAGE_SECONDS = 1.5f;
  static constexpr std::string_view NOT_ENOUGH_RUBIES = "Not enough rubies, please buy more.";
  static constexpr std::string_view BOUGHT = "Succesful";

  // What the player sees of each booster, by id.
  struct BoosterLook {
    std::string_view name;
    std::string_view picture;  // in the art library
    std::string_view use;      // what it does, in a few words
  };
  static constexpr std::array<BoosterLook, 5> BOOSTERS{{
      {"Bomb Rain", "ball/fire", "bombs rain on the chain"},
      {"Bomb", "icon/booster/1", "blasts the balls it hits"},
      {"Rainbow", "icon/booster/2", "matches any colour"},
      {"Paint", "ball/color/2", "repaints the balls it hits"},
      {"Rewind", "icon/booster/5", "rolls the chain back"},
  }};

  engine::Ref<TabBehaviour> tabs;

  // The base step, then the level's pause half a second later.
  void Start() override;
  // However the shop goes (its close button, the back key, another dialog replacing it),
  // the level plays on once no dialog is left.
  void Close() override;

  // One purchase of booster `boosterID` (0 to 4); an unknown id buys nothing.
  void OnBuyBoosterClick(int boosterID);
  // The close button, with the base close: the level plays on.
  void CloseDialog();

  // The shop's scene template. `art` may be null (nothing to draw); it must outlive the
  // scene.
  static engine::Template Template(engine::ArtLibrary* art);
  // Opens the scene's shop on its boosters tab over whatever dialog is showing; nothing
  // when the scene has no shop.
  static void OpenOnBoosters();
};
