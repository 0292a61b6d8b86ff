/*
 * Typed settings over the shared preference store: the base class compares, stores and announces,
 * and the subclasses turn their type into what the store can hold. Set reads the present value
 * through RetrieveValue, passes a different one to StoreValue and then raises Changed, so a
 * listener that reads the setting back sees the new value. No value is cached, so a write to the
 * key by other code shows at the next read but does not raise Changed here.
 */
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/console.hpp"
#include "engine/core/enum.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_id.hpp"
#include "engine/storage/preference_store.hpp"

namespace mornetta {

class IPrefValue {
 public:
  virtual ~IPrefValue() = default;

  virtual void SetToDefault() = 0;
};

// One setting under one key of the preference store, which is its only state. It is written, and announced, only when
// it really changes.
template <class T>
class PrefValue : public IPrefValue {
 public:
  PrefValue(std::string key, T defaultValue) : PrefValue(std::move(key), [defaultValue] { return defaultValue; }) {}
  // The function is asked each time a default is needed.
  PrefValue(std::string key, std::invocable auto defaultValueGetter)
      : _defaultValueGetter(std::move(defaultValueGetter)), _key(std::move(key)) {}

  T Value() const { return RetrieveValue(); }
  // An absent key reads as the default, so setting the default on it writes nothing and the key
  // stays absent.
  void Set(const T& value) {
    if (RetrieveValue() == value) return;
    StoreValue(value);
    Changed.Raise(value);
  }
  // Writes what the getter gives now instead of removing the key, so once the key is stored, a
  // getter whose answer changes later is no longer followed.
  void SetToDefault() override { Set(Default()); }

  // `AddListener<&AudioService::OnSoundChanged>(this)`: it stays until it is removed.
  template <auto Method>
  void AddListener(auto* target) {
    constexpr auto name = MethodName<Method>();
    Subscription& listener = _listeners[{target, name}];
    // For a name such as AudioService::OnSoundChanged the text after the last colon is shown; with
    // no colon, npos + 1 wraps to 0 and the whole name is shown.
    if (listener) return Console::LogWarning(std::string(name.substr(name.rfind(':') + 1)) + " is already registered");
    listener = Changed.Subscribe(target, Method);
  }
  template <auto Method>
  void RemoveListener(auto* target) {
    _listeners.erase({target, MethodName<Method>()});
  }

  // For listeners that would rather hold a subscription.
  Event<T> Changed;

 protected:
  // Must give the default for an absent key, as neither Value nor Set has another fallback.
  virtual T RetrieveValue() const = 0;
  virtual void StoreValue(const T& value) = 0;

  T Default() const { return _defaultValueGetter(); }
  const std::string& Key() const { return _key; }

 private:
  std::function<T()> _defaultValueGetter;
  std::string _key;
  // Keyed by target address and method name, so one object may register several methods, each
  // once. Declared after Changed and so destroyed before it: the subscriptions go while their
  // event still exists.
  std::map<std::pair<const void*, std::string_view>, Subscription> _listeners;
};

class PrefBool final : public PrefValue<bool> {
 public:
  using PrefValue::PrefValue;

 private:
  // A stored number other than 1 reads as false even when the default is true; the default counts
  // just for an absent key.
  bool RetrieveValue() const override { return Prefs().GetInt(Key(), Default() ? 1 : 0) == 1; }
  void StoreValue(const bool& value) override { Prefs().SetInt(Key(), value ? 1 : 0); }
};

class PrefInt final : public PrefValue<int> {
 public:
  using PrefValue::PrefValue;

 private:
  int RetrieveValue() const override { return Prefs().GetInt(Key(), Default()); }
  void StoreValue(const int& value) override { Prefs().SetInt(Key(), value); }
};

class PrefFloat final : public PrefValue<float> {
 public:
  using PrefValue::PrefValue;

 private:
  float RetrieveValue() const override { return Prefs().GetFloat(Key(), Default()); }
  void StoreValue(const float& value) override { Prefs().SetFloat(Key(), value); }
};

class PrefString final : public PrefValue<std::string> {
 public:
  using PrefValue::PrefValue;

  bool IsNullOrEmpty() const { return Value().empty(); }

 private:
  std::string RetrieveValue() const override { return Prefs().GetString(Key(), Default()); }
  void StoreValue(const std::string& value) override { Prefs().SetString(Key(), value); }
};

// Kept as JSON; reading any other text is a `FormatException`.
class PrefColor final : public PrefValue<Color> {
 public:
  using PrefValue::PrefValue;

 private:
  Color RetrieveValue() const override;
  void StoreValue(const Color& value) override;
};

// Kept by name; any other text reads as the default.
template <ScopedEnum E>
class PrefEnum final : public PrefValue<E> {
 public:
  using PrefValue<E>::PrefValue;

 private:
  E RetrieveValue() const override { return ParseEnum<E>(Prefs().GetString(this->Key())).value_or(this->Default()); }
  // The name is what reaches the store, so after an enumerator is renamed, choices saved under its
  // old name read as the default.
  void StoreValue(const E& value) override { Prefs().SetString(this->Key(), EnumName(value)); }
};

}  // namespace mornetta
