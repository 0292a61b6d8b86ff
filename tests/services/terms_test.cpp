/*
 * Checks when the player must be asked to accept the terms, and what the dialog does. GdprService
 * asks a local backend whether the player may be in a region that needs the question; stored
 * acceptance and the device's connection can settle it without a request. The last test puts the
 * same service behind the real dialog and taps its buttons.
 */
#include <utility>

#include <gmock/gmock.h>

#include "engine/container/container.hpp"
#include "engine/scene/factories.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/ui/ui_service.hpp"
#include "services/consent/gdpr_dialog.hpp"
#include "services/consent/gdpr_service.hpp"
#include "services/deployment_settings.hpp"
#include "support/test_backend.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

// Shared by the configured address, the prepared answers and the count of requests, which have to
// agree.
constexpr const char* kLookup = "getconfig/pubvendors";

class TermsTest : public testing::Test {
 protected:
  bool MustAsk() { return engine.Await(service.ShouldShowTermsOfServiceDialogAsync({})); }

  TestBackend backend;
  TestEngine engine;
  NetworkConnectionService network;
  DeploymentSettings settings{.termsOfServiceUrl = "https://deployed.example/terms",
                              .consentConfigurationUrl = backend.Url(kLookup)};
  // Comes last, as its initializer uses the network and settings above, and the settings in turn
  // need the backend's address.
  GdprService service{network, settings};
};

TEST_F(TermsTest, OnlyAClearNoSparesThePlayerTheQuestion) {
  // An object with the flag false or absent spares the question. A flag of the wrong type, another
  // kind of document, unreadable text and a server error all lead to asking.
  const std::pair<TestBackend::Answer, bool> cases[] = {
      {{200, R"({"is_request_in_eea_or_unknown": false})"}, false},
      {{200, "{}"}, false},
      {{200, R"({"is_request_in_eea_or_unknown": true})"}, true},
      {{200, R"({"is_request_in_eea_or_unknown": []})"}, true},
      {{200, "[]"}, true},
      {{200, "<html>"}, true},
      {{200, ""}, true},
      {{500, "{}"}, true},
  };
  // One service answers every row, so a result must not be remembered: a "no" kept from row two
  // would fail row three.
  for (const auto& [answer, ask] : cases) {
    backend.SetAnswer(kLookup, answer);
    EXPECT_EQ(MustAsk(), ask) << answer.body;
  }
  EXPECT_TRUE(engine.Await(GdprService::IsEuropeanCountry("", {})));
}

TEST_F(TermsTest, NothingIsSentOfflineOrOnceAccepted) {
  // The device stays offline to the end. Acceptance outweighs that: the answer turns to no after
  // AcceptTerms and back to yes after Reset.
  engine.device.reachable = false;
  EXPECT_TRUE(MustAsk());
  service.AcceptTerms();
  EXPECT_FALSE(MustAsk());
  service.Reset();
  EXPECT_TRUE(MustAsk());
  EXPECT_TRUE(backend.Requests(kLookup).empty());
}

TEST_F(TermsTest, TheDialogOpensTheDocumentsAndRecordsTheAcceptance) {
  const auto links = LoadConfig<GdprLinks>();
  // Read before the settings are applied. They name a terms address but no policy address, so the
  // shipped policy link must survive.
  const auto shippedPolicy = links->PrivacyPolicyUrl();
  settings.ApplyTo(*links);
  auto& container = engine.GetContainer();
  container.BindInstance(links);
  container.BindReference(service);
  container.Bind<GameObjectFactory>();
  Templates().Add(Prototype<GdprDialog>("Terms", BuildGdprDialog));
  BindNewObject(container, UiService::Template({"Terms"})).As<IUiService>();
  auto& ui = container.Resolve<IUiService>();
  ui.ShowScreen<GdprDialog>();
  // Gives the dialog time to open before its buttons are looked up; the run after AcceptTerms
  // likewise lets it close.
  engine.Run(1s);

  engine.Tap(engine.Find("ShowTermsOfService"));
  engine.Tap(engine.Find("ShowPrivacyPolicy"));
  EXPECT_THAT(engine.device.openedUrls, testing::ElementsAre(settings.termsOfServiceUrl, shippedPolicy));
  // Opening the documents must not count as accepting them.
  EXPECT_FALSE(service.TermsAccepted());

  engine.Tap(engine.Find("AcceptTerms"));
  engine.Run(1s);
  EXPECT_EQ(Prefs().GetInt("terms_accepted"), 1);
  EXPECT_FALSE(ui.IsScreenShown<GdprDialog>());
}

}  // namespace
}  // namespace mornetta
