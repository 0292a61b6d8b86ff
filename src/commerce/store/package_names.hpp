/*
 * Holds the product ids as compile-time constants that the segmentation table and the buttons
 * share. They are compared as whole strings, so a changed character makes a different product:
 * config lookups, store registration and purchases already made all depend on the exact text. A
 * new id also needs a row in the segmentation table, without which it is sold under its base id
 * whatever the segment says.
 */
#pragma once

#include <string_view>

// The base ids of the store's products. The game knows a product by these, whatever id a segment sells it under.
namespace mornetta::PackageNames {

// The number leads in the id but follows in the constant's name, since a C++ name cannot begin
// with a digit.
inline constexpr std::string_view Coins250 = "com.vantorelgames.mornetta.250coins";
inline constexpr std::string_view Coins650 = "com.vantorelgames.mornetta.650coins";
inline constexpr std::string_view Coins1500 = "com.vantorelgames.mornetta.1500coins";
inline constexpr std::string_view Coins2500 = "com.vantorelgames.mornetta.2500coins";
inline constexpr std::string_view Coins10000 = "com.vantorelgames.mornetta.10000coins";
// `NoAdsButton` buys this id and makes its `PurchaseGrant` with it; the two must agree, or the
// grant would not find the delivery.
inline constexpr std::string_view NoAds = "com.vantorelgames.mornetta.noads";
inline constexpr std::string_view StarterPack = "com.vantorelgames.mornetta.starterpack";
inline constexpr std::string_view SuperPack = "com.vantorelgames.mornetta.superpack";
inline constexpr std::string_view MegaPack = "com.vantorelgames.mornetta.megapack";
inline constexpr std::string_view UltimatePack = "com.vantorelgames.mornetta.ultimatepack";
// A product of its own, with its own row in the segmentation table. That its id begins with the
// whole of the previous one does no harm, as ids are not matched by prefix.
inline constexpr std::string_view UltimatePack1 = "com.vantorelgames.mornetta.ultimatepack1";
inline constexpr std::string_view NoAdsPack = "com.vantorelgames.mornetta.noadspack";
inline constexpr std::string_view RefillPack = "com.vantorelgames.mornetta.refillpack";
inline constexpr std::string_view FlashSale = "com.vantorelgames.mornetta.flashsale";
inline constexpr std::string_view SecretTreasure = "com.vantorelgames.mornetta.secrettreasure";
inline constexpr std::string_view GoldenPack = "com.vantorelgames.mornetta.goldenpack";
inline constexpr std::string_view ChampionsPack = "com.vantorelgames.mornetta.championspack";
inline constexpr std::string_view BeginnerPack = "com.vantorelgames.mornetta.beginnerpack";
inline constexpr std::string_view PerfectPack = "com.vantorelgames.mornetta.perfectpack";
inline constexpr std::string_view SmartCollection = "com.vantorelgames.mornetta.smartcollection";
inline constexpr std::string_view YourFortune1 = "com.vantorelgames.mornetta.yourfortune1";
inline constexpr std::string_view YourFortune2 = "com.vantorelgames.mornetta.yourfortune2";
inline constexpr std::string_view YourFortune3 = "com.vantorelgames.mornetta.yourfortune3";
// An id of its own, not derived from the three numbered ones: the segment can replace it without
// touching them.
inline constexpr std::string_view YourFortuneAll = "com.vantorelgames.mornetta.yourfortuneall";
inline constexpr std::string_view GoldBowl1 = "com.vantorelgames.mornetta.goldbowl1";
inline constexpr std::string_view GoldBowl2 = "com.vantorelgames.mornetta.goldbowl2";
inline constexpr std::string_view GoldBowl3 = "com.vantorelgames.mornetta.goldbowl3";
inline constexpr std::string_view GoldBowlAll = "com.vantorelgames.mornetta.goldbowlall";
inline constexpr std::string_view HintBucket1 = "com.vantorelgames.mornetta.hintbucket1";
inline constexpr std::string_view HintBucket2 = "com.vantorelgames.mornetta.hintbucket2";
inline constexpr std::string_view HintBucket3 = "com.vantorelgames.mornetta.hintbucket3";
inline constexpr std::string_view HintBucketAll = "com.vantorelgames.mornetta.hintbucketall";
inline constexpr std::string_view BuyOneGetMore = "com.vantorelgames.mornetta.buyonegetmore";
inline constexpr std::string_view GetItAll = "com.vantorelgames.mornetta.getitall";
inline constexpr std::string_view WordySale = "com.vantorelgames.mornetta.wordysale";

}  // namespace mornetta::PackageNames
