/*
 * Runs login, token refresh, remote config, its cache and data deletion against a test backend,
 * using an engine that can be relaunched over the same folders. Launch() installs the services and
 * loads the cached or default document; LogIn() obtains the tokens that Ask(), Fetch() and the
 * deletion request then send. When a token has expired, a request triggers a refresh and is built
 * again with the new one. Tests steer this through the backend's answers and delays, then look at
 * the recorded requests, the live document and the saved files.
 */
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "engine/json/json.hpp"
#include "engine/storage/codecs.hpp"
#include "foundation/storage/local_data.hpp"
#include "foundation/util/log_manager.hpp"
#include "services/backend/authorized_http_service.hpp"
#include "services/backend/backend_installer.hpp"
#include "services/backend/login_service.hpp"
#include "services/backend/user_service.hpp"
#include "services/consent/consent_cleaner_service.hpp"
#include "services/remote_config/remote_data.hpp"
#include "services/remote_config/segmentation_client.hpp"
#include "services/remote_config/segmentation_installers.hpp"
#include "support/failing_files.hpp"
#include "support/test_backend.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kCache = "remote_config_data.config";

// The defaults matter to many checks: a field that an answer leaves out keeps its value here, so
// lives=3 also means that no answer was applied.
struct Tuning {
  int lives = 3;
  std::vector<int> sequence{1, 2, 3};

  void Describe(Fields& fields) {
    fields("lives", lives);
    fields("sequence", sequence);
  }
};
using Document = RemoteData<Tuning>;

// Makes adaptation visible: 50 lives from the backend become 9 in the live document, while 5 stays
// 5.
struct AtMostNineLives : ConfigAdapter<Document> {
  void AdaptConfig(Document& config) override { config.data.configs.lives = std::min(config.data.configs.lives, 9); }
};

struct UpdateWindow : IBackgroundUpdateConfigProvider {
  bool IsAvailableToUpdateConfig() const override { return open; }
  bool open = true;
};

class BackendTest : public testing::Test {
 protected:
  BackendTest() { Launch(); }

  // Acts as a restart: the engine is replaced, while the backend, the folders and the collected
  // results stay. The old subscription is dropped first, before the engine it came from is
  // destroyed.
  void Launch(bool withSettings = true) {
    updates = {};
    engine.emplace(
        folders.Complete({.settingsFile = withSettings ? backend.WriteSettings(folders) : "", .locale = "es"}));
    auto& container = engine->GetContainer();
    LoggerInstaller::InstallBindings(container);
    BackendInstaller::InstallBindings(container);
    RemoteSegmentationServiceInstaller<Document>::InstallBindings(container);
    VantorelConsentCleanerInstaller::Install(container);
    engine->Await(Segmentation().Initialize({}, adapter));
    // Subscribed after Initialize has finished, so results holds the outcomes of fetches and not
    // that of the start.
    updates =
        Segmentation().ConfigUpdated().Subscribe([this](ConfigUpdateResult result) { results.push_back(result); });
  }

  template <class T>
  T& Get() {
    return engine->GetContainer().Resolve<T>();
  }
  IRemoteSegmentationInitialization<Document>& Segmentation() {
    return Get<IRemoteSegmentationInitialization<Document>>();
  }
  const Document::Data& Live() { return Get<IRemoteSegmentationConfigsService<Document>>().GetConfig().value().data; }
  std::string AccessToken() { return TryGetAccessToken(Get<IUserService>().Token()).value_or(""); }

  bool LogIn(const LoginInfo& info = {"flyer", true}) { return engine->Await(Get<ILoginService>().Login(info, {})); }
  bool Fetch() { return engine->Await(Segmentation().Fetch(adapter, window, {})); }

