#pragma once
// What the game's own adverts put on the screen: one canvas under the advert service's
// object holding a banner strip or a card. A card with a countdown (the rewarded video)
// shows its close button only as "Skip" until the count ends, then pays and says so.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class ArtLibrary;
class GameObject;
class UiText;
}  // namespace engine

class OwnAdvertCard : public engine::Component {
 public:
  // A line the adverts promote and the picture a card shows over it.
  struct Feature {
    std::string text;
    std::string_view icon;
  };
  // The features, taken in turn.
  static const Feature& FeatureAt(long index);

  // The banner strip.
  static OwnAdvertCard& Banner(engine::GameObject& host, engine::ArtLibrary* art, const Feature& feature);
  // A full-screen card; `countdown` seconds before it pays (0: no countdown).
  static OwnAdvertCard& Card(engine::GameObject& host, engine::ArtLibrary* art, const std::string& title,
                             const Feature& feature, double countdown);

  // Called once, when the count reaches zero.
  std::function<void()> onCompleted;
  // Called once, when the player closes the card (before or after the count ends).
  std::function<void()> onClose;

  void Update() override;
  // The close button's click.
  void Close();
  // Takes the canvas off the screen, telling no one.
  void Remove();
  double SecondsLeft() const { return left_; }
  bool Completed() const { return completed_; }

 private:
  void ShowCount();

  double left_ = 0;
  bool counting_ = false;
  bool pays_ = false;
  bool completed_ = false;
  bool closed_ = false;
  engine::UiText* count_ = nullptr;
  engine::UiText* closeLabel_ = nullptr;
};
