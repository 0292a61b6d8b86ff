/*
 * Declares the read-only view of the current event that analytics uses.
 */
#pragma once

#include <optional>

#include "services/analytics/analytics.hpp"

namespace mornetta {

class PeriodicEventsPersistentData;

// What analytics may know of the current event.
class PeriodicEventFigures final : public IPeriodicEventFigures {
 public:
  explicit PeriodicEventFigures(const PeriodicEventsPersistentData& persistentData) : _persistentData(persistentData) {}

  int CompletedLevelsCount() const override;
  std::optional<Postcard> PostcardOf(int levelIndex) const override;

 private:
  // Held by reference, so the record must outlive this object and its changes show at once.
  const PeriodicEventsPersistentData& _persistentData;
};

}  // namespace mornetta