  // Passes a function instead of a finished request, so that a resend reads AccessToken() again
  // and carries the refreshed token.
  Task<TextResponse> Ask(const CancellationToken& token = {}) {
    const auto build = [this] {
      return Get<AuthorizedRequestBuilder>().Build(AuthorizedHttpRequestData<AuthorizedRequest>(AccessToken())
                                                       .AddRoute(TestBackend::kConfiguration)
                                                       .AddContent({}));
    };
    return Get<IAuthorizedHttpRequestService>().Request(build, token);
  }
  std::pair<ErrorType, std::string> Outcome(const Task<TextResponse>& task) {
    const auto response = engine->Await(task, 60s);
    return {response.ErrorType, response.ErrorCode};
  }
  void RunUntilRefreshing() {
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(engine->RunUntil([this] { return !backend.Requests(TestBackend::kRefresh).empty(); }));
  }

  TestBackend backend;
  TestFolders folders;
  // Declared after the backend and the folders, so it is destroyed before them; the subscription,
  // declared last, goes first of all.
  std::optional<TestEngine> engine;
  std::shared_ptr<AtMostNineLives> adapter = std::make_shared<AtMostNineLives>();
  std::shared_ptr<UpdateWindow> window = std::make_shared<UpdateWindow>();
  std::vector<ConfigUpdateResult> results;
  Subscription updates;
};

TEST_F(BackendTest, SignsForTheFirstProductionEnvironment) {
  using enum Environment;
  // The Development entry is skipped and the first of the two Production entries wins. The route
  // brings its own slash, which is why the expected path holds a double one.
  const AuthorizedRequestBuilder builder(
      {{{Development, "http://a", "x"}, {Production, "https://b", "key"}, {Production, "https://c", "y"}}, "game"});
  // Without a token the X-API-KEY header is still there, with an empty value. Without a route and
  // content, the built content is empty.
  AuthorizedHttpRequestData<AuthorizedRequest> data(std::nullopt);
  EXPECT_EQ(builder.Build(data).RequestParams.Content, "");

  const auto params = builder.Build(data.AddRoute("/route").AddContent({})).RequestParams;
  EXPECT_EQ(params.Path, "https://b/game//route");
  EXPECT_EQ(params.Content, R"({"request_data":{"ts":"1772884800000"},"sig":"e7ed40a9ed0daed2383f8b8a6b3823c1"})");
  EXPECT_THAT(params.Header, ElementsAre(Header{"X-API-KEY", ""}, Header{"accept-encoding", "gzip"}));
}

TEST_F(BackendTest, LoginDescribesTheDeviceAndFillsTheSession) {
  ASSERT_TRUE(LogIn({"flyer", "spring \"ñ\"", "organic", true}));
  EXPECT_EQ(backend.Requests(TestBackend::kLogin).at(0).Data().Compact(),
            R"({"ts":"1772884800000","facebook_access_token":"","device_id":"0123456789abcdef0123456789abcdef",)"
            R"("application_id":"com.vantorelgames.mornetta","appsflyer_id":"flyer","version":"1.0.0",)"
            R"("language":"Spanish","platform":"Linux","install_date":1772884800,"is_old":false,)"
            R"("campaign":"spring \"ñ\"","traffic_type":"organic"})");
  EXPECT_EQ(Get<IUserService>().DefaultAccount().value().UserId(), TestBackend::kUserId);

  // The session is not kept over a restart, but the install date is: after 48 more hours the
  // second login still sends 1772884800. The unknown language code "qq" is sent as "Unknown".
  Launch();
  EXPECT_FALSE(Get<IUserService>().IsAuthorized());
  engine->clock.Advance(48h);
  engine->device.language = "qq";
  ASSERT_TRUE(engine->Await(Get<ISocialLoginService>().Login({"flyer", false, "friend"}, {})));
  EXPECT_THAT(backend.Requests(TestBackend::kSocialLogin).at(0).body,
              AllOf(HasSubstr(R"("facebook_access_token":"friend")"), HasSubstr(R"("language":"Unknown")"),
                    HasSubstr(R"("install_date":1772884800,"is_old":true)")));

  Get<ILoginService>().Flush();
  EXPECT_FALSE(Get<IUserService>().IsAuthorized());
  EXPECT_FALSE(Get<IUserService>().DefaultAccount());
}

