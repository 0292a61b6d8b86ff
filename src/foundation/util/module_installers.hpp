#pragma once

namespace mornetta {

class Container;

struct ApplicationEventSystemInstaller {
  static void InstallBindings(Container& container);
};

struct SessionTrackerInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace mornetta
