/*
 * Plays the game at random through the phone, yet with enough purpose to win levels and find the
 * menu. Romp picks a mood for Play, which mixes solving moves and liked buttons with the stray
 * taps, drags, keys and system events of Act. Pursue, FinishLevel and WinLevel steer towards a
 * goal instead, with a limited number of tries. Pointer, key, wheel and lifecycle events end in a
 * Send, which posts the last of them and runs a frame.
 */
#include "soak/monkey.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "app/game.hpp"
#include "engine/core/errors.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/event_system.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "gameplay/views/cell_view.hpp"
#include "platform/sandbox/sheets.hpp"

namespace mornetta {
namespace {

using Phase = PointerInput::Phase;

// In Pursue, 600 tries with 250 ms of waiting after each come to at least 150 seconds.
constexpr int kMostTries = 600;
constexpr Seconds kThinkingTime = 250ms;

// The order of the names is their priority, as TapNamed takes the first that can be tapped. That
// is why "Close" stands last: earlier, it would shut a screen before its other buttons were tried.
const std::vector<Monkey::Mood> kMoods{
    {},
    {true, {"Play", "GoToNextLevel", "ContinueGame", "StartNewGame", "Close"}},
    {true, {"GoToNextLevel", "ContinueGame", "StartNewGame", "Close"}},
    {true,
     {"PlayLevel", "OnPlayLevelClicked", "OnPlayEventClicked", "GoToEvent", "GoToNextLevel", "Continue", "Confirm",
      "MainMenu", "GoToMainMenu", "Close"}},
    {true,
     {"Play", "GoToDailyChallenges", "OnBannerPlayButtonClick", "RewardGallery", "MainMenu", "GoToMainMenu", "Close"}},
    {false, {"Submit", "ContinueGame", "StartNewGame", "Close"}},
    {false, {"OnTryAddClue", "TryUseBooster", "ContinueGame", "StartNewGame", "Close"}},
    {false, {"BuyFreeProduct", "BuyFullOffer", "OnBuyPress", "ShowOffer", "OnButtonClick", "GoToShop", "Close"}},
};

// All tiles count as one, and all days of the calendar.
std::string KindOf(const Node& node) { return node.Name().substr(0, node.Name().find_first_of("[0123456789")); }

}  // namespace

void Monkey::Romp() {
  const Mood& mood = kMoods[_random.Range(0, static_cast<int>(kMoods.size()))];
  if (!mood.solves || Chance(60)) return Play(mood, _random.Range(20, 150));
  // A winning streak, for the rewards at the end of one, with mischief while each win is celebrated.
  for (int levels = _random.Range(1, 8); levels > 0; --levels) {
    // WordsLeft is 0 outside a level as well as in a solved one, so this waits for a fresh level.
    // When 30 tries do not lead to one, the streak ends.
    if (!Pursue([this] { return WordsLeft() > 0; }, mood.likes, 30)) return;
    FinishLevel();
    Play(mood, _random.Range(0, 20));
  }
}

void Monkey::Play(const Mood& mood, int inputs) {
  const int focus = _random.Range(30, 98);
  const int haste = _random.Range(50, 100);
  for (; inputs > 0; --inputs) {
    // An input drawn as focused still falls through to Act when there is no good move and nothing
    // liked to tap, so each round does something.
    if (!Chance(focus) || !((mood.solves && MakeGoodMove()) || TapNamed(mood.likes))) Act();
    // Input that is off is worth a try now and then, but mostly a wait.
    if (!Chance(Input().IsEnabled() ? haste : haste / 2)) {
      _phone.Wait(Seconds(_random.Range(0.F, Chance(96) ? 0.5F : 5.F)));
    }
    if (Chance(1)) _phone.GetEngine().Draw();
    // Any input may have made the app quit, and the next round needs a running game.
    RelaunchIfQuit();
  }
}

void Monkey::RelaunchIfQuit() {
  if (!Application().QuitRequested) return;
  _phone.Quit();
  _phone.Launch();
}

void Monkey::Act() {
  const int roll = _random.Range(0, 100);
  // A failed tap keeps its roll and falls through to the lines below: a roll of 5 then meddles,
  // and one of 40 taps anywhere.
  if (roll < 72 && TapSomething()) return;
  // With nothing to tap, something is under way that is worth disturbing.
  if (roll < 8) return Meddle();
  if (roll < 80) return Tap(Anywhere(), "anywhere");
  if (roll < 88) return Drag();
  if (roll < 90) {
    Record("wheel");
    return Send(WheelInput{Anywhere(), {0, _random.Range(-9, 10)}});
  }
  if (roll < 94) {
    Record("key escape");
    return Send(KeyInput{Key::Escape});
  }
  Meddle();
}

void Monkey::Meddle() {
  const auto command = [this](std::string_view name, const Names& choices) {
    // These commands go past Record, so they are counted here.
    ++_inputs;
    _phone.Do(fmt::format("{} {}", name, OneOf(choices)));
  };
  const int roll = _random.Range(0, 100);
  if (roll < 25) {
    // Mostly the player is back at once.
    const bool pauses = Chance(50);
    Record(pauses ? "app pause" : "app blur");
    Send(pauses ? LifecycleInput::Paused : LifecycleInput::FocusLost);
    // The recursion puts further trouble, even a second pause or a restart, inside this pause. It
    // ends because each level goes deeper only by chance.
    if (Chance(30)) Meddle();
    if (Chance(10)) Act();
    Record("app resume and focus");
    // Both events are sent whichever of the two began it, as the nested calls may have added the
    // other. Resumed is only posted, and arrives in the frame that Send runs.
    _phone.GetEngine().Post(LifecycleInput::Resumed);
    Send(LifecycleInput::FocusGained);
  } else if (roll < 45 && jumpsClock) {
    command("clock", {"60", "3600", "20000", "86400", "86400", "200000", "700000", "3000000", "40000000", "-60",
                      "-3600", "-86400", "-700000", "-40000000"});
  } else if (roll < 60) {
    // With jumpsClock off, the rolls from 25 to 44 land here too, so the network takes all from 25
    // to 59.
    command("network", {"on", "on", "on", "off"});
  } else if (roll < 80) {
    command("sheets", {"accept", "accept", "decline", "manual"});
  } else if (roll < 95) {
    command("adverts", {"fill", "fill", "no-fill", "fail-display"});
  } else if (roll < 98) {
    Record("resize");
    _phone.GetEngine().display.size = {_random.Range(300, 1400), _random.Range(500, 1400)};
    _phone.RunFrame();
  } else if (restarts) {
    // When restarts is off, rolls of 98 and 99 do nothing at all.
    ++_inputs;
    Chance(50) ? _phone.Quit() : _phone.Kill();
    _phone.Launch();
    if (Chance(25)) _phone.Do("network off");
  }
}

void Monkey::Record(std::string input) {
  ++_inputs;
  // The input is credited to the last screen of the list as it was before the input took effect.
  if (const auto screens = _phone.GetDriver().GetGame().ScreenNames(); !screens.empty()) ++_seen[screens.back()];
  _phone.Note(std::move(input));
}

// No tap could end a pause, or lift a finger that is down.
void Monkey::Calm() {
  _phone.GetEngine().Post(PointerInput{Phase::Cancel});
  _phone.GetEngine().Post(LifecycleInput::Resumed);
  Send(LifecycleInput::FocusGained);
}

bool Monkey::Pursue(const std::function<bool()>& goal, const Names& names, int tries, bool strays) {
  Calm();
  for (; tries > 0; --tries) {
    // Comes before the goal, which asks the running game.
    RelaunchIfQuit();
    if (goal()) return true;
    // Now and then something else, in case the names lead in a circle.
    if (!strays) {
      TapNamed(names);
    } else if ((Chance(10) || !TapNamed(names)) && Chance(50)) {
      TapSomething();
    }
    _phone.Wait(kThinkingTime);
  }
  return false;
}

bool Monkey::IsOnMenu() {
  if (_phone.GetDriver().GetGame().ScreenNames() != std::vector<std::string>{"MainMenu"}) return false;
  // The screen and the state are not enough: a start button must also take taps, so that the
  // caller can go on from the menu at once.
  return _phone.State() == "MainMenuState" && std::ranges::any_of(Clickables(), [](const Node* node) {
           return (node->Name() == "StartNewGame" || node->Name() == "ContinueGame") && Input().IsTappable(*node);
         });
}

void Monkey::FindMenu() {
  _phone.Note("-- looking for the menu");
  const Names waysOut{"Accept", "SkipTutorial", "GoToMainMenu", "MainMenu", "Close", "CloseShop", "Confirm"};
  if (!Pursue([this] { return IsOnMenu(); }, waysOut, kMostTries)) throw Exception("The menu cannot be reached.");
}

void Monkey::FinishLevel() {
  _phone.Note("-- finishing the level");
  Calm();
  // Counts the rounds since a word was last solved, not those of the whole level, so a long level
  // does not run out of tries. Leaving the level also ends the loop, as WordsLeft is then 0.
  for (int idle = 0; WordsLeft() > 0; ++idle) {
    if (idle == kMostTries) throw Exception("The level cannot be finished.");
    const int before = WordsLeft();
    // The tutorial takes only its own moves, and only time brings energy back.
    if (TapNamed({"SkipTutorial"}) || !MakeGoodMove()) {
      // A second screen over the level may be one that asks for energy, so the clock is moved on
      // before it is answered.
      if (_phone.GetDriver().GetGame().ScreenNames().size() > 1) _phone.GetEngine().clock.Advance(10min);
      // An advert is mostly watched to its end, and a restart is the last resort.
      const Names answers =
          Input().Modal() ? Names{"Accept"} : Names{idle < 100 ? "Cancel" : "Confirm", "Close", "CloseShop"};
      // Stray taps start only after 20 rounds without progress. While something modal is up they
      // are rare, 3 in 100, to give "Accept" time to turn up.
      if (!TapNamed(answers) && idle > 20 && Chance(Input().Modal() ? 3 : 100)) TapSomething();
      _phone.Wait(kThinkingTime);
    }
    if (WordsLeft() < before) idle = 0;
  }
}

void Monkey::WinLevel() {
  for (int tries = 0; WordsLeft() == 0; ++tries) {
    if (tries == kMostTries) throw Exception("No level can be entered.");
    // Something modal is left alone here and only waited for.
    if (!Input().Modal()) TapNamed({"Play", "GoToNextLevel", "ContinueGame", "StartNewGame", "Close", "Cancel"});
    _phone.Wait(kThinkingTime);
  }
  FinishLevel();
  _phone.Wait(2s);
}

bool Monkey::IsInLevel() const {
  // The state is checked first, so the loader is not resolved outside gameplay.
  return _phone.State() == "GameplayState" && _phone.Resolve<LevelLoader>().LoadedLevelInfo();
}

int Monkey::WordsLeft() const {
  return IsInLevel() ? static_cast<int>(_phone.Resolve<Dock>().Words().LevelWords().size()) : 0;
}

// The next tile of the first clue, or the button that the docked tiles call for.
bool Monkey::MakeGoodMove() {
  if (!Input().IsEnabled() || !IsInLevel()) return false;
  const auto& dock = _phone.Resolve<Dock>();
  if (dock.IssuedWords().empty() || dock.IsTurnInProgress()) return false;

  const auto& syllables = dock.IssuedWords().front()->Syllables();
  const auto docked = dock.DockedTiles();
  // The docked tiles must be the beginning of the clue. For a clue "ba-na-na", a dock of "ba",
  // "na" is kept and the third syllable is sought; a dock of "na", or one with a fourth tile, is
  // cleared.
  for (std::size_t slot = 0; slot < docked.size(); ++slot) {
    if (slot < syllables.size() && docked[slot]->GetCell()->Syllable() == syllables[slot]) continue;
    return TapNamed({"ClearDock"});
  }
  // Past this line the dock is shorter than the clue, which keeps the index
  // syllables[docked.size()] in range.
  if (docked.size() == syllables.size()) return TapNamed({"Submit"});

  const auto& board = _phone.Resolve<Board>();
  for (const auto& cell : board.Model().GetNonBlockedCells()) {
    const CellView* tile = cell->Syllable() == syllables[docked.size()] ? board.TryGetCellViewByCell(cell) : nullptr;
    // Several cells may hold the syllable, so one without a view or out of reach only moves the
    // search on.
    if (!tile || !Input().IsTappable(tile->GetNode())) continue;
    Tap(tile->GetNode());
    return true;
  }
  return false;
}

std::vector<Node*> Monkey::Clickables() {
  std::vector<Node*> found;
  Collect(CurrentScene().Root(), found);
  return found;
}

void Monkey::Collect(Node& node, std::vector<Node*>& found) {
  // An inactive node hides its whole branch, so its children are not visited.
  if (!node.IsActiveInHierarchy()) return;
  for (auto* component : node.Components()) {
    // The cast is most of an input's cost, so it is made once for each class.
    const auto [known, isNew] = _takesClicks.try_emplace(&typeid(*component));
    // The answer depends on the class alone, so the type's address serves as the key and later
    // components of that class skip the cast.
    if (isNew) known->second = dynamic_cast<IPointerClickHandler*>(component) != nullptr;
    if (known->second) found.push_back(&node);
  }
  for (int child = 0; child < node.ChildCount(); ++child) Collect(node.Child(child), found);
}

// Half of the time it favours what it has seldom tapped, and so gets to the far corners.
bool Monkey::TapSomething() {
  // Something modal takes taps even while the game's input is off.
  if (!Input().IsEnabled() && !Input().Modal()) return false;
  const bool isCurious = Chance(50);
  std::vector<std::pair<float, Node*>> ranked;
  for (Node* node : Clickables()) {
    // Or it would spend its life there, and wipe every player back to the first level.
    if (node->Name() == "GoToSettings" && Chance(75)) continue;
    const int wear = isCurious ? _taps[KindOf(*node)] : 0;
    // The lowest score is tapped first. A kind tapped 3 times draws from 0 to 10 and an untapped
    // one from 0 to 1, so the new one nearly always wins; without curiosity all draw from 0 to 1.
    ranked.emplace_back(_random.Range(0.F, 1.F) * static_cast<float>(1 + wear * wear), node);
  }
  // Sorting by the score alone keeps node addresses, which differ between runs, out of the order;
  // ties stay in scene order.
  std::ranges::stable_sort(ranked, {}, &std::pair<float, Node*>::first);
  const auto found = std::ranges::find_if(ranked, [](const auto& entry) { return Input().IsTappable(*entry.second); });
  if (found == ranked.end()) return false;
  Tap(*found->second);
  return true;
}

bool Monkey::TapNamed(const Names& names) {
  if (names.empty() || (!Input().IsEnabled() && !Input().Modal())) return false;
  const auto nodes = Clickables();
  for (const auto name : names) {
    std::vector<const Node*> named;
    for (const Node* node : nodes) {
      // The name must match in full here, unlike in KindOf.
      if (node->Name() == name && Input().IsTappable(*node)) named.push_back(node);
    }
    if (named.empty()) continue;
    Tap(*named[_random.Range(0, static_cast<int>(named.size()))]);
    return true;
  }
  return false;
}

Vec2 Monkey::Anywhere() {
  const Vec2Int size = _phone.GetEngine().display.size;
  // Braces evaluate from left to right, so x always takes the first draw and y the second.
  return {_random.Range(0, size.x), _random.Range(0, size.y)};
}

Vec2 Monkey::MiddleOf(const Node& node) const { return _phone.GetEngine().ScreenRect(node).Center(); }

void Monkey::Tap(const Node& node) {
  // Counted by kind, so "Day3" and "Day12" both add to "Day", the key that TapSomething looks up.
  ++_taps[KindOf(node)];
  Tap(MiddleOf(node), node.Name());
}

// A slow frame may bring the press and the release together.
void Monkey::Tap(Vec2 position, std::string_view what) {
  Record(fmt::format("tap {}", what));
  _phone.GetEngine().Post(PointerInput{Phase::Down, position});
  if (Chance(10)) _phone.RunFrame();
  Send(PointerInput{Phase::Up, position});
}

// Mostly from one clickable thing to another, and at times with something else going on under the finger.
void Monkey::Drag() {
  const auto nodes = Clickables();
  const auto somewhere = [&] {
    // The nodes are not checked for being tappable, so a drag may also start or end on something
    // covered.
    return nodes.empty() || Chance(25) ? Anywhere()
                                       : MiddleOf(*nodes[_random.Range(0, static_cast<int>(nodes.size()))]);
  };
  const Vec2 from = somewhere();
  const Vec2 to = IsInLevel() && Chance(50) ? MiddleOf(_phone.Resolve<Dock>().GetNode()) : somewhere();
  Record(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  // Only posted, so the press and the first half of the movement arrive in one frame.
  _phone.GetEngine().Post(PointerInput{Phase::Down, from});
  Send(PointerInput{Phase::Move, Lerp(from, to, 0.5F)});
  if (Chance(10)) _phone.Wait(1s);
  if (Chance(5)) {
    Record("key escape while dragging");
    Send(KeyInput{Key::Escape});
  }
  Send(PointerInput{Phase::Move, to});
  Send(PointerInput{Chance(95) ? Phase::Up : Phase::Cancel, to});
}

// Frames come at an uneven pace.
void Monkey::Send(const InputEvent& event) {
  _phone.GetEngine().Post(event);
  // The frame takes in all that was posted before, and lasts 1 to 6 times the usual length.
  _phone.RunFrame(HeadlessEngine::kFrame * _random.Range(1, 7));
}

}  // namespace mornetta