TEST_F(BackendTest, AnAnswerWithoutAnAccessTokenLeavesTheSessionAlone) {
  ASSERT_TRUE(LogIn());
  backend.ExpireAccessToken();
  // Status 200 is not enough: the body must hold an access token that is a string. Each body is
  // served to both login and refresh, and the old token and account have to survive both failures.
  for (const char* body : {"", "{}", R"({"data": {"refreshToken": "r"}})", R"({"data": {"accessToken": 5}})", "<p>"}) {
    SCOPED_TRACE(body);
    backend.SetAnswer(TestBackend::kLogin, {200, body});
    backend.SetAnswer(TestBackend::kRefresh, {200, body});
    EXPECT_FALSE(LogIn());
    EXPECT_NE(Outcome(Ask()).first, ErrorType::None);
    EXPECT_EQ(AccessToken(), "acc3ss-1");
    EXPECT_TRUE(Get<IUserService>().DefaultAccount());
  }
}

TEST_F(BackendTest, WithoutSettingsNothingIsSentOrLogged) {
  Launch(false);
  // Both results are read without running the engine. A missing session is reported as an error
  // response, not as an exception.
  const auto login = Get<ILoginService>().Login({"flyer", true}, {});
  EXPECT_FALSE(login.Result());
  const auto refused = Ask().Result();
  EXPECT_EQ(std::tie(refused.ErrorCode, refused.ErrorMessage), std::tuple("ApiJwtException", "Not authorized user"));
  EXPECT_EQ(Live().configs.lives, 3);
  EXPECT_THAT(engine->Errors(), IsEmpty());
}

TEST_F(BackendTest, OnlyAnExpiredTokenIsRefreshedAndOnlyOnce) {
  ASSERT_TRUE(LogIn());
  // The last column is a running total, because the backend keeps its requests from row to row; a
  // row added after the last must count the refresh before it. In that row the answer stays 401
  // after the refresh, and the request gives up instead of refreshing again.
  const std::tuple<TestBackend::Answer, const char*, std::size_t> cases[] = {
      {TestBackend::Error(429, "ApiRateLimitException"), "ApiRateLimitException", 0},
      {{502, "<html>"}, "Undefined", 0},
      {{502, ""}, "", 0},
      {TestBackend::Error(401, "ApiJwtException"), "401", 1},
  };
  for (const auto& [answer, code, refreshes] : cases) {
    backend.SetAnswer(TestBackend::kConfiguration, answer);
    EXPECT_EQ(Outcome(Ask()), std::pair(ErrorType::WebRequestError, std::string(code)));
    EXPECT_EQ(backend.Requests(TestBackend::kRefresh).size(), refreshes);
  }
}

TEST_F(BackendTest, ARequestWaitsForTheRefreshThatIsRunning) {
  ASSERT_TRUE(LogIn());
  backend.ExpireAccessToken();
  // The delay keeps the refresh in flight long enough for the second request to arrive. It must
  // wait for the running refresh and not send the expired token itself.
  backend.SetDelay(TestBackend::kRefresh, 0.2s);
  const auto first = Ask();
  RunUntilRefreshing();
  const auto second = Ask();

  EXPECT_EQ(Outcome(first).first, ErrorType::None);
  EXPECT_EQ(Outcome(second).first, ErrorType::None);
  EXPECT_EQ(backend.Requests(TestBackend::kConfiguration).size(), 5U);  // three refused, then one each
  EXPECT_EQ(backend.Requests(TestBackend::kRefresh).at(0).HeaderValue("x-api-key"), "acc3ss-1");
}

TEST_F(BackendTest, ACancelledRefreshReleasesThoseWhoWait) {
  ASSERT_TRUE(LogIn());
  backend.ExpireAccessToken();
  backend.SetAnswer(TestBackend::kRefresh, {500});
  const CancellationTokenSource cancellation;
  const auto first = Ask(cancellation.Token());
  RunUntilRefreshing();
  // Waits until the 500 has come back and no request is in flight. The first task is still
  // unfinished at this point, or it could not end as Canceled.
  ASSERT_TRUE(engine->RunUntil([] { return !Http().IsBusy(); }));
  const auto second = Ask();
  cancellation.Cancel();

  // No frame is run after Cancel(). The second task has a token source of its own and was not
  // cancelled, so it ends with an error response instead of waiting for a refresh that will not
  // finish.
  EXPECT_EQ(first.Status(), TaskStatus::Canceled);
  EXPECT_EQ(second.Result().ErrorCode, "Undefined");
}

