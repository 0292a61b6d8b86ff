#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Vantorel::RuntimeStateMachine::detail {

template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;

// A value, pointer or shared pointer of any type, which can be read back as that type or as a base of it.
class Payload {
 public:
  template <class T>
  static Payload Of(T value) {
    if constexpr (kIsShared<T>) {
      return {Form::Shared, value.get(), value};
    } else if constexpr (std::is_pointer_v<T>) {
      return {Form::Pointer, value, nullptr};
    } else {
      const auto copy = std::make_shared<T>(std::move(value));
      return {Form::Value, copy.get(), copy};
    }
  }

  template <class T>
  std::optional<T> As() const {
    if constexpr (kIsShared<T>) {
      if (const auto address = Address<typename T::element_type>(Form::Shared)) return T(_owner, *address);
    } else if constexpr (std::is_pointer_v<T>) {
      return Address<std::remove_pointer_t<T>>(Form::Pointer);
    } else {
      if (const auto address = Address<T>(Form::Value)) return **address;
    }
    return std::nullopt;
  }

 private:
  enum class Form { Value, Pointer, Shared };

  template <class T>
  Payload(Form form, T* address, std::shared_ptr<const void> owner)
      : _form(form),
        _address(address),
        _owner(std::move(owner)),
        _throwTyped([](const void* erased) { throw static_cast<T*>(const_cast<void*>(erased)); }) {}

  // A handler is the language's only run-time conversion to a base when neither side knows the other's type.
  template <class T>
  std::optional<T*> Address(Form form) const {
    try {
      if (form == _form) _throwTyped(_address);
    } catch (T* converted) {
      return converted;
    } catch (...) {
      return std::nullopt;  // of an unrelated type
    }
    return std::nullopt;
  }

  Form _form;
  const void* _address;
  std::shared_ptr<const void> _owner;
  void (*_throwTyped)(const void*);
};

}  // namespace Vantorel::RuntimeStateMachine::detail
