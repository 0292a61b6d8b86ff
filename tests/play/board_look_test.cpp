// What the board looks like, measured on the picture that a window would show.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_store.hpp"
#include "engine/json/json.hpp"
#include "engine/ports/display.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/ui/kit/theme.hpp"
#include "gameplay/app/app_core.hpp"
#include "gameplay/levels/level_info.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_view.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {
namespace {

using Rgb = std::array<double, 3>;  // 0 to 255

// How a viewer with no cones of one kind sees a colour, as a linear transform of linear RGB at full severity.
using Vision = std::array<Rgb, 3>;
constexpr std::array<std::pair<const char*, Vision>, 4> kVisions{{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

double ToLinear(double channel) {
  const double c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double FromLinear(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

Rgb Seen(const Rgb& color, const Vision& vision) {
  const Rgb linear{ToLinear(color[0]), ToLinear(color[1]), ToLinear(color[2])};
  Rgb seen{};
  for (int row = 0; row < 3; ++row) {
    const double sum = vision[row][0] * linear[0] + vision[row][1] * linear[1] + vision[row][2] * linear[2];
    seen[row] = FromLinear(sum);
  }
  return seen;
}

// CIE L*a*b*, D65.
Rgb Lab(const Rgb& color) {
  const double r = ToLinear(color[0]), g = ToLinear(color[1]), b = ToLinear(color[2]);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Rgb& one, const Rgb& other) {
  const Rgb a = Lab(one), b = Lab(other);
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

double Luminance(const Rgb& color) {
  return 0.2126 * ToLinear(color[0]) + 0.7152 * ToLinear(color[1]) + 0.0722 * ToLinear(color[2]);
}

class Picture {
 public:
  explicit Picture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

  Rgb At(int x, int y) const {
    const auto* pixel = &_bitmap.rgba.at(4 * (static_cast<std::size_t>(y) * _bitmap.size.x + x));
    return {double(pixel[0]), double(pixel[1]), double(pixel[2])};
  }

  // The ground of a part of the picture: the median of its pixels, less those of dark letters and marks.
  Rgb Ground(const Rect& rect) const {
    std::array<std::vector<double>, 3> channels;
    for (int y = int(rect.y); y < int(rect.Max().y); ++y) {
      for (int x = int(rect.x); x < int(rect.Max().x); ++x) {
        const Rgb pixel = At(x, y);
        if (Luminance(pixel) < 0.1) continue;
        for (int c = 0; c < 3; ++c) channels[c].push_back(pixel[c]);
      }
    }
    Rgb median{};
    for (int c = 0; c < 3; ++c) {
      auto& values = channels[c];
      if (values.empty()) throw Exception("Nothing but ink to measure");
      std::ranges::nth_element(values, values.begin() + values.size() / 2);
      median[c] = values[values.size() / 2];
    }
    return median;
  }

  // The share of the pixels of two equal rectangles whose lightness differs by more than a quarter.
  double LightnessDifference(const Rect& one, const Rect& other) const {
    int differing = 0, all = 0;
    for (int y = 0; y < int(one.height); ++y) {
      for (int x = 0; x < int(one.width); ++x, ++all) {
        const double a = Lab(At(int(one.x) + x, int(one.y) + y))[0];
        const double b = Lab(At(int(other.x) + x, int(other.y) + y))[0];
        if (std::abs(a - b) > 25) ++differing;
      }
    }
    return double(differing) / std::max(all, 1);
  }

 private:
  Bitmap _bitmap;
};

// The face of a tile: within its square, below the mark and above the letters' descent.
Rect Face(const Rect& tile) {
  return {tile.x + 0.1F * tile.width, tile.y + 0.08F * tile.height, 0.8F * tile.width, 0.7F * tile.height};
}

void ExpectApart(const std::map<std::string, Rgb>& colors) {
  for (const auto& [vision, matrix] : kVisions) {
    for (auto one = colors.begin(); one != colors.end(); ++one) {
      for (auto other = std::next(one); other != colors.end(); ++other) {
        const double difference = DeltaE(Seen(one->second, matrix), Seen(other->second, matrix));
        EXPECT_GE(difference, 20) << one->first << " and " << other->first << " under " << vision;
      }
    }
  }
}

class BoardLook : public PlayTest {
 protected:
  // The screen's rectangles count from the bottom, the picture's rows from the top.
  Rect FromTop(const Node& node) {
    Rect rect = GetEngine().ScreenRect(node);
    rect.y = static_cast<float>(GetEngine().display.size.y) - rect.Max().y;
    return rect;
  }
};

TEST_F(BoardLook, ThreeHintsStayApartForEveryEyeAndCarryMarksOfTheirOwn) {
  StartAtLevel(20);
  EnterLevel();
  Press("OnTryAddClue");
  Wait(1s);
  for (int hint = 0; hint < 3; ++hint) {
    Resolve<SignalBus>().Fire(BoosterApplicationApproved{BoosterName::show_syllables, true});
    Wait(0.5s);
  }
  Wait(1.5s);
  const Picture picture(GetEngine().Snapshot());

  // One free tile of each hint, and a plain one.
  const auto& board = Resolve<Board>();
  std::map<std::string, Rgb> tiles;
  std::map<int, Rect> marks;
  for (const auto& cell : board.Model().GetNonBlockedCells()) {
    const int order = cell->HighlightOrder();
    const std::string name = order == 0 ? "plain tile" : "hint " + std::to_string(order);
    if (tiles.contains(name)) continue;
    const Node& view = board.TryGetCellViewByCell(cell)->GetNode();
    tiles[name] = picture.Ground(Face(FromTop(view)));
    const Node* mark = view.Find("Hint Mark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->IsActiveInHierarchy(), order > 0) << name;
    if (order > 0) marks[order] = FromTop(*mark);
  }
  ASSERT_EQ(tiles.size(), 4U) << "a plain tile and three hints";
  ExpectApart(tiles);

  std::map<std::string, Rgb> clues;
  for (const NodeView& clue : Look().With("CluePresenter")) {
    clues["clue " + std::to_string(clues.size() + 1)] = picture.Ground(clue.rect);
  }
  ASSERT_EQ(clues.size(), 3U);
  ExpectApart(clues);

  // The marks tell the hints apart in lightness alone.
  for (const auto& [one, other] : {std::pair{1, 2}, {1, 3}, {2, 3}}) {
    EXPECT_GT(picture.LightnessDifference(marks.at(one), marks.at(other)), 0.05) << one << " and " << other;
  }
}

// Every syllable of the shipped levels fits its tile at a size that can be read: the board of each side is laid
// with the widest of that side, in either language.
TEST_F(BoardLook, TheWidestSyllablesFitTheirTilesAtTheSmallestTextSize) {
  StartAtLevel(20);
  std::map<int, std::pair<float, Syllable>> widest;
  for (const char* file :
       {"Level Database EN", "Level Database ES", "Rare Level Database EN", "Rare Level Database ES"}) {
    const std::string text = Assets().Text(fmt::format("levels/{}.json", file));
    for (const auto item : Json::SplitItems(text)) {
      const auto level = LevelInfoFactory::TryCreate(Json::Parse(item));
      if (!level) continue;
      for (const auto& layer : level->Syllables()) {
        for (const auto& syllable : layer) {
          const float width = Display().MeasureText(syllable.ToString(), FontWeight::Bold);
          auto& [most, which] = widest[level->Size()];
          if (width > most) most = width, which = syllable;
        }
      }
    }
  }
  ASSERT_EQ(widest.size(), 5U);
  for (const auto& [side, entry] : widest) {
    SCOPED_TRACE(entry.second.ToString());
    const std::vector<Syllable> tiles(static_cast<std::size_t>(side * side), entry.second);
    const Word word(std::vector<Syllable>(tiles.begin(), tiles.begin() + 2), "Clue");
    std::vector<Word> words(tiles.size() / 2, word);
    if (tiles.size() % 2 == 1) words.front() = Word(std::vector<Syllable>(3, entry.second), "Clue");
    Resolve<AppCore>().GoToGame(LoadedLevelInfo::StandardLevel(1, {"widest", {tiles}, words}, nullptr, false));
    Wait(1s);
    const ScreenView screen = Look();
    const auto tile = std::ranges::find(screen.nodes, "Syllable", &NodeView::name);
    ASSERT_NE(tile, screen.nodes.end());
    EXPECT_FALSE(tile->clipped);
    const float unitsPerPixel = 1080.0F / static_cast<float>(GetEngine().display.size.x);
    EXPECT_GE(std::round(tile->textSize * unitsPerPixel), Theme::kSmallestTextSize) << side;
  }
}

}  // namespace
}  // namespace mornetta
