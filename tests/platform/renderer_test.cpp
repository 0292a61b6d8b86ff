#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/core/console.hpp"
#include "engine/scene/damage.hpp"
#include "platform/desktop/disk_files.hpp"
#include "platform/desktop/folders.hpp"
#include "platform/sdl/software_canvas.hpp"

namespace mornetta {
namespace {

using namespace std::string_literals;

constexpr int kSide = 200;

class RendererTest : public testing::Test {
 protected:
  Sprite Svg(const std::string& name, const std::string& shapes, Insets slice = {}) {
    DiskFiles(_folder.Path()).Write(_folder / name, R"(<svg width="20" height="20">)" + shapes + "</svg>");
    return std::make_shared<Picture>(Picture{.file = _folder / name, .size = {20, 20}, .slice = slice});
  }

  // Red at the top left, green at the top right, blue below.
  Sprite Flag() {
    return Svg("flag.svg", R"(<rect width="20" height="20" fill="#00f"/><rect width="10" height="10" fill="#f00"/>
                              <rect x="10" width="10" height="10" fill="#0f0"/>)");
  }

  bool Draw(std::vector<DrawItem> items, Sharpness sharpness = Sharpness::Exact, Color ground = Color::Black()) {
    const bool sharp = _canvas.Draw({{kSide, kSide}, 1, ground, std::move(items)}, sharpness);
    _shot = _canvas.Read();
    return sharp;
  }

  // Which of red, green and blue are lit there, with y up.
  std::string At(int x, int y) const {
    std::string lit;
    for (int channel = 0; channel < 3; ++channel) {
      if (_shot.rgba.at(((kSide - 1 - y) * kSide + x) * 4 + channel) > 240) lit += "rgb"[channel];
    }
    return lit;
  }

  Rect Ink() const {
    Vec2 min{kSide, kSide};
    Vec2 max{0, 0};
    for (int i = 0; i < kSide * kSide; ++i) {
      if (_shot.rgba[i * 4] < 128) continue;
      const Vec2 at(i % kSide, kSide - 1 - i / kSide);
      min = {std::min(min.x, at.x), std::min(min.y, at.y)};
      max = {std::max(max.x, at.x + 1), std::max(max.y, at.y + 1)};
    }
    return Rect::FromCorners(min, max);
  }

  TemporaryFolder _folder;
  Fonts _fonts{ShippedAssetsFolder() / "fonts"};
  SoftwareCanvas _canvas{{kSide, kSide}, _fonts};
  Bitmap _shot;
};

// The bytes that SDL holds of what it allocates while one of these lives.
class SdlBytes {
 public:
  SdlBytes() {
    SDL_GetMemoryFunctions(&_malloc, &_calloc, &_realloc, &_free);
    Held().clear();
    Blocks().clear();
    SDL_SetMemoryFunctions([](size_t bytes) { return Count(_malloc(bytes), bytes); },
                           [](size_t count, size_t size) { return Count(_calloc(count, size), count * size); },
                           [](void* memory, size_t bytes) {
                             Held().erase(memory);
                             return Count(_realloc(memory, bytes), bytes);
                           },
                           [](void* memory) {
                             Held().erase(memory);
                             _free(memory);
                           });
  }
  ~SdlBytes() { SDL_SetMemoryFunctions(_malloc, _calloc, _realloc, _free); }
  SdlBytes(const SdlBytes&) = delete;
  SdlBytes& operator=(const SdlBytes&) = delete;

  size_t Now() const {
    size_t total = 0;
    for (const auto& [memory, bytes] : Held()) total += bytes;
    return total;
  }
  // How many blocks of at least so many bytes were taken since it began counting.
  static size_t Taken(size_t least) {
    return std::ranges::count_if(Blocks(), [&](size_t bytes) { return bytes >= least; });
  }

