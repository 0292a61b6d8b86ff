#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

// The names of an `enum class`, taken from its declaration: `EnumName(BoosterName::magnifier)` is "magnifier", and fmt
// prints it so. The underscore after a keyword is dropped (`continue_` is "continue"). An enumeration with values
// outside -2..64, or with other names on the wire, lists them beside itself instead:
//
//   constexpr auto Describe(Status) { return std::to_array<EnumEntry<Status>>({{Status::Gone, "gone"}}); }

namespace mornetta {

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

namespace detail {

inline constexpr int kLowestEnumerator = -2;
inline constexpr int kHighestEnumerator = 64;

// The compiler spells a declared value "Type::name" and any other as a cast, "(Type)7".
template <auto Value>
constexpr std::string_view EnumeratorName() {
  std::string_view spelling = __PRETTY_FUNCTION__;
  spelling.remove_prefix(spelling.find("Value = "));
  spelling = spelling.substr(0, spelling.find_first_of(";]"));
  const auto last = spelling.find_last_of(":)");
  return last != std::string_view::npos && spelling[last] == ':' ? spelling.substr(last + 1) : std::string_view();
}

template <class E, int... Offsets>
std::vector<EnumEntry<E>> DeclaredEntries(std::integer_sequence<int, Offsets...>) {
  static constexpr std::array kNames{EnumeratorName<static_cast<E>(kLowestEnumerator + Offsets)>()...};
  std::vector<EnumEntry<E>> entries;
  for (int value = kLowestEnumerator; const auto name : kNames) {
    if (!name.empty()) entries.push_back({static_cast<E>(value), name});
    ++value;
  }
  return entries;
}

template <class E>
const auto& EnumEntries() {
  if constexpr (requires { Describe(E{}); }) {
    static const auto entries = Describe(E{});
    return entries;
  } else {
    static const auto entries =
        DeclaredEntries<E>(std::make_integer_sequence<int, kHighestEnumerator - kLowestEnumerator + 1>());
    return entries;
  }
}

// Satisfied through argument-dependent lookup alone, so that fmt's view of other people's enumerations is left alone.
template <class E>
concept OwnEnum = ScopedEnum<E> && requires(E value) { DeclaredInThisNamespace(value); };

}  // namespace detail

template <ScopedEnum E>
void DeclaredInThisNamespace(E value);

// The name as declared, with a keyword's underscore; empty for a value that has none.
template <ScopedEnum E>
std::string_view DeclaredEnumName(E value) {
  for (const auto& entry : detail::EnumEntries<E>()) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

// A value without a name gives its number.
template <ScopedEnum E>
std::string EnumName(E value) {
  auto name = DeclaredEnumName(value);
  if (name.empty()) return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  if (name.ends_with('_')) name.remove_suffix(1);
  return std::string(name);
}

// The named values, lowest first.
template <ScopedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : detail::EnumEntries<E>()) values.push_back(entry.value);
  return values;
}

// The reverse of `EnumName`: an exact name, or a decimal number.
template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  for (const auto& entry : detail::EnumEntries<E>()) {
    if (EnumName(entry.value) == text) return entry.value;
  }
  std::underlying_type_t<E> number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<E>(number);
}

}  // namespace mornetta

template <mornetta::detail::OwnEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, auto& context) const {
    return fmt::formatter<std::string_view>::format(mornetta::EnumName(value), context);
  }
};
