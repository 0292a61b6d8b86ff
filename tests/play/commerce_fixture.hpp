#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "commerce/shop/shop_config.hpp"
#include "commerce/store/in_app_segmentation_config.hpp"
#include "commerce/store/package_names.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/storage/user_data.hpp"
#include "platform/sandbox/sandbox_store.hpp"
#include "play/play_fixture.hpp"
#include "services/ads/ads_removed.hpp"
#include "support/numbered_segment.hpp"

namespace mornetta {

class CommerceTest : public PlayTest {
 protected:
  // Coins, each booster and the removal of adverts, by name.
  using Holdings = std::map<std::string, int>;

  Holdings Held() {
    Holdings held{{"coins", Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins)},
                  {"no_ads", AreAdsRemoved()}};
    for (const auto name : EnumValues<BoosterName>())
      held[fmt::to_string(name)] = Resolve<UserData>().GetBoosterCount(name);
    return held;
  }

  Holdings HeldWith(const RewardList& rewards) {
    Holdings held = Held();
    for (const auto& reward : rewards) {
      if (const auto* coins = dynamic_cast<const CoinReward*>(reward.get())) {
        held["coins"] += coins->Count;
      } else if (const auto* boosters = dynamic_cast<const BoosterReward*>(reward.get())) {
        held[fmt::to_string(boosters->BoosterName)] += boosters->Count;
      } else {
        held["no_ads"] = 1;
      }
    }
    return held;
  }
  Holdings HeldWith(std::string_view productId) {
    return HeldWith(Resolve<ShopConfig>().FindItem(productId).value().Rewards);
  }

  // Presses the button and lets the store's sheet be answered.
  void Pay(std::string_view button) {
    Press(button);
    Wait(1s);
  }

  // Presses the button, and kills the game when the store has taken the money and the game has not heard of it.
  void PayAndDie(std::string_view button) {
    const Holdings before = Held();
    Press(button);
    WaitUntil([&] { return UnfinishedPurchases() == 1; }, "the payment");
    ASSERT_EQ(Held(), before);
    Kill();
  }

  int UnfinishedPurchases() { return Resolve<SandboxStore>().UnfinishedCount(); }

  // Every product gets another id, and two of them each other's.
  void JoinSegment() {
    auto segment = NumberedSegment();
    segment.Coins250 = PackageNames::Coins650;
    segment.Coins650 = PackageNames::Coins250;
    Resolve<InAppSegmentationConfig>().UpdateData(segment);
    Wait(0.1s);
  }

  // The names of those that were sent since the last call.
  std::vector<std::string> Events(std::string_view destination = "firebase") {
    std::vector<std::string> names;
    for (const auto& event : Do("events").At("events").Items()) {
      if (event.At("destination").AsText() == destination) names.push_back(event.At("name").AsText());
    }
    return names;
  }
};

}  // namespace mornetta
