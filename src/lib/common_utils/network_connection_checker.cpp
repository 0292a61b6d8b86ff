/*
 * Fetches a page by one of two routes, awaited or blocking, and hands its text to the same marker
 * search. The blocking route turns a failure into an empty text, which holds no marker and so
 * reads as offline. The awaited route catches nothing itself.
 */
#include "lib/common_utils/network_connection_checker.hpp"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/locale/text.hpp"
#include "engine/net/custom_web_request.hpp"

namespace com::vantorel::common_utils::NetworkConnectionChecker {
namespace {

constexpr mornetta::Seconds kTimeout{5};
constexpr int kMaxTryCount = 1;
constexpr std::size_t kCharactersRead = 80;

mornetta::Task<std::string> GetHtmlFromUrlAsync(std::string url) {
  return mornetta::CustomWebRequest::Request()->SendGetAsync(kTimeout, kMaxTryCount, std::move(url));
}

std::string GetHtmlFromUrl(const std::string& resource) {
  try {
    const auto result = mornetta::Http().SendBlocking({.url = resource, .timeout = kTimeout});
    if (result.Failed() || result.status < 200 || result.status >= 299) return {};
    auto characters = mornetta::ToCodePoints(result.body);
    // Cut by code points, not bytes, so a multi-byte character is not split. The minimum keeps a
    // short page from being padded: 30 characters stay 30, while 500 become 80.
    characters.resize(std::min(characters.size(), kCharactersRead));
    return mornetta::FromCodePoints(characters);
  } catch (const std::exception&) {
    return {};
  }
}

bool HasMarker(std::string_view text) { return text.find(kMarker) != std::string_view::npos; }

}  // namespace

mornetta::Task<bool> CheckConnectionAsync(std::string pageAddress) {
  co_return HasMarker(co_await GetHtmlFromUrlAsync(std::move(pageAddress)));
}

void CheckConnection(const std::function<void(bool)>& onCheckCompleted, const std::string& pageAddress) {
  if (!onCheckCompleted) throw mornetta::ArgumentNullException("onCheckCompleted");
  // Outside the fetch's try block, so what the callback throws reaches the caller.
  onCheckCompleted(HasMarker(GetHtmlFromUrl(pageAddress)));
}

}  // namespace com::vantorel::common_utils::NetworkConnectionChecker
