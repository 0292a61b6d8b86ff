#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/ports/analytics_value.hpp"

namespace mornetta {

struct AnalyticsCoreSettings;

// A set of destinations. Facebook and InHouse are no part of `All`.
enum class AnalyticsType { Firebase = 1, Appsflyer = 2, All = 3, Facebook = 4, InHouse = 8 };

constexpr AnalyticsType operator|(AnalyticsType a, AnalyticsType b) {
  return static_cast<AnalyticsType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(AnalyticsType set, AnalyticsType flag) { return (set | flag) == set; }

// An event that is built bit by bit, in a map that it borrows from the pool for as long as it lives.
class EventParams {
 public:
  explicit EventParams(std::string eventName);
  EventParams(EventParams&&) = default;
  ~EventParams();

  const std::string& EventName() const { return _eventName; }
  const ParameterMap& Params() const { return *_params; }
  // The first value given for a key wins.
  void Add(const std::string& key, AnalyticsValue value) { _params->try_emplace(key, std::move(value)); }

 private:
  std::string _eventName;
  std::shared_ptr<ParameterMap> _params;
};

// The one door through which every event leaves. A destination's failure reaches the caller.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  virtual void SendEvent(const std::string& eventName, const ParameterMap& customParams,
                         AnalyticsType analyticsType) = 0;
  void SendEvent(EventParams eventParams, AnalyticsType analyticsType) {
    SendEvent(eventParams.EventName(), eventParams.Params(), analyticsType);
  }
};

// A destination is offered every event, in the same two forms.
class IAnalyticsElement : public IAnalyticsService {};

// A destination that takes the events which select it.
class AnalyticsElement : public IAnalyticsElement {
 public:
  using IAnalyticsElement::SendEvent;
  void SendEvent(const std::string& eventName, const ParameterMap& customParams, AnalyticsType analyticsType) final;

 protected:
  explicit AnalyticsElement(AnalyticsType analyticsType) : _analyticsType(analyticsType) {}

  virtual void InternalSendEvent(const std::string& eventName, const ParameterMap& customParams) = 0;

 private:
  AnalyticsType _analyticsType;
};

// Valid only during the call that it is passed to.
struct AnalyticEventInfo {
  const std::string& Name;
  mornetta::AnalyticsType AnalyticsType;
  const ParameterMap& Parameters;
};

class IAnalyticsEventInfoInvoker {
 public:
  virtual ~IAnalyticsEventInfoInvoker() = default;

  virtual bool IsInvocationEnabled() const = 0;

  // After the destinations have had the event.
  Event<AnalyticEventInfo> EventInvoked;
};

class AnalyticsService final : public IAnalyticsService, public IAnalyticsEventInfoInvoker {
 public:
  AnalyticsService(const std::vector<std::shared_ptr<IAnalyticsElement>>& elements,
                   const AnalyticsCoreSettings& settings)
      : _elements(elements), _settings(settings) {}

  using IAnalyticsService::SendEvent;
  void SendEvent(const std::string& eventName, const ParameterMap& customParams, AnalyticsType analyticsType) override;
  bool IsInvocationEnabled() const override;

 private:
  std::vector<std::shared_ptr<IAnalyticsElement>> _elements;
  const AnalyticsCoreSettings& _settings;
};

}  // namespace mornetta
