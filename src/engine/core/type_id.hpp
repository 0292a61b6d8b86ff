/*
 * Gives each type an identity that can be compared and a readable name, without RTTI. The name is
 * cut out of the compiler's function signature into one constant per type; the address of that
 * constant is the identity, and reading through it gives the name.
 */
#pragma once

#include <compare>
#include <string_view>
#include <type_traits>

namespace mornetta {

// The identity and name of a type. Unlike typeid it needs only a forward declaration.
class TypeId {
 public:
  constexpr TypeId() = default;

  template <class T>
  static constexpr TypeId Of() {
    return TypeId(&kName<std::remove_cv_t<T>>);
  }

  // "mornetta::MainMenu"
  std::string_view FullName() const { return _name ? *_name : std::string_view(); }
  // "MainMenu"
  std::string_view Name() const {
    const auto name = FullName();
    // Only colons before the first '<' count, so "mornetta::Ref<mornetta::Node>" becomes
    // "Ref<mornetta::Node>".
    const auto colon = name.substr(0, name.find('<')).rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
  }

  explicit operator bool() const { return _name != nullptr; }
  // Compares addresses, so the order has nothing to do with the names.
  auto operator<=>(const TypeId&) const = default;

 private:
  constexpr explicit TypeId(const std::string_view* name) : _name(name) {}

  template <class T>
  static constexpr std::string_view ParseName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const auto start = signature.find("T = ") + 4;
    // The signature holds "T = int]" or "T = int; ...", depending on the compiler, so either sign
    // ends the name.
    return signature.substr(start, signature.find_first_of(";]", start) - start);
  }

  template <class T>
  static constexpr std::string_view kName = ParseName<T>();

  const std::string_view* _name = nullptr;
};

template <class T>
std::string_view NameOf() {
  return TypeId::Of<T>().Name();
}

// "&mornetta::AudioService::OnSoundChanged"
template <auto Method>
constexpr std::string_view MethodName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature.remove_prefix(signature.find("Method = "));
  return signature.substr(0, signature.find_first_of(";]"));
}

[[noreturn]] void ThrowMissing(TypeId type);

}  // namespace mornetta
