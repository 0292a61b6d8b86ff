/*
 * Drives the whole game through a fixed list of stops and measures what each costs in updates,
 * software drawing and idle redraws. Taps and waits go through Tourist::RunFrame, which advances
 * the clock, times one update and one draw and raises the running cost; StopAt hands that cost
 * over and clears it. The stops share one game, so each begins where the one before it ended, and
 * their order matters. A screen that does not come or a text that is cut off ends the tour with an
 * exception.
 */
#include "bench/tour.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "app/game.hpp"
#include "drive/driver.hpp"
#include "engine/container/container.hpp"
#include "engine/locale/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/event_system.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_view.hpp"
#include "platform/desktop/folders.hpp"
#include "platform/sdl/software_canvas.hpp"

namespace mornetta {
namespace {

// This counts game time, so a slow machine does not run out of patience sooner.
constexpr Seconds kPatience = 30s;
constexpr Seconds kSettling = 4s;
constexpr Seconds kIdling = 5s;

// Level 295 has the most tiles.
constexpr std::string_view kPlayer = R"({"main_level_index": 294, "tutorial_completed": true,
  "is_magnifier_booster_tutorial_shown": true, "is_fireworks_booster_tutorial_shown": true})";
// The largest balance that the counter holds, which must show whole or shortened, but never cut.
constexpr std::string_view kPurse = R"({"coins": 2147483647})";
constexpr Vec2 kReferenceFrame{1080, 1920};
constexpr float kSmallestTileText = 36;

// Runs the work, and raises `slowest` to the processor time it took.
void Time(Seconds& slowest, const std::function<void()>& work) {
  const auto start = std::clock();
  work();
  slowest = std::max(slowest, Seconds(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC));
}

// The saves have to be on disk before the driver is made, so Tourist calls this in the driver's
// own initialiser.
HeadlessOptions WithSavedPlayer(const std::filesystem::path& dataFolder) {
  DiskFiles(dataFolder).Write(dataFolder / "user_data.sav", kPlayer);
  DiskFiles(dataFolder).Write(dataFolder / "currency_data.sav", kPurse);
  return {.dataFolder = dataFolder, .realWorkTime = true};
}

// Plays as the driver does, but draws each frame as the window does, and times both.
class Tourist {
 public:
  void Press(std::string_view name) {
    WaitUntil(name, [&] { return CanPress(name); });
    Tap(*_driver.Look().FindTappable(name)->node);
    Wait(1s);
  }

  void Back() {
    Engine().Post(KeyInput{Key::Escape});
    Wait(1s);
  }

  // Whichever offers the game shows next, one after another.
  void CloseOffers() {
    while (CanPress("BuyFullOffer")) Press("Close");
  }

  void ReadIntroduction() {
    for (int slide = 0; slide < 3; ++slide) Press("Continue");
  }

  // Runs no frame itself. The waits set their deadline when they begin, so the jump uses up none
  // of their patience.
  void SleepOverNight() { Engine().clock.Advance(25h); }

  void SolveWords(size_t leaving) {
    const auto& board = Engine().GetContainer().Resolve<Board>();
    const auto& dock = Engine().GetContainer().Resolve<Dock>();
    // The count is read once and falls by one for each word handed in: 12 words with 1 to leave
    // make 11 rounds.
    for (auto left = dock.Words().LevelWords().size(); left > leaving; --left) {
      // A word may bring an advert and an offer.
      WaitUntil("a clue", [&] {
        // The condition runs frames of its own, so it is tested about once a second of game time,
        // and it presses Close whenever it can.
        Wait(1s);
        if (CanPress("Close")) Press("Close");
        return CanPress("ShowPauseDialog") && !dock.IssuedWords().empty() && !dock.IsTurnInProgress() &&
               !board.IsShuffling();
      });
      Wait(1s);
      // A copy of the pointer, so the word being spelt stays the same if the list changes between
      // taps.
      const WordPtr word = dock.IssuedWords().front();
      for (const auto& syllable : word->Syllables()) {
        const CellView* tile = nullptr;
        // The search stops at the first match, which leaves `tile` on a free tile with this
        // syllable. When several carry it, the first is taken; while none does, frames go by until
        // one is free.
        WaitUntil("a tile", [&] {
          return std::ranges::any_of(board.Model().GetNonBlockedCells(), [&](const auto& cell) {
            tile = board.TryGetCellViewByCell(cell);
            return cell->Syllable() == syllable && Input().IsTappable(tile->GetNode());
          });
        });
        Tap(tile->GetNode());
        Wait(0.5s);
      }
      Press("Submit");
    }
  }

