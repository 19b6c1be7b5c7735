#pragma once
// Shows one page of the gallery at a time, turning to the next every PAGE_SECONDS of game
// time and wrapping after the last.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace app {

class GalleryPager : public engine::Component {
 public:
  static constexpr float PAGE_SECONDS = 3;

  void AddPage(engine::GameObject& page);
  int PageCount() const { return static_cast<int>(pages_.size()); }

  void Start() override { Show(0); }
  void Update() override;

 private:
  void Show(int page);

  std::vector<engine::Ref<engine::GameObject>> pages_;
  float elapsed_ = 0;
  int current_ = -1;
};

}  // namespace app
