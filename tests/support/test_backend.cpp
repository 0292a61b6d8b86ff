/*
 * Runs an HTTP or TLS server on a thread of its own and answers requests as the game's backend
 * would. A request is first noted under its route, then waits out any delay or hold, and last gets
 * the answer that the test set for the route or, without one, what the rules for signatures and
 * tokens decide. The test's calls and the server's handlers share the settings, the notes and the
 * stop flag under one mutex, and a condition variable wakes the requests that wait.
 */
#include "support/test_backend.hpp"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "engine/locale/text.hpp"
#include "engine/storage/codecs.hpp"
#include "support/test_folders.hpp"

namespace mornetta {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kEndPoint = "mornetta";

// Right in every way, but that nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  // The server takes references of its own to the key and certificate, so both can be released
  // when this function returns.
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // The issuer is the subject itself, so the signature holds but leads to no authority that a
  // client knows.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last, because the signature covers the names, dates and key set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// On the bytes as they came, not on what they parse to.
bool IsSigned(std::string_view body) {
  constexpr std::string_view kOpening = R"({"request_data":)";
  // The last match counts, so the same text inside the data does not cut it short. From
  // {"request_data":{"a":1},"sig":"..."} the data is {"a":1}.
  const auto end = body.rfind(R"(,"sig":")");
  if (!body.starts_with(kOpening) || end == std::string_view::npos) return false;
  const std::string data(body.substr(kOpening.size(), end - kOpening.size()));
  // Compares the whole tail, so a body with anything after its closing brace fails too.
  return body.substr(end) == fmt::format(R"(,"sig":"{}"}})", Md5Hex(TestBackend::kSecret + data));
}

// The data goes into the envelope as it is, so it must be valid JSON already.
TestBackend::Answer Success(std::string_view data) {
  return {.body = Gzip(fmt::format(R"({{"data":{},"error":null,"sig":"","success":true}})", data)),
          .headers = {{"Content-Encoding", "gzip"}}};
}

}  // namespace

class TestBackend::Server {
 public:
  explicit Server(Scheme scheme)
      : _http(scheme == Scheme::Http ? std::make_unique<httplib::Server>() : SelfSignedServer()) {
    // The group captures the route: "/mornetta/api/configuration" gives "api/configuration", the
    // key of all the maps below.
    const auto pattern = fmt::format("/{}/(.*)", kEndPoint);
    const httplib::Server::Handler handler = [this](const auto& request, auto& response) { Serve(request, response); };
    _http->Get(pattern, handler).Post(pattern, handler).Put(pattern, handler).Delete(pattern, handler);
    _http->set_keep_alive_max_count(1);  // an idle connection would hold up `Stop`
    address =
        fmt::format("{}://{}:{}", scheme == Scheme::Http ? "http" : "https", kHost, _http->bind_to_any_port(kHost));
    // The port is bound before the thread starts, so the address is known by now; the wait below
    // lets no test go on before the server runs.
    _listener = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) std::this_thread::yield();
  }
  ~Server() { Stop(); }

  void Stop() {
    // The destructor calls this again after a test's own `Stop`, and a thread can be joined only
    // once. The lock ends with this statement: waiting handlers need the mutex to finish, and the
    // join waits for them.
    if (const std::scoped_lock lock(mutex); std::exchange(_stopping, true)) return;
    _stopped.notify_all();
    _http->stop();
    _listener.join();
  }
  // Wakes the requests that wait, to see whether they are still held.
  void Released() { _stopped.notify_all(); }

  std::string address;
  std::mutex mutex;
  std::string configs = "{}";
  bool expired = false;
  std::map<std::string, Answer> answers;
  std::map<std::string, Seconds> delays;
  std::set<std::string> held;
  std::map<std::string, std::vector<Received>> received;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string route = request.matches[1];
    Received seen{request.method, request.body};
    for (const auto& [name, value] : request.headers) seen.headers.push_back({ToLower(name), value});

    std::unique_lock lock(mutex);
    // Noted before any waiting, so a test can see that a held request has arrived.
    received[route].push_back(seen);
    // Waiting gives up the mutex, so other requests and the test's setters go on meanwhile. A
    // route without a delay gets zero and passes at once; a release does not shorten a delay, but
    // stopping does.
    _stopped.wait_for(lock, Seconds(delays[route]), [this] { return _stopping; });
    _stopped.wait(lock, [&] { return _stopping || !held.contains(route); });
    // Chosen only after the waits, so an answer set while the request was held still applies. A
    // set answer skips the checks of signature and token.
    const Answer answer = answers.contains(route) ? answers.at(route) : Decide(route, seen);

    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    // Of a type that the server does not compress by itself.
    constexpr const char* kType = "application/octet-stream";
    if (!answer.endless) return response.set_content(answer.body, kType);
    // The provider runs after this function has returned, so it keeps its own copy of the body. It
    // never reports an end; a failed write ends the response.
    response.set_chunked_content_provider(kType, [piece = answer.body](std::size_t, httplib::DataSink& sink) {
      return sink.write(piece.data(), piece.size());
    });
  }

  // Expects the mutex to be held. The order matters: logging in and refreshing come before the
  // check of the access token, since a client whose token has expired must still be able to renew
  // it.
  Answer Decide(const std::string& route, const Received& request) {
    if (request.method != "POST" || !IsSigned(request.body)) return Error(400, "ApiSigException");
    if (route == kLogin || route == kSocialLogin) return IssueTokens();
    if (route == kRefresh) {
      const bool known = request.Data().At("refresh_token").AsText() == Current(kRefreshToken);
      return known ? IssueTokens() : Error(403, "ApiSecurityException");
    }
    // A missing header equals no token, so it is refused like a wrong one.
    if (expired || request.HeaderValue("x-api-key") != Current(kAccessToken)) return Error(401, "ApiJwtException");
    if (route == kDeletion)
      return Success(fmt::format(R"({{"id":5,"userId":{},"gdprStatus":1,"gdprType":0}})", kUserId));
    if (route != kConfiguration) return Error(404, "Undefined");
    return Success(fmt::format(R"({{"configs":{},"user":{{"id":{}}},"abTest":{{"id":{},"segmentTitle":"{}"}}}})",
                               configs, kUserId, kAbTestId, kSegmentTitle));
  }

  Answer IssueTokens() {
    // One number serves both tokens, so a new pair makes both old ones invalid: the first login
    // gives "acc3ss-1" and "r3fresh-1", a refresh then "acc3ss-2" and "r3fresh-2".
    ++_generation;
    expired = false;
    return Success(
        fmt::format(R"({{"accessToken":"{}","refreshToken":"{}","accounts":[{{"userId":{}}},{{"userId":12}}]}})",
                    Current(kAccessToken), Current(kRefreshToken), kUserId));
  }

  std::string Current(const char* token) const { return token + std::to_string(_generation); }

  std::unique_ptr<httplib::Server> _http;
  std::thread _listener;
  std::condition_variable _stopped;
  bool _stopping = false;
  int _generation = 0;
};