  // A free tile of the board, tapped, flies to the dock: the cost of the frames and draws that follow.
  FlightCost Fly(Seconds duration) {
    WaitUntil("the board", [&] { return std::ranges::count(_driver.GetGame().ScreenNames(), "GameplayUi") > 0; });
    Wait(kSettling);
    const auto& board = Engine().GetContainer().Resolve<Board>();
    const CellView* tile = nullptr;
    WaitUntil("a free tile", [&] {
      return std::ranges::any_of(board.Model().GetNonBlockedCells(), [&](const auto& cell) {
        tile = board.TryGetCellViewByCell(cell);
        return Input().IsTappable(tile->GetNode());
      });
    });
    // Opening the level and settling are over, so the figures hold only the tap and what follows.
    // The time is a sum over all these frames, not the slowest one.
    const auto start = std::clock();
    const int rasterised = _canvas.Cache().Rasterisations();
    Tap(tile->GetNode());
    Wait(duration);
    return {.time = Seconds(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC),
            .rasterisations = _canvas.Cache().Rasterisations() - rasterised};
  }

  // The cost of everything since the last stop.
  StopCost StopAt(std::string_view screen) {
    WaitUntil(screen, [&] { return std::ranges::count(_driver.GetGame().ScreenNames(), screen) > 0; });
    Wait(kSettling);
    Inspect(screen);
    // The counter runs on, so the difference is what counts: 120 before and 125 after make 5. The
    // idle frames still count towards the slowest update and draw.
    const auto redraws = Engine().Stats().redraws;
    Wait(kIdling);
    _cost.idleRedraws = Engine().Stats().redraws - redraws;
    // Clearing the cost here makes the next stop begin from nought.
    return std::exchange(_cost, {});
  }

 private:
  HeadlessEngine& Engine() { return _driver.GetEngine(); }
  bool CanPress(std::string_view name) { return _driver.Look().FindTappable(name) != nullptr; }

  // Every text whole, and none on a tile too small to read.
  void Inspect(std::string_view stop) {
    const ScreenView screen = _driver.Look();
    const Vec2 pixelsPerUnit = Vec2(Engine().display.size) / kReferenceFrame;
    for (const NodeView& view : screen.nodes) {
      if (!view.text || view.text->empty()) continue;
      if (view.clipped) throw Exception(fmt::format("At {}, \"{}\" is cut off.", stop, *view.text));
      const bool onTile = view.parent >= 0 && screen.nodes[view.parent].Has("CellView");
      // On a display of 540 x 960 a unit is half a pixel, so 18 pixels make 36 units, which
      // passes, and 17 make 34, which does not. Rounding lets 35.8 pass as 36.
      const float units = std::round(view.textSize / std::min(pixelsPerUnit.x, pixelsPerUnit.y));
      if (onTile && units < kSmallestTileText) {
        throw Exception(fmt::format("At {}, \"{}\" is {} units high.", stop, *view.text, units));
      }
    }
  }

  void Tap(const Node& node) {
    // The point is fixed before the first frame, so both phases come at the same place even if the
    // node moves. Each has a frame to itself.
    const Vec2 position = Engine().ScreenRect(node).Center();
    for (const auto phase : {PointerInput::Phase::Down, PointerInput::Phase::Up}) {
      Engine().Post(PointerInput{phase, position});
      RunFrame();
    }
  }

  void Wait(Seconds duration) {
    for (; duration > 0s; duration -= HeadlessEngine::kFrame) RunFrame();
  }

