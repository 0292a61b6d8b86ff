#pragma once

#include "services/analytics/analytics_service.hpp"

// Each destination puts an event's parameters into the form that its SDK takes.

namespace mornetta {

class IAppsFlyerSdk;
class IFacebookSdk;
class IFirebaseSdk;

// Numbers stay numbers, and everything else becomes text.
class FirebaseAnalyticsElement final : public AnalyticsElement {
 public:
  explicit FirebaseAnalyticsElement(IFirebaseSdk& sdk) : AnalyticsElement(AnalyticsType::Firebase), _sdk(sdk) {}

 private:
  void InternalSendEvent(const std::string& eventName, const ParameterMap& customParams) override;

  IFirebaseSdk& _sdk;
};

// Everything becomes text, and numbers have a decimal point whatever the device's language.
class AppsflyerAnalyticsElement final : public AnalyticsElement {
 public:
  explicit AppsflyerAnalyticsElement(IAppsFlyerSdk& sdk) : AnalyticsElement(AnalyticsType::Appsflyer), _sdk(sdk) {}

 private:
  void InternalSendEvent(const std::string& eventName, const ParameterMap& customParams) override;

  IAppsFlyerSdk& _sdk;
};

// The revenue parameter is the event's value to sum; an event in which it is not a number is dropped.
class FacebookAnalyticsElement final : public AnalyticsElement {
 public:
  static constexpr const char* RevenueKey = "value";

  explicit FacebookAnalyticsElement(IFacebookSdk& sdk) : AnalyticsElement(AnalyticsType::Facebook), _sdk(sdk) {}

 private:
  void InternalSendEvent(const std::string& eventName, const ParameterMap& customParams) override;

  IFacebookSdk& _sdk;
};

}  // namespace mornetta
