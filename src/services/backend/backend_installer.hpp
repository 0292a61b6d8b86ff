#pragma once

namespace mornetta {

class Container;

// The deployment settings and every module that talks to the backend, but for the segmentation service, which needs the
// document's type.
struct BackendInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace mornetta
