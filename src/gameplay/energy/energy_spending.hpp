#pragma once

namespace mornetta {

// What a move pays in energy.
class IEnergySpending {
 public:
  virtual ~IEnergySpending() = default;

  // Without enough energy nothing is spent, and the refills are offered instead.
  virtual bool TrySpendEnergy(int count) = 0;
};

}  // namespace mornetta
