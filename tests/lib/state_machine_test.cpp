/*
 * Drives a state machine through transitions on a test engine and compares the order of its steps.
 * States, hooks and a subscriber write into one shared Journal, and the asynchronous ones wait a
 * frame first, so a step that was not awaited would show up out of order. The fixture binds the
 * states in the container, takes a machine from it and configures the ways out of Closed. Most
 * calls run to their end under the engine, while the tests of overlaps and of ownership hold an
 * unfinished task themselves.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/tasks/frame_loop.hpp"
#include "lib/runtime_state_machine/installers.hpp"
#include "support/console_lines.hpp"
#include "support/test_engine.hpp"

namespace Vantorel::RuntimeStateMachine {
namespace {

using mornetta::ArgumentException;
using mornetta::ClassName;
using mornetta::Exception;
using StateBindingExtensions::BindState;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

enum class Door { Open, Close, Lock, Paint };

// Every step takes a frame, and is noted at its end.
struct Journal {
  // The arguments are taken by value because the coroutine goes on after the caller's expression
  // has ended. Cancelling during the wait leaves no note, while a step that is told to fail is
  // noted before it throws.
  Task<> Step(std::string step, CancellationToken token) {
    co_await mornetta::NextFrame(token);
    steps.push_back(step);
    if (step == failing) throw Exception(step);
  }
  std::vector<std::string> Take() { return std::exchange(steps, {}); }

  std::vector<std::string> steps;
  std::string failing;
};

template <class Base = StateBase<>>
struct Noted : Base {
  explicit Noted(Journal& notes) : journal(notes) {}
  // typeid(*this) names the most derived class, so a state asked for as Opened but built as Ajar
  // signs as Ajar.
  Task<> OnExit(CancellationToken token) override { return journal.Step("exit " + ClassName(typeid(*this)), token); }
  void Dispose() override { journal.steps.push_back("dispose " + ClassName(typeid(*this))); }
  Journal& journal;
};

struct Closed : Noted<> {
  using Noted::Noted;
  Task<> OnEnter(CancellationToken token) override { return journal.Step("enter " + ClassName(typeid(*this)), token); }
};
struct Opened : Closed {
  using Closed::Closed;
};
struct Ajar : Opened {
  using Opened::Opened;
};
// Has no binding in the fixture's container, so a transition to it is configured correctly and
// still fails when the state is to be created.
struct Painted : Closed {
  using Closed::Closed;
};

struct Key {
  std::string name;
};
struct Brass {
  int weight = 1;
};
// Brass comes first and holds an int, so on the usual layouts the Key part starts at another
// address than the whole object. Handing it on as a Key takes a real conversion, not a
// reinterpreted pointer.
struct BrassKey : Brass, Key {};

struct Locked : Noted<StateBase<Key>>, IPayloadedState<std::shared_ptr<Key>> {
  using Noted::Noted;
  using StateBase<Key>::OnEnter;
  Task<> OnEnter(Key key, CancellationToken token) override { return journal.Step("key " + key.name, token); }
  Task<> OnEnter(std::shared_ptr<Key> key, CancellationToken token) override {
    return journal.Step("shared " + key->name, token);
  }
};

struct Hook : IStateMachineHook {
  Hook(Journal& notes, std::string hookName) : journal(notes), name(std::move(hookName)) {}
  Task<> OnBeforeEnter(HookEnterPayload payload, CancellationToken token) override {
    return journal.Step(name + " before " + ClassName(payload.TargetType), token);
  }
  Task<> OnAfterEnter(HookEnterPayload payload, CancellationToken token) override {
    return journal.Step(name + " after " + ClassName(payload.TargetType), token);
  }
  Task<> OnBeforeExit(HookExitPayload payload, CancellationToken token) override {
    return journal.Step(name + " before " + Text(payload), token);
  }
  Task<> OnAfterExit(HookExitPayload payload, CancellationToken token) override {
    return journal.Step(name + " after " + Text(payload), token);
  }
  // The left side is the type that was built, the right side the type that was requested, as in
  // "Closed>Opened". A stop has no target, so the text ends after the sign: "Ajar>".
  static std::string Text(HookExitPayload payload) {
    return ClassName(payload.CurrentType) + ">" + (payload.TargetType ? ClassName(*payload.TargetType) : "");
  }

  Journal& journal;
  std::string name;
};

class AsyncStateMachine : public testing::Test {
 protected:
  AsyncStateMachine() {
    container.BindReference(journal);
    container.BindInstance(std::make_shared<mornetta::Logger>());
    BindState<Closed>(container);
    BindState<Opened, Ajar>(container);
    BindState<Locked>(container);
    // As when a scene is loaded twice.
    for (int i = 0; i < 2; ++i) engine.NewCanvas().Add<SceneRuntimeStateMachineInstaller<Door>>();
    machine = container.ResolveShared<StateMachine<Door>>();
    machine->SetInitialState<Closed>()
        .Configure<Closed>()
        .AllowTransition<Opened>(Door::Open)
        .AllowTransition<Locked>(Door::Lock)
        .AllowTransition<Painted>(Door::Paint);
  }

  void Start() {
    engine.Await(machine->Start({}));
    journal.Take();
  }
  void Fire(Door trigger) { engine.Await(machine->Fire(trigger, {})); }
  void Stop() { engine.Await(machine->Stop({})); }

  // Declared first and so destroyed last, because the container and the states it builds refer to
  // it.
  Journal journal;
  mornetta::TestEngine engine;
  mornetta::Container& container = engine.GetContainer();
  std::shared_ptr<StateMachine<Door>> machine;
};

TEST_F(AsyncStateMachine, AwaitsEveryStepInOrder) {
  const mornetta::ConsoleLines debug(mornetta::LogLevel::Debug);
  const auto a = std::make_shared<Hook>(journal, "A");
  machine->AddHook(a);
  machine->AddHook(std::make_shared<Hook>(journal, "B"));
  EXPECT_THROW(machine->AddHook(a), mornetta::InvalidOperationException);
  const auto told = machine->SubscribeOnStateChanged(
      [&](IState& state) { journal.steps.push_back("now " + ClassName(typeid(state))); });

  engine.Await(machine->Start({}));
  EXPECT_THAT(journal.Take(), ElementsAre("A before Closed", "B before Closed", "enter Closed", "A after Closed",
                                          "B after Closed", "now Closed"));
  Fire(Door::Open);
  // Closed is gone, disposal included, before the first step of entering. Hooks are told the
  // requested type, Opened, while the state's own notes and the subscriber show Ajar. Subscribers
  // hear of the change after the last hook.
  EXPECT_THAT(journal.Take(),
              ElementsAre("A before Closed>Opened", "B before Closed>Opened", "exit Closed", "A after Closed>Opened",
                          "B after Closed>Opened", "dispose Closed", "A before Opened", "B before Opened", "enter Ajar",
                          "A after Opened", "B after Opened", "now Ajar"));
  EXPECT_THAT(debug.lines,
              ElementsAre("State machine with trigger type: Door has been started",
                          "For state machine with trigger type: Door triggered transition to the state: Opened"));

  machine->RemoveHook(a);
  machine->UnsubscribeOnStateChanged(told);
  Stop();
  // A stopped machine can be started again, and it begins at the initial state, not at Ajar where
  // it stopped.
  engine.Await(machine->Start({}));
  EXPECT_THAT(journal.Take(), ElementsAre("B before Ajar>", "exit Ajar", "B after Ajar>", "dispose Ajar",
                                          "B before Closed", "enter Closed", "B after Closed"));
}

TEST_F(AsyncStateMachine, NamesEachMisuse) {
  EXPECT_THAT([&] { Fire(Door::Open); }, ThrowsMessage<RuntimeStateMachineException>(StrEq(
                                             "State Machine 'StateMachine' is not initialized. Use 'Start' method")));
  Start();
  EXPECT_THAT([&] { Start(); },
              ThrowsMessage<RuntimeStateMachineException>(StrEq("'StateMachine' is already started.")));
  EXPECT_THAT([&] { machine->Configure<Closed>().AllowTransition<Locked>(Door::Open); },
              ThrowsMessage<ArgumentException>(StrEq("State 'Locked' is already configured for 'Door.Open' trigger.")));
  // The refused call must leave the first target in place.
  EXPECT_EQ(machine->Configure<Closed>().TryGetTargetStateType(Door::Open), StateType::Of<Opened>());
  EXPECT_THAT([&] { Fire(Door::Close); },
              ThrowsMessage<ArgumentException>(StrEq("State 'Closed' is not configured for 'Door.Close' trigger.")));

  // A configuration is looked up by the type that was built. This one belongs to Opened, but the
  // current state is an Ajar, so Close finds nothing for it.
  machine->Configure<Opened>().AllowTransition<Closed>(Door::Close);
  Fire(Door::Open);
  EXPECT_THAT(
      [&] { Fire(Door::Close); },
      ThrowsMessage<ArgumentException>(StrEq("State Machine 'StateMachine' has no configuration for 'Ajar' state.")));
  // The container gives out a new machine here, and nobody has set its initial state.
  EXPECT_THROW(engine.Await(container.ResolveShared<StateMachine<Door>>()->Start({})), RuntimeStateMachineException);
}

TEST_F(AsyncStateMachine, HandsOverPayloadsOfDerivedTypes) {
  // Locked leads back to itself, and even then the old state is exited and disposed before the
  // entry.
  machine->SetInitialState<Locked>().Configure<Locked>().AllowTransition<Locked>(Door::Lock);
  const BrassKey brass{{}, {"brass"}};
  engine.Await(machine->Start(brass, {}));
  engine.Await(machine->Fire(Door::Lock, std::make_shared<BrassKey>(brass), {}));
  // Entering without a payload reaches neither override, so the list below ends with the disposal
  // and shows no entry after it.
  Fire(Door::Lock);
  EXPECT_THAT(journal.Take(), ElementsAre("key brass", "exit Locked", "dispose Locked", "shared brass", "exit Locked",
                                          "dispose Locked"));
  EXPECT_THROW(engine.Await(machine->Fire(Door::Lock, 7, {})), InvalidCastException);
}

TEST_F(AsyncStateMachine, RefusesOverlapsAndRecoversFromCancellation) {
  Start();
  const mornetta::CancellationTokenSource source;
  // Not awaited, so the transition stands at its first frame, inside the exit of Closed. The calls
  // below are read through Result while no frame runs: their refusal has to be there at once.
  const auto opening = machine->Fire(Door::Open, source.Token());
  EXPECT_THROW(machine->Fire(Door::Lock, {}).Result(), RuntimeStateMachineException);
  EXPECT_THROW(machine->Stop({}).Result(), RuntimeStateMachineException);
  EXPECT_THROW(machine->Start({}).Result(), RuntimeStateMachineException);
  source.Cancel();
  EXPECT_EQ(opening.Status(), mornetta::TaskStatus::Canceled);

  // The cancelled attempt left the machine in Closed, so the same trigger works again, and the
  // exit is noted once in all.
  Fire(Door::Open);
  EXPECT_THAT(journal.Take(), ElementsAre("exit Closed", "dispose Closed", "enter Ajar"));
}

TEST_F(AsyncStateMachine, StopsAtAFailureAndNeverDisposesTwice) {
  Start();
  machine->SubscribeOnStateChanged([](IState&) { ADD_FAILURE() << "No entry was completed."; });
  journal.failing = "exit Closed";
  EXPECT_THROW(Fire(Door::Open), Exception);
  // A failed exit leaves Closed as the current state, not disposed, so further triggers can be
  // fired from it.
  EXPECT_THAT(journal.Take(), ElementsAre("exit Closed"));

  journal.failing = "enter Ajar";
  EXPECT_THROW(Fire(Door::Paint), mornetta::InvalidOperationException);  // not bound
  machine->Dispose();
  EXPECT_THROW(Fire(Door::Open), Exception);
  machine->Dispose();
  machine->Dispose();
  Stop();
  // Closed is exited and disposed once, although a second attempt to leave it follows the failed
  // one. Ajar, whose entry failed, is disposed once despite two calls of Dispose and a Stop.
  EXPECT_THAT(journal.Take(), ElementsAre("exit Closed", "dispose Closed", "enter Ajar", "dispose Ajar"));
}

TEST_F(AsyncStateMachine, GetsNewMachinesAndStatesFromTheContainer) {
  EXPECT_NE(container.ResolveShared<StateMachine<Door>>(), machine);
  auto& factory = container.Resolve<IStateFactory>();
  EXPECT_NE(factory.Create<Closed>(), factory.Create(StateType::Of<Closed>()));

  // A transition keeps a machine that nobody else holds.
  const auto starting = std::exchange(machine, nullptr)->Start({});
  // The pointer taken out of machine was a temporary and is gone by now, while the entry still
  // waits for its frame. The running task has to hold the machine itself.
  engine.Await(starting);
  EXPECT_THAT(journal.Take(), ElementsAre("enter Closed"));
}

}  // namespace
}  // namespace Vantorel::RuntimeStateMachine
