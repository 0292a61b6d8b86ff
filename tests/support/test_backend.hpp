#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/json/json.hpp"
#include "engine/ports/http.hpp"

namespace mornetta {

class TestFolders;

// The game's backend, on a loopback port. It checks every signature byte for byte, and every token:
//   TestBackend backend;
//   backend.SetConfigs(R"({"lives_settings": {...}})");
//   TestEngine engine(folders.Complete({.settingsFile = backend.WriteSettings(folders)}));
class TestBackend {
 public:
  static constexpr const char* kSecret = "s3cret-of-the-tests";
  // What the access and refresh tokens start with; a number follows, counted from 1.
  static constexpr const char* kAccessToken = "acc3ss-";
  static constexpr const char* kRefreshToken = "r3fresh-";
  static constexpr int kUserId = 7;
  static constexpr int kAbTestId = 42;
  static constexpr const char* kSegmentTitle = "testers";

  static constexpr const char* kLogin = "api/secure/login/device";
  static constexpr const char* kSocialLogin = "api/secure/login/facebook";
  static constexpr const char* kRefresh = "api/secure/refresh-token";
  static constexpr const char* kConfiguration = "api/configuration";
  static constexpr const char* kDeletion = "api/gdpr/create";

  struct Answer {
    int status = 200;
    std::string body;
    std::vector<Header> headers;
    // The body is sent over and over, until the client hangs up.
    bool endless = false;
  };

  struct Received {
    std::string method;
    std::string body;
    std::vector<Header> headers;  // names in lower case

    std::optional<std::string> HeaderValue(std::string_view name) const;
    Json Data() const { return Json::Parse(body).At("request_data"); }
  };

  enum class Scheme { Http, SelfSignedHttps };

  explicit TestBackend(Scheme scheme = Scheme::Http);
  ~TestBackend();

  std::string Url(std::string_view route) const;
  // Deployment settings that lead here; answers the file.
  std::filesystem::path WriteSettings(const TestFolders& folders) const;

  // The segment's document, as JSON.
  void SetConfigs(std::string configs);
  // From now on the route answers this, whatever it is sent. Any route will do.
  void SetAnswer(const std::string& route, Answer answer);
  void SetDelay(const std::string& route, Seconds delay);
  // The route answers nothing until it is released or the server stops, however long that takes: for a test that
  // needs an answer to come late, which a delay on a loaded machine cannot promise.
  void Hold(const std::string& route);
  void Release(const std::string& route);
  // Until the next login or refresh.
  void ExpireAccessToken();
  // Connections are refused from now on.
  void Stop();

  std::vector<Received> Requests(const std::string& route) const;

  static Answer Error(int status, std::string_view code);

 private:
  class Server;
  std::unique_ptr<Server> _server;
};

}  // namespace mornetta
