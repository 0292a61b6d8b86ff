/*
 * Drives a small machine whose states write what happens to them into a shared Journal, and
 * compares those lines with the expected order. The fixture builds the machine through the
 * container and configures Menu's transitions, while starting it is left to each test. Reading the
 * lines also empties them, so a check sees what happened since the last one.
 */
#include "foundation/util/state_machine.hpp"

#include <gmock/gmock.h>

#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

enum class Step { Again, Play, Bounce };

// The context shared by the states. The fixture fills in fire, so that a state can trigger the
// machine without holding a pointer to it.
struct Journal : IStateContext {
  std::vector<std::string> lines;
  Event<> poked;
  std::function<void(Step)> fire;
};

class Logged : public IState<Journal>, public ITickable {
 public:
  Logged(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {
    // Own ties the subscription to the state: once Menu has been left, a poke is noted by Level
    // alone.
    Own(journal.poked.Subscribe([this] { Note("poked"); }));
  }

  Journal& Context() const override { return _journal; }
  void OnEnter() override { Note("enter"); }
  void OnExit() override { Note("exit"); }
  void Dispose() override { Note("dispose"); }
  void Tick() override { Note("tick"); }
  void Note(const std::string& what) { _journal.lines.push_back(_name + " " + what); }

 private:
  Journal& _journal;
  std::string _name;
};

struct Menu : Logged {
  explicit Menu(Journal& journal) : Logged(journal, "menu") {}
};

struct Level : Logged, IEnterStatePayloaded<std::shared_ptr<int>> {
  explicit Level(Journal& journal) : Logged(journal, "level") {}
  using Logged::OnEnter;
  // Dereferences without a check, so the machine must refuse a null payload before it gets here.
  // The using line above keeps the plain OnEnter visible beside this overload.
  void OnEnter(std::shared_ptr<int> index) override { Note("enter " + std::to_string(*index)); }
};

// Leaves from inside its own entry.
struct Bouncer : Logged {
  explicit Bouncer(Journal& journal) : Logged(journal, "bouncer") {}
  void OnEnter() override {
    // The nested transition runs to its end inside this call. The note below is therefore written
    // by a state already disposed, and the object has to stay alive until its OnEnter returns.
    Context().fire(Step::Again);
    Note("still here");
  }
};

struct Hook : IStateHook {
  explicit Hook(Journal& journal) : lines(journal.lines) {}
  void OnBeforeEnter() override { lines.emplace_back("before enter"); }
  void OnAfterEnter() override { lines.emplace_back("after enter"); }
  void OnBeforeExit() override { lines.emplace_back("before exit"); }
  void OnAfterExit() override { lines.emplace_back("after exit"); }
  std::vector<std::string>& lines;
};

struct Machine : StateMachine<Journal, Logged, Step> {
  explicit Machine(Journal& journal) : StateMachine(journal) {}
};

class StateMachineTest : public testing::Test {
 protected:
  StateMachineTest() {
    auto& container = engine.GetContainer();
    container.Bind<PlainClassFactory>();
    // Bound by reference, so that objects built by the container write into this journal and not
    // into a copy.
    container.BindReference(journal);
    machine = container.Resolve<PlainClassFactory>().CreateStateMachine<Machine>(journal);
    // Sets Menu as the first state without entering it. Until a test calls Start, Fire throws.
    machine->SetInitialState<Menu>(false)
        .Configure<Menu>()
        .AllowTransition<Menu>(Step::Again)
        .AllowTransition<Level>(Step::Play)
        .AllowTransition<Bouncer>(Step::Bounce);
    journal.fire = [this](Step step) { machine->Fire(step); };
  }

  std::vector<std::string> Lines() { return std::exchange(journal.lines, {}); }

