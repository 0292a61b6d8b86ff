/*
 * Binds each field of the clue settings to its key; the keys must keep the data's spelling,
 * "_cuttedClueCount" included.
 */
#include "gameplay/session/add_clue_config.hpp"

#include "engine/json/fields.hpp"

namespace mornetta {

void AddClueRemoteConfigData::Describe(Fields& fields) {
  fields("_enabled", IsEnabled);
  fields("_minLevel", MinLevel);
  fields("_defaultClueCount", DefaultClueCount);
  fields("_addCluePrice", AddCluePrice);
  fields("_cuttedClueCount", CuttedClueCount);
}

}  // namespace mornetta
