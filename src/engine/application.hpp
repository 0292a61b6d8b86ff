#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/ambient.hpp"
#include "engine/core/event.hpp"

namespace mornetta {

// The kind of build that the game believes it is.
enum class BuildProfile { Release, Development, Editor };

// The running program: what it is, what it asks of the platform, and its life cycle.
struct ApplicationState {
  static constexpr std::string_view kIdentifier = "com.vantorelgames.mornetta";
  static constexpr std::string_view kVersion = "1.0.0";

  BuildProfile Profile = BuildProfile::Release;
  // The deployment settings; empty when there are none.
  std::filesystem::path SettingsFile;

  int TargetFrameRate = 60;
  bool MultiTouchEnabled = false;
  bool QuitRequested = false;

  // Each is raised only on a change.
  Event<bool> PauseChanged;
  Event<bool> FocusChanged;
  Event<> Quitting;
  bool IsPaused = false;
  bool IsFocused = true;
  // What those two follow from.
  bool IsInBackground = false;
  bool IsWindowFocused = true;
  bool IsCovered = false;

  bool IsEditor() const { return Profile == BuildProfile::Editor; }
  bool IsDebugBuild() const { return Profile != BuildProfile::Release; }

  void SetPaused(bool paused) {
    IsInBackground = paused;
    AnnouncePause();
  }
  void SetFocused(bool focused) {
    IsWindowFocused = focused;
    AnnounceFocus();
  }
  // Under a sheet of the system's the game is paused and out of focus, whatever becomes of its window meanwhile.
  void SetCovered(bool covered) {
    IsCovered = covered;
    if (covered) AnnounceFocus();
    AnnouncePause();
    AnnounceFocus();
  }

  // What would be a static, were there only ever one run in a process: a T made on first use, which ends with the run.
  template <class T>
  T& PerRun() {
    auto& instance = PerRunInstances[TypeId::Of<T>()];
    if (!instance) instance = std::make_shared<T>();
    return *static_cast<T*>(instance.get());
  }
  std::map<TypeId, std::shared_ptr<void>> PerRunInstances;

 private:
  void AnnouncePause() {
    const bool paused = IsInBackground || IsCovered;
    if (std::exchange(IsPaused, paused) != paused) PauseChanged.Raise(paused);
  }
  void AnnounceFocus() {
    const bool focused = IsWindowFocused && !IsCovered;
    if (std::exchange(IsFocused, focused) != focused) FocusChanged.Raise(focused);
  }
};

inline ApplicationState& Application() { return Ambient<ApplicationState>::Get(); }

}  // namespace mornetta
