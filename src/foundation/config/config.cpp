#include "foundation/config/config.hpp"

#include <fmt/format.h>

#include "engine/assets/asset_store.hpp"
#include "engine/json/fields.hpp"

namespace mornetta {
namespace {

// What every record's file may hold, beside the record's own members.
struct ConfigFile {
  Config& record;
  bool& ignoreRemote;

  void Describe(Fields& fields) {
    fields("ignore_remote", ignoreRemote);
    record.Describe(fields);
  }
};

}  // namespace

void Config::Load(std::string_view name) {
  ConfigFile file{*this, _ignoreRemote};
  Assets().LoadJson(fmt::format("config/{}.json", name), file);
}

}  // namespace mornetta
