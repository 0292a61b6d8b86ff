#include "platform/sdl/fonts.hpp"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

// Text is measured at one large size, where rounding to pixels is lost in the noise.
constexpr int kMeasuringEm = 1000;
constexpr size_t kMostRememberedWidths = 4096;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Of a typeface that cannot be read at all: lines take room as they would, and show nothing.
constexpr float kStandInAdvance = 0.5F;
constexpr FontMetrics kStandInMetrics{.ascent = 0.8F, .descent = 0.2F, .capHeight = 0.7F};

Font Open(const std::filesystem::path& file, int hinting) {
  Font font(TTF_OpenFont(file.c_str(), kMeasuringEm), TTF_CloseFont);
  if (font) TTF_SetFontHinting(font.get(), hinting);
  return font;
}

float ToEms(int pixels) { return static_cast<float>(pixels) / kMeasuringEm; }

std::string_view FileName(FontWeight weight) {
  return weight == FontWeight::Bold ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf";
}

}  // namespace

struct Fonts::Face {
  Font measuring;
  Font drawing;
  FontMetrics metrics;
  int emSteps = 0;  // the size that `drawing` is set to
  // Looked up by a view, so that a width already known costs no copy of its line.
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, float, Hash, std::equal_to<>> widths;
};

Fonts::Fonts(std::filesystem::path folder) : _folder(std::move(folder)) {
  if (TTF_Init() != 0) ThrowSdlError("start the text renderer");
}

Fonts::~Fonts() {
  _faces = {};
  TTF_Quit();
}

Fonts::Face& Fonts::FaceOf(FontWeight weight) {
  auto& face = _faces.at(static_cast<size_t>(weight));
  if (face) return *face;

  // A weight that cannot be read is told once, and the other stands in for it.
  const auto other = weight == FontWeight::Bold ? FontWeight::Medium : FontWeight::Bold;
  for (const auto tried : {weight, other}) {
    const auto file = _folder / FileName(tried);
    // Glyphs are placed between pixels, so that a line is as wide as it was measured to be at any size.
    face = std::make_unique<Face>(Open(file, TTF_HINTING_NONE), Open(file, TTF_HINTING_LIGHT_SUBPIXEL));
    if (face->measuring && face->drawing) break;
    if (_unreadable.insert(file).second) {
      Console::LogError(fmt::format("Cannot open the font '{}': {}", file.string(), SDL_GetError()));
    }
  }
  auto* const font = face->measuring.get();
  if (!font || !face->drawing) {
    face->metrics = kStandInMetrics;
    return *face;
  }
  int capHeight = 0;
  TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, nullptr, &capHeight, nullptr);
  face->metrics = {ToEms(TTF_FontAscent(font)), ToEms(-TTF_FontDescent(font)), ToEms(capHeight)};
  return *face;
}

FontMetrics Fonts::Metrics(FontWeight weight) { return FaceOf(weight).metrics; }

float Fonts::Measure(std::string_view line, FontWeight weight) {
  auto& face = FaceOf(weight);
  if (const auto known = face.widths.find(line); known != face.widths.end()) return known->second;
  if (face.widths.size() >= kMostRememberedWidths) face.widths.clear();
  const auto [entry, isNew] = face.widths.try_emplace(std::string(line), 0.0F);
  if (isNew && !face.measuring) {
    entry->second = kStandInAdvance * static_cast<float>(CodePointCount(line));
  } else if (isNew && !line.empty()) {
    int width = 0;
    TTF_SizeUTF8(face.measuring.get(), entry->first.c_str(), &width, nullptr);
    entry->second = ToEms(width);
  }
  return entry->second;
}

Fonts::Line Fonts::Rasterise(const std::string& line, FontWeight weight, int emSteps) {
  auto& face = FaceOf(weight);
  auto* const font = face.drawing.get();
  if (!font || !face.measuring) return {};
  // Point sizes are whole numbers, so the resolution carries the fraction.
  if (std::exchange(face.emSteps, emSteps) != emSteps) TTF_SetFontSizeDPI(font, 72 / kStepsPerPixel, emSteps, emSteps);
  return {Surface(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})), TTF_FontAscent(font)};
}

}  // namespace mornetta
