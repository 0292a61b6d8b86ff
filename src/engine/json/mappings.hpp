/*
 * Picks, by concept or specialisation, how a C++ type is written to and read from a Json value.
 * Containers, holders and records call WriteJson and ReadJson for what they hold, so a nested type
 * unfolds until it reaches plain values, numbers and enumerations, and the style is handed down
 * unchanged. ReadJson drops a null in the field style before it gets here, so the branches for
 * null in the Read methods serve the record style. A type that fits two of the concepts would be
 * ambiguous, which is why they exclude one another.
 */
#pragma once

// How the standard and the engine's types look in JSON. Include "engine/json/fields.hpp", which ends with this file.

#include "engine/json/fields.hpp"

namespace mornetta {

namespace detail {

// These add the item's or member's name to the path in a failure. Null counts as empty.
void ReadItems(const Json& array, const std::function<void(const Json&)>& read);
void ReadMembers(const Json& object, const std::function<void(const Json::Member&)>& read);
std::int64_t ParseIntegerKey(const std::string& name, std::int64_t min, std::int64_t max);
[[noreturn]] void ThrowUnknownName(const std::string& name);

template <class T>
concept JsonMap = requires { typename T::mapped_type; };

// Sets count as lists too, since inserting at the end is just a hint to them. Texts also have such
// an insert and must be ruled out, as must maps and records, which have mappings of their own.
template <class T>
concept JsonList = !JsonMap<T> && !Described<T> && !std::convertible_to<T, std::string_view> &&
                   requires(T& list, T::value_type item) { list.insert(list.end(), std::move(item)); };

// Other integers are left out, because their mapping checks the range of the type.
template <class T>
concept JsonPlain =
    std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string> || std::same_as<T, Json> ||
    std::same_as<T, DateTime> || std::same_as<T, Color> || std::same_as<T, Vec2> || std::same_as<T, Vec2Int>;

// Also serves std::string, which converts to Json on the way in.
Json WritePlain(const Json& value);
Json WritePlain(const DateTime& value);
Json WritePlain(Color value);
Json WritePlain(Vec2 value);
Json WritePlain(Vec2Int value);
void ReadPlain(const Json& json, bool& value);
void ReadPlain(const Json& json, float& value);
void ReadPlain(const Json& json, double& value);
void ReadPlain(const Json& json, std::string& value);
void ReadPlain(const Json& json, Json& value);
void ReadPlain(const Json& json, DateTime& value);
void ReadPlain(const Json& json, Color& value);  // also from "#RRGGBB" and "#RRGGBBAA"
void ReadPlain(const Json& json, Vec2& value);
void ReadPlain(const Json& json, Vec2Int& value);

template <ScopedEnum E>
E EnumNamed(const std::string& name) {
  if (const auto value = ParseEnum<E>(name)) return *value;
  // Does not return, so the function needs no value here.
  ThrowUnknownName(name);
}

// An optional or a smart pointer.
template <class Holder, class T>
struct NullableMapping {
  static Json Write(const Holder& holder, JsonStyle style) {
    if (holder) return WriteJson(*holder, style);
    if constexpr (std::default_initializable<T>) {
      // The field style writes an empty std::optional<int> as 0, the record style as null. A type
      // without a default constructor gives null in both.
      if (style == JsonStyle::Field) return WriteJson(T{}, style);
    }
    return {};
  }