 private:
  static std::vector<size_t>& Blocks() {
    static std::vector<size_t> blocks;
    return blocks;
  }
  static std::unordered_map<void*, size_t>& Held() {
    static std::unordered_map<void*, size_t> held;
    return held;
  }
  static void* Count(void* memory, size_t bytes) {
    if (memory) Held()[memory] = bytes;
    if (memory) Blocks().push_back(bytes);
    return memory;
  }
  static inline SDL_malloc_func _malloc = nullptr;
  static inline SDL_calloc_func _calloc = nullptr;
  static inline SDL_realloc_func _realloc = nullptr;
  static inline SDL_free_func _free = nullptr;
};

TEST_F(RendererTest, TurnsAndMirrorsPictures) {
  struct Case {
    float degrees;
    Vec2 scale;
    std::array<std::string, 4> corners;  // in reading order
  };
  const auto flag = Flag();
  for (const auto& [degrees, scale, corners] : std::vector<Case>{{0, {1, 2}, {"r", "g", "b", "b"}},
                                                                 {0, {-1, 1}, {"g", "r", "b", "b"}},
                                                                 {0, {1, -1}, {"b", "b", "r", "g"}},
                                                                 {180, {1, 1}, {"b", "b", "g", "r"}},
                                                                 {80, {1, 1}, {"g", "b", "r", "b"}},
                                                                 {80, {-1, 1}, {"r", "b", "g", "b"}}}) {
    Draw({{DrawPicture{flag, {-40, -40, 80, 80}}, Affine::Of({100, 100}, degrees, scale)}});
    EXPECT_EQ((std::array{At(80, 120), At(120, 120), At(80, 80), At(120, 80)}), corners) << degrees << " " << scale.x;
  }
}

TEST_F(RendererTest, TintsAndClipsEachItemAlone) {
  const DrawPicture white{Svg("white.svg", R"(<rect width="20" height="20" fill="#fff"/>)"), {0, 0, 40, 40}};
  // The second time, the tint has a texture of its own.
  for (int frame = 0; frame < 2; ++frame) {
    Draw({{white, {}, Color::Rgb(0xFF00FF), Rect{10, 5, 100, 20}},
          {white, Affine::Of({50, 0}, 0, {1, 1})},
          {DrawPicture{nullptr, {0, 100, 40, 40}}, {}, Color::Rgb(0x00FF00), Rect{0, 0, 20, 200}},
          {white, Affine::Of({100, 0}, 0, {1, 1}), {}, Rect{100, 0, 0.1F, 0.1F}}});
    EXPECT_THAT(
        (std::array{At(10, 5), At(39, 24), At(9, 5), At(10, 25), At(60, 30), At(19, 120), At(20, 120), At(120, 20)}),
        testing::ElementsAre("rb", "rb", "", "", "rgb", "g", "", ""));
  }
}

// A raster's pixels are let go once uploaded, and read back from its texture for a tint that gets one of its own.
TEST_F(RendererTest, ATintedPictureKeepsItsColoursOnceItsPixelsAreReadBack) {
  // A flag with a clear strip at the bottom, which has alpha of its own.
  const auto flag = Svg("clear.svg", R"(<rect y="10" width="20" height="8" fill="#00f"/>
                                        <rect width="10" height="10" fill="#f00"/>
                                        <rect x="10" width="10" height="10" fill="#0f0"/>)");
  const DrawPicture white{Svg("white.svg", R"(<rect width="20" height="20" fill="#fff"/>)"), {0, 0, 30, 30}};
  // Small, beside another on a shared texture; and large, with a texture of its own that takes the tint.
  for (const float side : {80.0F, 400.0F}) {
    for (int frame = 0; frame < 3; ++frame) {
      Draw({{DrawPicture{flag, {100 - side / 2, 100 - side / 2, side, side}}, {}, Color::Rgb(0xFFFF00)}, {white}});
      // Near the picture's edges, or as near as the canvas goes.
      const int in = static_cast<int>(std::min(side / 2, 100.0F)) - 2;
      EXPECT_THAT((std::array{At(100 - in, 100 + in), At(99 + in, 100 + in), At(100, 100 - in / 2), At(10, 10)}),
                  testing::ElementsAre("r", "g", "", "rgb"))
          << side << " frame " << frame;
    }
  }
}

// A screen that fades shows what lies beneath it through it, rather than its own lower items. Its picture, kept for the
// next fade once it ends, goes when the window rests.
TEST_F(RendererTest, AFadingGroupIsSeenThroughAsOne) {
  const SdlBytes bytes;
  const auto fill = [](Rect rect, std::uint32_t rgb) {
    return DrawItem{DrawPicture{nullptr, rect}, {}, Color::Rgb(rgb)};
  };
  const auto faded = [](DrawItem item) {
    item.color.a = 0.5F;
    return item;
  };
  const auto colourAt = [&](int x, int y) {
    const auto* pixel = &_shot.rgba.at(((kSide - 1 - y) * kSide + x) * 4);
    // In quarters.
    return std::array<int, 3>{(pixel[0] + 32) / 64, (pixel[1] + 32) / 64, (pixel[2] + 32) / 64};
  };
  struct Case {
    Rect under;  // of the red item at the bottom of the fade
    int framesToSettle;
  };
  // One that covers the screen is drawn as one at once; one that does not, once what lies beneath it keeps still.
  for (const auto& [under, frames] : {Case{{0, 0, 200, 200}, 1}, Case{{20, 20, 160, 160}, 2}}) {
    DrawList list{{kSide, kSide}, 1, Color::Black()};
    list.items = {fill({0, 0, 200, 200}, 0x0000FF), faded(fill(under, 0xFF0000)),
                  faded(fill({50, 50, 100, 100}, 0x00FF00))};
    // As many as make a screen.
    for (int corner = 0; corner < 10; ++corner) list.items.push_back(faded(fill({4.0F * corner, 0, 4, 4}, 0xFFFFFF)));
    list.fades = {{1, list.items.size(), 0.5F}};
    for (int frame = 0; frame < frames; ++frame) _canvas.Draw(list, Sharpness::Exact);
    _shot = _canvas.Read();
    // Half blue and half green, with no red beneath the green; half blue and half red where there is no green.
    EXPECT_EQ(colourAt(100, 100), (std::array{0, 2, 2})) << under.x;
    EXPECT_EQ(colourAt(30, 30), (std::array{2, 0, 2})) << under.x;
    // Drawn again only in part, it looks the same.
    _canvas.Draw(list, Sharpness::Exact, {Rect{90, 90, 20, 20}});
    _shot = _canvas.Read();
    EXPECT_EQ(colourAt(100, 100), (std::array{0, 2, 2})) << under.x;
    list.fades.clear();
    for (auto& item : list.items) item.color.a = 1;
    _canvas.Draw(list, Sharpness::Exact);
    const size_t held = bytes.Now();
    _canvas.Rest();
    EXPECT_GE(held - bytes.Now(), size_t{kSide} * kSide * 4) << under.x;
  }
}

// What the screen shows as a fade begins, beneath a dialog that opens or with one that closes, is the picture that the
// fade needs, but where the screen has changed, so that the fade is seen through as one from its first frame.
TEST_F(RendererTest, AFadeTakesWhatTheScreenShowsAsItBegins) {
  const auto fill = [](Rect rect, std::uint32_t rgb, float alpha = 1) {
    return DrawItem{DrawPicture{nullptr, rect}, {}, Color::Rgb(rgb, alpha)};
  };
  // Blue with a white lamp, and over it red with green over that, with as many small items as make a screen.
  const auto screen = [&](Rect lamp, std::optional<Rect> dialog, float alpha, std::uint32_t blue = 0x0000FF) {
    DrawList list{{kSide, kSide}, 1, Color::Black(), {fill({0, 0, 200, 200}, blue), fill(lamp, 0xFFFFFF)}};
    if (!dialog) return list;
    list.items.push_back(fill(*dialog, 0xFF0000, alpha));
    list.items.push_back(fill({50, 50, 100, 100}, 0x00FF00, alpha));
    for (int corner = 0; corner < 10; ++corner) list.items.push_back(fill({4.0F * corner, 0, 4, 4}, 0xFFFFFF, alpha));
    if (alpha < 1) list.fades = {{2, list.items.size(), alpha}};
    return list;
  };
  constexpr Rect kLamp{185, 185, 10, 10};
  constexpr Rect kMovedLamp{185, 5, 10, 10};
  constexpr Rect kDialog{20, 20, 160, 160};
  constexpr Rect kWhole{0, 0, 200, 200};
  using Rgb = std::array<int, 3>;  // in quarters
  struct Case {
    const char* name;
    DrawList before;
    DrawList first;
    // Within the green, the red, the lamp and where the lamp was moved from.
    std::array<Rgb, 4> seen;
  };
  const std::vector<Case> cases{
      // Half blue and half green, with no red beneath the green.
      {"opens", screen(kLamp, {}, 1), screen(kLamp, kDialog, 0.5F), {{{0, 2, 2}, {2, 0, 2}, {4, 4, 4}, {0, 0, 4}}}},
      {"closes",
       screen(kLamp, kDialog, 1),
       screen(kLamp, kDialog, 0.5F),
       {{{0, 2, 2}, {2, 0, 2}, {4, 4, 4}, {0, 0, 4}}}},
      {"covers and closes",
       screen(kLamp, kWhole, 1),
       screen(kLamp, kWhole, 0.5F),
       {{{0, 2, 2}, {2, 0, 2}, {4, 2, 2}, {2, 0, 2}}}},
      // The lamp drawn where it is now, and not where it was.
      {"opens as the lamp moves",
       screen(kMovedLamp, {}, 1),
       screen(kLamp, kDialog, 0.5F),
       {{{0, 2, 2}, {2, 0, 2}, {4, 4, 4}, {0, 0, 4}}}},
      {"closes as the lamp moves",
       screen(kMovedLamp, kDialog, 1),
       screen(kLamp, kDialog, 0.5F),
       {{{0, 2, 2}, {2, 0, 2}, {4, 4, 4}, {0, 0, 4}}}},
      // Drawn one by one, as the screen shows too little of what lies beneath.
      {"opens as the screen changes",
       screen(kMovedLamp, {}, 1, 0x0000C0),
       screen(kLamp, kDialog, 0.5F),
       {{{1, 2, 1}, {2, 0, 2}, {4, 4, 4}, {0, 0, 4}}}},
  };
  for (const auto& [name, before, first, seen] : cases) {
    SoftwareCanvas canvas{{kSide, kSide}, _fonts};
    canvas.Draw(before, Sharpness::Exact);
    canvas.Draw(first, Sharpness::Exact);
    _shot = canvas.Read();
    std::array<Rgb, 4> shown;
    for (size_t point = 0; const auto [x, y] : {std::pair{100, 100}, {30, 30}, {190, 190}, {190, 10}}) {
      const auto* pixel = &_shot.rgba.at(((kSide - 1 - y) * kSide + x) * 4);
      shown[point++] = {(pixel[0] + 32) / 64, (pixel[1] + 32) / 64, (pixel[2] + 32) / 64};
    }
    EXPECT_EQ(shown, seen) << name;
  }
}

// A translucent fill, as a dim over the screen, mixes its colour into what lies beneath within its rectangle and its
// clip, to within a level of the exact mix, drawn on the screen or in a fade's picture off it.
TEST_F(RendererTest, ATranslucentFillMixesItsColourWithinItsBounds) {
  const auto fill = [](Rect rect, std::uint32_t rgb, float alpha = 1, std::optional<Rect> clip = {}) {
    return DrawItem{DrawPicture{nullptr, rect}, {}, Color::Rgb(rgb, alpha), clip};
  };
  const auto channelsAt = [&](int x, int y) {
    const auto* pixel = &_shot.rgba.at(((kSide - 1 - y) * kSide + x) * 4);
    return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
  };
  const auto near = [](std::array<int, 3> seen, std::array<double, 3> mix) {
    for (int channel = 0; channel < 3; ++channel) {
      if (std::abs(seen[channel] - mix[channel]) > 1.5) return false;
    }
    return true;
  };
  // Grey 200 at 0.74 over blue-grey (100, 100, 40): taller than a strip of its colour, and cut by a clip at the top.
  constexpr float kAlpha = 0.74F;
  const double alpha = std::lround(kAlpha * 255) / 255.0;
  const std::array<double, 3> mix{200 * alpha + 100 * (1 - alpha), 200 * alpha + 100 * (1 - alpha),
                                  200 * alpha + 40 * (1 - alpha)};
  for (const bool faded : {false, true}) {
    DrawList list{{kSide, kSide}, 1, Color::Black(), {fill({0, 0, 200, 200}, 0x646428)}};
    list.items.push_back(fill({10, 10, 150, 170}, 0xC8C8C8, kAlpha, Rect{0, 0, 200, 150}));
    if (faded) {
      // In a fade that covers the screen, drawn unfaded off it; the fade itself is drawn in a quick blend.
      for (auto& item : list.items) item.color.a *= 0.999F;
      for (int corner = 0; corner < 12; ++corner) list.items.push_back(fill({4.0F * corner, 196, 4, 4}, 0xFFFFFF));
      list.fades = {{0, list.items.size(), 0.999F}};
    }
    _canvas.Draw(list, Sharpness::Exact);
    _shot = _canvas.Read();
    for (const auto [x, y] : {std::pair{10, 10}, {159, 149}, {80, 40}, {80, 100}}) {
      EXPECT_TRUE(near(channelsAt(x, y), mix)) << x << "," << y << " faded " << faded;
    }
    for (const auto [x, y] : {std::pair{9, 10}, {160, 100}, {80, 150}, {80, 9}}) {
      EXPECT_EQ(channelsAt(x, y), (std::array{100, 100, 40})) << x << "," << y << " faded " << faded;
    }
  }
}

// A large picture drawn in one colour takes it into its texture; in another, it is still drawn in that one.
TEST_F(RendererTest, ALargePictureKeepsItsColoursAsItsTintChanges) {
  constexpr int kLarge = 400;
  const auto white = Svg("large.svg", R"(<rect width="20" height="20" fill="#fff"/>)");
  SoftwareCanvas canvas({kLarge, kLarge}, _fonts);
  const Color dim = Color::Rgb(0xFF0000, 0.25F);
  const Color fainter = Color::Rgb(0xFF0000, 0.125F);
  const Color bright = Color::Rgb(0xFF8040, 1.0F);
  // Each colour in turn, and then again, as each may find the raster in another state.
  int frame = 0;
  for (const Color tint : {dim, dim, dim, fainter, dim, bright, bright, bright, dim}) {
    canvas.Draw({{kLarge, kLarge}, 1, Color::Black(), {{DrawPicture{white, {0, 0, kLarge, kLarge}}, {}, tint}}},
                Sharpness::Exact);
    const auto shot = canvas.Read();
    const auto* pixel = &shot.rgba.at(((kLarge / 2) * kLarge + kLarge / 2) * 4);
    const auto seen = std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
    const auto shade = [&](float part) { return static_cast<int>(std::lround(part * tint.a * 255)); };
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_NEAR(seen[channel], shade(std::array{tint.r, tint.g, tint.b}[channel]), 2) << "frame " << frame;
    }
    ++frame;
  }
}

// A faint glow has nothing that a raster of more pixels would show: drawn large, it is stretched from a small one, and
// looks the same to within a few levels. Drawn brighter, it is rasterised whole.
TEST_F(RendererTest, AFaintSoftPictureDrawnLargeIsStretchedFromASmallRasterThatLooksTheSame) {
  constexpr int kLarge = 620;
  const std::string soft = DiskFiles(_folder.Path()).Read(ShippedAssetsFolder() / "art/ui/glow.svg");
  // The same without its mark.
  const auto mark = soft.find(R"( data-soft=")");
  ASSERT_NE(mark, std::string::npos);
  const std::string sharp = soft.substr(0, mark) + soft.substr(soft.find('"', mark + 12) + 1);
  // After the tints before it, in one canvas.
  const auto drawn = [&](const std::string& text, std::vector<Color> tints, std::int64_t& bytes) {
    const auto name = std::to_string(std::hash<std::string>()(text)) + ".svg";
    DiskFiles(_folder.Path()).Write(_folder / name, text);
    const auto sprite = std::make_shared<Picture>(Picture{.file = _folder / name, .size = {256, 256}});
    SoftwareCanvas canvas({kLarge, kLarge}, _fonts);
    for (const Color tint : tints) {
      const DrawList list{
          {kLarge, kLarge}, 1, Color::Rgb(0x135762), {{DrawPicture{sprite, {0, 0, kLarge, kLarge}}, {}, tint}}};
      // The second time with a tinted copy of its own.
      for (int frame = 0; frame < 3; ++frame) canvas.Draw(list, Sharpness::Exact);
    }
    bytes = canvas.Cache().Bytes();
    return canvas.Read().rgba;
  };
  struct Case {
    float alpha;  // as on the menu, the first screen, and a reward
    int worst;    // of a channel; the way a tint is taken rounds apart by as much as two levels alone
    double mean;
    bool small;
  };
  for (const auto [alpha, most, mean, small] :
       {Case{0.16F, 3, 0.4, true}, Case{0.25F, 3, 0.4, true}, Case{0.6F, 0, 0, false}}) {
    std::int64_t softBytes = 0;
    std::int64_t sharpBytes = 0;
    const auto stretched = drawn(soft, {Color::Rgb(0xFFD54A, alpha)}, softBytes);
    const auto whole = drawn(sharp, {Color::Rgb(0xFFD54A, alpha)}, sharpBytes);
    int worst = 0;
    double total = 0;
    for (size_t i = 0; i < stretched.size(); ++i) {
      worst = std::max(worst, std::abs(stretched[i] - whole[i]));
      total += std::abs(stretched[i] - whole[i]);
    }
    EXPECT_LE(worst, most) << alpha;
    EXPECT_LE(total / static_cast<double>(stretched.size()), mean) << alpha;
    EXPECT_EQ(softBytes * 10 < sharpBytes, small) << alpha;
  }
  // Faint, and then bright: the small raster does not stand in.
  std::int64_t bytes = 0;
  EXPECT_EQ(drawn(soft, {Color::Rgb(0xFFD54A, 0.16F), Color::Rgb(0xFFD54A, 0.6F)}, bytes),
            drawn(sharp, {Color::Rgb(0xFFD54A, 0.6F)}, bytes));
  // A mark that is not a number is named.
  std::vector<std::string> log;
  const auto listening = Console::Written().Subscribe([&](LogLevel, std::string_view line) { log.emplace_back(line); });
  drawn(soft.substr(0, mark) + R"( data-soft="many")" + soft.substr(soft.find('"', mark + 12) + 1),
        {Color::Rgb(0xFFD54A, 0.16F)}, bytes);
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("data-soft")));
}

// A screen's backdrop has nothing sharp in it and no alpha of its own: it is stretched from a small raster, each pixel
// of which stands for a square of pixels, and looks the same to within a few levels.
TEST_F(RendererTest, ASoftBackdropIsStretchedFromASmallRasterThatLooksTheSame) {
  constexpr Vec2Int kScreen{540, 960};
  constexpr std::uint32_t kGround = 0x3A1060;
  const std::string soft = DiskFiles(_folder.Path()).Read(ShippedAssetsFolder() / "art/ui/background.svg");
  const auto mark = soft.find(R"( data-soft=")");
  ASSERT_NE(mark, std::string::npos);
  const std::string sharp = soft.substr(0, mark) + soft.substr(soft.find('"', mark + 12) + 1);
  // In the alphas of its frames.
  const auto drawn = [&](const std::string& text, std::vector<float> alphas, std::int64_t& bytes) {
    const auto name = std::to_string(std::hash<std::string>()(text)) + ".svg";
    DiskFiles(_folder.Path()).Write(_folder / name, text);
    const auto sprite = std::make_shared<Picture>(Picture{.file = _folder / name, .size = {1080, 1920}});
    SoftwareCanvas canvas(kScreen, _fonts);
    for (const float alpha : alphas) {
      canvas.Draw(
          {kScreen, 1, Color::Rgb(kGround), {{DrawPicture{sprite, {0, 0, 540, 960}}, {}, Color::Rgb(0xFFFFFF, alpha)}}},
          Sharpness::Exact);
    }
    bytes = canvas.Cache().Bytes();
    return canvas.Read().rgba;
  };
  std::int64_t softBytes = 0;
  std::int64_t sharpBytes = 0;
  const auto stretched = drawn(soft, {0.9F, 1}, softBytes);
  const auto whole = drawn(sharp, {0.9F, 1}, sharpBytes);
  int worst = 0;
  double total = 0;
  for (size_t i = 0; i < stretched.size(); ++i) {
    worst = std::max(worst, std::abs(stretched[i] - whole[i]));
    total += std::abs(stretched[i] - whole[i]);
  }
  // At the edges of the faint shapes.
  EXPECT_LE(worst, 6);
  EXPECT_LE(total / static_cast<double>(stretched.size()), 0.3);
  EXPECT_LT(softBytes * 4, sharpBytes);

  // As it fades, with a colour of its own in each frame, or held in one, it is mixed with what lies beneath it.
  constexpr float kAlpha = 0.45F;
  const std::array<int, 4> ground{kGround >> 16, (kGround >> 8) & 0xFF, kGround & 0xFF, 255};
  for (const auto& alphas : {std::vector{0.4F, kAlpha}, std::vector{kAlpha, kAlpha, kAlpha}}) {
    const auto faded = drawn(soft, alphas, softBytes);
    worst = 0;
    for (size_t i = 0; i < faded.size(); ++i) {
      const float mixed =
          static_cast<float>(ground.at(i % 4)) * (1 - kAlpha) + static_cast<float>(stretched[i]) * kAlpha;
      worst = std::max(worst, static_cast<int>(std::lround(std::abs(static_cast<float>(faded[i]) - mixed))));
    }
    EXPECT_LE(worst, 2) << alphas.size() << " frames";
  }
}

// Each pixel of the small raster is copied as a square of whole pixels, in parts that SDL need not clip: a part of the
// window redrawn over the backdrop looks as it does drawn whole.
TEST_F(RendererTest, APartOfASoftBackdropRedrawnLooksAsItDoesDrawnWhole) {
  constexpr Vec2Int kScreen{540, 960};
  const auto backdrop =
      std::make_shared<Picture>(Picture{.file = ShippedAssetsFolder() / "art/ui/background.svg", .size = {1080, 1920}});
  // As it is at rest, and as it fades.
  for (const Color color : {Color::White(), Color::Rgb(0xFFFFFF, 0.45F)}) {
    const DrawList list{kScreen, 1, Color::Black(), {{DrawPicture{backdrop, {0, 0, 540, 960}}, {}, color}}};
    SoftwareCanvas whole(kScreen, _fonts);
    whole.Draw(list, Sharpness::Exact);
    const auto expected = whole.Read();
    for (const Rect region :
         {Rect{62, 499, 160, 173}, Rect{1, 2, 3, 957}, Rect{101, 0, 1, 960}, Rect{0, 333, 540, 2}}) {
      SoftwareCanvas part(kScreen, _fonts);
      part.Draw(list, Sharpness::Exact);
      part.Draw({kScreen, 1, Color::White(), {}}, Sharpness::Exact, {region});
      part.Draw(list, Sharpness::Exact, {region});
      EXPECT_EQ(part.Read().rgba, expected.rgba) << color.a << ": " << region.x << ", " << region.y;
    }
  }
}

// SDL stretches a copy that reaches past the target's edges into a picture of its whole size first: a glow at the side
// of the screen is copied in the parts that lie within it, and looks as it would on a larger screen.
TEST_F(RendererTest, AStretchedPictureThatReachesPastTheEdgesIsCopiedWithinThem) {
  constexpr int kGlow = 620;
  const auto glow =
      std::make_shared<Picture>(Picture{.file = ShippedAssetsFolder() / "art/ui/glow.svg", .size = {256, 256}});
  const auto drawn = [&](Vec2Int size, Vec2 at, size_t& largest) {
    SoftwareCanvas canvas(size, _fonts);
    const DrawList list{size,
                        1,
                        Color::Rgb(0x135762),
                        {{DrawPicture{glow, {at.x, at.y, kGlow, kGlow}}, {}, Color::Rgb(0xFFD54A, 0.16F)}}};
    static size_t most = 0;
    most = 0;
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
    SDL_GetMemoryFunctions(&malloc, &calloc, &realloc, &free);
    static SDL_malloc_func original = nullptr;
    original = malloc;
    SDL_SetMemoryFunctions([](size_t bytes) { return most = std::max(most, bytes), original(bytes); }, calloc, realloc,
                           free);
    canvas.Draw(list, Sharpness::Exact);
    SDL_SetMemoryFunctions(malloc, calloc, realloc, free);
    largest = most;
    return canvas.Read();
  };
  size_t largest = 0;
  const auto onScreen = drawn({200, 400}, {-40, -100}, largest);
  EXPECT_LT(largest, size_t{kGlow} * kGlow);
  size_t ignored = 0;
  const auto wider = drawn({400, 800}, {60, 100}, ignored);
  int worst = 0;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 200 * 4; ++x) {
      worst =
          std::max(worst, std::abs(onScreen.rgba.at(y * 200 * 4 + x) - wider.rgba.at((y + 200) * 400 * 4 + 400 + x)));
    }
  }
  EXPECT_LE(worst, 2);
}

// A large sliced picture is drawn in its nine parts from a raster at the scale of its border, also past the edges, and
// looks as it would joined. One whose middle is not even is joined.
TEST_F(RendererTest, ALargeSlicedPictureIsDrawnInPartsWhereItsSlicesAreEven) {
  // Red border, yellow middle; green in the middle of the left edge is not even along it.
  const auto frame = Svg("even.svg", R"(<rect width="20" height="20" fill="#f00"/>
                                        <rect x="2" y="4" width="16" height="14" fill="#ff0"/>)",
                         Insets::All(6));
  const auto uneven = Svg("uneven.svg", R"(<rect width="20" height="20" fill="#f00"/>
                                          <rect x="2" y="4" width="16" height="14" fill="#ff0"/>
                                          <rect y="9" width="2" height="2" fill="#0f0"/>)",
                          Insets::All(6));
  struct Case {
    Sprite picture;
    Rect rect;
    bool small;
  };
  for (const auto& [picture, rect, small] :
       {Case{frame, {10, 10, 180, 150}, true}, Case{frame, {10, -60, 180, 150}, true},
        Case{uneven, {10, 10, 180, 150}, false}}) {
    SoftwareCanvas canvas({kSide, kSide}, _fonts);
    canvas.Draw({{kSide, kSide}, 1, Color::Black(), {{DrawPicture{picture, rect, 2}}}}, Sharpness::Exact);
    _shot = canvas.Read();
    EXPECT_EQ(canvas.Cache().Bytes() * 4 < 4 * 180 * 150, small) << rect.y;
    // The border keeps its 12 pixels, of which the red takes 4 at the sides and 8 above.
    // Below the uneven mark, on the screen.
    const int middle = std::max(static_cast<int>(rect.y) + 30, 20);
    const int top = static_cast<int>(rect.Max().y);
    EXPECT_THAT((std::array{At(13, middle), At(14, middle), At(185, middle), At(186, middle), At(100, top - 8),
                            At(100, top - 9)}),
                testing::ElementsAre("r", "rg", "rg", "r", "r", "rg"))
        << rect.y;
  }
  // Once its slices are found uneven, it is drawn whole at any scale, with no raster of its parts: drawn at a new
  // scale it takes one raster fewer than where it is new.
  const auto rasterisations = [&](SoftwareCanvas& canvas, float scale) {
    const int before = canvas.Cache().Rasterisations();
    canvas.Draw({{kSide, kSide},
                 1,
                 Color::Black(),
                 {{DrawPicture{uneven, {0, 0, 90, 75}, 2}, Affine::Of({10, 10}, 0, {scale, scale})}}},
                Sharpness::Exact);
    return canvas.Cache().Rasterisations() - before;
  };
  SoftwareCanvas seen({kSide, kSide}, _fonts);
  rasterisations(seen, 2);
  SoftwareCanvas fresh({kSide, kSide}, _fonts);
  EXPECT_EQ(rasterisations(seen, 1.6F) + 1, rasterisations(fresh, 1.6F));
}

