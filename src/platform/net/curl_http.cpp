#include "platform/net/curl_http.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/container/container.hpp"
#include "engine/locale/text.hpp"
#include "engine/net/web_address.hpp"
#include "engine/ports/http.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 8;
constexpr const char* kProtocols = "http,https";

// With what it needs in turn, libcurl takes longer to load than all the game's other libraries, so it is loaded
// beside the game when the first request is made rather than before the first frame.
constexpr const char* kLibrary = "libcurl.so.4";

// The library's functions that are called.
struct Curl {
  decltype(&curl_global_init) globalInit;
  decltype(&curl_global_cleanup) globalCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_strerror) multiStrerror;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_perform) easyPerform;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
};

// Loaded by the first call, on whichever thread that is.
const Curl& Library() {
  static const Curl curl = [] {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw IoException(fmt::format("The HTTP library could not be loaded: {}", dlerror()));
    const auto find = [library]<class Function>(Function*& function, const char* name) {
      function = reinterpret_cast<Function*>(dlsym(library, name));
      if (!function) throw IoException(fmt::format("The HTTP library has no '{}'.", name));
    };
    Curl found{};
    find(found.globalInit, "curl_global_init");
    find(found.globalCleanup, "curl_global_cleanup");
    find(found.multiInit, "curl_multi_init");
    find(found.multiCleanup, "curl_multi_cleanup");
    find(found.multiAddHandle, "curl_multi_add_handle");
    find(found.multiRemoveHandle, "curl_multi_remove_handle");
    find(found.multiPerform, "curl_multi_perform");
    find(found.multiInfoRead, "curl_multi_info_read");
    find(found.multiStrerror, "curl_multi_strerror");
    find(found.easyInit, "curl_easy_init");
    find(found.easyCleanup, "curl_easy_cleanup");
    find(found.easySetopt, "curl_easy_setopt");
    find(found.easyGetinfo, "curl_easy_getinfo");
    find(found.easyPerform, "curl_easy_perform");
    find(found.easyStrerror, "curl_easy_strerror");
    find(found.slistAppend, "curl_slist_append");
    find(found.slistFreeAll, "curl_slist_free_all");
    return found;
  }();
  return curl;
}

struct FreeHeaders {
  void operator()(curl_slist* headers) const { Library().slistFreeAll(headers); }
};
struct CleanUpTransfer {
  void operator()(CURL* easy) const { Library().easyCleanup(easy); }
};

// What may stand as a method or a header's name.
bool IsHttpToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
    return (c < 128 && std::isalnum(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

// The messages quote nothing that may be a credential.
void Validate(const WebRequest& request) {
  if (!IsWebAddress(request.url)) throw ArgumentException("The address is not an http or https one.", "url");
  if (!IsHttpToken(request.method)) throw ArgumentException("The method is not a valid one.", "method");
  for (const auto& [name, value] : request.headers) {
    if (!IsHttpToken(name)) throw ArgumentException("A header's name is not a valid one.", "headers");
    if (std::ranges::any_of(value, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 127; })) {
      throw ArgumentException(fmt::format("The header '{}' holds a control character.", name), "headers");
    }
  }
}

// The environment's exceptions from its proxy, and this device itself, which no proxy can reach.
std::string DirectHosts() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  const std::string_view hosts = listed ? listed : "";
  return hosts == "*" ? "*" : fmt::format("localhost,127.0.0.1,::1,{}", hosts);
}

// The library, with the connections that the transfers share.
class Session {
 public:
  Session() {
    if (Library().globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw IoException("The HTTP library could not start.");
    _multi = Library().multiInit();
  }
  ~Session() {
    Library().multiCleanup(_multi);
    Library().globalCleanup();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  CURLM* Multi() const { return _multi; }

 private:
  CURLM* _multi;
};

// One request. It is stopped when this goes.
class Transfer {
 public:
  explicit Transfer(const WebRequest& request) : _easy(Library().easyInit()) {
    if (!_easy) throw IoException("The request could not be prepared.");
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_NOPROXY, DirectHosts().c_str());
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_ACCEPT_ENCODING, "gzip");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // or stopping would wait for a name lookup that hangs
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    SetMethodAndBody(request);
    SetHeaders(request);
  }
  ~Transfer() {
    if (_multi) Library().multiRemoveHandle(_multi, _easy.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void Start(CURLM* multi) {
    if (const auto code = Library().multiAddHandle(multi, _easy.get())) {
      throw IoException(Library().multiStrerror(code));
    }
    _multi = multi;
  }
  void RunToEnd(Seconds timeout) {
    if (timeout > 0s) Set(CURLOPT_TIMEOUT_MS, long{std::chrono::ceil<std::chrono::milliseconds>(timeout).count()});
    End(Library().easyPerform(_easy.get()));
  }
  void End(CURLcode code) { _outcome = code; }
  bool HasEnded() const { return _outcome.has_value(); }

  WebResult TakeResult() {
    long status = 0;
    Library().easyGetinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    WebResult result{.status = static_cast<int>(status)};
    if (_outcome == CURLE_OK) {
      result.body = std::move(_body);
      if (status >= kFirstErrorStatus) result.error = fmt::format("HTTP status {}", status);
    } else {
      result.error = _oversized ? "The answer is too large" : Library().easyStrerror(_outcome.value());
    }
    return result;
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    self._oversized = self._oversized || count > IHttp::kMaxBodySize - self._body.size();
    if (self._oversized) return CURL_WRITEFUNC_ERROR;
    self._body.append(bytes, count);
    return count;
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    if (const auto code = Library().easySetopt(_easy.get(), option, value)) {
      throw IoException(Library().easyStrerror(code));
    }
  }

  void SetMethodAndBody(const WebRequest& request) {
    if (request.method != "GET" || !request.body.empty()) {
      Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    } else if (request.headers.empty()) {
      // Only a request that carries nothing is redirected, so that no token travels to a host of the server's choosing.
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, kMostRedirects);
      Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(request.url).starts_with("https:") ? "https" : kProtocols);
    }
  }