TEST_F(BackendTest, TheDeletionRequestIsResentWithTheNewToken) {
  ASSERT_TRUE(LogIn());
  backend.ExpireAccessToken();
  EXPECT_EQ(engine->Await(Get<ConsentCleanerService>().CleanGdprData()), GdprStatus::InProgress);
  EXPECT_THAT(backend.Requests(TestBackend::kDeletion).back().body,
              HasSubstr(R"(","type":"delete","email":"","message":""},)"));

  // A 200 whose body is an empty object does not count as accepted: the status becomes Canceled
  // and one error is logged.
  backend.SetAnswer(TestBackend::kDeletion, {200, "{}"});
  EXPECT_EQ(engine->Await(Get<ConsentCleanerService>().CleanGdprData()), GdprStatus::Canceled);
  EXPECT_THAT(engine->TakeErrors(), ElementsAre(HasSubstr("Clean Gdpr data failed")));
}

TEST_F(BackendTest, NoCredentialReachesTheConsoleOrTheDataFolder) {
  std::string written;
  const auto listening = Console::Written().Subscribe([&](LogLevel, std::string_view line) { written += line; });
  ASSERT_TRUE(LogIn());
  backend.ExpireAccessToken();
  ASSERT_TRUE(Fetch());
  // The error message repeats the refreshed tokens, so it would carry them into the log unless
  // they are masked.
  backend.SetAnswer(TestBackend::kDeletion, {400, R"({"error": {"message": "acc3ss-2 and r3fresh-2 are bad"}})"});
  engine->Await(Get<ConsentCleanerService>().CleanGdprData());
  // Shut down before reading, so that anything written on the way out is included.
  engine->Shutdown();

  // The cache is compressed, and a search of its raw bytes could miss a token; it is unpacked for
  // that reason.
  written += Gunzip(folders.ReadSaved(kCache));
  for (const auto& file : Files().List(folders.Data())) written += Files().Read(file);
  // Shows that the message did reach the log, so the tokens were masked and the line was not
  // simply dropped.
  EXPECT_THAT(folders.ReadSaved("Current.log"), HasSubstr("are bad"));
  for (const char* secret : {TestBackend::kSecret, TestBackend::kAccessToken, TestBackend::kRefreshToken}) {
    EXPECT_THAT(written, Not(HasSubstr(secret)));
  }
}

TEST(TokenRules, TheDiskLosesOnlyAValueThatIsATokenAndALogMasksOneWhereverItStands) {
  // The token "ency" also occurs inside "currency_settings" and "frequency". WithoutTokenValues
  // replaces only string values equal to a token and leaves keys alone, whereas WithoutTokens
  // replaces every occurrence, even inside a key, and keeps the spacing.
  const auto tokens = std::optional(TokenPair::CreateTokenPair("acc3ss", "ency"));
  const std::string text =
      R"({"currency_settings": {"note": "ency", "names": ["frequency", "ency"], "key": "acc3ss"}})";
  EXPECT_EQ(WithoutTokenValues(text, tokens),
            R"({"currency_settings":{"note":"***","names":["frequency","***"],"key":"***"}})");
  EXPECT_EQ(WithoutTokens(text, tokens),
            R"({"curr***_settings": {"note": "***", "names": ["frequ***", "***"], "key": "***"}})");
  // A text that holds no token is cached as it came.
  const std::string plain = R"({"lives": 5,  "note": "encyclopaedia"})";
  EXPECT_EQ(WithoutTokenValues(plain, TokenPair::CreateTokenPair("acc3ss", "ency")), plain);
}

