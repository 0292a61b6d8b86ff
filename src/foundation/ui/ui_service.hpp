#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/observable.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/ui/ui_screen.hpp"
#include "foundation/util/payload.hpp"

namespace mornetta {

class GameObjectFactory;
class ScreenFade;

// Shows at most one screen of each class. Asking about a screen, or hiding it, needs only its forward declaration.
class IUiService {
 public:
  using Screens = ObservableMap<TypeId, Ref<UiScreen>>;

  virtual ~IUiService() = default;

  // In the order shown. A screen that is fading out is no longer among them.
  virtual const Screens& ShownScreens() const = 0;
  virtual Camera& UiCamera() const = 0;
  virtual Canvas& ScreenCanvas() const = 0;
  virtual void RegisterScreen(UiScreen& screen) = 0;
  virtual void UnregisterScreen(UiScreen& screen) = 0;
  // The shown screen of that class, or else a new one that is not shown yet.
  virtual UiScreen& GetOrCreateScreen(TypeId type) = 0;

  // Each show takes the screen's payload, or nothing.
  template <class TScreen, class... TPayload>
  TScreen& ShowScreen(TPayload... payload) {
    auto& screen = Prepare<TScreen>(std::move(payload)...);
    screen.ShowAsync().Forget();
    return screen;
  }
  template <class TScreen, class... TPayload>
  TScreen& ShowScreenImmediately(TPayload... payload) {
    auto& screen = Prepare<TScreen>(std::move(payload)...);
    screen.ShowImmediately();
    return screen;
  }
  template <class TScreen>
  Task<Ref<TScreen>> ShowScreenAsync(CancellationToken cancellationToken = {}) {
    return ShowAndWait<TScreen>(std::move(cancellationToken));
  }
  template <class TScreen>
  Task<Ref<TScreen>> ShowScreenAsync(TScreen::PayloadType payload, CancellationToken cancellationToken = {}) {
    return ShowAndWait<TScreen>(std::move(cancellationToken), std::move(payload));
  }

  template <class TScreen>
  void HideScreenImmediately() {
    if (auto* screen = FindShownScreen(TypeId::Of<TScreen>())) screen->HideImmediately();
  }
  template <class TScreen>
  Task<> HideScreenAsync(const CancellationToken& cancellationToken = {}) {
    auto* screen = FindShownScreen(TypeId::Of<TScreen>());
    return screen ? screen->HideAsync(cancellationToken) : CompletedTask();
  }
  virtual void HideAllScreensImmediately() = 0;
  virtual Task<> HideAllScreensAsync(CancellationToken cancellationToken = {}) = 0;

  // The cover over the whole display; see `ScreenFade`.
  virtual Task<> FadeInAsync(std::optional<Color> color = {}, std::optional<Seconds> duration = {},
                             CancellationToken cancellationToken = {}) = 0;
  virtual Task<> FadeOutAsync(std::optional<Color> color = {}, std::optional<Seconds> duration = {},
                              CancellationToken cancellationToken = {}) = 0;
  // Whether something the player chose is about to happen: the cover is up, or a confirmed dialog is still closing.
  virtual bool IsInTransition() const = 0;

  template <class TScreen>
  bool IsScreenShown() const {
    return FindShownScreen(TypeId::Of<TScreen>()) != nullptr;
  }
  template <class TScreen>
  TScreen* TryGetShownScreen() const {
    return static_cast<TScreen*>(FindShownScreen(TypeId::Of<TScreen>()));
  }
  UiScreen* FindShownScreen(TypeId type) const;

 private:
  template <class TScreen>
  TScreen& Prepare() {
    return static_cast<TScreen&>(GetOrCreateScreen(TypeId::Of<TScreen>()));
  }
  template <class TScreen>
  TScreen& Prepare(TScreen::PayloadType payload) {
    RequirePayload(payload);
    auto& screen = Prepare<TScreen>();
    screen.Payload = std::move(payload);
    return screen;
  }
  template <class TScreen, class... TPayload>
  Task<Ref<TScreen>> ShowAndWait(CancellationToken cancellationToken, TPayload... payload) {
    const Ref<TScreen> screen = Prepare<TScreen>(std::move(payload)...);
    co_await screen->ShowAsync(cancellationToken);
    co_return screen;
  }
};

class UiService final : public Component, public IUiService {
 public:
  // The screen canvas is drawn over the board, and under what the system lays over the game.
  static constexpr int kSortingOrder = 100;

  // `screenGuids` are the keys of the screens' templates in the catalogue.
  static Prototype<UiService> Template(std::vector<std::string> screenGuids);

  void SetDependencies(GameObjectFactory& factory) { _factory = factory; }

  const Screens& ShownScreens() const override { return _shownScreens; }
  Camera& UiCamera() const override { return _screenCanvas->WorldCamera(); }
  Canvas& ScreenCanvas() const override { return *_screenCanvas; }
  void RegisterScreen(UiScreen& screen) override;
  void UnregisterScreen(UiScreen& screen) override;
  UiScreen& GetOrCreateScreen(TypeId type) override;
  void HideAllScreensImmediately() override;
  Task<> HideAllScreensAsync(CancellationToken cancellationToken = {}) override;
  Task<> FadeInAsync(std::optional<Color> color = {}, std::optional<Seconds> duration = {},
                     CancellationToken cancellationToken = {}) override;
  Task<> FadeOutAsync(std::optional<Color> color = {}, std::optional<Seconds> duration = {},
                      CancellationToken cancellationToken = {}) override;
  bool IsInTransition() const override;

 private:
  void Awake() override { PreloadPrototypes(); }
  void PreloadPrototypes();
  UiScreen& CreateScreen(TypeId type);

  Ref<Canvas> _screenCanvas;
  Ref<ScreenFade> _screenFade;
  std::vector<std::string> _screenGuids;
  Screens _shownScreens;
  std::map<TypeId, ObjectTemplate> _prototypes;
  Injected<GameObjectFactory> _factory;
};

}  // namespace mornetta
