/*
 * Puts the configuration records into the container, each under its own class and as a `Config`. A
 * record passes through `BindConfig`, which loads it unless the caller supplies one, has it mended
 * and then binds the finished instance. The remote configuration bindings follow once the records
 * are in place.
 */
#include <memory>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "app/bindings/installers.hpp"
#include "app/bootstrap/remote_config_checks.hpp"
#include "app/bootstrap/remote_configs.hpp"
#include "commerce/offers/special_offers_config.hpp"
#include "commerce/shop/shop_config.hpp"
#include "commerce/store/in_app_segmentation_config.hpp"
#include "engine/container/container.hpp"
#include "foundation/config/ads_config.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/config/notification_config.hpp"
#include "gameplay/session/add_clue_config.hpp"
#include "meta/daily_challenges/daily_challenges_config.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "services/deployment_settings.hpp"
#include "services/remote_config/segmentation_installers.hpp"

namespace mornetta {
namespace {

// A shipped file gets the checks of a remote section, against the record's own initial values.
template <class Record>
void MendShipped(Record& record) {
  // A compile-time test: the body is compiled just for records that have a `kFile` and a
  // `MendSection` that fits their data. Other records pass through unchanged, without an error.
  if constexpr (requires(std::remove_cvref_t<decltype(record.Data())> section) {
                  Record::kFile;
                  MendSection(Record::kFile, section, section);
                }) {
    // `auto` makes a copy, so the record keeps its old data until `UpdateData` receives the mended
    // section. The path is passed as the section's name: a `kFile` of "x" gives "config/x.json".
    // The empty braces stand for a section with its initial values.
    auto section = record.Data();
    MendSection(fmt::format("config/{}.json", Record::kFile), section, {});
    record.UpdateData(std::move(section));
  }
}

// The default argument is evaluated only if the caller passes no record. The pointer is
// dereferenced at once, so it must not be null.
template <class Record>
void BindConfig(Container& container, std::shared_ptr<Record> record = LoadConfig<Record>()) {
  MendShipped(*record);
  container.BindInstance(record).template AlsoAs<Config>();
}

}  // namespace

void ConfigInstaller::InstallBindings(Container& container) {
  BindConfig<AppConfig>(container);
  BindConfig<BootstrapConfig>(container);
  BindConfig<DevelopmentConfig>(container);
  BindConfig<GdprLinks>(container);
  // This resolves during installation, so `DeploymentSettings` must be bound before this installer
  // runs, and `GdprLinks` on the line above. It also comes after the mending of the links.
  container.Resolve<DeploymentSettings>().ApplyTo(container.Resolve<GdprLinks>());
  BindConfig<LocalizationConfig>(container);
  BindConfig<RateUsConfig>(container);

  BindConfig<AddClueConfig>(container);
  BindConfig<BoosterConfig>(container);
  BindConfig<CurrencyConfig>(container);
  BindConfig<EnergyConfig>(container);
  BindConfig<GameplayConfig>(container);
  BindConfig<LevelsConfig>(container);
  BindConfig<LivesConfig>(container);

  BindConfig<ShopConfig>(container);
  BindConfig<SpecialOffersConfig>(container);
  // `Record` is deduced from the pointer, and `LoadConfig` is not called: the record starts out as
  // its default constructor leaves it.
  BindConfig(container, std::make_shared<InAppSegmentationConfig>());

  BindConfig<DailyChallengesConfig>(container);
  BindConfig<PeriodicEventsConfig>(container);
  BindConfig(container, PeriodicEventsStorage::LoadShipped());

  BindConfig<AdsConfig>(container);
  BindConfig<NotificationConfig>(container);
  BindConfig(container, std::make_shared<EmojiGroupConfig>());

  container.Bind<RemoteConfigRecords>();
  RemoteSegmentationServiceInstaller<RemoteConfigsEnvelope>::InstallBindings(container);
}

}  // namespace mornetta
