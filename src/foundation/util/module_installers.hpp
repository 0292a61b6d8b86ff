#pragma once

namespace mornetta {

class Container;

// The installer of a self-contained module, which says where it belongs among the others.
class ModuleInstaller {
 public:
  virtual ~ModuleInstaller() = default;

  virtual void InstallBindings(Container& container) const = 0;
  virtual bool IsInstallOnProjectContext() const = 0;
  virtual int Order() const = 0;
};

class InputCoreInstaller final : public ModuleInstaller {
 public:
  void InstallBindings(Container& container) const override;
  bool IsInstallOnProjectContext() const override { return true; }
  int Order() const override { return 1; }
};

struct ApplicationEventSystemInstaller {
  static void InstallBindings(Container& container);
};

struct SessionTrackerInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace mornetta
