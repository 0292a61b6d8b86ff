#pragma once

namespace mornetta {

class Container;

// The clock comes with the events: inside the editor it is one that stands still.
struct PeriodicEventsInstaller {
  static void InstallBindings(Container& container);
};

struct DailyChallengesInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace mornetta
