/*
 * Declares the result screen of a daily challenge, which holds two alternative views and shows one
 * of them. The build function fills the view references, which Start then relies on.
 */
#pragma once

#include "gameplay/screens/result_screen.hpp"

namespace mornetta {

class AppCore;
class DailyChallengeRewardProvider;
class DailyChallengeService;
class IAds;
class Image;

// A won day; or, when that completed its month, the month's picture.
class DailyChallengeLevelResultScreen final : public ResultScreen {
 public:
  void SetDependencies(AppCore& appCore, DailyChallengeService& service,
                       const DailyChallengeRewardProvider& rewardProvider, IAds& ads);
  Task<> GoToDailyChallenges();

 private:
  friend void BuildDailyChallengeLevelResultScreen(DailyChallengeLevelResultScreen& screen);

  void Start() override;

  // The leaf with the day's date; active when no month reward is stashed.
  Ref<Node> _defaultView;
  Ref<Text> _monthName;
  Ref<Text> _dayNumber;
  // The month's picture and text; active in place of _defaultView, never beside it.
  Ref<Node> _rewardView;
  Ref<Image> _rewardPresenter;
  Ref<Text> _rewardText;
  Injected<AppCore> _appCore;
  Injected<DailyChallengeService> _service;
  Injected<const DailyChallengeRewardProvider> _rewardProvider;
  Injected<IAds> _ads;
};

void BuildDailyChallengeLevelResultScreen(DailyChallengeLevelResultScreen& screen);

}  // namespace mornetta
