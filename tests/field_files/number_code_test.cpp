/*
 * Pins down the two-character number code in both directions, its limits, and the plain decimal
 * form used in file names. A value is (first - 32) * 97 + (last - 32), so 512 is 5 * 97 + 27.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/number_code.h"

namespace lv {
namespace {

// 128 does not fit a signed char and may be stored as a negative value, so decoding has to treat
// the bytes as unsigned.
std::string bytes(int a, int b) { return {static_cast<char>(a), static_cast<char>(b)}; }

TEST(NumberCode, EncodesTheDocumentedExamples) {
  struct Case { int n; std::string coded; };
  const Case cases[] = {
      {0, "  "}, {96, bytes(32, 128)}, {97, bytes(33, 32)}, {9408, bytes(128, 128)},
      {512, bytes(32 + 5, 32 + 27)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(数値TOデータ(c.n), c.coded) << c.n;
    EXPECT_EQ(データTO数値(c.coded), c.n) << c.n;
  }
}

TEST(NumberCode, EveryNumberSurvivesTheRoundTrip) {
  // ASSERT stops at the first number that fails instead of reporting thousands.
  for (int n = 0; n <= kNumberCodeMax; ++n) ASSERT_EQ(データTO数値(数値TOデータ(n)), n);
}

TEST(NumberCode, OnlyTheFirstAndLastByteCount) {
  EXPECT_EQ(データTO数値(""), 0);
  EXPECT_EQ(データTO数値(std::string(1, '!')), 98);  // (33 - 32) * 98
  EXPECT_EQ(データTO数値(bytes(128, 128)), 9408);
  EXPECT_EQ(データTO数値(std::string("!XYZ ")), 97);  // middle ignored
  EXPECT_EQ(データTO数値(std::string(1, ' ')), 0);
}

TEST(NumberCode, NumbersOutsideTheCodeAreClamped) {
  EXPECT_EQ(数値TOデータ(-5), "  ");
  EXPECT_EQ(数値TOデータ(20000), bytes(128, 128));
}

TEST(NumberCode, FileNameNumbersHaveNoBlank) {
  EXPECT_EQ("map" + ファイル名ID変換(12) + ".", "map12.");
  EXPECT_EQ(ファイル名ID変換(0), "0");
  EXPECT_EQ(ファイル名ID変換(-3), "-3");
}

}  // namespace
}  // namespace lv
