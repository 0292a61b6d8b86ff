#pragma once

#include <optional>
#include <string>

#include "engine/core/time.hpp"
#include "engine/ports/consent.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class SandboxMemory;
class Sheets;

// Asks everyone who is of age, once. The answer also stands for the system's tracking switch.
class SandboxConsent final : public IConsentSdk, public IAdTracking {
 public:
  SandboxConsent(Sheets& sheets, SandboxMemory& memory);

  void RequestConsentInfoUpdate(bool isUnderAgeOfConsent, Callback done) override;
  void LoadAndShowFormIfRequired(Callback done) override { AskIfRequired(std::move(done)).Forget(); }
  ConsentFormStatus Status() const override { return _answer ? ConsentFormStatus::Obtained : _requirement; }
  bool CanRequestAds() const override { return _answer.value_or(false); }
  void Reset() override;

  bool IsTrackingAllowed() const override { return CanRequestAds(); }

  // How its server answers an update.
  Seconds latency = 100ms;
  std::optional<std::string> updateError;

 private:
  Task<> Update(bool isUnderAgeOfConsent, Callback done);
  Task<> AskIfRequired(Callback done);
  void Remember(std::optional<bool> answer);

  Sheets& _sheets;
  SandboxMemory& _memory;
  ConsentFormStatus _requirement = ConsentFormStatus::Unknown;
  std::optional<bool> _answer;
};

}  // namespace mornetta