  static void Read(const Json& json, Holder& holder, JsonStyle style) {
    if (json.IsNull()) return holder.reset();
    // What is already held is read into in place: members that the text leaves out keep their
    // values, and other owners of a shared pointer see the change.
    if (holder) return ReadJson(json, *holder, style);
    // Held only once it is whole.
    auto value = std::make_unique<T>();
    // If this throws, the holder is still empty.
    ReadJson(json, *value, style);
    if constexpr (std::same_as<Holder, std::optional<T>>) {
      holder.emplace(std::move(*value));
    } else {
      holder = std::move(value);
    }
  }
};

}  // namespace detail

template <detail::JsonPlain T>
struct JsonMapping<T> {
  static Json Write(const T& value, JsonStyle) {
    if constexpr (std::is_arithmetic_v<T>) {
      return value;
    } else {
      return detail::WritePlain(value);
    }
  }
  static void Read(const Json& json, T& value, JsonStyle) { detail::ReadPlain(json, value); }
};

template <std::integral T>
  requires(!std::same_as<T, bool>)
struct JsonMapping<T> {
  static Json Write(T value, JsonStyle) { return value; }
  static void Read(const Json& json, T& value, JsonStyle) {
    // The largest 64-bit unsigned number does not fit the signed bounds used below, so this type
    // has its own reader. For the others the bounds make the cast exact: 300 for an 8-bit unsigned
    // member is refused rather than wrapped to 44.
    if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(std::uint64_t)) {
      value = json.AsUInt64();
    } else {
      value = static_cast<T>(json.AsInt64(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
  }
};

// A name is read too, for the files that people write.
template <ScopedEnum E>
struct JsonMapping<E> {
  static Json Write(E value, JsonStyle) { return static_cast<std::underlying_type_t<E>>(value); }
  static void Read(const Json& json, E& value, JsonStyle style) {
    if (json.IsText()) {
      value = detail::EnumNamed<E>(json.AsText());
    } else {
      // Reading through the underlying type applies that type's range check before the cast.
      std::underlying_type_t<E> number{};
      ReadJson(json, number, style);
      value = static_cast<E>(number);
    }
  }
};

template <class Rep, class Period>
struct JsonMapping<std::chrono::duration<Rep, Period>> {
  using Duration = std::chrono::duration<Rep, Period>;

  // Just the count is written, not the unit: 90 seconds becomes 90, and a member changed to
  // milliseconds would read it back as 90 ms. Changing the period thus changes what existing files
  // mean.
  static Json Write(Duration value, JsonStyle) { return value.count(); }
  static void Read(const Json& json, Duration& value, JsonStyle style) {
    Rep count{};
    ReadJson(json, count, style);
    value = Duration(count);
  }
};

template <Described T>
struct JsonMapping<T> {
  // One list serves both directions, so `Describe` is not const; writing changes nothing.
  static Json Write(const T& record, JsonStyle style) {
    // The lambda hides the record's type, so that Fields can do the work outside a template.
    return Fields::Write([&record](Fields& fields) { const_cast<T&>(record).Describe(fields); }, style);
  }
  static void Read(const Json& json, T& record, JsonStyle style) {
    Fields::Read([&record](Fields& fields) { record.Describe(fields); }, json, style);
  }
};

template <class T>
struct JsonMapping<std::optional<T>> : detail::NullableMapping<std::optional<T>, T> {};
template <class T>
struct JsonMapping<std::shared_ptr<T>> : detail::NullableMapping<std::shared_ptr<T>, T> {};
template <class T>
struct JsonMapping<std::unique_ptr<T>> : detail::NullableMapping<std::unique_ptr<T>, T> {};

// Written only: the text does not say which alternative it was.
template <class... Alternatives>
struct JsonMapping<std::variant<Alternatives...>> {
  // There is no Read beside this, so reading a variant does not compile.
  static Json Write(const std::variant<Alternatives...>& value, JsonStyle style) {
    return std::visit([style](const auto& held) { return WriteJson(held, style); }, value);
  }
};

template <detail::JsonList List>
struct JsonMapping<List> {
  using Item = List::value_type;

  static Json Write(const List& list, JsonStyle style) {
    Json array = Json::Array();
    for (const Item& item : list) array.Add(WriteJson(item, style));
    return array;
  }

  static void Read(const Json& json, List& list, JsonStyle style) {
    // In the record style, reading [1,2] into a list that holds 0 gives 0, 1, 2; the field style
    // gives 1, 2.
    if (style == JsonStyle::Field || json.IsNull()) list.clear();
    detail::ReadItems(json, [&](const Json& element) {
      // Each element starts from a default item and joins the list after it was read. A null
      // element in the field style therefore still adds a default item.
      Item item{};
      ReadJson(element, item, style);
      list.insert(list.end(), std::move(item));
    });
  }
};

template <detail::JsonMap Map>
struct JsonMapping<Map> {
  using Key = Map::key_type;

  static Json Write(const Map& map, JsonStyle style) {
    std::vector<Json::Member> members;
    // Names in JSON are texts, so an integer key 7 is written as "7" and parsed again by KeyNamed.
    for (const auto& [key, value] : map) members.emplace_back(fmt::to_string(key), WriteJson(value, style));
    return Json::Object(std::move(members));
  }

  static void Read(const Json& json, Map& map, JsonStyle style) {
    if (json.IsNull()) map.clear();
    detail::ReadMembers(json, [&](const Json::Member& member) {
      const Key key = KeyNamed(member.first);
      // The field style reads into the entry that is there, or into a new default one. Given an
      // entry with x=1 and y=2, the text {"x":5} leaves y at 2 here, whereas the record style
      // below starts afresh and y takes its default. In both styles, entries that the text does
      // not name stay.
      if (style == JsonStyle::Field) return ReadJson(member.second, map[key], style);
      typename Map::mapped_type value{};
      ReadJson(member.second, value, style);
      // When a name comes twice, the later value replaces the earlier.
      map.insert_or_assign(key, std::move(value));
    });
  }

 private:
  // Turns a member's name back into a key. An unknown enumeration name throws, and an integer key
  // is given the limits of its type.
  static Key KeyNamed(const std::string& name) {
    if constexpr (ScopedEnum<Key>) {
      return detail::EnumNamed<Key>(name);
    } else if constexpr (std::integral<Key>) {
      using Limits = std::numeric_limits<Key>;
      return static_cast<Key>(detail::ParseIntegerKey(name, Limits::min(), Limits::max()));
    } else {
      return name;
    }
  }
};

}  // namespace mornetta
