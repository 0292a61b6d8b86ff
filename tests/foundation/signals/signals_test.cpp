/*
 * Checks which texts a word ping accepts as syllables of its hyphenated word.
 */
#include <gtest/gtest.h>

#include "foundation/signals/cheat_signals.hpp"

namespace mornetta {
namespace {

TEST(PingSyllablesForWordTest, FitsWholeSyllablesExactly) {
  const PingSyllablesForWord ping("ti-ger");
  EXPECT_TRUE(ping.Fits("ger"));
  for (const char* other : {"Ti", "ge", "ti-ger", ""}) EXPECT_FALSE(ping.Fits(other)) << other;
  // The doubled hyphen leaves an empty syllable, which the empty text fits.
  EXPECT_TRUE(PingSyllablesForWord("ti--ger").Fits(""));
}

}  // namespace
}  // namespace mornetta
