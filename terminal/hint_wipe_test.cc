#include "terminal/hint_wipe.h"

#include <gtest/gtest.h>

#include <string>

#include "terminal/escape_sequences.h"

namespace teller {
namespace {

std::string wipe(std::size_t hintWidth, int columns) {
  char out[kHintWipeCapacity];
  return std::string(out, hintWipe(hintWidth, columns, out));
}

// Each line the hint takes erased in turn from the cursor's down, and the cursor back.
std::string erasedLines(std::size_t lines) {
  std::string out = "\r";
  out += escape::kSaveCursor;
  out += escape::kEraseLineEnd;
  for (std::size_t i = 1; i < lines; ++i) {
    out += escape::kCursorDown;
    out += escape::kEraseLineEnd;
  }
  out += escape::kRestoreCursor;
  return out;
}

TEST(HintWipe, BlanksOnOneLineAndEscapesOnlyOnceTheHintWraps) {
  struct Case {
    std::size_t hintWidth;
    int columns;
    std::string bytes;
  };
  const Case cases[] = {
      {25, 80, "\r" + std::string(25, ' ') + "\r"},
      {25, 26, "\r" + std::string(25, ' ') + "\r"},  // one column to spare
      {25, 0, "\r" + std::string(25, ' ') + "\r"},   // a width unknown: no escape a dumb
                                                     // screen would show
      {0, 10, "\r\r"},
      {25, 25, erasedLines(1)},  // filling the line, the cursor may have gone below it
      {25, 24, erasedLines(2)},
      {25, 10, erasedLines(3)},
      {25, 5, erasedLines(5)},
      {25, 1, erasedLines(25)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wipe(c.hintWidth, c.columns), c.bytes) << c.hintWidth << " at " << c.columns;
  }
}

// The capacity holds the longest wipe there can be, a hint beyond the limit being cut to it.
TEST(HintWipe, TheLongestWipeFitsItsCapacity) {
  EXPECT_EQ(wipe(kMaxHintSize, 1), erasedLines(kMaxHintSize));
  EXPECT_LE(wipe(kMaxHintSize, 1).size(), kHintWipeCapacity);
  EXPECT_EQ(wipe(kMaxHintSize + 50, 1), wipe(kMaxHintSize, 1));
  EXPECT_EQ(wipe(kMaxHintSize + 50, 0), wipe(kMaxHintSize, 0));
}

}  // namespace
}  // namespace teller
