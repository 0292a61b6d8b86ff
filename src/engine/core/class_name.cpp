/*
 * Demangles a type's name, and cuts the result down to the bare class name.
 */
#include "engine/core/class_name.hpp"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace mornetta {

std::string FullClassName(std::type_index type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return demangled ? demangled.get() : type.name();
}

std::string ClassName(std::type_index type) {
  std::string name;
  int depth = 0;
  for (const char c : FullClassName(type)) {
    if (c == '<') ++depth;
    if (depth == 0) name += c;
    if (c == '>') --depth;
  }
  // For a::Box<b::Item> the loop leaves a::Box, which gives Box. Without a colon, npos + 1 wraps
  // to 0 and keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace mornetta
