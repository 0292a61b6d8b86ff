#pragma once

#include <utility>

#include "engine/core/type_id.hpp"

namespace mornetta {

// Makes one object the process's current T for as long as this handle lives. It is how the engine's own facilities
// (`Files()`, `Prefs()`, `Assets()`) are reached; the game's services come from the container instead.
template <class T>
class Ambient {
 public:
  explicit Ambient(T& instance) : _previous(std::exchange(current, &instance)) {}
  ~Ambient() { current = _previous; }
  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

  static T* Find() { return current; }
  static T& Get() {
    if (!current) ThrowMissing(TypeId::Of<T>());
    return *current;
  }

 private:
  static inline T* current = nullptr;
  T* _previous;
};

}  // namespace mornetta
