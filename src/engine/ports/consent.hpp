#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mornetta {

enum class ConsentFormStatus { Unknown, NotRequired, Required, Obtained };

// The consent-management SDK. It remembers the player's answer.
class IConsentSdk {
 public:
  // Called on the main loop, with the message of an error if there was one.
  using Callback = std::function<void(const std::optional<std::string>& error)>;

  virtual ~IConsentSdk() = default;

  virtual void RequestConsentInfoUpdate(bool isUnderAgeOfConsent, Callback done) = 0;
  virtual void LoadAndShowFormIfRequired(Callback done) = 0;
  virtual ConsentFormStatus Status() const = 0;
  virtual bool CanRequestAds() const = 0;
  virtual void Reset() = 0;
};

// The system's own switch for the advertising identifier.
class IAdTracking {
 public:
  virtual ~IAdTracking() = default;

  // Throws when the system cannot say.
  virtual bool IsTrackingAllowed() const = 0;
};

}  // namespace mornetta
