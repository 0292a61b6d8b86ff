/*
 * Turns moments of play into named events: each sender fills a ParameterMap and hands it to the
 * inherited SendEvent. The values come from the caller's params and from getters such as
 * GetLevelOrder, which are read during the call, so a sender must run before the game moves on to
 * its next state. A level's finish is the one event in which collecting and sending are split,
 * through HoldLevelFinish. Parameter names are literals repeated from method to method, so a
 * rename has to be made in each sender that uses the name.
 */
#include <utility>

#include "services/analytics/senders.hpp"

namespace mornetta {

// Collects the whole picture of the level that begins. LevelId goes out twice, as level_id and as
// balance_id, and Placement goes out both as it is and as the level_status that GetPlacement
// derives from it.
void GamePlayAnalytics::SendStartLevel(const StartLevelParams& params) {
  // Fetched once, so that the four postcard parameters below describe the same state.
  const auto postcard = GetPeriodicEventAnalyticsData(params.LevelType, params.EventLevelIndex);
  // GetLevelNum takes true here and false in HoldLevelFinish, so a list shared by the two events
  // would have to keep that argument apart.
  ParameterMap parameters{
      {"locale_name", GetLocaleName()},
      {"level_order", GetLevelOrder()},
      {"level_num", GetLevelNum(params.LevelId, params.LevelType, true)},
      {"level_cum_num", GetLevelCumNum()},
      {"level_type", GetLevelTypeLiteral(params.LevelType)},
      {"postcard_name", postcard.name},
      {"postcard_element_number", postcard.elementNumber},
      {"postcards_solved", postcard.solved},
      {"postcard_size", postcard.size},
      {"is_fake", IsRoundRobin(params.LevelType)},
      {"is_hard", CheckIsHardLevel(params.LevelType)},
      {"level_id", params.LevelId},
      {"level_status", GetPlacement(params.Placement)},
      {"hints_amount", GetBoosterCount()},
      {"balance_id", params.LevelId},
      {"placement", params.Placement},
      {"ads_removed", GetAdsRemoved()},
      {"balance_version", params.BalanceVersion},
  };
  // The test is for a present amount, not for a positive one: an amount of 0 is still sent, and
  // without an amount the key is left out altogether.
  if (const auto energy = GetEnergyAmount()) parameters["energy_amount"] = *energy;
  SendEvent(StartLevelKey, parameters);
}

// A shorter set than that of SendStartLevel: no postcard lookup is made, and the level's
// identifier goes out only as balance_id.
void GamePlayAnalytics::SendGameContinue(const ContinueLevelParams& params) {
  SendEvent(ContinueGameKey, {{"level_order", GetLevelOrder()},
                              {"level_cum_num", GetLevelCumNum()},
                              {"level_type", GetLevelTypeLiteral(params.LevelType)},
                              {"is_fake", IsRoundRobin(params.LevelType)},
                              {"balance_id", params.LevelId}});
}

// Collects and sends in one go, by calling the function that HoldLevelFinish returns at once.
void GamePlayAnalytics::SendLevelFinish(const FinishLevelParams& params) { HoldLevelFinish(params)(); }

// Reads every value now and returns a function that only sends them. A caller can thus let the
// level order or the energy change and still report the level as it was at its end. Each call of
// the returned function sends the event again, and dropping the function uncalled sends nothing.
std::function<void()> GamePlayAnalytics::HoldLevelFinish(const FinishLevelParams& params) {
  // A reference into params, which is enough because it is used only before this method returns;
  // the lambda below does not capture it.
  const auto& result = params.Result;
  const auto postcard = GetPeriodicEventAnalyticsData(result.LevelType, result.EventLevelIndex);
  ParameterMap parameters{
      {"locale_name", GetLocaleName()},
      {"level_order", GetLevelOrder()},
      {"level_num", GetLevelNum(result.LevelId, result.LevelType, false)},
      {"level_cum_num", GetLevelCumNum()},
      {"level_type", GetLevelTypeLiteral(result.LevelType)},
      {"postcard_name", postcard.name},
      {"postcard_element_number", postcard.elementNumber},
      {"hint_1_use", result.GetBoostersUsed(BoosterName::show_random_syllable)},
      {"hint_2_use", result.GetBoostersUsed(BoosterName::magnifier)},
      {"hint_3_use", result.GetBoostersUsed(BoosterName::fireworks)},
      {"mistakes_done", result.Mistakes},
      {"shuffles_count", result.Shuffles},
      {"is_fake", IsRoundRobin(result.LevelType)},
      {"is_hard", CheckIsHardLevel(result.LevelType)},
      {"result", params.FinishLevelResult},
      {"balance_id", result.LevelId},
      {"level_id", result.LevelId},
      {"level_status", GetPlacement(params.Placement)},
      {"hints_amount", GetBoosterCount()},
      {"sec_count", result.TimeSpent},
      {"ads_removed", GetAdsRemoved()},
      {"object_completed", result.WordsCollected},
      {"progress", result.Progress},
      {"balance_version", params.BalanceVersion},
  };
  // As in SendStartLevel, a missing amount leaves the key out.
  if (const auto energy = GetEnergyAmount()) parameters["energy_amount"] = *energy;
  // A win never gets a reason, even if it used up the last energy. Any other result gets one only
  // while the player is out of energy, so a loss with energy left has no reason key.
  if (IsOutOfEnergy() && params.FinishLevelResult != AnalyticsLiteral::FinishLevelResult::win) {
    parameters["reason"] = "no_energy";
  }
  // The map moves into the function, which owns it from then on, whereas this object is captured
  // as a bare pointer and must still exist when the function is called.
  return [this, parameters = std::move(parameters)] { SendEvent(GameFinishKey, parameters); };
}

// Here and in SendSecondChanceAction is_fake comes from IsRecycledStandardOrRare, while the start,
// continue and finish events take it from IsRoundRobin. The same key can therefore answer
// differently for the same level type.
void GamePlayAnalytics::SendBoosterUsed(const BoosterUsedParams& params) {
  const auto postcard = GetPeriodicEventAnalyticsData(params.LevelType, params.EventLevelIndex);
  // The booster is sent as its enumerator's number under type, so reordering BoosterName changes
  // what the reports show.
  SendEvent(BoosterUsedKey, {{"level_order", GetLevelOrder()},
                             {"level_cum_num", GetLevelCumNum()},
                             {"level_type", GetLevelTypeLiteral(params.LevelType)},
                             {"postcard_name", postcard.name},
                             {"postcard_element_number", postcard.elementNumber},
                             {"is_fake", IsRecycledStandardOrRare(params.LevelType)},
                             {"is_hard", CheckIsHardLevel(params.LevelType)},
                             {"type", static_cast<int>(params.BoosterName)},
                             {"balance_id", params.LevelId},
                             {"level_id", params.LevelId},
                             {"ads_removed", GetAdsRemoved()}});
}

// Takes the same postcard and level values as SendBoosterUsed, but adds the player's action and
// has no level_id, so the level is found through balance_id.
void GamePlayAnalytics::SendSecondChanceAction(const SecondChanceParams& params) {
  const auto postcard = GetPeriodicEventAnalyticsData(params.LevelType, params.EventLevelIndex);
  SendEvent(SecondChanceActionKey, {{"level_order", GetLevelOrder()},
                                    {"level_cum_num", GetLevelCumNum()},
                                    {"level_type", GetLevelTypeLiteral(params.LevelType)},
                                    {"postcard_name", postcard.name},
                                    {"postcard_element_number", postcard.elementNumber},
                                    {"action", params.Action},
                                    {"is_fake", IsRecycledStandardOrRare(params.LevelType)},
                                    {"is_hard", CheckIsHardLevel(params.LevelType)},
                                    {"balance_id", params.LevelId},
                                    {"ads_removed", GetAdsRemoved()}});
}

// Everything comes from params; no player state is read, so the moment of the call does not affect
// the values.
void GamePlayAnalytics::SendTutorialStep(const TutorialStepParams& params) {
  SendEvent(TutorialStepKey,
            {{"step_order", params.StepOrder}, {"placement", params.Placement}, {"sec_count", params.TimeSpent}});
}

void GamePlayAnalytics::SendPopupShow(const NoEnergyPopupShowParams& params) {
  SendEvent(PopupShownKey, {{"placement", params.Placement},
                            {"trigger", params.Trigger},
                            {"popup_name", params.PopupName},
                            {"auto_open", params.AutoOpen},
                            {"feature", params.Feature}});
}

// Differs from SendPopupShow in one key: the click carries action where the show carries
// popup_name. The two can be matched by placement, trigger and feature.
void GamePlayAnalytics::SendPopupClick(const NoEnergyPopupActionParams& params) {
  SendEvent(PopupClickKey, {{"placement", params.Placement},
                            {"trigger", params.Trigger},
                            {"action", params.Action},
                            {"auto_open", params.AutoOpen},
                            {"feature", params.Feature}});
}

// The rare order is read during the call, so a caller that has already advanced it would report
// the next rare level.
void GamePlayAnalytics::SendSkipRareLevel() {
  SendEvent(SkipRareLevelKey, {{"level_order_rare", GetRareLevelOrder()}});
}

// The one sender in this group that passes AnalyticsType::Appsflyer along with its parameters; the
// others leave that argument out.
void GamePlayAnalytics::SendRewardCollectedEvent(const RewardCollectedParams& params) {
  SendEvent(RewardCollectedKey,
            {{"is_free", params.IsFree},
             {"placement", params.Placement},
             {"content", params.Content},
             {"collected_type", params.CollectType}},
            AnalyticsType::Appsflyer);
}

// Sends the ordinary and the rare order side by side, which ties the rare category to the point in
// the main sequence where it was shown.
void GamePlayAnalytics::SendRareCategoryShown(const RareCategoryShowParams& params) {
  SendEvent(RareCategoryShownKey,
            {{"level_order", GetLevelOrder()}, {"level_order_rare", GetRareLevelOrder()}, {"action", params.Action}});
}

}  // namespace mornetta
