#pragma once

#include <memory>
#include <string>

#include "engine/core/time.hpp"

namespace mornetta {

class Node;
class Sheet;
struct Question;

// All that the stand-ins draw. It is meant to look like a phone's system, not like the game.
namespace SystemLook {

inline constexpr int kBannerOrder = 30'000;
inline constexpr int kSheetOrder = 31'000;

// Screens that show the banner keep this much free at the bottom of the safe area.
inline constexpr float kBannerHeight = 140;
inline constexpr Seconds kInterstitialLength = 2s;
inline constexpr Seconds kVideoLength = 5s;

// A node that covers the screen, above the whole game.
Node& AddLayer(std::string name, int sortingOrder);

std::shared_ptr<Sheet> NewQuestionSheet(Question question);
// The caption is for whoever debugs adverts, and may be empty.
std::shared_ptr<Sheet> NewInterstitialSheet(std::string caption);
// It can be closed at any time; its outcome is whether it had played to the end.
std::shared_ptr<Sheet> NewVideoSheet(std::string caption);
// Returns the strip, which has a `Button`.
Node& BuildBanner(Node& layer, bool atTop);

}  // namespace SystemLook

}  // namespace mornetta