std::optional<std::string> TestBackend::Received::HeaderValue(std::string_view name) const {
  // Matches exactly, so the name must be given in lower case, as the headers are stored.
  const auto found = std::ranges::find(headers, name, &Header::Key);
  return found == headers.end() ? std::nullopt : std::optional(found->Value);
}

TestBackend::TestBackend(Scheme scheme) : _server(std::make_unique<Server>(scheme)) {}
// Defined here, where `Server` is a complete type, as its `unique_ptr` needs.
TestBackend::~TestBackend() = default;

std::string TestBackend::Url(std::string_view route) const {
  return fmt::format("{}/{}/{}", _server->address, kEndPoint, route);
}

std::filesystem::path TestBackend::WriteSettings(const TestFolders& folders) const {
  const auto file = folders.Scratch("settings.json");
  // The stream is a temporary, so the file is written and closed by the end of this statement.
  std::ofstream(file) << fmt::format(
      R"({{"environments": [{{"environment": "Production", "serverUrl": "{}", "secret": "{}"}}],
           "gameEndPoint": "{}", "consentConfigurationUrl": "{}"}})",
      _server->address, kSecret, kEndPoint, Url("getconfig/pubvendors"));
  return file;
}

void TestBackend::SetConfigs(std::string configs) {
  const std::scoped_lock lock(_server->mutex);
  _server->configs = std::move(configs);
}

void TestBackend::SetAnswer(const std::string& route, Answer answer) {
  const std::scoped_lock lock(_server->mutex);
  _server->answers[route] = std::move(answer);
}

void TestBackend::SetDelay(const std::string& route, Seconds delay) {
  const std::scoped_lock lock(_server->mutex);
  _server->delays[route] = delay;
}

void TestBackend::Hold(const std::string& route) {
  const std::scoped_lock lock(_server->mutex);
  _server->held.insert(route);
}

void TestBackend::Release(const std::string& route) {
  {
    const std::scoped_lock lock(_server->mutex);
    _server->held.erase(route);
  }
  // Woken only after the lock is given up, so that the requests can take it at once.
  _server->Released();
}

void TestBackend::ExpireAccessToken() {
  const std::scoped_lock lock(_server->mutex);
  // The number of the tokens stays, so the refresh token is still accepted.
  _server->expired = true;
}

void TestBackend::Stop() { _server->Stop(); }

std::vector<TestBackend::Received> TestBackend::Requests(const std::string& route) const {
  const std::scoped_lock lock(_server->mutex);
  // Gives a copy made under the lock, empty for a route that was not called.
  return _server->received[route];
}

TestBackend::Answer TestBackend::Error(int status, std::string_view code) {
  return {status, fmt::format(R"({{"error":{{"message":"Refused","code":"{}"}},"success":false}})", code)};
}

}  // namespace mornetta
