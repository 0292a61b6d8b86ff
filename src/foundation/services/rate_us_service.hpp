#pragma once

#include "foundation/util/game_enums.hpp"

namespace mornetta {

class IReviewPrompt;
class PersistentDataFacade;
class RateUsConfig;
class UserData;

// When to ask for a rating: once in our own dialog, and after a yes there in the store's prompt.
class IRateUsService {
 public:
  virtual ~IRateUsService() = default;

  virtual bool CanShowCustomRateUsDialog() const = 0;
  // The type of the level just won.
  virtual void SetLoadedLevelType(LevelType levelType) = 0;
  virtual void TryShowNativeRateUsDialog() = 0;
};

class RateUsService final : public IRateUsService {
 public:
  RateUsService(const UserData& userData, const PersistentDataFacade& persistentDataFacade,
                const RateUsConfig& rateUsConfig, IReviewPrompt& reviewPrompt)
      : _userData(userData),
        _persistentDataFacade(persistentDataFacade),
        _rateUsConfig(rateUsConfig),
        _reviewPrompt(reviewPrompt) {}

  bool CanShowCustomRateUsDialog() const override;
  bool CanShowNativeRateUsDialog() const;
  void SetLoadedLevelType(LevelType levelType) override { _levelType = levelType; }
  void TryShowNativeRateUsDialog() override;

 private:
  const UserData& _userData;
  const PersistentDataFacade& _persistentDataFacade;
  const RateUsConfig& _rateUsConfig;
  IReviewPrompt& _reviewPrompt;
  LevelType _levelType = LevelType::Standard;
};

}  // namespace mornetta