  // To libcurl "Name;" is a header with an empty value, and "Name:" leaves one of its own headers out.
  void SetHeaders(const WebRequest& request) {
    bool typed = false;
    for (const auto& [name, value] : request.headers) {
      AddHeaderLine(IsBlank(value) ? name + ";" : name + ": " + value);
      typed = typed || ToLower(name) == "content-type";
    }
    if (!typed) AddHeaderLine(request.body.empty() ? "Content-Type:" : "Content-Type: application/json");
    AddHeaderLine("Expect:");
    Set(CURLOPT_HTTPHEADER, _headers.get());
  }

  void AddHeaderLine(const std::string& line) {
    auto* list = Library().slistAppend(_headers.get(), line.c_str());
    if (!list) throw IoException("The request could not be prepared.");
    if (!_headers) _headers.reset(list);
  }

  std::unique_ptr<curl_slist, FreeHeaders> _headers;
  std::unique_ptr<CURL, CleanUpTransfer> _easy;
  CURLM* _multi = nullptr;
  std::string _body;
  bool _oversized = false;
  std::optional<CURLcode> _outcome;
};

class CurlHttp final : public IHttp {
 public:
  Task<WebResult> Send(WebRequest request, CancellationToken token) override {
    Validate(request);
    token.ThrowIfCancellationRequested();
    // Busy from here to the end, also in the frame between the library's loading and the transfer's start.
    const Sending sending(_sending);
    const auto loading = StartLoading();
    while (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame(token);
    loading.get();
    StartSession();
    const auto transfer = std::make_shared<Transfer>(request);
    transfer->Start(_session->Multi());

    // In the frames' time, so that a game that stood still does not give up on an answer that has long arrived.
    const Seconds deadline = request.timeout > 0s ? Frames().UnscaledTime() + request.timeout : Seconds::max();
    while (!transfer->HasEnded()) {
      co_await NextFrame(token);
      PollOncePerFrame();
      if (!transfer->HasEnded() && Frames().UnscaledTime() >= deadline) transfer->End(CURLE_OPERATION_TIMEDOUT);
    }
    co_return transfer->TakeResult();
  }

  WebResult SendBlocking(const WebRequest& request) override {
    Validate(request);
    StartLoading().get();
    StartSession();
    Transfer transfer(request);
    transfer.RunToEnd(request.timeout);
    return transfer.TakeResult();
  }

  bool IsBusy() const override { return *_sending > 0; }

 private:
  // Counts a request from its call to its result, or to the end of the routine that waits for it. The count is shared,
  // as such a routine may outlive this when the game ends.
  class Sending {
   public:
    explicit Sending(const std::shared_ptr<int>& count) : _count(count) { ++*count; }
    Sending(const Sending&) = delete;
    Sending& operator=(const Sending&) = delete;
    ~Sending() { --*_count; }

   private:
    std::shared_ptr<int> _count;
  };

  std::shared_future<void> StartLoading() {
    if (!_loading.valid()) _loading = std::async(std::launch::async, [] { Library(); }).share();
    return _loading;
  }

  void StartSession() {
    if (!_session) _session.emplace();
  }

  void PollOncePerFrame() {
    if (std::exchange(_polledFrame, Frames().FrameCount()) == Frames().FrameCount()) return;
    int count = 0;
    Library().multiPerform(_session->Multi(), &count);
    while (const CURLMsg* message = Library().multiInfoRead(_session->Multi(), &count)) {
      void* transfer = nullptr;
      Library().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->End(message->data.result);
    }
  }

  std::shared_future<void> _loading;
  std::optional<Session> _session;
  std::shared_ptr<int> _sending = std::make_shared<int>(0);
  std::int64_t _polledFrame = -1;
  Ambient<IHttp> _ambient{*this};
};

}  // namespace

void InstallHttp(Container& container) { container.BindInstance<IHttp>(std::make_shared<CurlHttp>()); }

}  // namespace mornetta
