/*
 * Decides which offer pack is current, when its window opens and closes, and what a purchase does
 * to it. TakeTurn moves the queue on by the clock, CountPurchase by charges, and both change packs
 * through SetNextNonShopPackIndex and MakeCurrent. Load has to run first, because the later steps
 * rely on saved indexes that exist in the config.
 */
#include "commerce/offers/offer_queue.hpp"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <numeric>
#include <vector>

#include <fmt/format.h>

#include "foundation/storage/user_data.hpp"
#include "foundation/util/date_time_provider.hpp"

namespace mornetta {
namespace {

constexpr DateTime kUnset = DateTime::MinValue();

}  // namespace

std::string OfferCountdownText(TimeSpan remaining) {
  // Rounds down and does not split off days: 47 h 59 min 59 s is 2879 whole minutes, so "47h 59m".
  // The last minute reads "0h 0m".
  const auto minutes = std::chrono::floor<std::chrono::minutes>(std::max(remaining, TimeSpan::zero())).count();
  return fmt::format("{0}h {1}m", minutes / 60, minutes % 60);
}

TimeSpan OfferTimeLeft(DateTime start, TimeSpan window, DateTime now) {
  if (now < start) return TimeSpan::zero();
  // std::clamp needs a lower bound no greater than the upper one, so the window must not be
  // negative.
  return std::clamp(start + window - now, TimeSpan::zero(), window);
}

bool IsChooseOneProductBought(const UserData& userData, const std::string& productId) {
  const auto& ids = userData.ChooseOnePackBoughtIds();
  return ids && std::ranges::count(*ids, productId) > 0;
}

void OfferQueue::Load() {
  const auto& saved = _userData.NonShopPackIndexes();
  const auto exists = [this](int index) { return PackAt(index) != nullptr; };
  // One bad index rejects the whole queue: {0, 1, 5} with three packs is rebuilt as {0, 1, 2}.
  if (saved && !saved->empty() && Current() && std::ranges::all_of(*saved, exists)) return;
  if (_config.NonOfferPackConfigs.empty()) return;

  std::vector<int> indexes(_config.NonOfferPackConfigs.size());
  std::iota(indexes.begin(), indexes.end(), 0);
  _userData.SetNonShopPackIndexes(indexes);
  MakeCurrent(0);
}

const SpecialOfferPackConfig* OfferQueue::Active() const {
  const auto* pack = Current();
  const DateTime firstShown = _userData.NonShopPackFirstShowTime();
  return pack && firstShown != kUnset && IsWithin(firstShown, pack->ShowDurationHours) ? pack : nullptr;
}

const SpecialOfferPackConfig* OfferQueue::TakeTurn() {
  const auto* pack = Current();
  if (!pack) return nullptr;

  // PrepareNextConfigPack has already moved on, so these are the recharge hours of the pack that
  // is waiting, not of the one bought.
  if (const DateTime rechargeStart = _userData.NonShopPackRechargeStartTime(); rechargeStart != kUnset) {
    if (IsWithin(rechargeStart, pack->RechargeAfterPurchaseHours)) return nullptr;
    _userData.SetNonShopPackRechargeStartTime(kUnset);
  } else if (Active()) {
    return pack;
  } else if (_userData.NonShopPackFirstShowTime() != kUnset) {
    // The window was opened and has run out without using up the charges, so the next pack follows
    // with no recharge.
    SetNextNonShopPackIndex();
  } else if (pack->PopupKey == SpecialOfferConstants::BeginnerPopupKey &&
             !_userData.IsMagnifierBoosterTutorialShown()) {
    // Nothing is saved here, so the next call checks the tutorial again.
    return nullptr;
  }
  StartWindow();
  // Read again, because the current pack may have changed above.
  return Current();
}

void OfferQueue::StartWindow() { _userData.SetNonShopPackFirstShowTime(_dateTimeProvider.Now()); }

void OfferQueue::CountPurchase(const std::string& productId) {
  const auto* pack = _config.FindPack(productId);
  if (!pack) return;
  // Its charge goes when the free part is collected.
  if (pack->Type == SpecialOfferType::OnePlusOnePack) return _userData.SetOnePlusOnePackBought(true);
  if (pack->Type == SpecialOfferType::ChooseOnePack && productId != pack->ProductId) {
    // A single product counts once; a repeat takes no further charge.
    if (IsChooseOneProductBought(_userData, productId)) return;
    _userData.AddChooseOnePackBoughtId(productId);
  }
  PrepareNextConfigPack();
}

void OfferQueue::PrepareNextConfigPack() {
  _userData.SetNonShopPackChargesCountLeft(SaturatingAdd(_userData.NonShopPackChargesCountLeft(), -1));
  // With charges left the window stays open: 2 goes to 1 and nothing else changes, while 1 goes to
  // 0 and starts the recharge.
  if (_userData.NonShopPackChargesCountLeft() > 0) return;
  _userData.SetNonShopPackRechargeStartTime(_dateTimeProvider.Now());
  _userData.SetNonShopPackFirstShowTime(kUnset);
  SetNextNonShopPackIndex();
}

void OfferQueue::SetNextNonShopPackIndex() {
  auto queue = _userData.NonShopPackIndexes().value_or(std::vector<int>());
  if (queue.empty()) return;

  const auto left = std::ranges::find(queue, CurrentIndex());
  const bool wraps = left == queue.end() || std::next(left) == queue.end();
  // Runs before the erase, which would invalidate the iterator. In {0, 1, 2} with a current 1 that
  // is not renewable, 2 becomes current and {0, 2} is saved; from 2 it wraps to 0.
  MakeCurrent(wraps ? queue.front() : *std::next(left));
  if (left != queue.end() && !PackAt(*left)->IsRenewable) {
    queue.erase(left);
    _userData.SetNonShopPackIndexes(queue);
  }
}

void OfferQueue::MakeCurrent(int index) {
  _userData.SetNonShopPackQueueIndex(index);
  _userData.SetNonShopPackChargesCountLeft(PackAt(index)->ChargesCount);
  // Clears the progress of the pack before, so that the new one starts with nothing bought.
  if (_userData.IsOnePlusOnePackBought()) _userData.SetOnePlusOnePackBought(false);
  if (_userData.ChooseOnePackBoughtIds()) _userData.SetChooseOnePackBoughtIds({});
}

int OfferQueue::CurrentIndex() const { return _userData.NonShopPackQueueIndex(); }

const SpecialOfferPackConfig* OfferQueue::PackAt(int index) const {
  const auto& packs = _config.NonOfferPackConfigs;
  return index >= 0 && index < std::ssize(packs) ? &*packs[index] : nullptr;
}

bool OfferQueue::IsWithin(DateTime start, int hours) const {
  // The end is exclusive: a 2-hour window from 10:00 is over at 12:00 sharp, and one of zero hours
  // is never open.
  return OfferTimeLeft(start, std::chrono::hours(hours), _dateTimeProvider.Now()) > TimeSpan::zero();
}

}  // namespace mornetta
