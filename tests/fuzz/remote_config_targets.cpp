/*
 * Sends fuzz input through the remote configuration, either as the backend's answer or as a cache
 * file, and on into the game's configuration records. Start migrates and loads the cache, Fetch
 * passes an answer to the service, and ApplyToRecords updates the configs from the live document
 * and then uses them. Whatever input is accepted, a second Start must arrive at the same document.
 */
#include <tuple>

#include "app/bootstrap/remote_configs.hpp"
#include "engine/storage/codecs.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/storage/local_data.hpp"
#include "fuzz/fuzz_target.hpp"
#include "meta/periodic_events/periodic_event.hpp"
#include "services/backend/authorized_http_service.hpp"
#include "services/backend/user_service.hpp"
#include "services/notifications/notification_scheduler.hpp"
#include "services/remote_config/config_cache.hpp"

namespace mornetta {
namespace {

// Replies to every request with a task that is already finished, so the callers here can take
// Result without a running frame loop. The request and the decoder are ignored.
struct CannedBackend final : IAuthorizedHttpRequestService {
  Task<TextResponse> Send(RequestFactory, std::shared_ptr<IAnswerDecoder>, CancellationToken) override {
    return TaskFromResult(TextResponse(answer));
  }

  std::string answer;
};

// Agrees whenever it is asked, so timing never decides whether an answer is taken.
struct InTime final : IBackgroundUpdateConfigProvider {
  bool IsAvailableToUpdateConfig() const override { return true; }
};

// The road from the cache, or the backend's answer, to the configuration records.
class RemoteConfigTarget : public FuzzTarget {
 protected:
  RemoteConfigTarget() {
    // The whole document is written for every input, so its long lists are cut short.
    for (const auto& sequence : _sequences) sequence->UpdateData({.Entries = {sequence->Data().Entries.front()}});
    // A copy, not a reference, because UpdateData replaces the data from which it was taken.
    auto event = _events->Data().RemoteEvents.front();
    event.Stages.resize(1);
    _events->UpdateData({{event}});
  }

  void Start() {
    // Migration has to come first, so that Initialize finds an old cache already in today's form.
    ConfigMigrationService::Migrate().Result();
    _service.Initialize({.data = {.configs = _records.Defaults().RemoteConfigs()}}, _adapter).Result();
  }

  // Returns whether the answer was accepted. It is called after Start, which initializes the
  // service.
  bool Fetch(std::string_view answer) {
    _backend.answer = answer;
    return _service.Fetch(_adapter, std::make_shared<InTime>(), {}).Result();
  }

  // As text, two states of the document can be compared with one equality test.
  std::string LiveDocument() const { return ToFieldJson(_service.GetConfig().value()); }

  void ApplyToRecords() {
    constexpr auto kStartUp = RemoteConfigRecords::Occasion::StartUp;
    _records.Update(_service.GetConfig().value().data.configs, kStartUp);

    // One moment serves for all the checks, so that an event created at it is also tested at it
    // and the clock cannot come between.
    const auto now = DateTime::Now();
    const NotificationScheduler scheduler(*_notifications);
    const auto first = scheduler.GetRepeatSessionNotificationTime(now);
    // Only the calls matter, not their results: an exception from any of them is a finding.
    std::ignore = std::tuple(scheduler.GetDailyNotificationTimes(first), scheduler.GetLastNotificationTime(first));
    // Far beyond the single entry that each list starts with, so the lookup must cope with a level
    // that the list may not reach.
    for (const auto& sequence : _sequences) sequence->PositionOf(1000);
    for (const auto& info : _events->GetEventInfos()) {
      const PeriodicEvent event(info, now);
      Require(event.IsOngoingAt(now) && event.TryGetFirstIncompleteLevelId(), "a new event can be played");
    }

    // The first update may rightly complain about values in the input, so its errors are dropped.
    // The configs are then written out by a fresh set of records and applied again; an error now
    // means that a bad value got into them.
    TakeErrors();
    _records.Update(RemoteConfigRecords(_configs).Defaults().RemoteConfigs(), kStartUp);
    Require(TakeErrors().empty(), "all that the records now hold makes sense");
  }

