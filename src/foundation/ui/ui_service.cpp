/*
 * Creates screens from templates loaded at `Awake` and keeps the list of those shown. A show takes
 * the listed screen of a class or a new one under the canvas, and the screen then registers
 * itself. Hiding unregisters it first, while its node lives on until the fade ends.
 */
#include "foundation/ui/ui_service.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset_provider.hpp"
#include "engine/scene/factories.hpp"
#include "engine/ui/image.hpp"
#include "foundation/ui/screen_fade.hpp"

namespace mornetta {
namespace {

constexpr Color kFadeColor = Color::Rgb(0x0A3840);
// Puts the cover above the screens, whose order is 0 unless their node has its own.
constexpr int kFadeSortingOrder = 1000;

}  // namespace

// Null both for a class that is not listed and for an entry whose screen was destroyed;
// registering and unregistering rely on the second case.
UiScreen* IUiService::FindShownScreen(TypeId type) const {
  const auto* screen = ShownScreens().Find(type);
  return screen ? screen->Get() : nullptr;
}

Prototype<UiService> UiService::Template(std::vector<std::string> screenGuids) {
  return Prototype<UiService>("Ui Service", [screenGuids = std::move(screenGuids)](UiService& service) {
    auto& canvas = service.GetNode().AddChild("Screen Canvas");
    auto& fade = canvas.AddChild("Screen Fade").Stretch().SetSortingOrder(kFadeSortingOrder);
    fade.Add<Image>().SetColor(kFadeColor);
    service._screenCanvas = canvas.Add<Canvas>(kSortingOrder);
    service._screenFade = fade.Add<ScreenFade>();
    // Copied rather than moved, so that the template keeps its keys for another use.
    service._screenGuids = screenGuids;
  });
}

void UiService::PreloadPrototypes() {
  for (const auto& key : _screenGuids) {
    const auto prototype = AssetProvider::LoadAddressableAsset<ObjectTemplate>(key);
    // A key skipped here surfaces only when its screen is asked for, as the exception in
    // `CreateScreen`.
    if (!prototype || !prototype->ComponentType()) continue;
    if (!_prototypes.emplace(prototype->ComponentType(), *prototype).second) {
      throw ArgumentException(
          fmt::format("'{}' is a second template of '{}'.", key, prototype->ComponentType().Name()));
    }
  }
}

UiScreen& UiService::GetOrCreateScreen(TypeId type) {
  auto* shown = FindShownScreen(type);
  return shown ? *shown : CreateScreen(type);
}

// The new screen is not listed until it is shown, so asking twice before that makes two.
UiScreen& UiService::CreateScreen(TypeId type) {
  const auto prototype = _prototypes.find(type);
  if (prototype == _prototypes.end()) {
    throw ArgumentException(fmt::format("Prototype for '{}' is not registered.", type.FullName()));
  }
  return _factory->Create<UiScreen>(prototype->second, _screenCanvas->GetNode());
}

void UiService::RegisterScreen(UiScreen& screen) {
  // A screen that was destroyed in this frame is still listed.
  if (!FindShownScreen(screen.Type())) _shownScreens.Remove(screen.Type());
  // A live entry is left alone, so showing a screen again keeps its place in the order.
  _shownScreens.TryAdd(screen.Type(), screen);
}

void UiService::UnregisterScreen(UiScreen& screen) {
  // A screen that is fading out may have a successor by now.
  const auto* shown = FindShownScreen(screen.Type());
  // If A is fading out when B of the same class is shown, A's final unregistering finds B and
  // leaves it listed.
  if (!shown || shown == &screen) _shownScreens.Remove(screen.Type());
}

void UiService::HideAllScreensImmediately() {
  // Loops over a copy, because each hide removes its screen from the map.
  for (const auto& [type, screen] : std::vector(_shownScreens.Entries())) {
    if (screen) screen->HideImmediately();
  }
}

Task<> UiService::HideAllScreensAsync(CancellationToken cancellationToken) {
  const auto screens = _shownScreens.Entries();
  // The screens leave the list in one step, before the first hide starts; the copy above keeps
  // them for the loop.
  _shownScreens.Clear();
  std::vector<Task<>> hides;
  for (const auto& [type, screen] : screens) {
    if (screen) hides.push_back(screen->HideAsync(cancellationToken));
  }
  return WhenAll(hides);
}

bool UiService::IsInTransition() const {
  // A dialog that is closing has already left `_shownScreens`, so the canvas's children are
  // searched instead.
  return _screenFade->IsCovering() || std::ranges::any_of(_screenCanvas->GetNode().Children(), [](const Node* child) {
           const auto* dialog = child->Get<UiDialog>();
           return dialog && dialog->IsConfirmed();
         });
}

Task<> UiService::FadeInAsync(std::optional<Color> color, std::optional<Seconds> duration,
                              CancellationToken cancellationToken) {
  return _screenFade->FadeInAsync(color, duration, cancellationToken);
}

Task<> UiService::FadeOutAsync(std::optional<Color> color, std::optional<Seconds> duration,
                               CancellationToken cancellationToken) {
  return _screenFade->FadeOutAsync(color, duration, cancellationToken);
}

}  // namespace mornetta
