#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/observable.hpp"
#include "engine/locale/date_time.hpp"

namespace mornetta {

namespace CommonKeys {
inline constexpr std::string_view LAST_LEVEL_POS = "last_level_pos";
}

// A value under one key of the preference store. Unlike a `PrefValue` it is read once, on first use, and does not see
// what others write to the key later.
template <class T>
class PrefsData {
 public:
  PrefsData(std::string key, T defaultValue) : _defaultValue(std::move(defaultValue)), _key(std::move(key)) {}
  virtual ~PrefsData() = default;

  T Value() { return ReactiveValue().Value(); }
  void Set(const T& value) {
    if (IsEqual(value)) return;
    _property->Set(value);
    SaveValue();
  }

  const Observable<T>& ReactiveValue() {
    if (!_property) InitProperty(GetSavedValue(_defaultValue));
    return *_property;
  }

 protected:
  virtual T GetSavedValue(const T& defaultValue) = 0;
  virtual void SaveValue() = 0;

  // Earlier subscribers hear no more, and nothing is saved.
  void InitProperty(T value) { _property.emplace(std::move(value)); }
  const std::string& Key() const { return _key; }

 private:
  bool IsEqual(const T& value) { return Value() == value; }

  std::optional<Observable<T>> _property;
  T _defaultValue;
  std::string _key;
};

// The members of the family differ only in how they keep their type in the store.
template <class T>
class StoredPrefsData final : public PrefsData<T> {
 public:
  using PrefsData<T>::PrefsData;

 private:
  T GetSavedValue(const T& defaultValue) override;
  void SaveValue() override;
};

using PrefsInt = StoredPrefsData<int>;
using PrefsFloat = StoredPrefsData<float>;
using PrefsDouble = StoredPrefsData<double>;
using PrefsBool = StoredPrefsData<bool>;
using PrefsString = StoredPrefsData<std::string>;
// The first read of an absent key stores the default. Text that is no stored date is a `FormatException`.
using PrefsDate = StoredPrefsData<DateTime>;

}  // namespace mornetta
