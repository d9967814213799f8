#include "text/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace teller {
namespace {

struct SizeCase {
  std::string_view bytes;
  std::size_t whole;       // wholeCharacterSize
  std::size_t unfinished;  // unfinishedTailSize
};

// Each edge of the encoding: the shortest and longest forms, the forbidden second bytes
// around them, and sequences cut short.
constexpr SizeCase kSizeCases[] = {
    {"A", 0, 0},
    {"\xc2\xa0", 2, 0},
    {"\xdf\xbf", 2, 0},
    {"\xc0\x80", 0, 0},              // overlong NUL
    {"\xc1\xbf", 0, 0},              // overlong ASCII
    {"\xd0\xb0", 2, 0},              // a Cyrillic letter
    {"\xd0", 0, 1},                  // its lead alone
    {"\xe0\xa0\x80", 3, 0},          // U+0800, the first of three bytes
    {"\xe0\x9f\xbf", 0, 0},          // overlong
    {"\xed\x9f\xbf", 3, 0},          // U+D7FF
    {"\xed\xa0\x80", 0, 0},          // a surrogate
    {"\xe2\x82", 0, 2},              // two bytes of three
    {"\xf0\x90\x80\x80", 4, 0},      // U+10000
    {"\xf0\x8f\xbf\xbf", 0, 0},      // overlong
    {"\xf4\x8f\xbf\xbf", 4, 0},      // U+10FFFF
    {"\xf4\x90\x80\x80", 0, 0},      // beyond it
    {"\xf5\x80\x80\x80", 0, 0},      // no lead
    {"\xf0\x9f\x98", 0, 3},          // three bytes of four
    {"\xe2\x82\x41", 0, 0},          // cut off by ASCII
    {"\x80\x80", 0, 0},              // continuation bytes only
    {"ab\xd0\xb0\xd0", 0, 1},        // a whole letter, then the start of one
    {"\xf0\x9f\x98\x80\x80", 4, 0},  // four bytes and a stray fifth
};

TEST(Utf8Test, SizesOfWholeAndUnfinishedCharacters) {
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(utf8::wholeCharacterSize(c.bytes), c.whole);
    EXPECT_EQ(utf8::unfinishedTailSize(c.bytes), c.unfinished);
  }
}

TEST(Utf8Test, C1ControlsAreTheTwoByteFormsBelowNoBreakSpace) {
  EXPECT_TRUE(utf8::startsWithC1Control("\xc2\x80"));
  EXPECT_TRUE(utf8::startsWithC1Control("\xc2\x9b"));  // CSI
  EXPECT_FALSE(utf8::startsWithC1Control("\xc2\xa0"));
  EXPECT_FALSE(utf8::startsWithC1Control("\xc2"));
  EXPECT_FALSE(utf8::startsWithC1Control("\xc2\x41"));  // a cut-off lead, then a letter
  EXPECT_FALSE(utf8::startsWithC1Control("\xd0\x80"));
}

TEST(Utf8Test, LastCharacterStartsAtItsLead) {
  EXPECT_EQ(utf8::lastCharacterStart(""), 0U);
  EXPECT_EQ(utf8::lastCharacterStart("ab"), 1U);
  EXPECT_EQ(utf8::lastCharacterStart("a\xd0\xb0"), 1U);
  EXPECT_EQ(utf8::lastCharacterStart("a\xf0\x9f\x98\x80"), 1U);
  EXPECT_EQ(utf8::lastCharacterStart("\x80\x80"), 0U);
}

TEST(Utf8Test, ScreenWidthCountsCharactersNotBytes) {
  EXPECT_EQ(utf8::screenWidth(""), 0U);
  EXPECT_EQ(utf8::screenWidth("Den'"), 4U);
  EXPECT_EQ(utf8::screenWidth("\xd0\x94\xd0\xb5\xd0\xbd\xd1\x8c"), 4U);  // the same in Cyrillic
  EXPECT_TRUE(utf8::isAscii("plain text"));
  EXPECT_FALSE(utf8::isAscii("\xd0\x94"));
}

}  // namespace
}  // namespace teller
