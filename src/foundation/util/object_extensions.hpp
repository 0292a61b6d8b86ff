#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"

// Helpers that reach into an object. What they know of it is its member list.

namespace mornetta {

namespace StringExtensions {
using mornetta::FromJson;
}

namespace ObjectExtensions {

using mornetta::ToJson;

template <class T>
T GetNonPublicValue(const Described auto& object, std::string_view name) {
  try {
    T value{};
    ReadJson(WriteJson(object).At(name), value);
    return value;
  } catch (const FormatException& error) {
    throw ArgumentException(fmt::format("Cannot read '{}'. {}", name, error.what()), "name");
  }
}

// A name that the object does not list is ignored.
void SetNonPublicValue(Described auto& object, std::string_view name, const auto& value) {
  ReadJson(Json::Object({{std::string(name), WriteJson(value)}}), object, JsonStyle::Field);
}

// Methods have no names at run time: the class has to hand out a pointer to its private one.
template <class... Args>
decltype(auto) InvokeNonPublicMember(auto& object, auto method, Args&&... args) {
  return std::invoke(method, object, std::forward<Args>(args)...);
}

}  // namespace ObjectExtensions

namespace GenericExtensions {

// Every member, listed or not. It is as deep as the type's copy constructor, so for records that hold by value.
template <std::copy_constructible T>
T DeepCopyBinaryFormatter(const T& object) {
  return object;
}

template <std::copy_constructible T>
std::shared_ptr<T> DeepCopyBinaryFormatter(const std::shared_ptr<T>& object) {
  return object ? std::make_shared<T>(*object) : nullptr;
}

// The listed members alone, through pointers too.
template <class T>
T DeepCopyJson(const T& object) {
  T copy{};
  if constexpr (Described<T>) ResetFields(copy);
  ReadJson(WriteJson(object), copy);
  return copy;
}

// A record has one member list, so a trip through XML would copy the very same members.
template <class T>
T DeepCopyXml(const T& object) {
  return DeepCopyJson(object);
}

}  // namespace GenericExtensions

}  // namespace mornetta
