/*
 * Answers the game's questions about time, machine, language and network from Linux and SDL calls.
 * Where the system gives no answer, most of these fall back to a usable value instead of reporting
 * an error. The network answer is cached for a second; the others are worked out on each call.
 */
#include "platform/desktop/desktop_device.hpp"

#include <array>
#include <ctime>
#include <fstream>
#include <memory>
#include <span>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include "engine/core/time.hpp"
#include "engine/net/web_address.hpp"
#include "platform/desktop/window.hpp"

namespace mornetta {
namespace {

// Takes the first word of the first readable id file, else the host name. The last byte of the
// buffer is left out of the call, so a name that is cut short still ends in a zero.
std::string MachineName() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (std::string id; std::ifstream(file) >> id) return id;
  }
  std::array<char, 256> host{};
  gethostname(host.data(), host.size() - 1);
  return host.data();
}

// As a phone does, this asks whether there is a network, not whether anything answers on it.
bool HasNetwork() {
  ifaddrs* first = nullptr;
  // A failure to list the interfaces counts as having a network, not as being offline.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const auto* link = first; link; link = link->ifa_next) {
    const bool hasAddress =
        link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
    if (hasAddress && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace

IClock::Instant SystemClock::Now() const {
  return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now());
}

// Asks for the offset at that instant, not now, so daylight saving counts: a zone may give 3600 in
// winter and 7200 in summer. A failed conversion gives 0.
std::chrono::seconds SystemClock::UtcOffset(Instant at) const {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

// The machine's own id is private to it. What leaves it is a digest that other programs cannot match with theirs.
std::string DesktopDevice::UniqueIdentifier() const {
  const std::string machine = MachineName();
  // The user id is part of the message, so two users of one machine get different identifiers.
  // Changing this text would change the identifier of every device.
  const std::string purpose = fmt::format("Mornetta device of user {}", getuid());
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  HMAC(EVP_sha256(), machine.data(), static_cast<int>(machine.size()),
       reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size(), digest.data(), nullptr);
  // The first 16 bytes of the digest become 32 hex digits.
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

std::string DesktopDevice::Language() const {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  const std::string language = locales && locales->language ? locales->language : "";
  // The length test catches both an empty answer and the locale "C".
  return language.size() < 2 || language == "POSIX" ? "en" : language;
}

bool DesktopDevice::IsInternetReachable() const {
  // The steady clock keeps a change of the system time from stretching or cutting the second.
  if (const auto now = std::chrono::steady_clock::now(); now >= _reachableUntil) {
    _reachable = HasNetwork();
    _reachableUntil = now + 1s;
  }
  return _reachable;
}

// SDL passes the address to the desktop's opener as one argument; no shell reads it.
bool DesktopDevice::OpenUrl(const std::string& url) { return IsWebAddress(url) && SDL_OpenURL(url.c_str()) == 0; }

void DesktopDevice::MoveToBackground() { _window.Minimise(); }

void DesktopDevice::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace mornetta