TEST_F(BackendTest, AShortTokenCostsTheCacheNothingElse) {
  // The refresh token "ive" is part of the key "lives". Masking by plain text search would damage
  // that key in the cache, and the next launch would fall back to 3 lives instead of 5.
  backend.SetAnswer(TestBackend::kLogin, {200, R"({"data": {"accessToken": "acc3ss-0", "refreshToken": "ive"}})"});
  ASSERT_TRUE(LogIn());
  backend.SetConfigs(R"({"lives": 5, "note": "ive"})");
  ASSERT_TRUE(Fetch());
  const Json cached = Json::Parse(Gunzip(folders.ReadSaved(kCache))).At("data").At("configs");
  EXPECT_EQ(cached.Compact(), R"({"lives":5,"note":"***"})");
  backend.Stop();
  Launch();
  EXPECT_EQ(Live().configs.lives, 5);
}

TEST_F(BackendTest, QuittingInMidRequestUnwindsQuietly) {
  ASSERT_TRUE(LogIn());
  backend.SetDelay(TestBackend::kConfiguration, 60s);
  const auto fetch = Segmentation().Fetch(adapter, window, {});
  engine->RunFrames(3);
  engine->Shutdown();

  EXPECT_EQ(fetch.Status(), TaskStatus::Canceled);
  EXPECT_THAT(engine->Errors(), IsEmpty());
}

TEST_F(BackendTest, ATokenWithALineBreakIsNeverSent) {
  // The JSON escapes decode to a real line break, which would end the header field and turn the
  // rest into a header of its own.
  backend.SetAnswer(TestBackend::kLogin, {200, R"({"data": {"accessToken": "a\r\nX-Evil: 1"}})"});
  LogIn();
  EXPECT_FALSE(Fetch());
  EXPECT_THAT(backend.Requests(TestBackend::kConfiguration), IsEmpty());
}

TEST_F(BackendTest, AFetchIsLaidOverTheLiveDocumentAndALateOneWaitsForTheNextLaunch) {
  ASSERT_TRUE(LogIn());
  backend.SetConfigs(R"({"lives": 50})");
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(ToFieldJson(Live().configs), R"({"lives":9,"sequence":[1,2,3]})");
  EXPECT_EQ(Live().abTest.segmentTitle, TestBackend::kSegmentTitle);

  backend.SetConfigs(R"({"sequence": [8]})");
  const auto late = Segmentation().Fetch(adapter, window, {});
  // Closed after the fetch has started but before its answer is handled. The fetch still succeeds
  // and is cached, yet the live document stays as it was.
  window->open = false;
  ASSERT_TRUE(engine->Await(late));
  EXPECT_EQ(ToFieldJson(Live().configs), R"({"lives":9,"sequence":[1,2,3]})");
  EXPECT_THAT(results, ElementsAre(ConfigUpdateResult::Success, ConfigUpdateResult::Success));

  Launch();
  // The cached answer is laid over the defaults, not over the previous live document, so lives is
  // 3 again and not 9.
  EXPECT_EQ(ToFieldJson(Live().configs), R"({"lives":3,"sequence":[8]})");
  Segmentation().Clear();
  Launch();
  EXPECT_EQ(Live().abTest.id, 0);
}

TEST_F(BackendTest, AnAnswerThatIsNotTheDocumentIsNeitherAppliedNorCached) {
  ASSERT_TRUE(LogIn());
  const auto cached = folders.ReadSaved(kCache);
  for (const bool inTime : {true, false}) {
    window->open = inTime;
    // The last body has a valid lives followed by a sequence of the wrong type; it must be refused
    // as a whole, or lives would become 5. The list also has a text cut off in mid-object.
    for (const char* body : {"<html>", "[]", "null", "{}", R"({"data": null})", R"({"data": {"configs": {"lives": 5})",
                             R"({"data": {"configs": {"lives": 5, "sequence": "long"}}})"}) {
      backend.SetAnswer(TestBackend::kConfiguration, {200, body});
      EXPECT_FALSE(Fetch()) << body;
      // Takes the results out and leaves the list empty, so each round must report exactly one
      // error.
      EXPECT_THAT(std::exchange(results, {}), ElementsAre(ConfigUpdateResult::Error));
    }
  }
  // An empty body is different from a broken one: the fetch succeeds, and the live document and
  // cache stay as they are.
  backend.SetAnswer(TestBackend::kConfiguration, {200, ""});
  EXPECT_TRUE(Fetch());
  EXPECT_EQ(Live().configs.lives, 3);
  EXPECT_EQ(folders.ReadSaved(kCache), cached);
}

