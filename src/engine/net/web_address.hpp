#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace mornetta {

// Whether this may be requested, or handed to a browser: http and https only.
inline bool IsWebAddress(std::string_view url) {
  std::string scheme(url.substr(0, url.find("://")));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3 &&
         std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace mornetta
