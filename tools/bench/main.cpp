// The game's speed where it matters most. docs/performance.md has the targets and the last figures.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/tour.hpp"
#include "drive/driver.hpp"
#include "engine/assets/asset_store.hpp"
#include "engine/container/container.hpp"
#include "engine/core/console.hpp"
#include "engine/scene/scene.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/localization_service.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/levels/level_database.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/scene/app_core.hpp"
#include "gameplay/views/board.hpp"
#include "platform/desktop/folders.hpp"
#include "platform/sdl/software_canvas.hpp"

namespace mornetta {
namespace {

// 6 x 6 x 3, and no two tiles alike.
LevelInfo DeepLevel() {
  std::vector<LevelInfo::Layer> layers(3);
  std::vector<Word> words;
  for (int tile = 0; tile < 108; tile += 2) {
    const auto syllable = [](int number) { return fmt::format("{:c}o{:c}", 'a' + number / 26, 'a' + number % 26); };
    const Word& word = words.emplace_back(std::vector<Syllable>{syllable(tile), syllable(tile + 1)},
                                          fmt::format("Clue {0}, which is about as long as a real one", tile));
    for (const auto& part : word.Syllables()) layers[tile / 36].push_back(part);
  }
  return {"deep", layers, words};
}

// The whole game, on a board that never stops shuffling.
class ShufflingGame {
 public:
  ShufflingGame() {
    auto& core = Services().Resolve<AppCore>();
    if (!Engine().RunUntil([&] { return core.IsIn<GameplayState>(); })) throw Exception("The game did not start.");
    Engine().Run(2s);
    core.GoToGame(LoadedLevelInfo::StandardLevel(1, DeepLevel(), nullptr, false));
    Engine().Run(2s);
    _board = Services().Resolve<Board>();
  }

  HeadlessEngine& Engine() { return _driver.GetEngine(); }

  // The pause before the tiles move is skipped, so that every frame measured is a busy one.
  void KeepShuffling() {
    if (_board->IsShuffling()) return;
    Engine().Run(0.5s);
    Services().Resolve<SignalBus>().Fire<SwapCellsRequested>();
    Engine().Run(0.3s);
  }

 private:
  Container& Services() { return Engine().GetContainer(); }

  TemporaryFolder _folder;
  Driver _driver{{.dataFolder = _folder / "data"}};
  Ref<Board> _board;
};

void ShuffleUpdate(benchmark::State& state) {
  ShufflingGame game;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    game.KeepShuffling();
    state.ResumeTiming();
    game.Engine().RunFrame(HeadlessEngine::kFrame);
  }
}
BENCHMARK(ShuffleUpdate)->Unit(benchmark::kMillisecond)->Iterations(1000);

void ShuffleDraw(benchmark::State& state) {
  ShufflingGame game;
  SoftwareCanvas canvas(Display().Size(), game.Engine().display.GetFonts());
  const auto draw = [&] {
    canvas.Draw(CurrentScene().Draw(CurrentScene().MainCamera(), canvas.Size()), Sharpness::Quick);
  };
  draw();
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    game.KeepShuffling();
    game.Engine().RunFrames();
    state.ResumeTiming();
    draw();
  }
}
BENCHMARK(ShuffleDraw)->Unit(benchmark::kMillisecond)->Iterations(500);

// The shipped English levels over and over, under new ids.
void WriteDatabase(const std::filesystem::path& file, std::int64_t count) {
  std::ifstream shipped(ShippedAssetsFolder() / "levels/Level Database EN.json");
  const auto levels = Json::Parse(std::string(std::istreambuf_iterator<char>(shipped), {})).Items();
  std::filesystem::create_directories(file.parent_path());
  std::ofstream database(file);
  for (std::int64_t index = 0; index < count; ++index) {
    Json level = levels[index % levels.size()];
    level.Set("id", std::to_string(index));
    database << (index == 0 ? '[' : ',') << level.Compact();
  }
  database << ']';
}

void LoadLevels(benchmark::State& state) {
  const TemporaryFolder folder;
  WriteDatabase(folder / "assets/levels/Many.json", state.range());
  Driver driver({.dataFolder = folder / "data", .assetFolders = {folder / "assets"}});
  Container& services = driver.GetEngine().GetContainer();
  for ([[maybe_unused]] auto _ : state) {
    LevelDatabase database(services.Resolve<LevelsConfig>(), services.Resolve<ILocalizationService>());
    database.LoadLevels("Many.json");
    if (!database.Contains(std::to_string(state.range() - 1))) state.SkipWithError("The last level is missing.");
  }
  state.SetComplexityN(state.range());
}
BENCHMARK(LoadLevels)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);

// One row for each stop of the tour, whose time is that of the slowest update. The tour is made once in a process,
// since a screen is slowest when nothing has been loaded for it yet.
void Open(benchmark::State& state, size_t stop) {
  static const auto costs = MakeTour();
  const StopCost& cost = costs.at(stop);
  for ([[maybe_unused]] auto _ : state) state.SetIterationTime(cost.slowestUpdate.count());
  state.counters["draw_ms"] = cost.slowestDraw / 1ms;
  state.counters["idle_redraws"] = static_cast<double>(cost.idleRedraws);
}

// Each time in a fresh game, as a tile's first flight finds nothing rasterised for it yet.
void Flight(benchmark::State& state) {
  int rasterisations = 0;
  for ([[maybe_unused]] auto _ : state) {
    const auto cost = TimeAFlight();
    state.SetIterationTime(cost.time.count());
    rasterisations += cost.rasterisations;
  }
  state.counters["rasterisations"] = benchmark::Counter(rasterisations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Flight)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void RegisterTour() {
  for (size_t stop = 0; const auto& name : TourStopNames()) {
    benchmark::RegisterBenchmark(("Open/" + name).c_str(), Open, stop++)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseManualTime();
  }
}

}  // namespace
}  // namespace mornetta

int main(int argc, char** argv) {
  mornetta::Console::SetPrintLevel(mornetta::LogLevel::Error);
  mornetta::RegisterTour();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
}
