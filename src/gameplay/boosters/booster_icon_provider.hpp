/*
 * Finds a booster's sprite by a key built from its enum name, so renaming an enumerator also
 * changes the asset key.
 */
#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/assets/asset_store.hpp"
#include "engine/core/enum.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta::BoosterIconProvider {

// The magnifier gives "icons/booster_magnifier".
inline std::string GetIconKey(BoosterName name) { return fmt::format("icons/booster_{}", EnumName(name)); }
inline Sprite GetIcon(BoosterName name) { return Assets().GetSprite(GetIconKey(name)); }

}  // namespace mornetta::BoosterIconProvider
