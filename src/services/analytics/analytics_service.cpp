/*
 * Hands each event to the destinations in their order and then, when the settings ask for it, to
 * the listeners of EventInvoked. Each AnalyticsElement decides by its flag whether to take the
 * event.
 */
#include "services/analytics/analytics_service.hpp"

#include <utility>

#include "foundation/util/pools.hpp"
#include "services/module_settings.hpp"

namespace mornetta {

using ParameterPool = DictionaryPool<std::string, AnalyticsValue>;

EventParams::EventParams(std::string eventName) : _eventName(std::move(eventName)), _params(ParameterPool::Get()) {}

EventParams::~EventParams() {
  // A moved-from object holds no map, so only the last owner gives it back to the pool.
  if (_params) ParameterPool::Return(std::move(_params));
}

void AnalyticsElement::SendEvent(const std::string& eventName, const ParameterMap& customParams,
                                 AnalyticsType analyticsType) {
  // InHouse also takes what is meant for Appsflyer. All is 1 + 2 = 3 and contains Appsflyer's 2,
  // so it reaches InHouse (8) but not Facebook (4).
  const bool mirrorsAppsflyer =
      _analyticsType == AnalyticsType::InHouse && HasFlag(analyticsType, AnalyticsType::Appsflyer);
  if (mirrorsAppsflyer || HasFlag(analyticsType, _analyticsType)) InternalSendEvent(eventName, customParams);
}

void AnalyticsService::SendEvent(const std::string& eventName, const ParameterMap& customParams,
                                 AnalyticsType analyticsType) {
  for (const auto& element : _elements) element->SendEvent(eventName, customParams, analyticsType);
  if (IsInvocationEnabled()) EventInvoked.Raise({eventName, analyticsType, customParams});
}

bool AnalyticsService::IsInvocationEnabled() const { return _settings.InvokedEventInfo(); }

}  // namespace mornetta
