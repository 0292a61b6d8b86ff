/*
 * Maps the JSON names of the app's settings to their members, and answers the development
 * switches. Those go through `IsOnInEditor`, which lets a switch count only in the editor and logs
 * its use, so a flag left on in the data changes nothing elsewhere.
 */
#include "foundation/config/app_configs.hpp"

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/core/console.hpp"
#include "engine/json/fields.hpp"
#include "foundation/util/value_extensions.hpp"

namespace mornetta {
namespace {

// Logs on every call that returns true, such as "Skipping: Splashscreen", so asking twice writes
// two lines. A switch that is off, or a run outside the editor, returns false without a word.
bool IsOnInEditor(bool isOn, std::string_view tag, std::string_view subject) {
  if (!isOn || !Application().IsEditor()) return false;
  constexpr Color kYellow{1, 0.92156863F, 0.015686275F, 1};
  const auto line = StringExtensions::Bold(fmt::format("{}: {}", tag, subject), /*editorOnly=*/true);
  Console::Log(StringExtensions::Color(line, kYellow, /*editorOnly=*/true));
  return true;
}

}  // namespace

void AppConfig::Describe(Fields& fields) {
  fields("target_frame_rate", _targetFrameRate);
  fields("sleep_timeout", _sleepTimeout);
  fields("multi_touch_enabled", _multiTouchEnabled);
}

// The names carry the unit: these numbers are seconds.
void BootstrapConfig::Describe(Fields& fields) {
  fields("splashscreen_seconds", _splashscreenDuration);
  fields("loading_screen_seconds", _loadingScreenDuration);
  fields("timeout_seconds", _bootstrapTimeout);
}

bool DevelopmentConfig::SkipSplashscreen() const { return IsOnInEditor(_skipSplashscreen, "Skipping", "Splashscreen"); }
bool DevelopmentConfig::SkipLoadingScreen() const {
  return IsOnInEditor(_skipLoadingScreen, "Skipping", "Loading Screen");
}
bool DevelopmentConfig::ForceGdpr() const { return IsOnInEditor(_forceGdpr, "Forcing", "GDPR"); }
bool DevelopmentConfig::SkipInterstitialAds() const {
  return IsOnInEditor(_skipInterstitialAds, "Skipping", "Interstitial Ad");
}
bool DevelopmentConfig::SkipRewardedAds() const { return IsOnInEditor(_skipRewardedAds, "Skipping", "Rewarded Ad"); }
// The member and its JSON name say "hide", but the switch works and logs like the other skips.
bool DevelopmentConfig::SkipBannerAds() const { return IsOnInEditor(_hideBannerAds, "Skipping", "Banner Ad"); }

void DevelopmentConfig::Describe(Fields& fields) {
  fields("skip_splashscreen", _skipSplashscreen);
  fields("skip_loading_screen", _skipLoadingScreen);
  fields("force_gdpr", _forceGdpr);
  fields("hide_banner_ads", _hideBannerAds);
  fields("skip_interstitial_ads", _skipInterstitialAds);
  fields("skip_rewarded_ads", _skipRewardedAds);
  // The one flag here that is read without the editor check.
  fields("hide_notification_logs", _hideNotificationLogs);
}

void GdprLinks::Describe(Fields& fields) {
  fields("terms_of_service_url", _termsOfServiceUrl);
  fields("privacy_policy_url", _privacyPolicyUrl);
}

void LocalizationRemoteConfigData::Describe(Fields& fields) { fields("enabled", Enabled); }

// The names differ from those of similar sections: "is_enabled" here, "enabled" for localisation.
void RateUsRemoteConfigData::Describe(Fields& fields) {
  fields("is_enabled", IsEnabled);
  fields("is_level_win_first_attempt", IsLevelWinFirstAttempt);
  fields("level_indexes", LevelIndexes);
}

}  // namespace mornetta
