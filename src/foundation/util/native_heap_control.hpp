#pragma once

#include <cstddef>
#include <new>

namespace mornetta::NativeHeapControl {

inline constexpr std::size_t MegaByte = 1048576;

// Takes that much from the allocator and hands it back. It is a hint only: the allocator decides how much it keeps.
inline void ReserveMemory(std::size_t bytes) { ::operator delete(::operator new(bytes, std::nothrow)); }

}  // namespace mornetta::NativeHeapControl
