#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/container/lifecycle.hpp"
#include "engine/core/object.hpp"

namespace mornetta {

// One hold on the back key: until it is released, or goes out of scope, the tracked callback is not called. Holds are
// counted, so that each gives back only itself, whichever of several dialogs closes first.
class [[nodiscard]] BackKeySuspension {
 public:
  BackKeySuspension() = default;
  // The count is shared, as a dialog may outlive the handler when the game ends.
  explicit BackKeySuspension(const std::shared_ptr<int>& holds) : _holds(holds) { ++*holds; }
  BackKeySuspension(BackKeySuspension&& other) noexcept : _holds(std::exchange(other._holds, {})) {}
  BackKeySuspension& operator=(BackKeySuspension&& other) noexcept {
    if (this != &other) {
      Release();
      _holds = std::exchange(other._holds, {});
    }
    return *this;
  }
  BackKeySuspension(const BackKeySuspension&) = delete;
  BackKeySuspension& operator=(const BackKeySuspension&) = delete;
  ~BackKeySuspension() { Release(); }

  // A second release does nothing.
  void Release() {
    if (const auto holds = std::exchange(_holds, {}).lock()) --*holds;
  }

 private:
  std::weak_ptr<int> _holds;
};

// Hands the back key to one callback at a time.
class IBackButtonHandler : public ITickable {
 public:
  virtual void Track(std::function<void()> callback) = 0;
  virtual void StopTracking() = 0;
  // The tracked callback stays tracked, and is called again once every hold is released.
  virtual BackKeySuspension Suspend() = 0;
  virtual bool IsSuspended() const = 0;
  // For what opens over the state: while its owner is there, the latest of these has the key, suspended or not.
  virtual void Intercept(Ref<Object> owner, std::function<void()> callback) = 0;

  // Calls the method for as long as the state or component is there.
  template <class Owner, class Method>
  void Track(Owner* owner, Method method) {
    Track([owner = Ref<Owner>(owner), method] {
      if (owner) (void)std::invoke(method, *owner);
    });
  }
};

class AndroidBackButtonHandler final : public IBackButtonHandler {
 public:
  using IBackButtonHandler::Track;

  void Tick() override;
  void Track(std::function<void()> callback) override { _listener = std::move(callback); }
  void StopTracking() override { _listener = nullptr; }
  BackKeySuspension Suspend() override { return BackKeySuspension(_holds); }
  bool IsSuspended() const override { return *_holds > 0; }
  void Intercept(Ref<Object> owner, std::function<void()> callback) override;

 private:
  struct Interception {
    Ref<Object> owner;
    std::function<void()> callback;
  };

  std::vector<Interception> _interceptions;
  std::shared_ptr<int> _holds = std::make_shared<int>(0);
  std::function<void()> _listener;
};

// For a platform without a back key.
class EmptyBackButtonHandler final : public IBackButtonHandler {
 public:
  using IBackButtonHandler::Track;

  void Tick() override {}
  void Track(std::function<void()>) override {}
  void StopTracking() override {}
  BackKeySuspension Suspend() override { return {}; }
  bool IsSuspended() const override { return false; }
  void Intercept(Ref<Object>, std::function<void()>) override {}
};

namespace AppMinimizer {

// Sends the game to the background, where the system has one.
void Minimize();

}  // namespace AppMinimizer

}  // namespace mornetta
