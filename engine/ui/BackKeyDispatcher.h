#pragma once
// Hands the back key to one taker per press: the handler on top of a stack (open
// dialogs push themselves and pop on closing), or, with the stack empty, the fallback
// (the scene's own handler). A handler whose owner has left the scene is dropped. A
// handler pushed while a press is being handled does not get that press.
//
// One per scene; it reads Input::BackPressed() in its Update (frame step 4).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Owner.h"

namespace engine {

class BackKeyDispatcher : public Component {
 public:
  using Handler = std::function<void()>;

  // Puts `handler` on top of the stack; returns the id to Pop it with.
  std::uint64_t Push(const Owner& owner, Handler handler);
  // Removes the handler wherever it is in the stack; unknown ids are ignored.
  void Pop(std::uint64_t id);
  void SetFallback(const Owner& owner, Handler handler);
  void ClearFallback() { fallback_.reset(); }
  // Handlers on the stack whose owners are still in the scene.
  std::size_t Depth();

  // Gives one back press to the top handler or the fallback; false when nobody took it.
  bool Dispatch();
  void Update() override;

 private:
  struct Entry {
    std::uint64_t id;
    Owner owner;
    Handler handler;
  };
  void Prune();

  std::vector<Entry> stack_;
  std::optional<Entry> fallback_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
