/*
 * Splits the banner into a face, which only displays an event, and the banner proper, which owns
 * the behaviour. The split lets the announcing dialog reuse the face without starting any of the
 * banner's tasks. The banner shares ownership of its event and passes it to the face by reference.
 * Its builder supplies the event before Start needs it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "meta/ui/banner_button.hpp"

namespace mornetta {

class AppCore;
class GameObjectFactory;
class IAds;
class IDateTimeProvider;
class InputHandler;
class ISpecialOffersService;
class IUiService;
class PeriodicEvent;
class PeriodicEventsPersistentData;
class PeriodicEventThemeIconProvider;
class PeriodicEventTimePresenter;

// What a banner shows of its event. The dialog that announces the event has a copy of it.
class PeriodicEventBannerFace final : public Component {
 public:
  void SetDependencies(const IDateTimeProvider& dateTimeProvider, const PeriodicEventThemeIconProvider& iconProvider);
  // Needs SetDependencies first, since both the icon and the choice of button text come from the
  // injected providers.
  void Show(const PeriodicEvent& event);

 private:
  friend void BuildPeriodicEventBannerFace(PeriodicEventBannerFace& face);

  void UpdateUserActionText(const PeriodicEvent& event);

  Ref<Image> _themeIcon;
  Ref<Text> _title;
  Ref<PeriodicEventTimePresenter> _timePresenter;
  // Its look and its caption are both set from the same check of whether the event is ongoing.
  BannerButton _button;
  // Localization keys, not the texts themselves; they are translated each time the face is shown.
  std::string _playTextKey = "event_banner_play";
  std::string _reviewTextKey = "event_banner_review";
  Injected<const IDateTimeProvider> _dateTimeProvider;
  Injected<const PeriodicEventThemeIconProvider> _iconProvider;
};

// The main menu's way to the event. It also tells, once each, that the event has begun and that it has ended.
class PeriodicEventBanner final : public Component {
 public:
  static constexpr std::string_view kTemplateKey = "Periodic Event Banner";
  static constexpr Seconds ScaleDuration = 1s;
  // Used before the fade and before the fail dialog. A completed event's banner is therefore gone
  // about 1.5 seconds after Start: 0.5 of delay and 1 of shrinking.
  static constexpr Seconds PopupShowDelay = 0.5s;

  // `Create(parent).WithPeriodicEvent(event).Build()`; each step offers only the next.
  class Builder {
   public:
    struct IBuildBanner {
      PeriodicEventBanner& banner;
      PeriodicEventBanner& Build() const { return banner; }
    };
    struct ISpecifyPeriodicEvent {
      PeriodicEventBanner& banner;
      // Takes the pointer by value and moves it on, so a caller can give up its own share or keep
      // one.
      IBuildBanner WithPeriodicEvent(std::shared_ptr<PeriodicEvent> event) const;
    };

    explicit Builder(GameObjectFactory& factory) : _factory(factory) {}
    ISpecifyPeriodicEvent Create(const Ref<Node>& parent) const;

   private:
    GameObjectFactory& _factory;
  };

  void SetDependencies(AppCore& appCore, IUiService& uiService, InputHandler& inputHandler,
                       PeriodicEventsPersistentData& persistentData, IAds& ads,
                       const ISpecialOffersService& specialOffersService);
  void SetPeriodicEvent(std::shared_ptr<PeriodicEvent> event);
  Task<> GoToEvent();

 private:
  // A friend, because _face has no setter.
  friend void BuildPeriodicEventBanner(PeriodicEventBanner& banner);

  void Start() override;
  // Ends by destroying the banner's node, so nothing may use the banner after awaiting it.
  Task<> HideBanner();
  Task<> ShowFailDialog();
  Task<> ShowIntroductionEventScreen();

  Ref<PeriodicEventBannerFace> _face;
  // Shared, so the event stays alive for as long as the banner does, even if other holders let it
  // go.
  std::shared_ptr<PeriodicEvent> _event;
  Injected<AppCore> _appCore;
  Injected<IUiService> _uiService;
  Injected<InputHandler> _inputHandler;
  Injected<PeriodicEventsPersistentData> _persistentData;
  Injected<IAds> _ads;
  Injected<const ISpecialOffersService> _specialOffersService;
};

void BuildPeriodicEventBannerFace(PeriodicEventBannerFace& face);
void BuildPeriodicEventBanner(PeriodicEventBanner& banner);

}  // namespace mornetta
