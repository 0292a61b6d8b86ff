#pragma once

#include <string>
#include <typeindex>

namespace mornetta {

// The names of a class that is known only at run time, as in `ClassName(typeid(*this))`.
std::string FullClassName(std::type_index type);
// Without namespaces and template arguments.
std::string ClassName(std::type_index type);

}  // namespace mornetta
