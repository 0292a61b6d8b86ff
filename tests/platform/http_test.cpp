/*
 * Drives the HTTP client and the standalone CustomWebRequest against a local test backend, or
 * against a bare socket where the raw bytes matter. A test sets the backend's answers by name,
 * sends requests to the matching addresses, and then looks at the result and, in places, at the
 * requests the backend recorded. Waiting goes through the engine, whose frames move the transfers
 * along. The cases cover headers, encodings, size limits, refused input, redirects, certificates,
 * retries and cancelling.
 */
#include "engine/ports/http.hpp"

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/custom_web_request.hpp"
#include "engine/storage/codecs.hpp"
#include "support/test_backend.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::HasSubstr;
using testing::Not;

class HttpTest : public testing::Test {
 protected:
  WebResult Send(const WebRequest& request) { return engine.Await(Http().Send(request, {})); }

  // The engine is declared last and so destroyed first, while the backend still stands.
  TestBackend backend;
  TestEngine engine;
};

// On a bare socket, because the test server drops a header that has no value.
TEST_F(HttpTest, SendsHeadersInOrderAndEmptyOnesToo) {
  // Non-blocking, so that accept fails at once rather than hangs if the client never connected.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  // The port is left zero for the system to pick a free one, which getsockname then tells.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  listen(listener, 1);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

  const auto url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/route";
  // Nobody answers here, so Send ends by its timeout of 0.25 s. The kernel completes the
  // connection from the backlog, and the request's bytes wait there for accept and recv.
  const auto result = Send({url, "PATCH", {{"X-API-KEY", ""}, {"accept-encoding", "gzip"}}, "{}", 0.25s});
  const int connection = accept(listener, nullptr, nullptr);
  // Zeroed and filled to one byte short, so that it stays a terminated string.
  char bytes[1024]{};
  recv(connection, bytes, sizeof bytes - 1, 0);
  close(connection);
  close(listener);

  EXPECT_THAT(bytes, testing::StartsWith("PATCH /route HTTP/1.1\r\n"));
  EXPECT_THAT(bytes, HasSubstr("\r\nX-API-KEY:\r\naccept-encoding: gzip\r\nContent-Type: application/json\r\n"));
  EXPECT_THAT(bytes, testing::EndsWith("\r\n\r\n{}"));
  EXPECT_THAT(result.error, HasSubstr("Timeout"));
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(Http().IsBusy());
}

// The library loads on a thread of its own at the first request. The pause gives it time to be done before the first
// frame, which would find it loaded and start the transfer: nothing in between may look idle.
TEST_F(HttpTest, IsBusyFromTheCallToTheResult) {
  backend.SetAnswer("page", {.body = "hi"});
  const auto sending = Http().Send({backend.Url("page")}, {});
  std::this_thread::sleep_for(50ms);
  for (int frame = 0; !sending.IsCompleted(); ++frame) {
    // Bounds the wait, so that a transfer that never ends fails the test instead of hanging it.
    ASSERT_LT(frame, 1000);
    ASSERT_TRUE(Http().IsBusy()) << frame;
    engine.RunFrames();
  }
  EXPECT_FALSE(Http().IsBusy());
  EXPECT_EQ(sending.Result().body, "hi");
}

TEST_F(HttpTest, DecodesGzipAndKeepsTheBodyOfAnError) {
  backend.SetAnswer("page", {.body = Gzip("¡hola!"), .headers = {{"Content-Encoding", "gzip"}}});
  backend.SetAnswer("gone", {.status = 410, .body = "why"});

  EXPECT_EQ(Send({backend.Url("page")}).body, "¡hola!");
  EXPECT_EQ(Http().SendBlocking({backend.Url("page")}).body, "¡hola!");
  const auto gone = Send({backend.Url("gone"), "DELETE"});
  EXPECT_TRUE(gone.Failed());
  EXPECT_EQ(gone.status, 410);
  EXPECT_EQ(gone.body, "why");
}

