/*
 * Reports missing references and finishes an object's destruction: handlers of the event run
 * first, then the owned subscriptions end.
 */
#include "engine/core/object.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"

namespace mornetta {

void ThrowMissing(TypeId type) {
  throw MissingReferenceException(fmt::format("The {} is not set, or no longer exists.", type.Name()));
}

void Object::FinishDestruction() {
  Destroyed.Raise();
  _owned.Clear();
}

}  // namespace mornetta
