#pragma once
// Turns the scroll view on the same object into pages. The view glides to the page that a
// drag ends nearest to; a fast fling skips pages (from 100 units per second one beyond
// the nearest, from 400 two, from 900 three: the whole square root of the speed, in
// tens). Arrow buttons call NextPage and PreviousPage; SetPage jumps. Each page change
// shows only that page's indicator, writes the page name and raises onPageChanged.
//
// Add it after the ScrollRect, so that a drag's end reaches it once the view has
// measured the fling's speed.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiText.h"

class SnapScrollRect : public engine::PointerHandler {
 public:
  // The glide stops this close to its page.
  static constexpr float ARRIVED = 0.001f;

  std::vector<float> points;  // the normalized position of each page
  int screens = 1;
  int speed = 10;
  float stepSize = 0;
  engine::Ref<engine::ScrollRect> scroll;
  bool LerpH = false;
  float targetH = 0;
  int indexH = 0;
  bool snapInHorizontal = true;
  bool LerpV = false;
  float targetV = 0;
  int indexV = 0;
  bool snapInVertical = true;
  std::vector<engine::Ref<engine::GameObject>> indicators;
  engine::Ref<engine::UiText> tabName;
  std::string tabNamePrefix;
  engine::Event<int> onPageChanged;

  // The pages' positions; scroll becomes the view on this object unless set.
  void Awake() override;
  void Update() override;

  bool WantsDrag() const override { return true; }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  void NextPage(bool isHorizontal);
  void PreviousPage(bool isHorizontal);
  void SetPage(int pageIndex, bool isHorizontal);

  // The index of the entry nearest to f; the first one on ties.
  static int FindNearest(float f, const std::vector<float>& array);
  // The pages a fling of `velocity` moves from the nearest one (negative: towards 0).
  static int FlingSteps(float velocity);

 private:
  void Glide(bool isHorizontal, int index);
  void UpdateIndicator(bool isHorizontal);
  float Position(bool isHorizontal);
};
