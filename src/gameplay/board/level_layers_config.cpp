/*
 * Maps the layer layout of smooth levels to its JSON fields and loads the one for a given board
 * side. Loading fills the config through the Describe methods, from the level down to its layers
 * and their items. The key strings must match the files.
 */
#include "gameplay/board/level_layers_config.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset_store.hpp"
#include "engine/json/fields.hpp"

namespace mornetta {

void LayerItemConfig::Describe(Fields& fields) {
  fields("layer_id", LayerId);
  fields("cell_coords", CellCoords);
  fields("cover_coords", CoverCoords);
}

void LayerConfig::Describe(Fields& fields) {
  fields("layer_id", LayerId);
  fields("items_on_layer", ItemsOnLayer);
  // The vectors are stored as two separate numbers.
  fields("layer_offset_x", LayerOffset.x);
  fields("layer_offset_y", LayerOffset.y);
  fields("cell_offset_x", CellOffset.x);
  fields("cell_offset_y", CellOffset.y);
  fields("items", LayerItemConfigs);
}

LevelLayersConfig LevelLayersConfig::Load(int levelSize) {
  LevelLayersConfig config;
  Assets().LoadJson(fmt::format("config/LayersConfig_{0}.json", levelSize), config);
  return config;
}

const LayerConfig* LevelLayersConfig::Find(int layerId) const {
  const auto found = std::ranges::find(LayerConfigs, layerId, &LayerConfig::LayerId);
  // Points into the config's own list, so it must not outlive the config or a change to that list.
  return found == LayerConfigs.end() ? nullptr : &*found;
}

void LevelLayersConfig::Describe(Fields& fields) {
  fields("base_layer_size", BaseLayerSize);
  fields("layers", LayerConfigs);
}

}  // namespace mornetta