  void WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    for (const auto deadline = Engine().clock.Now() + kPatience; !condition(); RunFrame()) {
      if (Engine().clock.Now() < deadline) continue;
      throw Exception(
          fmt::format("The tour waited in vain for {}. The screens are [{}], and these can be tapped: [{}].", what,
                      Join(_driver.GetGame().ScreenNames(), ", "), Join(_driver.Look().TappableNames(), ", ")));
    }
  }

  void RunFrame() {
    Engine().clock.Advance(HeadlessEngine::kFrame);
    Time(_cost.slowestUpdate, [&] { Engine().RunFrame(HeadlessEngine::kFrame); });
    // As the window does: what changed, and where something stretched was shown once it has come to rest, and what is
    // named ahead while it is still to be made.
    Time(_cost.slowestDraw, [&] {
      const bool changed = Engine().Draw();
      if (!changed && _canvas.IsSettled()) return;
      const auto list = CurrentScene().Draw(CurrentScene().MainCamera(), _canvas.Size());
      if (changed) {
        _canvas.Draw(list, Sharpness::Quick, _canvas.Regions(Engine().display.lastDamage));
      } else {
        // Nothing changed, so only the areas still blurred are drawn again, this time exactly.
        _canvas.Draw(list, Sharpness::Exact, _canvas.BlurredAreas());
      }
    });
  }

  // The order of these members matters: the driver needs the folder, and the canvas needs the
  // driver's display. They go in reverse, so the driver is gone before its folder.
  TemporaryFolder _folder;
  Driver _driver{WithSavedPlayer(_folder.Path())};
  SoftwareCanvas _canvas{Engine().display.size, Engine().display.GetFonts(), Renderer::kWindowRasterBudget};
  StopCost _cost;
};

// One step of the tour: `go` leads on from the stop before, and `screen` is the one to wait for
// afterwards. A plain function pointer holds no captures, so `go` works through the Tourist alone.
struct Stop {
  std::string name;
  std::string_view screen;
  void (*go)(Tourist&);
};

const std::vector<Stop>& Stops() {
  static const std::vector<Stop> stops{
      {"StartUpToMenu", "BeginnerPackDialog", [](Tourist&) {}},
      {"OfferDialog", "BestDealsFlashSalePackDialog", [](Tourist& t) { t.Press("Close"); }},
      {"DailyNotice", "DailyChallengeNewDialog", [](Tourist& t) { t.Press("Close"), t.CloseOffers(); }},
      {"Menu", "MainMenu", [](Tourist& t) { t.Press("Cancel"); }},
      {"Calendar", "DailyChallengesTutorialDialog", [](Tourist& t) { t.Press("DailyChallenge"); }},
      {"CalendarIntroduction", "DailyChallengesScreen", [](Tourist& t) { t.ReadIntroduction(); }},
      {"MenuWithEventNotice", "PeriodicEventNewDialog", [](Tourist& t) { t.SleepOverNight(), t.Back(); }},
      {"Event", "PeriodicEventsTutorialDialog", [](Tourist& t) { t.Press("OnPlayEventClicked"); }},
      {"EventIntroduction", "PeriodicEventScreen", [](Tourist& t) { t.ReadIntroduction(); }},
      {"MenuWithCountdowns", "MainMenu", [](Tourist& t) { t.Back(); }},
      {"Shop", "ShopScreen", [](Tourist& t) { t.Press("GoToShop"); }},
      {"Settings", "SettingsMainPage", [](Tourist& t) { t.Press("CloseShop"), t.Press("GoToSettings"); }},
      {"LargestLevel", "GameplayUi", [](Tourist& t) { t.Back(), t.Press("StartNewGame"); }},
      {"PauseDialog", "PauseDialog", [](Tourist& t) { t.Press("ShowPauseDialog"); }},
      {"Playing", "GameplayUi", [](Tourist& t) { t.Press("Cancel"), t.SolveWords(1); }},
      {"Result", "StandardLevelResultScreen", [](Tourist& t) { t.SolveWords(0); }},
      {"NextLevel", "GameplayUi", [](Tourist& t) { t.Press("GoToNextLevel"); }},
  };
  return stops;
}

}  // namespace

// The names come in the order of MakeTour's costs, so one index serves both. No game is started
// for them.
std::vector<std::string> TourStopNames() {
  std::vector<std::string> names;
  for (const auto& stop : Stops()) names.push_back(stop.name);
  return names;
}

FlightCost TimeAFlight() {
  Tourist tourist;
  // As the tour begins, past the offers to the menu, and then into the largest level.
  for (const auto& stop : Stops()) {
    stop.go(tourist);
    // The fourth stop is the first at the main menu, and the loop ends there. StopAt is not
    // called, so nothing is inspected on the way.
    if (stop.screen == "MainMenu") break;
  }
  tourist.Press("StartNewGame");
  return tourist.Fly(2s);
}

std::vector<StopCost> MakeTour() {
  Tourist tourist;
  std::vector<StopCost> costs;
  for (const auto& stop : Stops()) {
    stop.go(tourist);
    costs.push_back(tourist.StopAt(stop.screen));
  }
  return costs;
}

}  // namespace mornetta