TEST_F(HttpTest, GivesUpOnHostileBodies) {
  const std::vector<Header> gzip{{"Content-Encoding", "gzip"}};
  // The second body is small on the wire and passes the limit, by one byte, only when inflated, so
  // decoded bytes have to be counted.
  const std::pair<TestBackend::Answer, const char*> cases[] = {
      {{.body = std::string(1 << 16, 'x'), .endless = true}, "too large"},
      {{.body = Gzip(std::string(IHttp::kMaxBodySize + 1, 'x')), .headers = gzip}, "too large"},
      {{.body = "not gzip at all", .headers = gzip}, "Encoding"},
  };
  for (const auto& [answer, error] : cases) {
    backend.SetAnswer("page", answer);
    const auto result = Send({backend.Url("page")});
    EXPECT_THAT(result.error, HasSubstr(error));
    EXPECT_TRUE(result.body.empty());
  }
}

TEST_F(HttpTest, RefusesOtherSchemesAndBrokenHeaders) {
  const auto url = backend.Url("page");
  // Line breaks would let a URL, a method, or a header's name or value add lines of its own to the
  // request.
  const WebRequest refused[] = {{"file:///etc/passwd"},
                                {""},
                                {url + "\r\nX: 1"},
                                {url, "GET / HTTP/1.1\r\n"},
                                {url, "GET", {{"X-API-KEY", "a\r\nX-Evil: 1"}}},
                                {url, "GET", {{"X: 1\nY", "a"}}}};
  for (const auto& request : refused) EXPECT_THROW(Send(request), ArgumentException);
  EXPECT_TRUE(backend.Requests("page").empty());
}

TEST_F(HttpTest, RedirectsOnlyARequestThatCarriesNothing) {
  backend.SetAnswer("old", {.status = 307, .headers = {{"Location", backend.Url("new")}}});
  backend.SetAnswer("new", {.body = "moved"});
  backend.SetAnswer("trap", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});

  // The header makes the 307 come back as it is, so the token does not go on to the new address.
  EXPECT_EQ(Send({backend.Url("old"), "GET", {{"X-API-KEY", "token"}}}).status, 307);
  EXPECT_EQ(Send({backend.Url("old")}).body, "moved");
  EXPECT_TRUE(Send({backend.Url("trap")}).Failed());
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
  const TestBackend impostor(TestBackend::Scheme::SelfSignedHttps);
  EXPECT_THAT(Send({impostor.Url("page")}).error, HasSubstr("certificate"));
  // The handshake fails before any request is sent.
  EXPECT_TRUE(impostor.Requests("page").empty());
}

TEST_F(HttpTest, StandaloneClientCountsAttemptsOverItsLife) {
  backend.SetAnswer("gone", {.status = 404});
  const auto client = CustomWebRequest::Request();

  EXPECT_EQ(engine.Await(client->SendGetAsync(5s, 3, backend.Url("gone"))), "timeout");
  EXPECT_EQ(backend.Requests("gone").size(), 3U);
  EXPECT_EQ(engine.Await(client->SendGetAsync(5s, 3, backend.Url("gone"))), "timeout");
  // The first call used up its three attempts. The count is not reset, so the second sends just
  // one request: 3 + 1 = 4.
  EXPECT_EQ(backend.Requests("gone").size(), 4U);

  const CancellationTokenSource cancellation;
  const auto cancelled = CustomWebRequest::Request()->SendGetAsync(5s, 3, backend.Url("gone"), cancellation.Token());
  cancellation.Cancel();
  // No frame is run in between: cancelling alone completes the task.
  EXPECT_EQ(cancelled.Result(), "request_cancelled");
}

TEST_F(HttpTest, StandaloneClientLetsAHeaderReplaceTheContentType) {
  backend.SetAnswer("form", {.status = 201, .body = "made"});
  const auto task = CustomWebRequest::Request()->SendPostWithSpecificHeaderAsync(5s, 1, backend.Url("form"), "a,b",
                                                                                 {{"content-type", "text/csv"}});
  EXPECT_EQ(engine.Await(task), "made");
  const auto request = backend.Requests("form").at(0);
  EXPECT_EQ(request.body, "a,b");
  // Header names ignore case, so the caller's replaces the default instead of going out beside it.
  EXPECT_THAT(request.headers, testing::Contains(Header{"content-type", "text/csv"}));
  EXPECT_THAT(request.headers, Not(testing::Contains(Header{"content-type", "application/json"})));
}

}  // namespace
}  // namespace mornetta
