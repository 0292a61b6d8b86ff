#pragma once

#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "engine/core/enum.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/json/json.hpp"

// A record lists its members once, in a public function, and that list drives all of this file:
//
//   void Describe(Fields& fields) {
//     fields("energy_count", _energyCount);
//     fields("boosters", _boosters);  // std::optional<OrderedMap<BoosterName, int>>: null until it is set
//   }
//
// Members may be booleans, numbers, texts, enumerations, durations, `DateTime`, `Vec2`, `Color`, `Json` and records,
// and optionals, smart pointers, lists, sets and maps (keyed by text, integer or enumeration) of those; specialise
// `JsonMapping` for anything else. Enumerations are written as numbers, but by name as keys. Reading goes in the
// text's order, skips unknown names and leaves missing members alone. Bad input is a `FormatException` that gives the
// path of the field.

namespace mornetta {

class DateTime;

enum class JsonStyle {
  // Saved records. What is absent is written as null, and null empties what can be empty. Lists are appended to.
  Record,
  // Configuration and the wire. What is absent is written as empty, and null reads as missing. Lists are replaced.
  Field,
};

// Has `static Json Write(const T&, JsonStyle)` and `static void Read(const Json&, T&, JsonStyle)`.
template <class T>
struct JsonMapping;

template <class T>
Json WriteJson(const T& value, JsonStyle style = JsonStyle::Record) {
  return JsonMapping<T>::Write(value, style);
}

template <class T>
void ReadJson(const Json& json, T& target, JsonStyle style = JsonStyle::Record) {
  if (style == JsonStyle::Record || !json.IsNull()) JsonMapping<T>::Read(json, target, style);
}

class Fields {
 public:
  using Describer = std::function<void(Fields&)>;

  template <class T>
  void operator()(std::string_view name, T& member) {
    Property(name, member);
    if constexpr (requires { member = T(); }) {
      if (_pass == Pass::Reset) member = T();
    }
  }

  // A member that `ResetFields` leaves alone.
  template <class T>
  void Property(std::string_view name, T& member) {
    if constexpr (requires { member = T(); }) {
      if (_pass == Pass::ResetAll) member = T();
    }
    // Which also notes the name.
    Output(name, member);
    if (_pass == Pass::Read && name == _input->first) ReadJson(_input->second, member, _style);
  }

  // A count that players or servers feed. One below `least` that is read is refused and logged, and the member keeps
  // the value that it had; in a map of counts, an entry that had none takes 0, or `least` when that is more.
  template <class T>
  void Count(std::string_view name, T& member, int least = 0) {
    if (_pass != Pass::Read || name != _input->first) return (*this)(name, member);
    _isKnown = true;
    T value = member;
    ReadJson(_input->second, value, _style);
    KeepCounts(name, value, member, least);
    member = std::move(value);
  }

  // A value that is only ever written.
  template <class T>
  void Output(std::string_view name, const T& value) {
    if (_pass == Pass::Write) Emit(name, WriteJson(value, _style));
    Note(name);
  }

  static Json Write(const Describer& describe, JsonStyle style);
  static void Read(const Describer& describe, const Json& json, JsonStyle style);
  static void Reset(const Describer& describe, bool properties = false);

 private:
  enum class Pass { Write, Read, Reset, ResetAll, Names };

  // Notes the names that the record lists, and whether the member being read is one of them.
  void Note(std::string_view name) {
    if (_pass == Pass::Names) _names.emplace_back(name);
    if (_pass == Pass::Read && name == _input->first) _isKnown = true;
  }
  static void CheckMembers(const Describer& describe, const std::vector<std::string>& known,
                           const std::vector<std::string>& unknown, JsonStyle style);
  static void Refuse(std::string_view path, int value, int least);
  static void KeepCounts(std::string_view name, int& value, int old, int least) {
    if (value >= least) return;
    Refuse(name, value, least);
    value = old;
  }
  template <class Key>
  static void KeepCounts(std::string_view name, OrderedMap<Key, int>& value, const OrderedMap<Key, int>& old,
                         int least) {
    for (auto& [key, count] : value) {
      if (count >= least) continue;
      Refuse(fmt::format("{}.{}", name, key), count, least);
      count = old.contains(key) ? std::max(old.at(key), least) : std::max(least, 0);
    }
  }
  template <class Key>
  static void KeepCounts(std::string_view name, std::optional<OrderedMap<Key, int>>& value,
                         const std::optional<OrderedMap<Key, int>>& old, int least) {
    if (value) KeepCounts(name, *value, old.value_or(OrderedMap<Key, int>()), least);
  }

