/*
 * Declares the main menu banner and the builder that creates it in fixed steps. The builder's
 * result is a live component: its day is set while it is built, its services arrive through
 * SetDependencies, and Start uses both. Two play handlers share one path, the outer one adding a
 * step for the banner's own button.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/locale/date_time.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "meta/ui/banner_button.hpp"

namespace mornetta {

class AppCore;
class DailyChallengeService;
class DailyChallengesPersistentData;
class GameObjectFactory;
class IAds;
class IDateTimeProvider;
class InputHandler;
class ISpecialOffersService;
class IUiService;
class PeriodicEventsPersistentData;
class SignalBus;

// The main menu's way into today's challenge or, once that is done, to the calendar.
class DailyChallengeBanner final : public Component {
 public:
  static constexpr std::string_view kTemplateKey = "Daily Challenge Banner";

  // `Create(parent).WithDate(date).Build()`; each step offers only the next.
  class Builder {
   public:
    // By this step the banner exists and has its date; Build only hands out the reference.
    struct IBuildBanner {
      DailyChallengeBanner& banner;
      DailyChallengeBanner& Build() const { return banner; }
    };
    // Holds a reference, so the const WithDate can still change the banner.
    struct ISpecifyDate {
      DailyChallengeBanner& banner;
      IBuildBanner WithDate(DateTime date) const;
    };

    explicit Builder(GameObjectFactory& factory) : _factory(factory) {}
    ISpecifyDate Create(const Ref<Node>& parent) const;

   private:
    // Not owned: the factory must outlive the builder.
    GameObjectFactory& _factory;
  };

  void SetDependencies(AppCore& appCore, DailyChallengeService& service, DailyChallengesPersistentData& persistentData,
                       const PeriodicEventsPersistentData& periodicEvents, IUiService& uiService, IAds& ads,
                       InputHandler& inputHandler, SignalBus& signalBus, const IDateTimeProvider& dateTimeProvider,
                       const ISpecialOffersService& specialOffersService);
  void SetDate(DateTime date);
  // An event that is yet to be announced goes first; this notice then waits for a later visit.
  bool IsDailyChallengesNewDialogNeeded() const;

  // For a press on the banner itself; ends by awaiting OnPlayButtonClick.
  Task<> OnBannerPlayButtonClick();
  // Also the handler of PlayLevelClicked, so it must work without a press on the banner.
  Task<> OnPlayButtonClick();

 private:
  friend void BuildDailyChallengeBanner(DailyChallengeBanner& banner);

  void Start() override;
  void UpdateButtonsVisual();
  Task<> TryShowDailyChallengesNewDialog();

  Ref<Text> _datePresenter;
  // Its caption and open look are set together in UpdateButtonsVisual.
  BannerButton _button;
  std::string _playActionTextKey = "dc_banner_play";
  std::string _continueActionTextKey = "dc_banner_continue";
  std::string _completedTextKey = "dc_banner_completed";
  // The day the banner was built for. It can differ from today by the time of a press, so
  // OnPlayButtonClick takes the earlier of the two.
  DateTime _date;
  Injected<AppCore> _appCore;
  Injected<DailyChallengeService> _service;
  Injected<DailyChallengesPersistentData> _persistentData;
  Injected<const PeriodicEventsPersistentData> _periodicEvents;
  Injected<IUiService> _uiService;
  Injected<IAds> _ads;
  Injected<InputHandler> _inputHandler;
  Injected<const IDateTimeProvider> _dateTimeProvider;
  Injected<const ISpecialOffersService> _specialOffersService;
};

void BuildDailyChallengeBanner(DailyChallengeBanner& banner);

}  // namespace mornetta
