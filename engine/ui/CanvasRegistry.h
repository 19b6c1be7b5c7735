#pragma once
// The enabled canvases of one scene, kept by the canvases themselves (they join when
// enabled and leave when disabled), so hit tests need not search the whole scene.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class Canvas;
class Scene;

class CanvasRegistry : public SceneSystem {
 public:
  explicit CanvasRegistry(Scene& /*scene*/) {}
  void Step(float /*dt*/) override {}

  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);
  // Canvases that draw themselves and are showing (active, enabled, visible, not marked
  // for destruction), in drawing order: the last one is on top.
  std::vector<Canvas*> Layers() const;

 private:
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
