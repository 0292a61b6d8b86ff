/*
 * Checks how the container builds, lists, drives and disposes of services, and how the signal bus
 * delivers. Small services write to a shared diary, which shows the order of the calls made to
 * them. Other types need each other in a circle, to show which circles can be closed and what the
 * error says when one cannot.
 */
#include "engine/container/container.hpp"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/signals/signal_bus.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
  std::vector<std::string> lines;
};

struct IStep {
  virtual ~IStep() = default;
  virtual std::string Name() const = 0;
};

// The diary comes from the container and the name from the binding's extra arguments. The diary is
// held by reference, so it has to outlive the step.
class Step : public IInitializable, public ITickable, public IDisposable, public IStep {
 public:
  Step(Diary& diary, std::string name) : _diary(diary), _name(std::move(name)) {}
  std::string Name() const override { return _name; }
  void Initialize() override { _diary.lines.push_back("initialise " + _name); }
  void Tick() override { _diary.lines.push_back("tick " + _name); }
  void Dispose() override { _diary.lines.push_back("dispose " + _name); }

 private:
  Diary& _diary;
  std::string _name;
};

// Asking for a list of an interface collects its bindings. The diary's address is kept so that a
// test can tell which container, or which argument, supplied it.
struct Pipeline {
  Pipeline(std::vector<std::shared_ptr<IStep>> all, const Diary& used) : steps(std::move(all)), diary(&used) {}
  std::vector<std::shared_ptr<IStep>> steps;
  const Diary* diary;
};

struct Egg;
struct Hen {
  // The egg arrives after the hen is constructed, whereas an egg needs its hen in the constructor.
  // The circle can therefore be closed from the hen's side but not from the egg's.
  void SetDependencies(Egg& laid) { egg = laid; }
  Injected<Egg> egg;
};
struct Egg {
  explicit Egg(Hen& mother) : hen(&mother) {}
  Hen* hen;
};
struct LazyEgg {
  explicit LazyEgg(Lazy<Hen> mother) : hen(mother) {}
  Lazy<Hen> hen;
};

TEST(ContainerTest, DrivesItsServicesInBindingOrderAndListsThemByInterface) {
  Container container;
  container.Bind<Diary>();
  for (const std::string name : {"a", "b"}) container.Bind<Step>().As<IStep>().Driven().WithArguments(name);
  container.Bind<Step>().As<IStep>().WithArguments(std::string("not driven"));
  container.Initialize();
  container.Ticks().Tick(1ms);
  container.Dispose();
  // A tick after Dispose must reach nobody. Disposal runs in reverse, so b, bound last, goes
  // first.
  container.Ticks().Tick(1ms);

  EXPECT_THAT(container.Resolve<Diary>().lines,
              ElementsAre("initialise a", "initialise b", "tick a", "tick b", "dispose b", "dispose a"));
  const auto pipeline = container.Create<Pipeline>();
  ASSERT_EQ(pipeline->steps.size(), 3);
  EXPECT_EQ(pipeline->steps[2]->Name(), "not driven");
  // Bound as its interface, the class can no longer be asked for under its own name.
  EXPECT_FALSE(container.Has<Step>());
  EXPECT_THAT([&] { container.Resolve<IStep>(); },
              ThrowsMessage<Exception>(HasSubstr("More than one binding for IStep")));
}

TEST(ContainerTest, ExtraArgumentsAndChildBindingsComeFirst) {
  Container parent;
  parent.Bind<Diary>();
  parent.Bind<Pipeline>().Transient();
  Container child(&parent);
  child.Bind<Diary>();
  Diary extra;

  EXPECT_EQ(child.Create<Pipeline>(extra)->diary, &extra);
  EXPECT_EQ(child.Create<Pipeline>()->diary, &child.Resolve<Diary>());
  // The pipeline is bound in the parent and so is built from the parent's diary, even when asked
  // for through the child. Create, in contrast, builds from the container it is called on.
  EXPECT_EQ(child.ResolveShared<Pipeline>()->diary, &parent.Resolve<Diary>());
  EXPECT_NE(parent.ResolveShared<Pipeline>(), parent.ResolveShared<Pipeline>());
}

TEST(ContainerTest, NamesWhatIsMissingOrCircular) {
  Container container;
  container.Bind<Egg>();
  const auto resolve = [&] { container.Resolve<Egg>(); };
  EXPECT_THAT(resolve, ThrowsMessage<Exception>(HasSubstr("No binding for Hen, which Egg needs")));
  container.Bind<Hen>();
  // The egg waits for the hen, whose dependencies ask for the egg that is still being made.
  EXPECT_THAT(resolve, ThrowsMessage<Exception>(HasSubstr("Circular dependency on Egg")));

  // From the other side the hen exists before she is asked for.
  const auto egg = container.Create<LazyEgg>();
  EXPECT_EQ(egg->hen->egg->hen, &container.Resolve<Hen>());
}

TEST(SignalBusTest, DeliversDeclaredSignalsWhileTheSubscriptionLives) {
  struct Scored {
    int points = 0;
  };
  SignalBus bus;
  EXPECT_THAT([&] { bus.Fire<Scored>(); }, ThrowsMessage<Exception>(HasSubstr("Scored")));

  bus.Declare<Scored>();
  int total = 0;
  {
    const auto subscription = bus.Subscribe<Scored>([&](const Scored& signal) { total += signal.points; });
    bus.Fire(Scored{3});
  }
  // The subscription ended with its block, so these 4 points are not added and the total stays at
  // 3.
  bus.Fire(Scored{4});
  EXPECT_EQ(total, 3);
}

}  // namespace
}  // namespace mornetta
