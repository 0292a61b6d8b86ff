/*
 * Declares the app's settings as small typed classes, each with the name of its file in `kFile`.
 * Plain `Config` classes keep values in their own fields, with defaults that hold until `Describe`
 * fills them. Those built on `SectionConfig` keep theirs in a data struct read through `Data()`,
 * and add a `RemoteKey`.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.hpp"
#include "foundation/config/config.hpp"

namespace mornetta {

// Each value is the rate itself, so `TargetFrameRate` needs only a cast; a new rate must keep to
// this.
enum class FrameRate { _30 = 30, _60 = 60 };
// The numbers leave through `SleepTimeout` unchanged, so they must not be renumbered. Both are
// negative and neither is a length of time.
enum class SleepTimeoutInternal { NeverSleep = -1, SystemSetting = -2 };

class AppConfig final : public Config {
 public:
  static constexpr std::string_view kFile = "app";

  int TargetFrameRate() const { return static_cast<int>(_targetFrameRate); }
  // The number of a `SleepTimeoutInternal`.
  int SleepTimeout() const { return static_cast<int>(_sleepTimeout); }
  bool MultiTouchEnabled() const { return _multiTouchEnabled; }

  void Describe(Fields& fields) override;

 private:
  FrameRate _targetFrameRate = FrameRate::_60;
  SleepTimeoutInternal _sleepTimeout = SleepTimeoutInternal::NeverSleep;
  // Off by default, so a second finger counts only where the data asks for it.
  bool _multiTouchEnabled = false;
};

// Times for the start of the app. The data gives plain seconds, and the `Seconds` type keeps the
// unit from there on.
class BootstrapConfig final : public Config {
 public:
  static constexpr std::string_view kFile = "bootstrap";

  Seconds SplashscreenDuration() const { return _splashscreenDuration; }
  Seconds LoadingScreenDuration() const { return _loadingScreenDuration; }
  Seconds BootstrapTimeout() const { return _bootstrapTimeout; }

  void Describe(Fields& fields) override;

 private:
  Seconds _splashscreenDuration = 2.5s;
  Seconds _loadingScreenDuration = 2.5s;
  Seconds _bootstrapTimeout = 3s;
};

// Switches for working on the game, all off by default. The getters look like plain reads, but
// those that check for the editor also write to the log, so a caller should ask once and keep the
// answer.
class DevelopmentConfig final : public Config {
 public:
  static constexpr std::string_view kFile = "development";

  // These count in the editor profile alone, where each says in the log that it was used.
  bool SkipSplashscreen() const;
  bool SkipLoadingScreen() const;
  bool ForceGdpr() const;
  bool SkipInterstitialAds() const;
  bool SkipRewardedAds() const;
  bool SkipBannerAds() const;

  // Returns the flag as it stands, in every profile and without a log line.
  bool HideNotificationLogs() const { return _hideNotificationLogs; }

  void Describe(Fields& fields) override;

 private:
  bool _skipSplashscreen = false;
  bool _skipLoadingScreen = false;
  bool _forceGdpr = false;
  bool _hideBannerAds = false;
  bool _skipInterstitialAds = false;
  bool _skipRewardedAds = false;
  bool _hideNotificationLogs = false;
};

// The only config here with setters, so the links can be replaced at run time. The getters return
// references, so a string obtained earlier shows the new link after a set.
class GdprLinks final : public Config {
 public:
  static constexpr std::string_view kFile = "gdpr_links";

  const std::string& TermsOfServiceUrl() const { return _termsOfServiceUrl; }
  const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }
  void SetTermsOfServiceUrl(const std::string& url) { _termsOfServiceUrl = url; }
  void SetPrivacyPolicyUrl(const std::string& url) { _privacyPolicyUrl = url; }

  void Describe(Fields& fields) override;

 private:
  std::string _termsOfServiceUrl;
  std::string _privacyPolicyUrl;
};

// Off unless the data turns it on.
struct LocalizationRemoteConfigData {
  bool Enabled = false;

  void Describe(Fields& fields);
};

// Adds only names and a getter, as its one value is described by the data struct.
class LocalizationConfig final : public SectionConfig<LocalizationRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "localization";
  std::string_view RemoteKey() const override { return "localization_settings"; }

  bool Enabled() const { return Data().Enabled; }
};

struct RateUsRemoteConfigData {
  bool IsEnabled = false;
  bool IsLevelWinFirstAttempt = false;
  // Empty by default, so no level is listed until the data names some.
  std::vector<int> LevelIndexes;

  void Describe(Fields& fields);
};

class RateUsConfig final : public SectionConfig<RateUsRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "rate_us";
  std::string_view RemoteKey() const override { return "rate_us_settings"; }

  bool IsEnabled() const { return Data().IsEnabled; }
  bool IsLevelWinFirstAttempt() const { return Data().IsLevelWinFirstAttempt; }
  // A reference to the list, not a copy.
  const std::vector<int>& LevelIndexes() const { return Data().LevelIndexes; }
};

}  // namespace mornetta
