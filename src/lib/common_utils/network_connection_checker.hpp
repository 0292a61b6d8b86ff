#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/tasks/task.hpp"

// The device is online when a public page can be fetched and holds its marker, which a hotspot's login page does not.
// Both forms give up after five seconds.
namespace com::vantorel::common_utils::NetworkConnectionChecker {

inline constexpr const char* kPageAddress = "http://network-test.debian.org/nm";
inline constexpr std::string_view kMarker = "NetworkManager is online";

mornetta::Task<bool> CheckConnectionAsync(std::string pageAddress = kPageAddress);

// Blocks, reads only the first 80 characters, and takes every error for being offline.
void CheckConnection(const std::function<void(bool)>& onCheckCompleted, const std::string& pageAddress = kPageAddress);

}  // namespace com::vantorel::common_utils::NetworkConnectionChecker
