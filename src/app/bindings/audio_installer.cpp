/*
 * Binds the audio service and, beside it, an object that fills it. That object loads the clip
 * packs in its constructor, and `Initialize` later resolves the service by its interface and
 * passes the packs on one at a time.
 */
#include "app/bindings/installers.hpp"
#include "engine/assets/asset_provider.hpp"
#include "engine/scene/factories.hpp"
#include "foundation/services/audio_service.hpp"

namespace mornetta {

void AudioInstaller::InstallBindings(Container& container) {
  BindNewObject(container, Prototype<AudioService>("Audio Service", BuildAudioService)).As<IAudioService>().Eager();
  container.Bind<AudioInstaller>().Driven().Eager();
}

AudioInstaller::AudioInstaller(Container& container)
    : _container(container), _audioClipPacks(AssetProvider::LoadResourceAssets<AudioClipPack>("audio")) {}

void AudioInstaller::Initialize() {
  auto& audioService = _container.Resolve<IAudioService>();
  for (const auto& pack : _audioClipPacks) audioService.PopulateAudioClipContainer(pack);
}

}  // namespace mornetta
