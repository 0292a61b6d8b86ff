/*
 * Gathers the colours, text sizes and measures that the interface kit shares, as inline constants
 * that any number of sources can include without a separate definition.
 */
#pragma once

#include "engine/core/math.hpp"

namespace mornetta::Theme {

inline constexpr Color kTeal = Color::Rgb(0x0E4650);
// Darker and lighter neighbours of `kTeal`; the three are separate values, so changing one does
// not move the others.
inline constexpr Color kDarkTeal = Color::Rgb(0x09323A);
inline constexpr Color kLightTeal = Color::Rgb(0x17606B);
inline constexpr Color kCream = Color::Rgb(0xFFF6E0);
inline constexpr Color kEdge = Color::Rgb(0xE2B877);
inline constexpr Color kBrown = Color::Rgb(0x4A2C14);
inline constexpr Color kGreen = Color::Rgb(0x2A7F35);
inline constexpr Color kGold = Color::Rgb(0xFFC53D);
inline constexpr Color kRed = Color::Rgb(0xD9433B);
inline constexpr Color kBlue = Color::Rgb(0x1F6FB2);
inline constexpr Color kPurple = Color::Rgb(0x7A48B5);

// Quieter text, on teal and on cream.
inline constexpr Color kMist = Color::Rgb(0xBFE0DF);
inline constexpr Color kSoftBrown = Color::Rgb(0x76542F);
// Behind white text, for which `kRed` is too light.
inline constexpr Color kDeepRed = Color::Rgb(0xC5362F);
// The second argument is the opacity, so what lies beneath shows through: 0.35 here, 0.74 for
// `kDim`.
inline constexpr Color kShadow = Color::Rgb(0x04191D, 0.35F);
inline constexpr Color kDim = Color::Rgb(0x03161A, 0.74F);

inline constexpr float kTitleSize = 76;
inline constexpr float kHeadingSize = 58;
inline constexpr float kButtonTextSize = 56;
inline constexpr float kBodySize = 46;
inline constexpr float kCaptionSize = 38;
inline constexpr float kSmallestTextSize = 36;

inline constexpr float kTouchSize = 120;
inline constexpr float kMargin = 40;
inline constexpr float kGap = 28;
// Centred in a frame 1080 wide, this leaves 180 on either side.
inline constexpr Vec2 kButtonSize{720, 148};
// A button of `kButtonSize` fits in this height with 200 - 148 = 52 to spare.
inline constexpr float kTitleBarHeight = 200;

}  // namespace mornetta::Theme