// SDL rounds where a stretched copy that it clips begins in the source, and a strip across a stretched edge came out
// empty: a part of the window redrawn over a sliced picture in parts looks as it does drawn whole.
TEST_F(RendererTest, APartOfASlicedPictureRedrawnLooksAsItDoesDrawnWhole) {
  const auto frame = Svg("even.svg", R"(<rect width="20" height="20" fill="#f00"/>
                                        <rect x="2" y="4" width="16" height="14" fill="#ff0"/>)",
                         Insets::All(6));
  const DrawList list{{kSide, kSide}, 1, Color::Black(), {{DrawPicture{frame, {10.3F, 10.5F, 180, 150}, 2}}}};
  SoftwareCanvas whole({kSide, kSide}, _fonts);
  whole.Draw(list, Sharpness::Exact);
  const auto expected = whole.Read();
  for (const Rect region : {Rect{0, 0, 100, 50}, Rect{15, 0, 2, 200}, Rect{0, 77, 200, 3}, Rect{11, 13, 5, 7}}) {
    SoftwareCanvas part({kSide, kSide}, _fonts);
    part.Draw(list, Sharpness::Exact);
    part.Draw({{kSide, kSide}, 1, Color::White(), {}}, Sharpness::Exact, {region});
    part.Draw(list, Sharpness::Exact, {region});
    EXPECT_EQ(part.Read().rgba, expected.rgba) << region.x << ", " << region.y;
  }
}

