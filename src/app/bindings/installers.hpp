#pragma once

#include <vector>

#include "engine/container/lifecycle.hpp"
#include "foundation/services/audio_clips.hpp"

namespace mornetta {

class Container;

// The game's own services. They are initialised in the order in which they are bound.
struct ServiceInstaller {
  static void InstallBindings(Container& container);
};

// The signal bus, with every signal declared.
struct SignalBusInstaller {
  static void InstallBindings(Container& container);
};

// The start-up steps, as `BootstrapSteps`: new ones whenever they are asked for.
struct BootstrapInstaller {
  static void InstallBindings(Container& container);
};

// Every configuration record, by its own class and as one of the list of `Config`.
struct ConfigInstaller {
  static void InstallBindings(Container& container);
};

// The three level sequences, each also as a `Config`. Ask for them as `std::vector<std::shared_ptr<LevelSequence>>`.
struct LevelsInstaller {
  static void InstallBindings(Container& container);
};

// The store, and the shop with its processor tables.
struct IAPInstaller {
  static void InstallBindings(Container& container);
};

// Binds the audio service, and fills it with the packs in "config/audio/" when the container initialises.
class AudioInstaller final : public IInitializable {
 public:
  static void InstallBindings(Container& container);

  explicit AudioInstaller(Container& container);
  void Initialize() override;

 private:
  Container& _container;
  std::vector<AudioClipPack> _audioClipPacks;
};

}  // namespace mornetta
