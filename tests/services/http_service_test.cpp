/*
 * Sends real requests from HttpService to a local TestBackend and checks what comes back, what the
 * backend received and what was logged. The engine's frames drive the tasks, including the waits
 * between attempts. Further tests cover the logging decorator, which wraps the same service, the
 * masking of secrets, and a module logger that has its own switch and shares its scopes with the
 * process logger.
 */
#include "services/http/http_service.hpp"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "engine/locale/text.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "services/module_loggers.hpp"
#include "support/console_lines.hpp"
#include "support/test_backend.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::HasSubstr;

struct Greeting {
  std::string text;
  // Stays 3 when an answer has no count, which shows that decoding leaves absent fields at their
  // defaults.
  int count = 3;
  std::string socialToken;

  // One list of fields serves both directions: it encodes the posted content and decodes the typed
  // answer. Its order is the order of the expected JSON.
  void Describe(Fields& fields) {
    fields("text", text);
    fields("count", count);
    fields("socialToken", socialToken);
  }
};

class HttpServiceTest : public testing::Test {
 protected:
  // Built with the default timeouts and retries; tests that need short ones build their own
  // request.
  HttpRequest Page(const Greeting& content = {}) {
    return DefaultRequestBuilder().Build(HttpRequestData().AddRoute(backend.Url("page")).AddContent(content));
  }

  TestBackend backend;
  TestEngine engine;
  // Declared last, so Http() is called once the engine exists, and this reference is released
  // before the engine goes. It is shared because the decorator holds the service too.
  std::shared_ptr<HttpService> http = std::make_shared<HttpService>(Http());
};

TEST_F(HttpServiceTest, ACompletedAnswerIsFinal) {
  struct Case {
    TestBackend::Answer answer;
    // The same answer is asked for twice, as plain text and as a Greeting, and the two may end
    // differently: "<html>" is a good text but no record.
    ErrorType asText;
    ErrorType typed;
    std::string decoded;
  };
  using enum ErrorType;
  const Case cases[] = {
      {{200, R"({"text": "hi", "other": 1})"}, None, None, R"({"text":"hi","count":3,"socialToken":""})"},
      {{200, ""}, None, None},
      {{200, "<html>"}, None, Unknown},
      {{204, ""}, WebRequestError, RequestParseError},
  };
  for (const auto& [answer, asText, typed, decoded] : cases) {
    SCOPED_TRACE(answer.body);
    backend.SetAnswer("page", answer);
    const auto text = engine.Await(http->Request(Page(), {}));
    EXPECT_EQ(text.ErrorType, asText);
    // An empty 200 body is still a response, an empty string and not nullopt; as a record it is no
    // error either, but there is no value to decode.
    EXPECT_EQ(text.Response, asText == None ? std::optional(answer.body) : std::nullopt);
    const auto record = engine.Await(http->Request<Greeting>(Page(), {}));
    EXPECT_EQ(record.ErrorType, typed);
    EXPECT_EQ(record.Response ? ToFieldJson(*record.Response) : "", decoded);
  }
  // Two requests per case, eight in all: neither a 204 nor a body that cannot be decoded is tried
  // again.
  EXPECT_EQ(backend.Requests("page").size(), 2 * std::size(cases));
}

TEST_F(HttpServiceTest, RetriesAFailureAfterEachDelayThenReportsTheLast) {
  backend.SetAnswer("page", {500, "{}"});
  const auto failed = engine.Await(http->Request(Page({.text = "hi"}), {}), 60s);
  // Four attempts with three waits between them, which together take at least 33 s of frame time;
  // hence the 60 s allowed to Await.
  EXPECT_GE(Frames().Time(), 33s);
  EXPECT_EQ(backend.Requests("page").size(), 4U);
  // The last attempt still carries the full content, so a retry must not use up the body.
  EXPECT_EQ(backend.Requests("page").back().body, R"({"text":"hi","count":3,"socialToken":""})");
  EXPECT_EQ(std::tie(failed.ErrorType, failed.ErrorMessage, failed.ErrorCode),
            std::tuple(ErrorType::WebRequestError, "{}", "500"));

  // Without a server there is no status or body to report, so the code is "0" and the message
  // empty.
  backend.Stop();
  const auto dead = engine.Await(http->Request(Page(), {}), 60s);
  EXPECT_EQ(std::tie(dead.ErrorType, dead.ErrorMessage, dead.ErrorCode),
            std::tuple(ErrorType::WebRequestError, "", "0"));
}