// As a board fades in by its own alpha, each frame draws its tray in another colour: the first few get rasters of their
// own, which go once the one that takes in no colour is drawn.
TEST_F(RendererTest, ALargePictureThatFadesInIsHeldOnceAfter) {
  constexpr int kLarge = 400;
  const auto white = Svg("large.svg", R"(<rect width="20" height="20" fill="#fff"/>)");
  SoftwareCanvas canvas({kLarge, kLarge}, _fonts);
  for (float alpha = 0.1F; alpha < 1.05F; alpha += 0.15F) {
    const Color tint = Color::Rgb(0xFFFFFF, std::min(alpha, 1.0F));
    canvas.Draw({{kLarge, kLarge}, 1, Color::Black(), {{DrawPicture{white, {0, 0, kLarge, kLarge}}, {}, tint}}},
                Sharpness::Exact);
  }
  EXPECT_LT(canvas.Cache().Bytes(), 2 * 4 * kLarge * kLarge);
  EXPECT_EQ(canvas.Read().rgba.at(((kLarge / 2) * kLarge + kLarge / 2) * 4), 255);
}

TEST_F(RendererTest, SlicedBordersKeepTheirSizeAndLeaveNoSeams) {
  const auto frame = Svg("frame.svg", R"(<rect width="20" height="20" fill="#f00"/>
                                         <rect x="2" y="4" width="16" height="14" fill="#ff0"/>)",
                         Insets::All(6));
  Draw({{DrawPicture{frame, {10, 10, 180, 100}, 2}}});
  EXPECT_THAT((std::array{At(13, 50), At(14, 50), At(100, 101), At(100, 102), At(100, 13), At(100, 14)}),
              testing::ElementsAre("r", "rg", "rg", "r", "r", "rg"));

  for (const Rect rect : {Rect{10.3F, 20.6F, 131.7F, 77.2F}, Rect{10, 10, 7, 150}}) {
    Draw({{DrawPicture{frame, rect, 1.37F}}});
    const Rect ink = Ink();
    EXPECT_NEAR(ink.width, rect.width, 1);
    for (int y = 0; y < ink.height; ++y) {
      for (int x = 0; x < ink.width; ++x) ASSERT_THAT(At(ink.x + x, ink.y + y), testing::StartsWith("r"));
    }
  }
}

