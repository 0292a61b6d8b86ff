#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "foundation/util/coords.hpp"

namespace mornetta {

class Fields;

// One tile of a higher layer, and the positions that it covers on the layer that lists it.
struct LayerItemConfig {
  int LayerId = 0;
  Coords CellCoords;
  std::vector<Coords> CoverCoords;

  void Describe(Fields& fields);
};

struct LayerConfig {
  int LayerId = 0;
  int ItemsOnLayer = 0;
  // From the bottom layer's grid to this one's.
  Vec2 LayerOffset{0};
  // Extra room from each column and row to the next.
  Vec2 CellOffset{0};
  std::vector<LayerItemConfig> LayerItemConfigs;

  void Describe(Fields& fields);
};

// How the layers of a smooth level lie on one another. There is one for each board side.
struct LevelLayersConfig {
  int BaseLayerSize = 0;
  std::vector<LayerConfig> LayerConfigs;

  // Reads "config/LayersConfig_<side>.json".
  static LevelLayersConfig Load(int levelSize);
  // Null for a layer that is not listed.
  const LayerConfig* Find(int layerId) const;

  void Describe(Fields& fields);
};

}  // namespace mornetta