TEST_F(BackendTest, AnUnreadableCacheGivesWayToTheDefaults) {
  const auto defaults = Gunzip(folders.ReadSaved(kCache));
  // Covers an empty file, a cut-off archive, archives of nothing and of HTML, and a document with
  // a field of the wrong type. Each must lead to the defaults, which the launch writes back to the
  // cache.
  for (const auto& bytes : {std::string(), Gzip(defaults).substr(0, 30), Gzip(""), Gzip("<html>"),
                            Gzip(R"({"data": {"configs": {"lives": 5, "sequence": 1}}})")}) {
    folders.WriteSaved(kCache, bytes);
    Launch();
    EXPECT_EQ(Live().configs.lives, 3);
    EXPECT_EQ(Gunzip(folders.ReadSaved(kCache)), defaults);
  }
}

TEST_F(BackendTest, AWriteThatFailsLeavesAWholeCache) {
  auto& storage = Get<LocalFileStorageService>();
  for (int step = 1; step <= 3; ++step) {
    storage.Save("cache", "the old, longer text").Result();
    bool saved = false;
    try {
      // Lives inside the try, so it is destroyed before the handler runs and the check there reads
      // through the ordinary files. Since the old text is longer, overwriting it in place would
      // leave a tail that matches neither text.
      const FailingFiles files(step);
      storage.Save("cache", "nüevo").Result();
      saved = true;
    } catch (const IoException&) {
      EXPECT_THAT(storage.TryLoad("cache").value(), testing::AnyOf("the old, longer text", "nüevo"));
    }
    if (saved) EXPECT_EQ(storage.TryLoad("cache"), "nüevo");
  }
}

TEST_F(BackendTest, TheOldCacheIsMigratedOnce) {
  const auto migrate = [] { return ConfigMigrationService::Migrate().Result(); };
  folders.WriteSaved("remote_config_data.dat", "damaged");
  // The launch has already written a new cache, so the damaged old one is not even read. Once
  // Clear() has removed the new cache, the damage is reported and the old data is kept.
  EXPECT_EQ(migrate(), MigrationStatus::AlreadyMigrated);
  Segmentation().Clear();
  EXPECT_EQ(migrate(), MigrationStatus::Error);
  EXPECT_TRUE(LocalDataManger::IsDataExist("remote_config_data"));

  LocalDataManger::Save("remote_config_data", R"({"data": {"configs": {"lives": 6}}})");
  EXPECT_EQ(migrate(), MigrationStatus::Success);
  // Success removes the old data, so a second run finds none to migrate.
  EXPECT_EQ(migrate(), MigrationStatus::NoOldConfig);
  Launch();
  EXPECT_EQ(Live().configs.lives, 6);
}

TEST_F(BackendTest, BrokenSettingsNameTheFileAndTheFieldButNoSecret) {
  const auto file = folders.Scratch("broken.json");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"environments": [{"secret": "hush)", "line 1"},
      {R"({"environments": [{"secret": ["hush"]}]})", "environments[0].secret"},
      {R"({"environments": [{}, {"environment": 7}]})", "environments[1].environment"},
      {R"({"environments": [{"environment": 1, "serverUrl": "ftp://hush"}]})", "environments[0].serverUrl"},
      {R"({"privacyPolicyUrl": "privacy.html"})", "privacyPolicyUrl"},
  };
  for (const auto& [text, field] : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(file) << text;
    // The message has to lead to the fault by file and field path, with the index of the faulty
    // entry, without quoting the value found there.
    EXPECT_THAT([&] { DeploymentSettings::Load(file); },
                testing::ThrowsMessage<FormatException>(
                    AllOf(HasSubstr("broken.json"), HasSubstr(field), Not(HasSubstr("hush")))));
  }
}

}  // namespace
}  // namespace mornetta
