#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/container/lifecycle.hpp"
#include "engine/core/object.hpp"

namespace mornetta {

// Hands the back key to one callback at a time.
class IBackButtonHandler : public ITickable {
 public:
  virtual void Track(std::function<void()> callback) = 0;
  virtual void StopTracking() = 0;
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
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
  void Suspend() override { _isTrackingSuspended = true; }
  void Resume() override { _isTrackingSuspended = false; }
  void Intercept(Ref<Object> owner, std::function<void()> callback) override;

 private:
  struct Interception {
    Ref<Object> owner;
    std::function<void()> callback;
  };

  std::vector<Interception> _interceptions;
  bool _isTrackingSuspended = false;
  std::function<void()> _listener;
};

// For a platform without a back key.
class EmptyBackButtonHandler final : public IBackButtonHandler {
 public:
  using IBackButtonHandler::Track;

  void Tick() override {}
  void Track(std::function<void()>) override {}
  void StopTracking() override {}
  void Suspend() override {}
  void Resume() override {}
  void Intercept(Ref<Object>, std::function<void()>) override {}
};

namespace AppMinimizer {

// Sends the game to the background, where the system has one.
void Minimize();

}  // namespace AppMinimizer

}  // namespace mornetta
