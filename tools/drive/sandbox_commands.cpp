/*
 * Supplies the commands that steer the sandbox and show what it has collected. Each handler
 * resolves the object it needs from the engine's container when it runs, and the table at the end
 * joins usage texts to handlers.
 */
#include "drive/commands.hpp"
#include "drive/driver.hpp"
#include "engine/container/container.hpp"
#include "platform/sandbox/sandbox_ads.hpp"
#include "platform/sandbox/sandbox_analytics.hpp"
#include "platform/sandbox/sandbox_notifications.hpp"
#include "platform/sandbox/sheets.hpp"

namespace mornetta {
namespace {

template <class T>
T& StandIn(Driver& driver) {
  return driver.GetEngine().GetContainer().Resolve<T>();
}

Json SetSheetMode(Driver& driver, const Arguments& arguments) {
  using enum SheetMode;
  // The word is matched before SetMode is entered, so an unknown one throws and leaves the mode as
  // it was.
  StandIn<Sheets>(driver).SetMode(
      arguments.Choice<SheetMode>(0, {{"accept", Accept}, {"decline", Decline}, {"manual", Manual}}));
  return {};
}

Json SetAdSupply(Driver& driver, const Arguments& arguments) {
  using enum AdSupply;
  StandIn<SandboxAds>(driver).supply =
      arguments.Choice<AdSupply>(0, {{"fill", Fill}, {"no-fill", NoFill}, {"fail-display", FailDisplay}});
  return {};
}

Json Events(Driver& driver, const Arguments&) {
  return Json::Object({{"events", Json::Array(StandIn<SandboxEventLog>(driver).TakeRecorded())}});
}

Json Notifications(Driver& driver, const Arguments&) {
  auto list = Json::Array();
  for (const auto& item : StandIn<SandboxNotifications>(driver).Pending()) {
    list.Add(
        Json::Object({{"id", item.id}, {"title", item.title}, {"body", item.body}, {"time", item.time.ToIso8601()}}));
  }
  return Json::Object({{"notifications", list}});
}

}  // namespace

std::vector<Command> SandboxCommands() {
  // The choices in a usage text are written separately from those a handler passes to Choice. A
  // word added to only one of them would be announced and then refused, or accepted without being
  // announced.
  return {
      {"sheets accept|decline|manual", SetSheetMode},
      {"adverts fill|no-fill|fail-display", SetAdSupply},
      {"events", Events},
      {"notifications", Notifications},
  };
}

}  // namespace mornetta
