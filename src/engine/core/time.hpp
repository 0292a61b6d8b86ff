#pragma once

#include <chrono>

namespace mornetta {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

}  // namespace mornetta