// Once a request, as it is given up: its route and why, but nothing that it carried or was answered.
TEST_F(HttpServiceTest, AGivenUpRequestIsLoggedOnceWithItsRouteAndWhy) {
  struct Case {
    std::string name;
    std::function<void()> cause;
    std::string why;
    // One retry delay of 10 ms makes two attempts. The 204 overrides this with 1, as a completed
    // answer is not retried.
    int attempts = 2;
  };
  // The order matters: stopping the backend comes last, since no case after it could get an
  // answer. "onnect" matches the word with a capital or a small first letter.
  const Case cases[] = {
      {"an error", [&] { backend.SetAnswer("page", {500, R"({"accessToken": "hush"})"}); }, "HTTP status 500"},
      {"no answer", [&] { backend.SetAnswer("page", {204}); }, "HTTP status 204", 1},
      {"a time-out", [&] { backend.Hold("page"); }, "Timeout", 2},
      {"no server", [&] { backend.Stop(); }, "onnect"},
  };
  for (const auto& [name, cause, why, attempts] : cases) {
    SCOPED_TRACE(name);
    cause();
    // Starts to listen after the cause is set up, so that exactly one line has to come from this
    // request.
    ConsoleLines warnings(LogLevel::Warning);
    // The word "hush" sits in the query, a header and the content, and in the body of the 500
    // answer, so the check below catches a leak from any of these places.
    const auto request = DefaultRequestBuilder().Build(HttpRequestData()
                                                           .AddRoute(backend.Url("page") + "?key=hush")
                                                           .AddTimeoutSeconds(1s)
                                                           .AddRetryService(RequestRetryService::Of({10ms}))
                                                           .AddHeader({{"X-API-KEY", "hush"}})
                                                           .AddContent(Greeting{.socialToken = "hush"}));
    EXPECT_TRUE(engine.Await(http->Request(request, {}), 60s).Failed());
    EXPECT_THAT(warnings.lines, testing::ElementsAre(testing::AllOf(
                                    HasSubstr("/page failed after " + std::to_string(attempts)), HasSubstr(why),
                                    testing::Not(HasSubstr("hush")), testing::Not(HasSubstr("127.0.0.1")))));
  }
}

TEST_F(HttpServiceTest, CancellationIsAResponseDuringAnAttemptButRaisedDuringAWait) {
  // A 500 is retried, which is what brings the second request into a wait between attempts.
  backend.SetAnswer("page", {500});
  const CancellationTokenSource early;
  const CancellationTokenSource late;
  const auto attempting = http->Request(Page(), early.Token());
  const auto waiting = http->Request(Page(), late.Token());

  // The first request is still under way here, so its task completes normally with a response that
  // says RequestCanceled.
  early.Cancel();
  // No request is under way once the second one has had its answer, and its wait runs only with the frames.
  ASSERT_TRUE(engine.RunUntil([] { return !Http().IsBusy(); }));
  late.Cancel();

  EXPECT_EQ(attempting.Result().ErrorType, ErrorType::RequestCanceled);
  // Canceled during the wait, the task itself ends as Canceled and has no response to read.
  EXPECT_EQ(waiting.Status(), TaskStatus::Canceled);
}

TEST_F(HttpServiceTest, TheDecoratorNumbersCallsAndMasksTokens) {
  LoggerHttpServiceDecorator logged(http, Logger());
  ConsoleLines console(LogLevel::Information);
  // The token's name has unusual capitals and lies inside an array, so masking must ignore case
  // and go down into nested values.
  backend.SetAnswer("page", {200, R"({"data": [{"accessTOKEN": "hush", "text": "shown"}]})"});
  engine.Await(logged.Request(Page({.socialToken = "hush"}), {}));
  // The string is never closed, so this body cannot be parsed; the token must stay out of the log
  // all the same.
  backend.SetAnswer("page", {200, R"({"accessToken": "hush)"});
  engine.Await(logged.Request(Page(), {}));

  const auto log = Join(console.lines, "\n");
  EXPECT_THAT(log, HasSubstr(R"([0] Response data {"data":[{"accessTOKEN":"***","text":"shown"}]})"));
  EXPECT_THAT(log, HasSubstr("[1] Request Post : " + backend.Url("page")));
  EXPECT_THAT(log, testing::Not(HasSubstr("hush")));
}

// A secret with a quote has two spellings: to"k in plain text and to\"k inside JSON. Both must be
// replaced. An empty secret leaves the text alone, though an empty search string would match
// everywhere.
TEST(MaskSecret, MasksTheSecretAsItIsAndAsJsonWritesIt) {
  for (const auto& [text, secret, masked] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {R"({"echo":"to\"k","more":["to\"k"]})", "to\"k", R"({"echo":"***","more":["***"]})"},
           {"refused: to\"k is old", "to\"k", "refused: *** is old"},
           {"no secret here", "", "no secret here"}}) {
    EXPECT_EQ(MaskSecret(text, secret), masked) << text;
  }
}

TEST(ModuleLoggerTest, ReadsItsSwitchAtEveryEntry) {
  ConsoleLines console(LogLevel::Warning);
  AppsflyerModuleSettings settings;
  const AppsflyerLogger logger(Logger(), settings);

  logger.LogWarning("dropped");
  // The switch is off and "dropped" is not written, yet IsEnabled says yes: the switch acts on the
  // writing and not on this answer.
  EXPECT_TRUE(logger.IsEnabled(LogLevel::Trace));
  // The logger was built before this change and still obeys it, so it must refer to the settings
  // and not copy the switch.
  settings.isDebugging = true;
  logger.LogWarning("kept {0}", 1);

  EXPECT_THAT(console.lines, testing::ElementsAre("kept 1"));
}

TEST(ModuleLoggerTest, AScopeOpensEvenWithTheSwitchOffAndEndsWithItsHandle) {
  ConsoleLines console(LogLevel::Warning);
  const AppsflyerModuleSettings settings;
  const Logger process;
  const AppsflyerLogger logger(process, settings);
  {
    // The handles need names: a temporary would end its scope at once. The inner one is destroyed
    // first, at the end of the block.
    const auto outer = logger.BeginScope("start");
    const auto inner = logger.BeginScope("link");
    // Written through the process logger, which shows that a scope opened by the module logger
    // applies to it as well.
    process.LogWarning("inside");
  }
  process.LogWarning("outside");

  EXPECT_THAT(console.lines, testing::ElementsAre("[start] [link] inside", "outside"));
}

}  // namespace
}  // namespace mornetta
