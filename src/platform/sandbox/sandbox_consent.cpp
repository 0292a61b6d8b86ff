/*
 * Simulates the consent form and its server. `RequestConsentInfoUpdate` finds out whether consent
 * is required, and only then does the form ask; the answer is kept in `SandboxMemory` and read
 * back on construction.
 */
#include "platform/sandbox/sandbox_consent.hpp"

#include <utility>

#include "engine/json/fields.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "platform/sandbox/sandbox_memory.hpp"
#include "platform/sandbox/sheets.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kAnswerKey = "consent";

}  // namespace

SandboxConsent::SandboxConsent(Sheets& sheets, SandboxMemory& memory) : _sheets(sheets), _memory(memory) {
  _memory.Load(kAnswerKey, _answer);
}

void SandboxConsent::RequestConsentInfoUpdate(bool isUnderAgeOfConsent, Callback done) {
  Update(isUnderAgeOfConsent, std::move(done)).Forget();
}

void SandboxConsent::Reset() {
  _requirement = ConsentFormStatus::Unknown;
  Remember(std::nullopt);
}

Task<> SandboxConsent::Update(bool isUnderAgeOfConsent, Callback done) {
  co_await DelayRealtime(latency);
  // On an error the requirement stays as it was, and the error goes to the callback.
  if (!updateError) _requirement = isUnderAgeOfConsent ? ConsentFormStatus::NotRequired : ConsentFormStatus::Required;
  done(updateError);
}

Task<> SandboxConsent::AskIfRequired(Callback done) {
  // Before an update the status is unknown and nothing is asked. A refusal is an answer too: the
  // status becomes `Obtained`, while `CanRequestAds` stays false.
  if (Status() == ConsentFormStatus::Required) {
    Remember(co_await _sheets.Ask(Question::Localized("consent", "brand/app_icon")));
  } else {
    co_await NextFrame();
  }
  done(std::nullopt);
}

void SandboxConsent::Remember(std::optional<bool> answer) {
  _answer = answer;
  _memory.Store(kAnswerKey, _answer);
}

}  // namespace mornetta
