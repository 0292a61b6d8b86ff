/*
 * Drives the consent flow and the attribution services over the sandbox SDKs of SdkTest. Time
 * passes when the test runs frames, so a delay of seconds is simulated and exact. Consent tests
 * start a flow, let time pass, then look at the returned task, the sheet on screen and the status
 * the service keeps. Attribution tests subscribe first, then call Init, then compare what the
 * listeners gathered.
 */
#include "engine/tasks/frame_loop.hpp"
#include "platform/sandbox/sandbox_consent.hpp"
#include "platform/sandbox/sheets.hpp"
#include "services/attribution/appsflyer_service.hpp"
#include "services/consent/consent_service.hpp"
#include "services/sdk_fixture.hpp"
#include "services/sdk_installers.hpp"

namespace mornetta {
namespace {

using namespace testing;

class ConsentTest : public SdkTest {
 protected:
  ConsentTest() { Launch(); }

  Task<ConsentStatus> TryShow(CancellationToken token = {}) { return Get<IConsentService>().TryShow(false, token); }
};

TEST_F(ConsentTest, TheFormHasNoTimeLimitAndIsAskedOnlyOnce) {
  // Launch sets the sheets to Accept, so Manual must be set again after every launch in which the
  // form has to wait for a tap.
  Get<Sheets>().SetMode(SheetMode::Manual);
  const auto flow = TryShow();
  // Result is read without running a frame, so a second call during a flow must finish at once:
  // Pending before the form is up, Updated while it is open.
  EXPECT_EQ(TryShow().Result(), ConsentStatus::Pending);
  // Longer than the 4 s after which the next test sees a slow SDK given up, so that limit does not
  // cover an open form.
  engine->Run(10s);
  EXPECT_EQ(TryShow().Result(), ConsentStatus::Updated);
  ASSERT_EQ(Sheet(), "consent");
  engine->Tap(engine->Find("Accept"));
  EXPECT_EQ(engine->Await(flow), ConsentStatus::Success);

  // The folders outlive the engine, so the answer given above is found again and the flow succeeds
  // with nobody tapping.
  Launch();
  Get<Sheets>().SetMode(SheetMode::Manual);
  EXPECT_EQ(engine->Await(TryShow()), ConsentStatus::Success);
  EXPECT_EQ(Get<IConsentService>().ConsentFormStatus(), ConsentFormStatus::Obtained);
  EXPECT_TRUE(Get<IConsentService>().IsAdsAllowed());
}

TEST_F(ConsentTest, ASlowSdkIsGivenUpAndItsLateAnswerOpensNoForm) {
  Get<Sheets>().SetMode(SheetMode::Manual);
  // One second past the limit: the flow ends at 4 s, the answer would come at 5 s, and the run
  // below goes on to about 6 s to show that no sheet follows.
  Get<SandboxConsent>().latency = 5s;
  EXPECT_EQ(engine->Await(TryShow()), ConsentStatus::Canceled);
  EXPECT_NEAR(Frames().UnscaledTime().count(), 4, 0.05);
  engine->Run(2s);
  EXPECT_EQ(Sheet(), std::nullopt);
}

TEST_F(ConsentTest, AnErrorEndsTheFlowAndACancellationReachesTheCaller) {
  Get<SandboxConsent>().updateError = "No server.";
  EXPECT_EQ(engine->Await(TryShow()), ConsentStatus::Error);

  const CancellationTokenSource source;
  const auto flow = TryShow(source.Token());
  source.Cancel();
  // No frame runs after Cancel, so the cancellation must reach the task within that call.
  EXPECT_EQ(flow.Status(), TaskStatus::Canceled);
  EXPECT_EQ(Get<IConsentService>().ConsentStatus(), ConsentStatus::Canceled);
}

using AttributionTest = SdkTest;

TEST_F(AttributionTest, TheInstallIsOrganicOrWithoutAConnectionUnknown) {
  for (const bool reachable : {false, true}) {
    Launch();
    engine->device.reachable = reachable;
    std::string status;
    auto& notifier = Get<IAppsFlyerConversionNotifier>();
    // The handlers append to the status, so a second or a contradictory answer would show up as a
    // longer text. It is declared before the subscriptions and thus outlives them.
    const auto success = notifier.ConversionDataReceivedSuccess.Subscribe(
        [&status](const std::string& data) { status += Json::Parse(data).At("af_status").AsText(); });
    const auto failure = notifier.ConversionDataFailed.Subscribe([&status] { status += "failed"; });
    Get<IAppsflyerService>().Init();
    engine->Run(1s);
    EXPECT_EQ(status, reachable ? "Organic" : "failed");
  }
}

TEST_F(AttributionTest, OnlyADeepLinkThatIsFoundReplacesTheLastOne) {
  Launch();
  EXPECT_FALSE(engine->GetContainer().Has<IDeeplinkListener>());
  // The launched container has no deep link listener, so a child container installs the module
  // with the option on. The SDK raised below is the parent's.
  Container module(&engine->GetContainer());
  AppsflyerServiceInstaller({.isEnableDeeplink = true}).InstallBindings(module);
  auto& listener = module.Resolve<IDeeplinkListener>();
  std::vector<DeeplinkType> updates;
  const auto listening = listener.DeeplinkUpdated.Subscribe([&updates](DeeplinkType type) { updates.push_back(type); });
  module.Resolve<IAppsflyerService>().Init();

  using enum DeepLinkResult::Outcome;
  for (const auto& result :
       std::vector<DeepLinkResult>{{Found, true, {{"a", 1}}}, {Found, false, {{"b", 2}}}, {NotFound}, {Error}}) {
    Get<IAppsFlyerSdk>().DeepLinkReceived.Raise(result);
  }
  // Four results give two updates: the found ones, deferred and then direct. NotFound and Error
  // raise none and leave {"b":2} in place.
  EXPECT_THAT(updates, ElementsAre(DeeplinkType::Deferred, DeeplinkType::Direct));
  EXPECT_EQ(ParametersToJson(listener.GetActual().DeepLinkParams).Compact(), R"({"b":2})");
}

}  // namespace
}  // namespace mornetta
