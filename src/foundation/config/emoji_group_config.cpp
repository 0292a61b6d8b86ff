/*
 * Turns the name of an emoji group into the emoji itself through a fixed table built into the
 * program. The lookup reads the table from the top and falls back to one default, so a caller gets
 * a non-empty text for whatever name it passes.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/config/notification_config.hpp"

namespace mornetta {
namespace {

using EmojiGroup = std::pair<std::string_view, std::string_view>;

// The table's own "exclamation" entry gives the same emoji, so the result does not tell a caller
// whether the group was known.
constexpr std::string_view kDefaultEmoji = "❗";

// Those of several code points are spelled out, since editors drop the invisible ones.
// clang-format off
constexpr EmojiGroup kEmojiGroups[] = {
    {"education", "🎓"}, {"puzzle", "🧩"}, {"brain", "🧠"},
    {"months", "📅"}, {"finger", "\U0000261D\U0000FE0F"}, {"monocle", "🧐"},
    {"thinker", "🤔"}, {"exclamation", "❗"}, {"question", "❓"},
    {"sad face", "🥺"}, {"surprise cat", "🙀"}, {"days of week", "📆"},
    {"numbers", "🔟"}, {"colors", "🎨"}, {"line types", "📏"},
    {"flat shapes", "🔶"}, {"volumetric shapes", "🟩"}, {"measurements", "⚖"},
    {"packaging", "📦"}, {"chemical elements", "☣"}, {"run man", "🏃"},
    {"countries", "🗺"}, {"cities", "🏙"}, {"languages", "🗣"},
    {"us states", "🗺"}, {"bodies of water", "🌊"}, {"rivers", "🌊"},
    {"lakes", "🌊"}, {"mountains", "🗻"}, {"weather", "⛅"},
    {"natural disasters", "🌪"}, {"planets", "🪐"}, {"cosmic objects", "☄"},
    {"animals", "🦁"}, {"sea creatures", "🐙"}, {"fish", "🐟"},
    {"reptiles and amphibians", "🦎"}, {"birds", "🦅"}, {"insects", "🐞"},
    {"dog breeds", "🐶"}, {"cat breeds", "🐱"}, {"parts of a plant", "🌿"},
    {"flowers", "🌼"}, {"trees", "🌲"}, {"fruits", "🍎"},
    {"vegetables", "🌽"}, {"nuts", "🌰"}, {"mushrooms", "🍄"},
    {"food", "🍔"}, {"sweets", "🍭"}, {"beverages", "☕"},
    {"herbs and spices", "🧂"}, {"restaurants", "🍽"}, {"stores", "💳"},
    {"family", "👪"}, {"character traits", "🧐"}, {"boy names", "🧑"},
    {"girl names", "👧"}, {"writers", "📚"}, {"artists", "\U0001F9D1\U0000200D\U0001F3A8"},
    {"zodiac signs", "♉"}, {"body", "💪"}, {"face", "👃"},
    {"clothing", "👕"}, {"footwear", "👟"}, {"hats", "🎩"},
    {"jewelry", "💎"}, {"cosmetics", "💄"}, {"medical supplies", "💊"},
    {"hairstyle names", "\U0001F469\U0000200D\U0001F9B1"}, {"accommodation", "🏠"}, {"parts of a building", "🏢"},
    {"rooms", "🚪"}, {"furniture", "🛋"}, {"bed", "🛌"},
    {"kitchenware", "🍴"}, {"household appliances", "🖥"}, {"electronics", "📱"},
    {"tools", "🛠"}, {"land transport", "🚗"}, {"water transport", "🚢"},
    {"branches of science", "🔬"}, {"office supplies", "📎"}, {"work", "🧱"},
    {"economics", "📈"}, {"money", "💰"}, {"professions", "👷"},
    {"ranks", "🤴"}, {"weapon", "⚔"}, {"sports", "🏅"},
    {"musical instruments", "🎸"}, {"musical genres", "🎧"}, {"dances", "💃"},
    {"film genres", "🎥"}, {"art styles", "🖌"},
};
// clang-format on

}  // namespace

// Names must match in full, with the same case and spaces: "puzzle" gives 🧩, while "Puzzle",
// "[puzzle]" and an empty name give the default. Brackets have to be taken off before the call.
std::string EmojiGroupConfig::GetEmoji(std::string_view groupName) const {
  // The search stops at the first match, so a second entry under a name already listed would not
  // be reached. For an array the result is a plain pointer, equal to std::end when nothing
  // matched.
  const auto* group = std::ranges::find(kEmojiGroups, groupName, &EmojiGroup::first);
  return std::string(group == std::end(kEmojiGroups) ? kDefaultEmoji : group->second);
}

}  // namespace mornetta
