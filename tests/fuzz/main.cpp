// libFuzzer's entry points. MORNETTA_FUZZ_TARGET names the reader; see scripts/fuzz.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>

#include "fuzz/fuzz_target.hpp"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Each entry is a complete JSON value, strings with their quotes included, so putting one in place
// of another value keeps the syntax intact.
constexpr std::string_view kAwkwardValues[] = {"null",
                                               "true",
                                               "false",
                                               "0",
                                               "1",
                                               "3",
                                               "-1",
                                               "64",
                                               "0.5",
                                               "1e10",
                                               "-1e38",
                                               "1e300",
                                               "2147483647",
                                               "-2147483648",
                                               "9223372036854775807",
                                               "-9223372036854775808",
                                               "18446744073709551615",
                                               "[]",
                                               "{}",
                                               "[null]",
                                               "[{}]",
                                               R"("")",
                                               R"("-")",
                                               R"("{0}")",
                                               R"("\u0000")",
                                               R"("İß")",
                                               R"("01/01/0001 00:00:00")",
                                               R"("12/31/9999 23:59:59")"};

// Copies nothing: the view is valid only as long as the fuzzer's buffer.
std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The length of the JSON value with which the text starts, roughly.
std::size_t ValueLength(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  // Stops at a comma outside all brackets or at the bracket that closes the surrounding value. In
  // [1,2],"b":3} the inner comma is at depth 1, so the length is 5; in 3} the depth falls to -1
  // and the length is 1. With neither, the rest of the text counts as the value.
  const auto end = std::ranges::find_if(text, [&](char c) {
    if (c == '"') quoted = !quoted;
    if (quoted) return false;
    depth += (c == '{' || c == '[') - (c == '}' || c == ']');
    return depth < 0 || (depth == 0 && c == ',');
  });
  return end - text.begin();
}

}  // namespace

// Most changes of single bytes only break the syntax, so every other mutation replaces one whole value.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  // Seeded from the argument alone, so the same seed repeats the same mutation.
  std::minstd_rand random(seed);
  std::string text(AsText(data, size));
  // The size is tested first because the remainder by zero is undefined. The search starts at a
  // random place, and finding no colon or bracket after it also leads to the ordinary mutation.
  const auto before = size > 0 && random() % 2 == 0 ? text.find_first_of(":[", random() % size) : std::string::npos;
  if (before == std::string::npos) return LLVMFuzzerMutate(data, size, maxSize);

  // If the mark is the last character, the rest is empty, the length is 0 and the new value is
  // simply appended.
  const auto length = ValueLength(std::string_view(text).substr(before + 1));
  text.replace(before + 1, length, kAwkwardValues[random() % std::size(kAwkwardValues)]);
  // The text may have grown beyond the buffer; copy writes at most maxSize bytes and returns how
  // many it wrote.
  return text.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once, on the first input, and kept for the whole process; Run does the resetting between
  // inputs.
  static const auto target = [] {
    mornetta::Console::SetPrintLevel(mornetta::LogLevel::Critical);
    const char* name = std::getenv("MORNETTA_FUZZ_TARGET");
    // The result of getenv is null for an unset variable, and a string_view cannot be built from
    // null.
    return mornetta::FuzzTarget::Create(name ? name : "");
  }();
  target->Run(AsText(data, size));
  return 0;
}
