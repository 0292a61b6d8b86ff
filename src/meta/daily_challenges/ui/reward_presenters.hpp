/*
 * Declares the reward picture and the calendar panel that drives it. The panel holds the picture
 * by `Ref` and works it through its public setters, while free build functions are friends of both
 * classes.
 */
#pragma once

#include <string>

#include "engine/locale/date_time.hpp"
#include "engine/ui/image.hpp"

namespace mornetta {

// Forward declarations are enough here, as the methods that use these types are defined in the
// source file.
class DailyChallengeRewardProvider;
class RewardPersistentData;
class Text;

// A month's picture, in the calendar and in the gallery.
class DailyChallengeRewardPresenter final : public Component {
 public:
  void SetArtwork(Sprite sprite);
  void SetDate(DateTime date);
  void SetTitle(std::string text);
  // Over a picture that is not earned yet.
  void ActivateBlackoutBackdrop() { _blackoutBackdrop->SetActive(true); }
  void DeactivateBlackoutBackdrop() { _blackoutBackdrop->SetActive(false); }

 private:
  friend void BuildDailyChallengeRewardPresenter(DailyChallengeRewardPresenter& presenter);
  // Writing `class` here introduces the calendar presenter's name before its definition further
  // down.
  friend void BuildCalendarRewardPresenter(class CalendarRewardPresenter& presenter);

  // No method of this class assigns these refs, so they must be set before a setter is called.
  Ref<Image> _artwork;
  Ref<Text> _monthPresenter;
  Ref<Text> _title;
  Ref<Node> _blackoutBackdrop;
};

// The picture that the month in view gives.
class CalendarRewardPresenter final : public Component {
 public:
  void SetDependencies(const RewardPersistentData& rewardPersistentData,
                       const DailyChallengeRewardProvider& rewardProvider);
  void SetMonthRewardSprite(DateTime date);

 private:
  friend void BuildCalendarRewardPresenter(CalendarRewardPresenter& presenter);

  Ref<DailyChallengeRewardPresenter> _dailyChallengeRewardPresenter;
  Ref<Text> _hint;
  Injected<const RewardPersistentData> _rewardPersistentData;
  Injected<const DailyChallengeRewardProvider> _rewardProvider;
};

void BuildDailyChallengeRewardPresenter(DailyChallengeRewardPresenter& presenter);
void BuildCalendarRewardPresenter(CalendarRewardPresenter& presenter);

}  // namespace mornetta
