#pragma once

#include <string>

#include "commerce/offers/special_offers_config.hpp"
#include "engine/locale/date_time.hpp"

namespace mornetta {

class IDateTimeProvider;
class UserData;

// The packs take turns. The current one is on offer for a window of hours or until its charges are bought up, in which
// case the next one waits out its recharge first. All of its state is in the player's record.
class OfferQueue {
 public:
  OfferQueue(const SpecialOffersConfig& config, UserData& userData, const IDateTimeProvider& dateTimeProvider)
      : _config(config), _userData(userData), _dateTimeProvider(dateTimeProvider) {}

  // Keeps the saved queue, or builds a new one when that is empty or no longer fits the pack list.
  void Load();

  // Null when there are no packs.
  const SpecialOfferPackConfig* Current() const { return PackAt(CurrentIndex()); }
  // The current pack, while its window is open.
  const SpecialOfferPackConfig* Active() const;
  // Moves on as far as the clock allows, and gives the pack to show now, or null.
  const SpecialOfferPackConfig* TakeTurn();
  void StartWindow();

  void CountPurchase(const std::string& productId);
  // Consumes one charge.
  void PrepareNextConfigPack();

 private:
  int CurrentIndex() const;
  const SpecialOfferPackConfig* PackAt(int index) const;
  bool IsWithin(DateTime start, int hours) const;
  void MakeCurrent(int index);
  void SetNextNonShopPackIndex();

  const SpecialOffersConfig& _config;
  UserData& _userData;
  const IDateTimeProvider& _dateTimeProvider;
};

// "47h 59m"
std::string OfferCountdownText(TimeSpan remaining);
// What is left of a window that opened at `start`. A clock set back before its start finds it over, so that an offer
// which has run out does not come back, and nothing is ever left beyond the window's length.
TimeSpan OfferTimeLeft(DateTime start, TimeSpan window, DateTime now);
bool IsChooseOneProductBought(const UserData& userData, const std::string& productId);

}  // namespace mornetta
