#pragma once
// Implemented by a component that wants to hear when a mover has brought its object to
// the end of its points (a coin that vanishes at the counter).
namespace engine {

class MoveCompleteHandler {
 public:
  virtual void OnMoveComplete() = 0;

 protected:
  ~MoveCompleteHandler() = default;
};

}  // namespace engine