  Fields(Pass pass, JsonStyle style) : _pass(pass), _style(style) {}
  void Emit(std::string_view name, Json value);

  Pass _pass;
  JsonStyle _style;
  const Json::Member* _input = nullptr;
  bool _isKnown = false;
  std::vector<Json::Member> _output;
  std::vector<std::string> _names;
};

// While one is open on this thread, what a read of a saved record refuses is noted here, not logged, so that a reader
// with another copy may take that one instead: a count below its bound; a record that holds none of its members; one
// that lacks a member and holds a name that it does not know, as a misspelt member does. A record that merely lacks a
// member was written before that member was added, and one that merely holds an unknown name was written after.
class ReadRefusals {
 public:
  ReadRefusals();
  ~ReadRefusals();
  ReadRefusals(const ReadRefusals&) = delete;
  ReadRefusals& operator=(const ReadRefusals&) = delete;

  static ReadRefusals* Current();

  const std::vector<std::string>& Reasons() const { return _reasons; }
  void Note(std::string reason) { _reasons.push_back(std::move(reason)); }

 private:
  ReadRefusals* _outer;
  std::vector<std::string> _reasons;
};

template <class T>
concept Described = requires(std::remove_const_t<T>& record, Fields& fields) { record.Describe(fields); };

// A value of any mapped type, for code that is not a template.
class JsonSource {
 public:
  template <class T>
  JsonSource(const T& value)
      : _value(&value),
        _write([](const void* it, JsonStyle style) { return WriteJson(*static_cast<const T*>(it), style); }) {}

  Json Write(JsonStyle style) const { return _write(_value, style); }

 private:
  const void* _value;
  Json (*_write)(const void*, JsonStyle);
};

class JsonTarget {
 public:
  template <class T>
    requires(!std::same_as<std::remove_const_t<T>, JsonTarget>)
  JsonTarget(T& value)
      : _value(&value),
        _read([](const Json& json, void* it, JsonStyle style) { ReadJson(json, *static_cast<T*>(it), style); }) {}

  // Reads a whole document; one that is just null holds nothing, and is an error.
  void Read(const Json& document, JsonStyle style) const;

 private:
  void* _value;
  void (*_read)(const Json&, void*, JsonStyle);
};

// The record style, indented by two spaces or on one line.
std::string ToJson(JsonSource value);
std::string ToCompactJson(JsonSource value);
// Merges the text into the target. After a failure, the members that came before it stay.
void PopulateJson(std::string_view text, JsonTarget target);

template <class T>
T FromJson(std::string_view text) {
  T value{};
  PopulateJson(text, value);
  return value;
}

// The field style, on one line.
std::string ToFieldJson(JsonSource value);

template <class T>
T FromFieldJson(std::string_view text) {
  T value{};
  JsonTarget(value).Read(Json::Parse(text), JsonStyle::Field);
  return value;
}

// Lays the text over the target, at every depth. A failure changes nothing: the text is tried on a new record first.
template <class T>
void OverlayJson(std::string_view text, T& target) {
  const Json document = Json::Parse(text);
  if constexpr (std::default_initializable<T>) {
    T trial{};
    JsonTarget(trial).Read(document, JsonStyle::Field);
  }
  JsonTarget(target).Read(document, JsonStyle::Field);
}

// Sets every listed member to its type's default: zero, false, empty or none. Members listed with `Property` keep
// their values, unless `properties` is set.
template <Described T>
void ResetFields(T& record, bool properties = false) {
  Fields::Reset([&record](Fields& fields) { record.Describe(fields); }, properties);
}

}  // namespace mornetta

#include "engine/json/mappings.hpp"  // IWYU pragma: export