 private:
  // The order of the members down to _service matters: each is built from those above it, from the
  // sequences through the configs to the records, and from the settings through the client to the
  // service.
  std::vector<std::shared_ptr<LevelSequence>> _sequences{
      LevelSequence::LoadShipped(LevelSequence::kMainKey, LevelType::Standard),
      LevelSequence::LoadShipped(LevelSequence::kRareKey, LevelType::Rare),
      LevelSequence::LoadShipped(LevelSequence::kDailyChallengeKey, LevelType::DailyChallenge)};
  std::shared_ptr<NotificationConfig> _notifications = LoadConfig<NotificationConfig>();
  std::shared_ptr<PeriodicEventsStorage> _events = PeriodicEventsStorage::LoadShipped();
  // Shares the objects above instead of copying them, so an update through the records is what
  // ApplyToRecords sees in _sequences, _notifications and _events.
  std::vector<std::shared_ptr<Config>> _configs{_sequences[0],
                                                _sequences[1],
                                                _sequences[2],
                                                _notifications,
                                                _events,
                                                LoadConfig<AddClueConfig>(),
                                                LoadConfig<AdsConfig>(),
                                                LoadConfig<BoosterConfig>(),
                                                LoadConfig<CurrencyConfig>(),
                                                LoadConfig<DailyChallengesConfig>(),
                                                LoadConfig<EnergyConfig>(),
                                                LoadConfig<LevelsConfig>(),
                                                LoadConfig<LivesConfig>(),
                                                LoadConfig<LocalizationConfig>(),
                                                LoadConfig<PeriodicEventsConfig>(),
                                                LoadConfig<RateUsConfig>(),
                                                std::make_shared<InAppSegmentationConfig>()};
  RemoteConfigRecords _records{_configs};

  RemoteSegmentationSettings _settings;
  RemoteSegmentationLogger _logger{Logger(), _settings};
  UserService _user;
  CannedBackend _backend;
  AuthorizedRequestBuilder _requestBuilder{AuthorizedRequestBuilderConfiguration()};
  LocalFileStorageService _cache{_logger};
  SegmentationClient _client{_settings, _logger, _user, _backend, _requestBuilder, _cache};
  RemoteSegmentationService<RemoteConfigsEnvelope> _service{_client};
  std::shared_ptr<RemoteConfigsAdapter> _adapter = std::make_shared<RemoteConfigsAdapter>();
};

// The input is the body of the backend's answer.
class RemoteDocumentTarget final : public RemoteConfigTarget {
  void Read(std::string_view input) override {
    // Lives for one input only and must exist before Start.
    PreferenceStore preferences;
    Start();
    const auto before = LiveDocument();
    // A refusal is a valid outcome, but it must leave the live document exactly as it was; there
    // is nothing new to apply then.
    if (!Fetch(input)) return Require(LiveDocument() == before, "a refused answer changes nothing");
    ApplyToRecords();

    const auto fetched = LiveDocument();
    // Loads everything again from the cache, so the comparison shows that the fetched document was
    // stored whole.
    Start();
    Require(LiveDocument() == fetched, "the next start finds what was fetched");
  }
};

// The input is the cache file of an older version, or today's when it starts as gzip does. A document by itself is
// first wrapped in the old form, as a mutation seldom keeps that form's length right.
class OldCacheTarget final : public RemoteConfigTarget {
  void Read(std::string_view input) override {
    constexpr std::string_view kName = ConfigMigrationService::RemoteConfigsDataKey;
    PreferenceStore preferences;
    if (input.starts_with('{')) {
      LocalDataManger::Save(kName, input);
    } else {
      const std::string_view extension = input.starts_with('\x1F') ? LocalFileStorageService::FileFormat : ".dat";
      // Must be written before Start, which looks for the file. Input that starts neither as a
      // document nor as gzip, an empty one included, goes into the .dat file as it is.
      Files().Write(Files().DataFolder() / fmt::format("{}{}", kName, extension), input);
    }
    Start();
    ApplyToRecords();

    const auto migrated = LiveDocument();
    // The first start may have migrated the file, so this one reads what the migration left and
    // must end with the same document.
    Start();
    Require(LiveDocument() == migrated, "the next start finds the same document");
  }
};

}  // namespace

// The target classes are local to this file, so FuzzTarget::Create can reach them only through
// these two functions.
std::unique_ptr<FuzzTarget> CreateRemoteDocumentTarget() { return std::make_unique<RemoteDocumentTarget>(); }
std::unique_ptr<FuzzTarget> CreateOldCacheTarget() { return std::make_unique<OldCacheTarget>(); }

}  // namespace mornetta
