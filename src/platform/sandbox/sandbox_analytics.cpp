/*
 * Turns the calls made to three analytics SDKs into JSON events and sends them to one shared log.
 * The log appends each event to a file and, while recording, also keeps it in memory. The install
 * id and whether the install has been attributed go through `SandboxMemory` instead, so they
 * outlast a launch.
 */
#include "platform/sandbox/sandbox_analytics.hpp"

#include <fmt/format.h>

#include "engine/json/fields.hpp"
#include "engine/locale/date_time.hpp"
#include "engine/ports/device.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/atomic_write.hpp"
#include "engine/storage/codecs.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "platform/sandbox/sandbox_memory.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kInstallIdKey = "install_id";
constexpr std::string_view kAttributedKey = "install_attributed";

Json EventOf(const char* destination, const std::string& name, Json parameters) {
  return Json::Object({{"destination", destination}, {"name", name}, {"params", std::move(parameters)}});
}

// As many whole lines from the end as fit.
std::string LastLines(const std::string& text, std::size_t room) {
  // The line that the cut falls in is dropped up to its end. With "aa\nbbb\n" and room for 5, the
  // search starts at index 2, finds the break there and returns "bbb\n".
  if (text.size() <= room) return text;
  const auto lineEnd = text.find('\n', text.size() - room);
  return lineEnd == std::string::npos ? std::string() : text.substr(lineEnd + 1);
}

}  // namespace

void SandboxEventLog::Add(const Json& event) {
  auto line = event.Compact();
  if (_recording) {
    if (_recorded.size() == kMostRecorded) _recorded.pop_front();
    _recorded.push_back(line);
  }
  try {
    // Comes after the recording, so an event that cannot be written is still there for
    // `TakeRecorded`. The failure ends as a warning and does not reach the game.
    AppendLine(line + "\n");
  } catch (const IoException& failure) {
    Console::LogWarning(failure.what());
  }
}

std::vector<Json> SandboxEventLog::TakeRecorded() {
  std::vector<Json> taken;
  taken.reserve(_recorded.size());
  // Lines become JSON again only here. Recording goes on afterwards with an empty queue.
  for (const auto& line : _recorded) taken.push_back(Json::Parse(line));
  _recorded.clear();
  return taken;
}

void SandboxEventLog::AppendLine(const std::string& line) {
  const auto path = Files().DataFolder() / kFile;
  const auto content = [&path] { return Files().Exists(path) ? Files().Read(path) : std::string(); };
  // The size is read from the file once and counted from then on, which holds only while nothing
  // else writes to it.
  if (!_fileSize) _fileSize = content().size();
  // The limit is 262144 bytes. At 262100, a line of 100 would pass it, so the file is first cut to
  // at most 131072 bytes of whole lines and the new line is then appended.
  if (*_fileSize + line.size() > kLargestFile) {
    const auto kept = LastLines(content(), kLargestFile / 2);
    WriteAtomically(path, kept);
    _fileSize = kept.size();
  }
  Files().Append(path, line);
  *_fileSize += line.size();
}

Task<DependencyStatus> SandboxFirebase::CheckAndFixDependenciesAsync() {
  co_await NextFrame();
  co_return dependencies;
}

void SandboxFirebase::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  auto object = Json::Object();
  for (const auto& parameter : parameters) {
    object.Set(parameter.Name, std::visit([](const auto& value) { return Json(value); }, parameter.Value));
  }
  _log.Add(EventOf("firebase", name, object));
}

Task<> SandboxFacebook::InitializeAsync() {
  co_await NextFrame();
  // A failed start throws nothing; the caller has to look at `IsInitialized`.
  _initialized = !failsToStart;
}

void SandboxFacebook::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const ParameterMap& parameters) {
  auto event = EventOf("facebook", name, ParametersToJson(parameters));
  // The sum stands beside "params", not within it, and is left out when none was given.
  if (valueToSum) event.Set("value_to_sum", *valueToSum);
  _log.Add(event);
}

void SandboxAppsFlyer::Init(const std::optional<std::string>&, const std::optional<std::string>&,
                            std::weak_ptr<IAttributionCallbacks> target) {
  _target = std::move(target);
}

std::string SandboxAppsFlyer::GetAppsFlyerId() {
  std::string id;
  _memory.Load(kInstallIdKey, id);
  // `Load` leaves the id empty on the first call. It is then made of the time in milliseconds and
  // the first 8 digits of a hash of the device's identifier, and stored so that later launches
  // give the same one.
  if (id.empty()) {
    id = fmt::format("{}-{:.8}", DateTime::UtcNow().ToUnixMilliseconds(), Md5Hex(Device().UniqueIdentifier()));
    _memory.Store(kInstallIdKey, id);
  }
  return id;
}

void SandboxAppsFlyer::SendEvent(const std::string& name, const Texts& values) {
  _log.Add(EventOf("appsflyer", name, WriteJson(values)));
}

Task<> SandboxAppsFlyer::Attribute() {
  co_await DelayRealtime(200ms);
  // Only a weak pointer is kept during the delay, so a target destroyed meanwhile ends the
  // attribution quietly.
  const auto target = _target.lock();
  if (!target) co_return;
  if (!Device().IsInternetReachable()) co_return target->OnConversionDataFail("There is no connection.");

  bool attributed = false;
  _memory.Load(kAttributedKey, attributed);
  // Reached only with a connection, so an offline start does not use up the first launch. The
  // first success reports `is_first_launch` as true, later ones as false.
  if (!attributed) _memory.Store(kAttributedKey, true);
  target->OnConversionDataSuccess(Json::Object({{"af_status", "Organic"}, {"is_first_launch", !attributed}}).Compact());
  if (_receivesDeepLinks) DeepLinkReceived.Raise({.Status = DeepLinkResult::Outcome::NotFound});
}

}  // namespace mornetta