TEST_F(RendererTest, StretchedAndTurnedEdgesHaveNoDarkFringe) {
  const DrawPicture dot{Svg("dot.svg", R"(<circle cx="10" cy="10" r="7" fill="#fff"/>)"), {-20, -20, 40, 40}};
  Draw({{dot}});
  Draw({{dot, Affine::Of({50, 50}, 0, {1.25F, 1.25F})}, {dot, Affine::Of({120, 120}, 30, {1, 1})}}, Sharpness::Quick,
       Color::White());
  EXPECT_GE(std::ranges::min(_shot.rgba), 248);
}

TEST_F(RendererTest, TextSitsOnItsBaselineAndIsAsWideAsMeasuredAtEverySize) {
  const std::string line = "HÍ AVATAR iiillH";
  EXPECT_LT(_fonts.Measure("AV", FontWeight::Bold),
            _fonts.Measure("A", FontWeight::Bold) + _fonts.Measure("V", FontWeight::Bold) - 0.01F);
  for (const float size : {12.4F, 15.5F, 18.0F, 22.7F}) {
    Draw({{DrawText{line, {10, 50}, size}}});
    // Less the margin of the last letter.
    EXPECT_NEAR(Ink().Max().x - 10, (_fonts.Measure(line, FontWeight::Bold) - 0.08F) * size, 1.25) << size;
    EXPECT_EQ(Ink().y, 50) << size;
  }
}

TEST_F(RendererTest, AnAnimationReusesRastersAndEndsSharp) {
  const auto flag = Flag();
  const auto frameAt = [&](float scale) -> std::vector<DrawItem> {
    const auto transform = Affine::Of({100, 100}, 0, {scale, scale});
    return {{DrawPicture{flag, {-50, -50, 100, 100}}, transform}, {DrawText{"ba", {0, 0}, 40}, transform}};
  };
  for (int frame = 1; frame < 60; ++frame) Draw(frameAt(static_cast<float>(frame) / 50), Sharpness::Quick);
  EXPECT_FALSE(Draw(frameAt(1.2F), Sharpness::Quick));
  EXPECT_EQ(_canvas.Cache().Rasterisations(), 2);
  // Where a window has to draw once more, exactly, when the animation stops.
  const auto stretched = _canvas.StretchedAreas();
  ASSERT_EQ(stretched.size(), 2U);
  EXPECT_NEAR(stretched[0].x, 40, 0.01);
  EXPECT_NEAR(stretched[0].width, 120, 0.01);

  for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(Draw(frameAt(1.2F), Sharpness::Quick));
  EXPECT_EQ(_canvas.Cache().Rasterisations(), 4);
  EXPECT_THAT(_canvas.StretchedAreas(), testing::IsEmpty());
}

TEST_F(RendererTest, AFrameOutOfTimeForRasterisingLeavesTheRestForTheNext) {
  Fonts fonts{ShippedAssetsFolder() / "fonts"};
  SoftwareCanvas canvas({kSide, kSide}, fonts, 1ns);
  const std::vector<DrawItem> items{
      {DrawPicture{Flag(), {0, 0, 100, 100}}, {}},
      {DrawPicture{Svg("red.svg", R"(<rect width="20" height="20" fill="#f00"/>)"), {100, 100, 100, 100}}, {}}};
  const DrawList list{{kSide, kSide}, 1, Color::Black(), items};
  EXPECT_FALSE(canvas.Draw(list, Sharpness::Quick));
  ASSERT_EQ(canvas.StretchedAreas().size(), 1U);
  EXPECT_EQ(canvas.StretchedAreas()[0], Rect(100, 100, 100, 100));
  EXPECT_EQ(canvas.Read().rgba.at(((kSide - 150) * kSide + 150) * 4), 0) << "left out";

  EXPECT_TRUE(canvas.Draw(list, Sharpness::Exact, canvas.StretchedAreas()));
  EXPECT_THAT(canvas.StretchedAreas(), testing::IsEmpty());
  EXPECT_EQ(canvas.Read().rgba.at(((kSide - 150) * kSide + 150) * 4), 255) << "drawn in the next frame";
}

TEST_F(RendererTest, WhatABusyFrameLeftOutIsDrawnAfterAFrameWithTimeToSpare) {
  Fonts fonts{ShippedAssetsFolder() / "fonts"};
  SoftwareCanvas canvas({kSide, kSide}, fonts, 1ns);
  const auto red = Svg("red.svg", R"(<rect width="20" height="20" fill="#f00"/>)");
  DrawList list{{kSide, kSide}, 1, Color::Black()};
  list.items = {{DrawPicture{Flag(), {0, 0, 50, 50}}, {}}, {DrawPicture{red, {100, 100, 100, 100}}, {}}};
  const auto redAt = [&] { return canvas.Read().rgba.at(((kSide - 150) * kSide + 150) * 4); };
  canvas.Draw(list, Sharpness::Quick);
  ASSERT_EQ(redAt(), 0) << "left out";
  EXPECT_FALSE(canvas.Cache().HadTimeToSpare());

  // Something small moves in the corner, over and over, and the screen does not come to rest.
  const auto move = [&](float x) {
    const DrawList before = list;
    list.items[0].transform = Affine::Of({x, 0}, 0, {1, 1});
    const auto damage = Damage(before, list, [](std::string_view, FontWeight) { return 1.0F; });
    canvas.Draw(list, Sharpness::Quick, canvas.Regions(damage));
  };
  move(1);
  EXPECT_EQ(redAt(), 0) << "a frame that ran out of time is followed by one that has other work";
  move(2);
  EXPECT_EQ(redAt(), 255) << "drawn once a frame has had time to spare";
  EXPECT_THAT(canvas.LeftOutAreas(), testing::IsEmpty());
}

TEST_F(RendererTest, ALargePictureTakesSeveralFramesUnderABudgetAndEndsAsIfDrawnAtOnce) {
  constexpr int kLarge = 400;
  const auto dot =
      Svg("dots.svg", R"(<rect width="20" height="20" fill="#00f"/><circle cx="7" cy="6" r="5" fill="#f00"/>
                                      <circle cx="12" cy="15" r="4.5" fill="#0f0" opacity="0.6"/>)");
  const DrawList list{{kLarge, kLarge}, 1, Color::Black(), {{DrawPicture{dot, {0, 0, kLarge, kLarge}}}}};
  SoftwareCanvas atOnce({kLarge, kLarge}, _fonts);
  atOnce.Draw(list, Sharpness::Exact);

  SoftwareCanvas inBands({kLarge, kLarge}, _fonts, 1ns);
  int frames = 1;
  for (bool sharp = inBands.Draw(list, Sharpness::Quick); !sharp; ++frames) {
    ASSERT_LT(frames, 100);
    sharp = inBands.Draw(list, Sharpness::Exact, inBands.StretchedAreas());
  }
  EXPECT_GT(frames, 2);
  const auto expected = atOnce.Read().rgba;
  const auto seen = inBands.Read().rgba;
  // Where a band meets the next, an edge's smoothing may differ by a shade.
  int worst = 0;
  int off = 0;
  for (size_t i = 0; i < seen.size(); ++i) {
    const int difference = std::abs(seen[i] - expected[i]);
    worst = std::max(worst, difference);
    off += difference > 2 ? 1 : 0;
  }
  EXPECT_LE(worst, 8);
  EXPECT_LT(off, kLarge);
}

// While it grows, the raster at the size it will rest at is made in bands, so that it is whole once it gets there.
TEST_F(RendererTest, ALargePictureThatGrowsIsWholeWhenItArrives) {
  constexpr int kLarge = 400;
  const auto dot = Svg("grows.svg", R"(<rect width="20" height="20" fill="#00f"/><circle cx="10" cy="10" r="6"/>)");
  SoftwareCanvas canvas({kLarge, kLarge}, _fonts, 1ns);
  const auto at = [&](float scale) {
    const DrawList list{{kLarge, kLarge},
                        1,
                        Color::Black(),
                        {{DrawPicture{dot, {-200, -200, 400, 400}}, Affine::Of({200, 200}, 0, {scale, scale})}}};
    return canvas.Draw(list, Sharpness::Quick);
  };
  for (int frame = 0; frame < 20; ++frame) at(0.5F + 0.02F * static_cast<float>(frame));
  EXPECT_TRUE(at(1));
}

TEST_F(RendererTest, TheCacheIsBounded) {
  const auto flag = Flag();
  // What has left the screen keeps as much as a screen's pixels, or a megabyte: each of these is half as much.
  for (float width = 300; width < 340; ++width) Draw({{DrawPicture{flag, {0, 0, width, 400}}}});
  EXPECT_LT(_canvas.Cache().Bytes(), 2 << 20);

  // Small rasters give their room back when they are forgotten.
  for (int frame = 0; frame < 40; ++frame) {
    std::vector<DrawItem> lines;
    for (int line = 0; line < 100; ++line) lines.push_back({DrawText{std::to_string(frame * 100 + line), {0, 0}, 16}});
    Draw(std::move(lines));
  }
  EXPECT_LT(_canvas.Cache().Bytes(), 2 << 20);
  // In software each has a texture of its own, which holds no more than it.
  EXPECT_EQ(_canvas.Atlas().Pages(), 0);
}

// Only what has left the screen is forgotten, though a frame that draws a part of it leaves the rest undrawn.
TEST_F(RendererTest, WhatIsOnTheScreenIsKeptWhileAPartIsRedrawn) {
  std::vector<DrawItem> items;
  // More than the cache keeps of what is off the screen.
  for (int picture = 0; picture < 40; ++picture) {
    const auto name = "p" + std::to_string(picture) + ".svg";
    items.push_back({DrawPicture{Svg(name, R"(<rect width="20" height="20" fill="#00f"/>)"), {0, 0, 100, 200}}});
  }
  DrawList list{{kSide, kSide}, 1, Color::Black(), items};
  _canvas.Draw(list, Sharpness::Exact);
  const int made = _canvas.Cache().Rasterisations();
  for (int frame = 0; frame < 3; ++frame) {
    list.items.push_back({DrawText{std::to_string(frame), {150, 100}, 16}});
    _canvas.Draw(list, Sharpness::Exact, {Rect{120, 0, 80, 200}});
  }
  _canvas.Draw(list, Sharpness::Exact);
  EXPECT_EQ(_canvas.Cache().Rasterisations(), made + 3);
}

TEST_F(RendererTest, WhatStaysOnTheScreenKeepsItsRasterWhileOtherPartsAreRedrawn) {
  const auto flag = Flag();
  const DrawItem still{DrawText{"ba", {10, 10}, 16}};
  const auto frame = [&](float width) {
    return DrawList{{kSide, kSide}, 1, Color::Black(), {still, {DrawPicture{flag, {100, 100, width, width}}}}};
  };
  _canvas.Draw(frame(900), Sharpness::Exact);
  // Each frame rasterises a large picture anew, and redraws only the part that it covers.
  for (float width = 901; width < 910; ++width) _canvas.Draw(frame(width), Sharpness::Exact, {{100, 100, 100, 100}});
  const int rasterised = _canvas.Cache().Rasterisations();
  _canvas.Draw(frame(909), Sharpness::Exact);
  EXPECT_EQ(_canvas.Cache().Rasterisations(), rasterised) << "the text was forgotten";
  EXPECT_LT(_canvas.Cache().Bytes(), 20 << 20) << "the pictures that went were";
}

// What moves over many items that keep still is drawn over a picture of those, kept off the screen. Drawn only where
// it changed, each frame looks as if drawn whole, also as one of those beneath changes or goes, or a fade begins.
TEST_F(RendererTest, WhatMovesOverManyStillItemsLooksAsIfDrawnWhole) {
  const auto flag = Flag();
  const auto white = Svg("white.svg", R"(<rect width="20" height="20" fill="#fff"/>)");
  DrawList list{{kSide, kSide}, 1, Color::Black()};
  for (int tile = 0; tile < 40; ++tile) {
    const Rect rect{25.0F * static_cast<float>(tile % 8), 40.0F * static_cast<float>(tile / 8), 24, 38};
    list.items.push_back({DrawPicture{tile % 3 != 0 ? white : flag, rect}, {}, Color::Rgb(0xFFCC88, 0.8F)});
  }
  const auto still = list.items.size();
  SoftwareCanvas whole{{kSide, kSide}, _fonts};
  _canvas.Draw(list, Sharpness::Exact);
  for (int frame = 0; frame < 24; ++frame) {
    DrawList next = list;
    next.items.resize(still - (frame >= 16 ? 1 : 0));
    const auto at = [&](float x, float y) { return Affine::Of({x, y}, 10.0F * static_cast<float>(frame), {1, 1}); };
    next.items.push_back({DrawPicture{flag, {-15, -15, 30, 30}}, at(20 + 7.0F * frame, 30 + 5.0F * frame)});
    next.items.push_back({DrawPicture{white, {-8, -8, 16, 16}}, at(180 - 6.0F * frame, 100), Color::Rgb(0x00FF00)});
    if (frame == 8) next.items[5].color = Color::Rgb(0x0000FF);
    if (frame == 16) next.items.erase(next.items.begin() + 3);
    if (frame >= 20) {
      for (auto& item : next.items) item.color.a *= 0.5F;
      next.fades = {{0, next.items.size(), 0.5F}};
    }
    const auto regions = Damage(list, next, [](std::string_view, FontWeight) { return 1.0F; });
    list = std::move(next);
    _canvas.Draw(list, Sharpness::Exact, regions);
    whole.Draw(list, Sharpness::Exact);
    const auto partly = _canvas.Read().rgba;
    const auto wholly = whole.Read().rgba;
    // A tint is taken while copying or ahead of it, as the raster cache has seen it, which rounds a little apart.
    const auto apart = std::ranges::mismatch(partly, wholly, [](int a, int b) { return std::abs(a - b) <= 3; });
    EXPECT_EQ(apart.in1, partly.end()) << "frame " << frame << ", pixel " << (apart.in1 - partly.begin()) / 4;
  }
}

// Also where the window rests between two flights, and lets go of what lay beneath the first.
TEST_F(RendererTest, WhatFliesBackAndForthOverStillItemsLooksAsIfDrawnWhole) {
  const auto white = Svg("white.svg", R"(<rect width="20" height="20" fill="#fff"/>)");
  DrawList list{{kSide, kSide}, 1, Color::Black()};
  for (int tile = 0; tile < 64; ++tile) {
    const Rect rect{25.0F * static_cast<float>(tile % 8), 25.0F * static_cast<float>(tile / 8), 24, 24};
    list.items.push_back({DrawPicture{white, rect}, {}, Color::Rgb(0x203040 * (1 + tile % 5))});
  }
  const auto still = list.items.size();
  SoftwareCanvas whole{{kSide, kSide}, _fonts};
  _canvas.Draw(list, Sharpness::Exact);
  const SdlBytes bytes;
  // Along rows and back, so that it comes to where the picture beneath it was drawn long before.
  for (int frame = 0; frame < 160; ++frame) {
    if (frame == 120) {
      const size_t flying = bytes.Now();
      _canvas.Rest();
      // At least a band of the window's width beneath the way.
      EXPECT_GE(flying - bytes.Now(), size_t{kSide} * 64 * 4);
    }
    DrawList next = list;
    next.items.resize(still);
    const int step = frame % 80;
    const float x = 10.0F + 9.0F * static_cast<float>(step < 40 ? step % 20 : 19 - step % 20);
    const float y = 10.0F + 23.0F * static_cast<float>(step < 40 ? step / 20 : 3 - step / 20) + frame / 80;
    next.items.push_back({DrawPicture{white, {-6, -6, 12, 12}}, Affine::Of({x, y}, 0, {1, 1}), Color::Rgb(0xFF2000)});
    const auto regions = Damage(list, next, [](std::string_view, FontWeight) { return 1.0F; });
    list = std::move(next);
    _canvas.Draw(list, Sharpness::Exact, regions);
    whole.Draw(list, Sharpness::Exact);
    ASSERT_EQ(_canvas.Read().rgba, whole.Read().rgba) << "frame " << frame;
  }
}

// A cover that fades out over all of the window keeps no picture of what lies beneath it, and a tile that flies down a
// tall window keeps only the bands of it that its last frames copied.
TEST_F(RendererTest, WhatLiesBeneathIsKeptOnlyWhereTheNextFramesCopyIt) {
  // With corners of their own alpha, as tiles have.
  const auto white = Svg("round.svg", R"(<rect width="20" height="20" rx="5" fill="#fff"/>)");
  constexpr Vec2Int kTall{100, 640};
  constexpr std::int64_t kBand = std::int64_t{kTall.x} * 64 * 4;
  DrawList list{kTall, 1, Color::Black()};
  for (int tile = 0; tile < 100; ++tile) {
    const Rect rect{25.0F * static_cast<float>(tile % 4), 3 + 25.0F * static_cast<float>(tile / 4), 24, 24};
    // Each in a colour of its own, which a tile seen in two frames gets a tinted copy of.
    list.items.push_back({DrawPicture{white, rect}, {}, Color::Rgb(0x203040 + 0x010101 * static_cast<unsigned>(tile))});
  }
  const auto still = list.items.size();
  SoftwareCanvas canvas{kTall, _fonts};
  SoftwareCanvas whole{kTall, _fonts};
  canvas.Draw(list, Sharpness::Exact);
  whole.Draw(list, Sharpness::Exact);
  const SdlBytes bytes;
  // What the canvas holds of SDL's memory, against what it held before the first frame.
  std::int64_t held = 0;
  std::int64_t most = 0;
  const auto show = [&](const DrawItem& above) {
    DrawList next = list;
    next.items.resize(still);
    next.items.push_back(above);
    const auto regions = Damage(list, next, [](std::string_view, FontWeight) { return 1.0F; });
    list = std::move(next);
    const auto before = static_cast<std::int64_t>(bytes.Now());
    canvas.Draw(list, Sharpness::Exact, regions);
    held += static_cast<std::int64_t>(bytes.Now()) - before;
    most = std::max(most, held);
    whole.Draw(list, Sharpness::Exact);
    // A tile drawn where nothing is kept is tinted as it is copied, which rounds apart from its tinted copy.
    const auto drawn = canvas.Read().rgba;
    const auto wanted = whole.Read().rgba;
    int worst = 0;
    for (size_t i = 0; i < drawn.size(); ++i) worst = std::max(worst, std::abs(drawn[i] - wanted[i]));
    return worst;
  };
  const auto rasters = canvas.Cache().Bytes();
  for (int frame = 0; frame < 10; ++frame) {
    const float alpha = 1 - 0.1F * static_cast<float>(frame);
    const Rect all{0, 0, static_cast<float>(kTall.x), static_cast<float>(kTall.y)};
    ASSERT_LE(show({DrawPicture{{}, all}, {}, Color{0.1F, 0.2F, 0.3F, alpha}}), 2) << "cover, frame " << frame;
  }
  EXPECT_LT(most, kBand);
  // As in a picture beneath: the tiles get no tinted copies.
  EXPECT_EQ(canvas.Cache().Bytes(), rasters);

  most = 0;
  const size_t taken = SdlBytes::Taken(kBand);
  // Down the window and back up, so that it comes to bands that went.
  for (int frame = 0; frame < 48; ++frame) {
    const int step = frame < 24 ? frame : 47 - frame;
    const Vec2 at{50, 12 + 26.0F * static_cast<float>(step)};
    ASSERT_LE(show({DrawPicture{white, {-6, -6, 12, 12}}, Affine::Of(at, 0, {1, 1}), Color::Rgb(0xFF2000)}), 2)
        << "flight, frame " << frame;
  }
  EXPECT_GT(most, kBand);
  EXPECT_LT(most, 5 * kBand);
  // A band let go is made again from its memory: the flight passes over the 10 bands twice, and took 21 blocks where
  // each was made anew.
  EXPECT_LE(SdlBytes::Taken(kBand) - taken, 5U);
}

TEST_F(RendererTest, AMissingPictureIsNamedOnceAndTheRestIsDrawn) {
  std::vector<std::string> log;
  const auto listening = Console::Written().Subscribe([&](LogLevel, std::string_view line) { log.emplace_back(line); });
  const auto lost = std::make_shared<Picture>(Picture{.file = _folder / "lost.svg", .size = {20, 20}});
  for (int frame = 0; frame < 2; ++frame) Draw({{DrawPicture{lost, {0, 0, 9, 9}}}, {DrawPicture{{}, {0, 0, 9, 9}}}});
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("lost.svg")));
  EXPECT_EQ(At(4, 4), "rgb");
}

TEST_F(RendererTest, ABrokenViewBoxIsNamedAndTheRestIsDrawn) {
  std::vector<std::string> log;
  const auto listening = Console::Written().Subscribe([&](LogLevel, std::string_view line) { log.emplace_back(line); });
  const std::array<std::pair<std::string, std::string>, 2> cases{
      {{"words.svg", R"(viewBox="0 0 twenty 20")"}, {"open.svg", R"(viewBox="0 0 20 20>)"}}};
  for (const auto& [name, view] : cases) {
    SCOPED_TRACE(view);
    log.clear();
    DiskFiles(_folder.Path()).Write(_folder / name, "<svg " + view + "><rect width=20 height=20/></svg>");
    const auto broken = std::make_shared<Picture>(Picture{.file = _folder / name, .size = {20, 20}});
    Draw({{DrawPicture{broken, {0, 0, 9, 9}}}, {DrawPicture{{}, {0, 0, 9, 9}}}});
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(name)));
    EXPECT_EQ(At(4, 4), "rgb");
  }
}

// A weight that cannot be read is named once, and the other takes its place; with neither, text takes room unseen.
TEST_F(RendererTest, ABrokenFontIsNamedOnceAndStoodInFor) {
  std::vector<std::string> log;
  const auto listening = Console::Written().Subscribe([&](LogLevel, std::string_view line) { log.emplace_back(line); });
  const auto shipped = ShippedAssetsFolder() / "fonts";
  DiskFiles disk(_folder.Path());
  disk.Write(_folder / "Quicksand-Bold.ttf", "not a font");
  disk.Write(_folder / "Quicksand-Medium.ttf", disk.Read(shipped / "Quicksand-Medium.ttf"));
  {
    Fonts fonts(_folder.Path());
    for (int time = 0; time < 2; ++time) {
      EXPECT_EQ(fonts.Measure("banana", FontWeight::Bold), _fonts.Measure("banana", FontWeight::Medium));
      EXPECT_TRUE(fonts.Rasterise("banana", FontWeight::Bold, 40 * Fonts::kStepsPerPixel).pixels);
    }
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Quicksand-Bold.ttf")));
  }

  disk.Write(_folder / "Quicksand-Medium.ttf", "");
  log.clear();
  Fonts fonts(_folder.Path());
  EXPECT_GT(fonts.Measure("banana", FontWeight::Medium), fonts.Measure("ba", FontWeight::Medium));
  EXPECT_GT(fonts.Metrics(FontWeight::Bold).ascent, 0);
  EXPECT_FALSE(fonts.Rasterise("banana", FontWeight::Medium, 40 * Fonts::kStepsPerPixel).pixels);
  EXPECT_THAT(log, testing::UnorderedElementsAre(testing::HasSubstr("Quicksand-Bold.ttf"),
                                                 testing::HasSubstr("Quicksand-Medium.ttf")));
}

// A picture that may soon take an item's place, as a disabled button's face once it is enabled, is rasterised ahead
// while a frame has time, and kept while others come and go, so that the frame that shows it need not; with no time
// left, nothing is, and the frame is no less sharp.
TEST_F(RendererTest, APictureNamedAheadIsReadyByTheFrameThatShowsIt) {
  const auto grey = Svg("grey.svg", R"(<rect width="20" height="20" fill="#888"/>)", Insets::All(6));
  const auto face = Svg("face.svg", R"(<rect width="20" height="20" fill="#f00"/>
                                       <rect x="2" y="4" width="16" height="14" fill="#ff0"/>)",
                        Insets::All(6));
  // More than the cache keeps of what is off the screen.
  std::vector<DrawItem> others;
  for (int picture = 0; picture < 40; ++picture) {
    const auto name = "p" + std::to_string(picture) + ".svg";
    others.push_back({DrawPicture{Svg(name, R"(<rect width="20" height="20" fill="#00f"/>)"), {0, 0, 100, 200}}});
  }
  // Joined, as a button is, and in its nine parts.
  for (const Rect rect : {Rect{10, 10, 60, 40}, Rect{10, 10, 180, 150}}) {
    DrawList list{{kSide, kSide}, 1, Color::Black(), {{DrawPicture{grey, rect, 2}}}};
    list.ahead = {{DrawPicture{face, rect, 2}}};
    SoftwareCanvas canvas({kSide, kSide}, _fonts);
    EXPECT_TRUE(canvas.Draw(list, Sharpness::Quick));
    DrawList busy = list;
    busy.items.insert(busy.items.end(), others.begin(), others.end());
    canvas.Draw(busy, Sharpness::Quick);
    busy.items = list.items;
    busy.items.push_back({DrawText{"ba", {150, 150}, 16}});
    canvas.Draw(busy, Sharpness::Quick);
    const int made = canvas.Cache().Rasterisations();
    list.items = std::exchange(list.ahead, {});
    EXPECT_TRUE(canvas.Draw(list, Sharpness::Quick));
    EXPECT_EQ(canvas.Cache().Rasterisations(), made) << rect.width;
    SoftwareCanvas fresh({kSide, kSide}, _fonts);
    fresh.Draw(list, Sharpness::Exact);
    EXPECT_EQ(canvas.Read().rgba, fresh.Read().rgba) << rect.width;
  }

  // A frame out of time makes nothing ahead, and the frame that shows it makes it; unless a frame that draws nothing,
  // as a still window's does while something named ahead is still to be made, has made it before.
  for (const bool still : {false, true}) {
    SoftwareCanvas hurried({kSide, kSide}, _fonts, 1ns);
    DrawList list{{kSide, kSide}, 1, Color::Black(), {{DrawPicture{grey, {10, 10, 60, 40}, 2}}}};
    list.ahead = {{DrawPicture{face, {10, 10, 60, 40}, 2}}};
    EXPECT_TRUE(hurried.Draw(list, Sharpness::Quick));
    EXPECT_FALSE(hurried.IsSettled());
    if (still) {
      hurried.Draw(list, Sharpness::Exact, {});
      EXPECT_TRUE(hurried.IsSettled());
    }
    const int made = hurried.Cache().Rasterisations();
    list.items = std::exchange(list.ahead, {});
    hurried.Draw(list, Sharpness::Quick);
    EXPECT_EQ(hurried.Cache().Rasterisations() > made, !still) << still;
    EXPECT_TRUE(hurried.IsSettled());
  }
}

// A dialog that opens in a frame with no time to rasterise all of it is not shown as an empty card with its texts: it
// comes whole or not yet, what lies beneath it showing meanwhile, and stays so once its fade has ended.
TEST_F(RendererTest, AGroupThatAFrameCannotRasteriseWholeIsNotShownUntilItCanBe) {
  SoftwareCanvas canvas({kSide, kSide}, _fonts, 1ns);
  const auto blue = Svg("blue.svg", R"(<rect width="20" height="20" fill="#00f"/>)");
  DrawList list{{kSide, kSide}, 1, Color::Black(), {{DrawPicture{blue, {0, 0, 200, 200}}, {}}}};
  canvas.Draw(list, Sharpness::Quick);
  const Bitmap beneath = canvas.Read();
  // A card, the three pictures on it, each at its own place, and a line of text.
  list.items.push_back(
      {DrawPicture{Svg("card.svg", R"(<rect width="20" height="20" fill="#fff"/>)"), {20, 20, 160, 160}},
       {},
       {1, 1, 1, 0.5F}});
  for (const int x : {40, 90, 140}) {
    const auto name = "red" + std::to_string(x) + ".svg";
    list.items.push_back(
        {DrawPicture{Svg(name, R"(<rect width="20" height="20" fill="#f00"/>)"), {x - 10.0F, 90, 20, 20}},
         {},
         {1, 1, 1, 0.5F}});
  }
  list.items.push_back({DrawText{"47h", {30, 140}, 20}, {}, {1, 0, 0, 0.5F}});
  list.fades = {{1, 6, 0.5F}};
  // Where each picture lies, and where the card is bare: red, white, or the blue beneath; or all that lies beneath.
  const auto shown = [&](const SoftwareCanvas& on) {
    const Bitmap shot = on.Read();
    if (shot.rgba == beneath.rgba) return "beneath"s;
    const auto at = [&](int x, int y) {
      const auto* pixel = &shot.rgba.at(((kSide - 1 - y) * kSide + x) * 4);
      return pixel[1] > 100 ? 'w' : pixel[0] > 100 ? 'r' : 'b';
    };
    return std::string{at(40, 100), at(90, 100), at(140, 100), at(100, 40)};
  };
  // With no budget, a frame makes all that it needs.
  SoftwareCanvas unhurried({kSide, kSide}, _fonts);
  unhurried.Draw({list.size, 1, list.background, {list.items[0]}}, Sharpness::Quick);
  unhurried.Draw(list, Sharpness::Quick);
  EXPECT_EQ(shown(unhurried), "rrrw");
  canvas.Draw(list, Sharpness::Quick);
  EXPECT_EQ(shown(canvas), "beneath");
  // Its fade ends, and a frame damages only a part of it.
  for (auto& item : list.items) item.color = item.color.WithAlpha(1);
  list.fades.clear();
  int frames = 0;
  for (; !canvas.IsSettled() && frames < 20; ++frames) {
    canvas.Draw(list, Sharpness::Quick, {{80, 90, 20, 20}});
    EXPECT_THAT(shown(canvas), testing::AnyOf("beneath", "rrrw")) << "frame " << frames;
    // As a still window sharpens what is blurred.
    canvas.Draw(list, Sharpness::Exact, canvas.BlurredAreas());
    EXPECT_THAT(shown(canvas), testing::AnyOf("beneath", "rrrw")) << "frame " << frames;
  }
  EXPECT_GT(frames, 1);
  EXPECT_EQ(shown(canvas), "rrrw");
}

// The frames that hold a fading screen back draw its picture off the screen ahead, in bands, as far as they have time;
// the frame that shows it shows all of it.
TEST_F(RendererTest, AHeldScreenThatFadesIsShownWholeAfterItsPictureIsDrawnAhead) {
  const auto blue = Svg("blue.svg", R"(<rect width="20" height="20" fill="#00f"/>)");
  DrawList list{{kSide, kSide}, 1, Color::Black(), {{DrawPicture{blue, {0, 0, 200, 200}}, {}}}};
  // A card over all of the screen, and rows of pictures on it, enough to be faded as one picture.
  list.items.push_back({DrawPicture{Svg("card.svg", R"(<rect width="20" height="20" fill="#fff"/>)"), {0, 0, 200, 200}},
                        {},
                        {1, 1, 1, 0.5F}});
  for (int row = 0; row < 12; ++row) {
    const auto name = "row" + std::to_string(row) + ".svg";
    list.items.push_back(
        {DrawPicture{Svg(name, R"(<rect width="20" height="20" fill="#f00"/>)"), {20, 10 + row * 15.0F, 160, 10}},
         {},
         {1, 1, 1, 0.5F}});
  }
  list.fades = {{1, list.items.size(), 0.5F}};
  SoftwareCanvas unhurried({kSide, kSide}, _fonts);
  unhurried.Draw({list.size, 1, list.background, {list.items[0]}}, Sharpness::Quick);
  unhurried.Draw(list, Sharpness::Quick);
  SoftwareCanvas canvas({kSide, kSide}, _fonts, 1ns);
  canvas.Draw({list.size, 1, list.background, {list.items[0]}}, Sharpness::Quick);
  const Bitmap beneath = canvas.Read();
  int frames = 0;
  for (; canvas.Read().rgba == beneath.rgba && frames < 40; ++frames) canvas.Draw(list, Sharpness::Quick);
  EXPECT_GT(frames, 1);
  EXPECT_EQ(canvas.Read().rgba, unhurried.Read().rgba);
}

// What a cover hid, as it begins to fade out over a new screen, is shown whole or not yet, though it does not fade.
TEST_F(RendererTest, WhatACoverBeginsToShowIsShownWhole) {
  std::vector<DrawItem> screen;
  for (int row = 0; row < 12; ++row) {
    const auto name = "tile" + std::to_string(row) + ".svg";
    screen.push_back(
        {DrawPicture{Svg(name, R"(<rect width="20" height="20" fill="#0f0"/>)"), {20, 2 + row * 16.0F, 160, 12}}, {}});
  }
  const auto listAt = [&](float cover) {
    DrawList list{{kSide, kSide}, 1, Color::Black(), screen};
    list.items.push_back({DrawPicture{{}, {0, 0, 200, 200}}, {}, {0, 0, 1, cover}});
    return list;
  };
  SoftwareCanvas canvas({kSide, kSide}, _fonts, 1ns);
  canvas.Draw({{kSide, kSide}, 1, Color::Black(), {listAt(1).items.back()}}, Sharpness::Quick);
  const Bitmap covered = canvas.Read();
  SoftwareCanvas whole({kSide, kSide}, _fonts);
  int held = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const auto list = listAt(1 - 0.02F * static_cast<float>(frame + 1));
    canvas.Draw(list, Sharpness::Quick);
    whole.Draw(list, Sharpness::Quick);
    if (held == frame && canvas.Read().rgba == covered.rgba) {
      ++held;
      continue;
    }
    ASSERT_EQ(canvas.Read().rgba, whole.Read().rgba) << "frame " << frame;
  }
  EXPECT_GT(held, 1);
  EXPECT_LT(held, 40);
}

// A screen held back as the cover of a change of screens fades out beneath it is drawn faded item by item while the
// cover changes: the frame that shows it, having drawn ahead, saw what lay beneath it twice, and took that for still.
TEST_F(RendererTest, AHeldScreenOverAFadingCoverKeepsNoPicturesOfWhatLiesBeneath) {
  // A card over half of the screen, with rows on it, enough to be faded as one picture.
  std::vector<DrawItem> screen{
      {DrawPicture{Svg("white.svg", R"(<rect width="20" height="20" fill="#fff"/>)"), {0, 0, 200, 100}},
       {},
       {1, 1, 1, 0.5F}}};
  for (int row = 0; row < 12; ++row) {
    const auto name = "line" + std::to_string(row) + ".svg";
    screen.push_back(
        {DrawPicture{Svg(name, R"(<rect width="20" height="20" fill="#f00"/>)"), {20, 2 + row * 8.0F, 160, 4}},
         {},
         {1, 1, 1, 0.5F}});
  }
  const auto listAt = [&](float cover) {
    DrawList list{{kSide, kSide}, 1, Color::Black(), {{DrawPicture{{}, {0, 0, 200, 200}}, {}, {0, 0, 1, cover}}}};
    list.items.insert(list.items.end(), screen.begin(), screen.end());
    list.fades = {{1, list.items.size(), 0.5F}};
    return list;
  };
  SoftwareCanvas canvas({kSide, kSide}, _fonts, 1ns);
  canvas.Draw({{kSide, kSide}, 1, Color::Black(), {listAt(1).items[0]}}, Sharpness::Quick);
  const Bitmap beneath = canvas.Read();
  SoftwareCanvas whole({kSide, kSide}, _fonts);
  const SdlBytes bytes;
  const size_t window = size_t{kSide} * kSide * 4;
  size_t pictures = 0;  // of the window's size, that the canvas made
  int held = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const auto list = listAt(1 - 0.02F * static_cast<float>(frame));
    const size_t before = SdlBytes::Taken(window);
    canvas.Draw(list, Sharpness::Quick);
    pictures += SdlBytes::Taken(window) - before;
    whole.Draw(list, Sharpness::Quick);
    if (held == frame && canvas.Read().rgba == beneath.rgba) {
      ++held;
      continue;
    }
    // Faded one by one, as the canvas without a budget fades them too, within a step of rounding.
    const auto drawn = canvas.Read().rgba;
    const auto wanted = whole.Read().rgba;
    int worst = 0;
    for (size_t i = 0; i < drawn.size(); ++i) worst = std::max(worst, std::abs(drawn[i] - wanted[i]));
    ASSERT_LE(worst, 1) << "frame " << frame;
  }
  EXPECT_GT(held, 1);
  EXPECT_LT(held, 40);
  EXPECT_EQ(pictures, 0U);
}

}  // namespace

}  // namespace mornetta
