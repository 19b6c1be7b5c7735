#pragma once
// Sizes every interface rectangle of `canvases` to the usable field and every one of
// `screensizeCanvases` to the visible screen, on its first frame and on every new size.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class RefineCanvas : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> canvases;
  std::vector<engine::Ref<engine::RectTransform>> screensizeCanvases;

  void Start() override;
  void Refine();
};
