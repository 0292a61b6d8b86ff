#include "platform/sandbox/sandbox.hpp"

#include "engine/container/container.hpp"
#include "platform/sandbox/sandbox_ads.hpp"
#include "platform/sandbox/sandbox_analytics.hpp"
#include "platform/sandbox/sandbox_consent.hpp"
#include "platform/sandbox/sandbox_memory.hpp"
#include "platform/sandbox/sandbox_notifications.hpp"
#include "platform/sandbox/sandbox_review.hpp"
#include "platform/sandbox/sandbox_store.hpp"
#include "platform/sandbox/sheets.hpp"

namespace mornetta {

void InstallSandbox(Container& container) {
  container.Bind<Sheets>();
  container.Bind<SandboxMemory>();
  container.Bind<SandboxEventLog>();

  container.Bind<SandboxAds>().AlsoAs<IAdMediationSdk>();
  // One class answers for both ports, since tracking is allowed exactly when adverts may be
  // requested.
  container.Bind<SandboxConsent>().AlsoAs<IConsentSdk, IAdTracking>();
  container.Bind<SandboxFirebase>().AlsoAs<IFirebaseSdk>();
  container.Bind<SandboxFacebook>().AlsoAs<IFacebookSdk>();
  container.Bind<SandboxAppsFlyer>().AlsoAs<IAppsFlyerSdk>();
  container.Bind<SandboxNotifications>().AlsoAs<INotificationCenter>();
  container.Bind<SandboxReview>().AlsoAs<IReviewPrompt>();
  container.Bind<SandboxStore>().AlsoAs<IStore>();
}

}  // namespace mornetta
