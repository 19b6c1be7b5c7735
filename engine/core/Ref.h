#pragma once
// Weak handles to scene objects. Every cross reference between objects is a Ref, so a
// reference to something that has left the scene reads as empty instead of dangling.
#include <memory>
#include <type_traits>

namespace engine {

// Shared liveness flag of one object or component. Its owner clears it when it leaves
// the scene; handles keep the flag (not the object) alive.
struct Life {
  bool alive = true;
};
using LifePtr = std::shared_ptr<Life>;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // T must be GameObject or a Component type: both expose Lifetime().
  Ref(T* object) {
    if (object != nullptr) {
      object_ = object;
      life_ = object->Lifetime();
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return (life_ && life_->alive) ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() {
    object_ = nullptr;
    life_.reset();
  }

 private:
  T* object_ = nullptr;
  LifePtr life_;
};

}  // namespace engine
