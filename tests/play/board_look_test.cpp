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
#include "engine/ui/text.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/ui/kit/indicators.hpp"
#include "foundation/ui/kit/theme.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_info.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/scene/app_core.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "gameplay/views/cell_view.hpp"
#include "play/play_fixture.hpp"
#include "support/pictures.hpp"

namespace mornetta {
namespace {

// The face of a tile: within its square, below the mark and above the letters' descent.
Rect Face(const Rect& tile) {
  return {tile.x + 0.1F * tile.width, tile.y + 0.08F * tile.height, 0.8F * tile.width, 0.7F * tile.height};
}

// Whether a point lies on the rounded face of a tile rather than on the ground beyond its corners.
bool OnFace(const Rect& tile, Vec2 point) {
  const float inset = 0.06F * tile.width, radius = 0.18F * tile.width;
  const Rect face{tile.x + inset, tile.y + inset, tile.width - 2 * inset, tile.height - 2 * inset};
  const Vec2 nearest{std::clamp(point.x, face.x + radius, face.Max().x - radius),
                     std::clamp(point.y, face.y + radius, face.Max().y - radius)};
  return std::hypot(point.x - nearest.x, point.y - nearest.y) <= radius;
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
  const ScreenPicture picture(GetEngine().Snapshot());

  // One free tile of each hint, and a plain one.
  const auto& board = Resolve<Board>();
  std::map<std::string, Rgb> tiles;
  std::map<int, Rect> marks;
  for (const auto& cell : board.Cells()) {
    if (cell->IsLocked() && !cell->IsHighlighted() && !tiles.contains("locked tile")) {
      tiles["locked tile"] = picture.Ground(Face(FromTop(board.TryGetCellViewByCell(cell)->GetNode())));
    }
  }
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
  ASSERT_EQ(tiles.size(), 5U) << "a plain tile, a locked one and three hints";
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

// At the height of the blink of a wrong word and of the flash of a right one, in the dock.
TEST_F(BoardLook, RightAndWrongStayApartForEveryEyeAndTheirSignsStandOut) {
  StartAtLevel(20);
  EnterLevel();
  const auto feedback = [&](std::string_view syllables, std::string_view sign) {
    DockTiles(syllables);
    Wait(0.5s);
    PressSubmit();
    Wait(0.25s);
    const ScreenPicture picture(GetEngine().Snapshot());
    const ScreenView screen = Look();
    const NodeView* marked = screen.Find(sign);
    if (!marked) throw Exception(fmt::format("No {}", sign));
    const Node* tile = marked->node->Parent();
    while (tile && !tile->Get<CellDragView>()) tile = tile->Parent();
    EXPECT_TRUE(tile) << sign;
    const Rgb ground = picture.Ground(Face(FromTop(*tile)));
    EXPECT_GE(Contrast(picture.Disc(FromTop(*marked->node)), ground), 3) << sign;
    WaitUntil([&] { return !Resolve<Dock>().IsTurnInProgress(); }, "the turn to end");
    return ground;
  };
  const auto word = Resolve<Dock>().IssuedWords().front();
  std::map<std::string, Rgb> looks;
  looks["wrong"] = feedback(word->Syllables().front().ToString(), "Mistaken Sign");
  Wait(2s);
  looks["right"] = feedback(word->GetSyllablesWord(), "Guessed Sign");
  ExpectApart(looks);
}

// The largest balance, shortened, keeps as much room between it and the coin, and between it and the plus, in either
// language.
TEST_F(BoardLook, TheLargestBalanceHasTheSameRoomAboutItInEitherLanguage) {
  std::map<std::string, std::pair<float, float>> rooms;
  for (const char* locale : {"en", "es"}) {
    options.locale = locale;
    folders.WriteSaved("currency_data.sav", R"({"coins": 2147483647})");
    StartAtLevel(20);
    EnterLevel();
    const Node& panel = *Look().Find("Coin Panel")->node;
    const Node& amount = *panel.Find("Amount");
    const Rect room = GetEngine().ScreenRect(amount);
    const float letters = amount.Require<Text>().FittedSize().x * room.width / amount.Size().x;
    const Rect coin = GetEngine().ScreenRect(*panel.Find("Icon"));
    const Rect plus = GetEngine().ScreenRect(*panel.Find("GoToShop")->Find("Icon")->Parent());
    rooms[locale] = {room.Center().x - letters / 2 - coin.Max().x, plus.x - room.Center().x - letters / 2};
    EXPECT_GE(rooms[locale].first, 2) << locale;
    EXPECT_GE(rooms[locale].second, 2) << locale;
    Quit();
  }
  EXPECT_NEAR(rooms["en"].first, rooms["es"].first, 1.5F);
  EXPECT_NEAR(rooms["en"].second, rooms["es"].second, 1.5F);
}

// While the magnifier is introduced, its hand, the pixels that change when it is hidden, lies over none of the words
// of the clues or of the prompt.
TEST_F(BoardLook, TheMagnifiersHandCoversNoWordsThatItAsksToBeRead) {
  StartAtLevel(4, R"({"is_magnifier_booster_tutorial_shown": false})");
  EnterLevel();
  Press("OnMagnifierDialogClosed");
  Wait(1s);
  Press("TryUseBooster");
  Wait(1s);
  for (const Vec2Int window : {Vec2Int{360, 640}, Vec2Int{540, 960}, Vec2Int{1080, 1920}}) {
    GetEngine().display.size = window;
    GetEngine().RunFrames(2);
    const ScreenView screen = Look();
    const auto hands = screen.With("HandGesture");
    ASSERT_EQ(hands.size(), 1U);
    Node& hand = *hands.front().node;
    // Still, so that the two pictures differ in the hand alone.
    hand.Get<HandGesture>()->SetEnabled(false);
    GetEngine().RunFrames(1);
    const ScreenPicture with(GetEngine().Snapshot());
    hand.SetActive(false);
    GetEngine().RunFrames(1);
    const ScreenPicture without(GetEngine().Snapshot());
    hand.SetActive(true);
    hand.Get<HandGesture>()->SetEnabled(true);

    std::vector<Rect> words;
    for (const NodeView& view : screen.nodes) {
      if (view.name != "Clue Text" && view.name != "Message") continue;
      const auto& text = view.node->Require<Text>();
      const float scale = view.rect.width / view.node->Size().x;
      const float width = view.name == "Message" ? view.rect.width : text.FittedSize().x * scale;
      const Rect room = FromTop(*view.node);
      words.push_back({room.Center().x - width / 2, room.y, width, room.height});
    }
    ASSERT_GE(words.size(), 3U);
    int covered = 0;
    for (const Rect& box : words) {
      for (int y = int(box.y); y < int(box.Max().y); ++y) {
        for (int x = int(box.x); x < int(box.Max().x); ++x) {
          if (DeltaE(with.At(x, y), without.At(x, y)) > 10) ++covered;
        }
      }
    }
    EXPECT_EQ(covered, 0) << "pixels of words under the hand at " << window.x;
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

// Boards of each side whose free tiles, every one hinted, carry the shipped syllables of that side that end in a tall
// letter, from the widest, which shrink, to the shortest, which stand tallest: at each size of window the letters keep
// clear of the mark. Letters are the pixels nearer the ink than the tile in lightness; the mark is the disc that its
// node frames.
TEST_F(BoardLook, HintMarksKeepClearOfTheLettersAtEverySize) {
  StartAtLevel(20);
  std::map<int, std::map<float, std::string, std::greater<>>> tallEnded;
  for (const char* file :
       {"Level Database EN", "Level Database ES", "Rare Level Database EN", "Rare Level Database ES"}) {
    const std::string text = Assets().Text(fmt::format("levels/{}.json", file));
    for (const auto item : Json::SplitItems(text)) {
      const auto level = LevelInfoFactory::TryCreate(Json::Parse(item));
      if (!level) continue;
      for (const auto& layer : level->Syllables()) {
        for (const auto& syllable : layer) {
          const std::string& letters = syllable.ToString();
          if (std::string_view("bdfhijklt").find(letters.back()) == std::string_view::npos) continue;
          tallEnded[level->Size()][Display().MeasureText(letters, FontWeight::Bold)] = letters;
        }
      }
    }
  }
  ASSERT_EQ(tallEnded.size(), 5U);
  for (const auto& [side, byWidth] : tallEnded) {
    for (int board = 0; board < 2; ++board) {
      const std::vector<std::string> candidates = [&] {
        std::vector<std::string> all;
        for (const auto& entry : byWidth) all.push_back(entry.second);
        return all;
      }();
      // The border's tiles are free; those within are hemmed in, and hold a filler.
      std::vector<Syllable> tiles;
      const int border = 4 * (side - 1);
      for (int y = 0, next = board; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
          const bool onBorder = x == 0 || y == 0 || x == side - 1 || y == side - 1;
          const auto at = static_cast<std::size_t>(next) * candidates.size() / static_cast<std::size_t>(2 * border);
          tiles.emplace_back(onBorder ? candidates.at(at) : "a");
          if (onBorder) next += 2;
        }
      }
      std::vector<Word> words;
      for (std::size_t first = 0; first + 1 < tiles.size(); first += 2) {
        const bool last = first + 3 == tiles.size();
        words.emplace_back(std::vector<Syllable>(tiles.begin() + first, tiles.begin() + first + (last ? 3 : 2)),
                           "Clue");
        if (last) break;
      }
      Resolve<AppCore>().GoToGame(LoadedLevelInfo::StandardLevel(1, {"widest", {tiles}, words}, nullptr, false));
      Wait(1s);
      auto& tileBoard = Resolve<Board>();
      for (int index = 0; const auto& cell : tileBoard.Cells()) cell->SetHighlightOrder(1 + index++ % 3);
      Wait(1.5s);
      for (const Vec2Int window : {Vec2Int{360, 640}, Vec2Int{540, 960}, Vec2Int{1080, 1920}}) {
        GetEngine().display.size = window;
        GetEngine().RunFrames(2);
        const ScreenPicture picture(GetEngine().Snapshot());
        // A locked tile lays its letters out as a free one does, on a ground too dark to tell them from it.
        for (const auto& cell : tileBoard.Model().GetNonBlockedCells()) {
          const Node& view = tileBoard.TryGetCellViewByCell(cell)->GetNode();
          const Rect tile = FromTop(view);
          // The box of the letters as they are fitted, with room for ascenders and descenders.
          const Node& syllable = *view.Find("Syllable");
          const Rect room = FromTop(syllable);
          const float scale = room.width / syllable.Size().x;
          const auto& text = syllable.Require<Text>();
          const Vec2 extent{text.FittedSize().x * scale + 2, text.FittedFontSize() * scale * 1.3F};
          const Rect letters{room.Center().x - extent.x / 2, room.Center().y - extent.y / 2, extent.x, extent.y};
          const Rect mark = FromTop(*view.Find("Hint Mark"));
          const Vec2 centre = mark.Center();
          const float radius = mark.width / 2;
          const double ink = Lab(Rgb{0x38, 0x20, 0x0C})[0];
          const double ground = Lab(picture.Ground(Face(tile)))[0];
          float gap = radius;
          for (int y = int(letters.y); y < int(letters.Max().y); ++y) {
            for (int x = int(letters.x); x < int(letters.Max().x); ++x) {
              const Vec2 offset = Vec2(float(x) + 0.5F, float(y) + 0.5F) - centre;
              const float away = std::hypot(offset.x, offset.y) - radius;
              if (away >= gap || away < 1 || !OnFace(tile, {float(x) + 0.5F, float(y) + 0.5F})) continue;
              if (Lab(picture.At(x, y))[0] > (ink + ground) / 2) continue;
              gap = away;
            }
          }
          EXPECT_GE(gap, 2) << cell->Syllable().ToString() << " on a board of side " << side << " at " << window.x;
        }
      }
      GetEngine().display.size = {540, 960};
    }
  }
}

}  // namespace
}  // namespace mornetta
