/*
 * Wraps different kinds of cleanup, namely a callback, an asset release, a node's destruction and
 * the clearing of a held instance, as disposables. Nothing here is disposed by a destructor, so
 * the owner has to call Dispose.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/assets/asset_provider.hpp"
#include "engine/container/lifecycle.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

// Runs its action each time that it is disposed.
class Disposable final : public IDisposable {
 public:
  explicit Disposable(std::function<void()> onDispose) : _onDispose(std::move(onDispose)) {}

  void Dispose() override {
    // Calling an empty std::function would throw.
    if (_onDispose) _onDispose();
  }

 private:
  std::function<void()> _onDispose;
};

class AssetReferenceDisposable final : public IDisposable {
 public:
  explicit AssetReferenceDisposable(AssetReference assetReference) : _assetReference(std::move(assetReference)) {}

  void Dispose() override { AssetProvider::Release(_assetReference); }

 private:
  AssetReference _assetReference;
};

class NodeDisposable final : public IDisposable {
 public:
  explicit NodeDisposable(Node& instance) : _instance(instance) {}

  void Dispose() override {
    // The node may have been destroyed by other means before this.
    if (_instance) _instance->Destroy();
  }

 private:
  Ref<Node> _instance;
};

// A slot for one shared instance, which is null until something is attached and again after
// disposal.
template <class T>
class IInstanceContainer : public IDisposable {
 public:
  virtual std::shared_ptr<T> Instance() const = 0;
  // Disposing the result clears whichever instance is attached by then.
  virtual Disposable Attach(std::shared_ptr<T> obj) = 0;
};

template <class T>
class InstanceContainer final : public IInstanceContainer<T> {
 public:
  // The caller gets a share of its own, so the instance stays alive for it even if the slot is
  // cleared meanwhile.
  std::shared_ptr<T> Instance() const override { return *_instance; }
  Disposable Attach(std::shared_ptr<T> obj) override {
    *_instance = std::move(obj);
    // Captures the slot and not the instance: after attaching A and then B, disposing the handle
    // of A clears B.
    return Disposable([instance = _instance] { instance->reset(); });
  }
  void Dispose() override { _instance->reset(); }

 private:
  // Shared with the handles, which may outlive the container.
  std::shared_ptr<std::shared_ptr<T>> _instance = std::make_shared<std::shared_ptr<T>>();
};

}  // namespace mornetta
