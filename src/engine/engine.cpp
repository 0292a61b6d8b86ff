/*
 * Owns the parts of a running game and drives them. Posted input waits in a queue until `RunFrame`
 * dispatches it, then waits, ticks, scene updates and tweens follow in a fixed order. `Draw` is
 * separate: it compares the scene's draw list with the last one presented and hands the display
 * the difference. `Shutdown` takes the parts down step by step, and the container's presence tells
 * whether that has happened yet.
 */
#include "engine/engine.hpp"

#include <optional>

#include "engine/assets/asset_store.hpp"
#include "engine/container/container.hpp"
#include "engine/core/random.hpp"
#include "engine/locale/localization.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/damage.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/templates.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

// In order of need: each part may use those above it, to its last moment.
struct Engine::Parts {
  Parts(const Ports& ports, const EngineOptions& options)
      : display(ports.display),
        audio(ports.audio),
        clock(ports.clock),
        files(ports.files),
        device(ports.device),
        application{.Profile = options.profile, .SettingsFile = options.settingsFile},
        random(options.seed),
        assets(options.assetFolders) {}

  Ambient<IDisplay> display;
  Ambient<IAudioDevice> audio;
  Ambient<IClock> clock;
  Ambient<IFiles> files;
  Ambient<IDevice> device;
  ApplicationState application;
  Ambient<ApplicationState> currentApplication{application};
  Random random;
  Ambient<Random> currentRandom{random};
  AssetStore assets;
  PreferenceStore preferences;
  LocalizationTable localization;
  TemplateCatalogue templates;
  FrameLoop frames;
  TweenRunner tweens;
  EventSystem input;
  // Optional so that `Shutdown` can destroy the services while the other parts still exist.
  std::optional<Container> container{std::in_place};
  Scene scene{*container};

  std::vector<InputEvent> posted;
  Vec2Int screenSize{0, 0};
  std::uint64_t drawnRevision = 0;
  DrawList drawn;
  std::int64_t redraws = 0;
};

Engine::Engine(const Ports& ports, const EngineOptions& options) : _parts(std::make_unique<Parts>(ports, options)) {}

Engine::~Engine() { Shutdown(); }

Container& Engine::GetContainer() {
  // The container is gone after `Shutdown`. `RunFrame` asks for it first, so a late frame throws
  // before it changes anything.
  if (!_parts->container) ThrowMissing(TypeId::Of<Container>());
  return *_parts->container;
}

void Engine::Post(const InputEvent& event) { _parts->posted.push_back(event); }

void Engine::RunFrame(Seconds elapsed, Seconds rested) {
  auto& ticks = GetContainer().Ticks();
  auto& frames = _parts->frames;
  auto& scene = _parts->scene;

  frames.BeginFrame(elapsed, rested);
  // The exchange stores the new size and returns the old one, so a resize is noticed in one frame
  // only.
  if (std::exchange(_parts->screenSize, Display().Size()) != Display().Size()) scene.Invalidate();
  _parts->input.BeginFrame();
  // The queue is emptied before the first event is handled. An event posted by a handler therefore
  // waits for the next frame and cannot disturb this loop.
  for (const auto& event : std::exchange(_parts->posted, {})) Dispatch(event);

  frames.ResumeWaits();
  // Tweens run between the two rounds of ticks and updates, so the late round sees the values that
  // they set in this frame.
  ticks.Tick(frames.DeltaTime());
  scene.Update();
  _parts->tweens.Update(frames.DeltaTime(), frames.UnscaledDeltaTime());
  ticks.LateTick();
  scene.LateUpdate();

  _parts->tweens.Sweep();
  scene.EndFrame();
  frames.EndFrame();
  _parts->preferences.Flush();
}

void Engine::Dispatch(const InputEvent& event) {
  auto& input = _parts->input;
  auto& application = _parts->application;
  if (const auto* pointer = std::get_if<PointerInput>(&event)) return input.Handle(*pointer);
  if (const auto* wheel = std::get_if<WheelInput>(&event)) return input.Handle(*wheel);
  if (const auto* key = std::get_if<KeyInput>(&event)) return input.Handle(*key);

  // Only a `LifecycleInput` may be left here: a new kind of event needs its own branch above, or
  // `std::get` throws.
  switch (std::get<LifecycleInput>(event)) {
    case LifecycleInput::Paused:
      input.CancelGesture();
      return application.SetPaused(true);
    case LifecycleInput::Resumed:
      return application.SetPaused(false);
    case LifecycleInput::FocusLost:
      input.CancelGesture();
      return application.SetFocused(false);
    case LifecycleInput::FocusGained:
      return application.SetFocused(true);
    case LifecycleInput::Exposed:
      // With the last list forgotten, the next `Draw` compares the scene with an empty one.
      _parts->drawn = {};
      return _parts->scene.Invalidate();
    case LifecycleInput::Quit:
      application.QuitRequested = true;
  }
}

bool Engine::Draw() {
  const auto& scene = _parts->scene;
  // An unchanged revision ends it here, before a list is built. The revision is stored even if the
  // comparison below then finds nothing to present.
  if (std::exchange(_parts->drawnRevision, scene.Revision()) == scene.Revision()) return false;
  auto list = scene.Draw(scene.MainCamera(), Display().Size());
  const auto damage = mornetta::Damage(_parts->drawn, list, [](std::string_view line, FontWeight weight) {
    return Display().MeasureText(line, weight);
  });
  // A list that changed where nothing shows is still presented: the display compares each with the last it was given.
  if (damage.empty() && list == _parts->drawn) return false;
  // The damage has to be computed before this line, as it needs the old list.
  _parts->drawn = std::move(list);
  ++_parts->redraws;
  Display().Present(_parts->drawn, damage);
  return true;
}

Bitmap Engine::Snapshot() {
  // Neither the drawn list nor its revision is touched, so a snapshot does not affect what the
  // next `Draw` presents.
  const auto& scene = _parts->scene;
  return Display().Capture(scene.Draw(scene.MainCamera(), Display().Size()));
}

std::optional<Seconds> Engine::TimeToNextFrame() const {
  if (!_parts->posted.empty() || _parts->tweens.HasMoving(_parts->frames.TimeScale() == 0)) return Seconds::zero();
  return _parts->frames.TimeToNextDue();
}

bool Engine::HasWorkPending() const { return _parts->frames.HasWork(); }

EngineStats Engine::Stats() const {
  return {.frames = _parts->frames.FrameCount(),
          .redraws = _parts->redraws,
          .nodes = _parts->scene.NodeCount(),
          .tweens = _parts->tweens.LiveCount(),
          .routines = LiveRoutineCount(),
          .subscriptions = Subscription::LiveCount()};
}

void Engine::Shutdown() {
  // Makes a second call harmless, such as the destructor's after an explicit shutdown.
  if (!_parts->container) return;
  // Every step may start routines and tweens of its own.
  const auto settle = [this] {
    // Tweens come second, so those started by an unwinding routine are killed too.
    UnwindAllRoutines();
    _parts->tweens.KillAll();
  };
  _parts->application.Quitting.Raise();
  settle();
  _parts->scene.Clear();
  settle();
  _parts->container->Dispose();
  settle();
  // Removes what disposal may have added to the scene, while the container still exists.
  _parts->scene.Clear();
  _parts->frames.Clear();
  _parts->container.reset();
  // Comes last so that preferences set during the steps above are written as well.
  _parts->preferences.Flush();
}

}  // namespace mornetta