  // Declared first and so destroyed last, since the states and the machine keep references to it.
  Journal journal;
  TestEngine engine;
  std::shared_ptr<Machine> machine;
};

TEST_F(StateMachineTest, ATransitionRunsItsStepsInOrder) {
  machine->Start();
  const auto first = machine->CurrentState();
  const auto hook = machine->AddStateHook<Menu, Hook>();
  // Adds the same hook a second time. Its lines still appear once in the check below.
  machine->AddStateHook<Menu>(hook);
  machine->OnStateChanged([](Logged& state) { state.Note("reported"); });
  // Drops the lines written by Start.
  Lines();

  machine->Fire(Step::Again);
  EXPECT_THAT(Lines(), ElementsAre("before exit", "menu exit", "after exit", "menu dispose", "before enter",
                                   "menu enter", "menu reported", "after enter"));
  // A transition from Menu to Menu builds a new state and does not reuse the old one.
  EXPECT_NE(machine->CurrentState(), first);

  machine->RemoveStateHooks<Menu, Hook>();
  // With the hooks removed their four lines are gone, but the listener for state changes still
  // reports.
  machine->Fire(Step::Play, std::make_shared<int>(7));
  journal.poked.Raise();
  engine.RunFrames();
  EXPECT_THAT(Lines(),
              ElementsAre("menu exit", "menu dispose", "level enter 7", "level reported", "level poked", "level tick"));
}

TEST_F(StateMachineTest, AStateMayLeaveFromItsOwnEntry) {
  machine->Configure<Bouncer>().AllowTransition<Menu>(Step::Again);
  machine->Start();
  Lines();

  machine->Fire(Step::Bounce);
  engine.RunFrames();
  // Bouncer's exit comes before its "still here", and by the next frame Menu is the state that
  // ticks.
  EXPECT_THAT(Lines(), ElementsAre("menu exit", "menu dispose", "bouncer exit", "bouncer dispose", "menu enter",
                                   "bouncer still here", "menu tick"));
}

TEST_F(StateMachineTest, OnlyAStrictMachineRefusesAloud) {
  machine->Start();
  machine->Fire(Step::Play);
  Lines();
  // Level has no configuration. Outside strict mode the trigger is ignored without an exception or
  // a line.
  machine->Fire(Step::Again);

  const auto again = [&] { machine->Fire(Step::Again); };
  machine->SetStrictMode();
  EXPECT_THAT(again, ThrowsMessage<ArgumentException>(
                         StrEq("State Machine 'Machine' has no configuration for 'Level' state.")));
  // An empty configuration is enough to change the complaint from a missing state to a missing
  // trigger.
  machine->Configure<Level>();
  EXPECT_THAT(again,
              ThrowsMessage<ArgumentException>(StrEq("State 'Level' is not configured for 'Step.Again' trigger.")));
  EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(StateMachineTest, MisuseIsNamed) {
  EXPECT_THAT([&] { machine->Fire(Step::Play); },
              ThrowsMessage<Exception>(StrEq("State Machine 'Machine' is not initialized. Use 'Start' method")));
  // Play already leads from Menu to Level. A second target for the same trigger is refused and
  // does not replace the first.
  EXPECT_THAT([&] { machine->Configure<Menu>().AllowTransition<Menu>(Step::Play); },
              ThrowsMessage<ArgumentException>(StrEq("State 'Logged' is already configured for 'Step.Play' trigger.")));
  machine->Start();
  EXPECT_THAT([&] { machine->Start(); }, ThrowsMessage<Exception>(StrEq("'Machine' is already started.")));
  // Refused before Menu is left, as the next check shows: no exit has been noted.
  EXPECT_THROW(machine->Fire(Step::Play, std::shared_ptr<int>()), ArgumentNullException);
  EXPECT_THAT(Lines(), ElementsAre("menu enter"));
  EXPECT_THAT([&] { machine->Fire(Step::Again, 5); },
              ThrowsMessage<ArgumentException>(HasSubstr("State 'Menu' does not implement")));
}

}  // namespace
}  // namespace mornetta
