/*
 * Checks the exact bytes LineBreaker puts out for given widths, pieces of text and kinds of
 * screen. The first test is a table: laidOut() plays each row through a new LineBreaker, piece by
 * piece, and finishes with a line end or a flush. The second keeps one LineBreaker over several
 * lines, since where a word goes also depends on the cursor column left by earlier text, by a
 * typed answer and by text that bypassed the breaker.
 */
#include "terminal/line_breaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teller {
namespace {

// The longest reading line, 85 columns, written as the program writes it: the opening,
// then the row's text.
const std::vector<std::string> kLongLine = {"Vash lubimii chelovek dumaet o vas, kak o ",
                                            "... Esli ti vidish etu stroku,tebe povezlo!"};
// A line padded with blanks to 48 columns.
const std::vector<std::string> kPadded = {"Vi samii udachlivii!                            "};

// How a case finishes: kLine ends the line as ordinary text does, while kFlush places what is held
// back and leaves the cursor on the row, as a prompt does.
enum class Ending { kLine, kFlush };

struct BreakCase {
  const char* name;
  // 0 stands for no screen: write() then copies the text through and holds nothing back.
  int columns;
  bool wrapsAtEdge;
  // Written one by one, because a word may run across two writes: "57" and "%. " must be laid out
  // as the one word "57%.".
  std::vector<std::string> pieces;
  Ending ending;
  // The exact output. On a screen that wraps at its edge a full row has no '\n' after it, so
  // "abcde fghijk" at width 10 is two rows, "abcde fghi" and "jk".
  std::string shown;
};

std::string laidOut(const BreakCase& c) {
  LineBreaker lines(c.wrapsAtEdge);
  // The width has to be set before the first write, as a new LineBreaker starts with none and
  // would pass the text through.
  lines.setColumns(c.columns);
  std::string out;
  for (const std::string& piece : c.pieces) lines.write(piece, out);
  if (c.ending == Ending::kLine) {
    lines.endLine(out);
  } else {
    lines.flush(out);
  }
  return out;
}

// Padding shows the edge rule: 20 columns of text and 28 blanks make 48, which fits a width of 48
// but is dropped whole at 38. An overlong word is followed across the cut: at width 10, "ab "
// takes 3 columns and the 12 of "verylongword" end at column 5 of the next row, so " cd" still
// fits there. The prompt is 32 columns and one blank, hence the widths 33 and 32.
TEST(LineBreaker, BreaksAtTheLastBlankThatFits) {
  const BreakCase cases[] = {
      {"no screen", 0, false, kLongLine, Ending::kLine,
       "Vash lubimii chelovek dumaet o vas, kak o ... Esli ti vidish etu stroku,tebe povezlo!\n"},
      {"wider than the line", 100, false, kLongLine, Ending::kLine,
       "Vash lubimii chelovek dumaet o vas, kak o ... Esli ti vidish etu stroku,tebe povezlo!\n"},
      {"80", 80, false, kLongLine, Ending::kLine,
       "Vash lubimii chelovek dumaet o vas, kak o ... Esli ti vidish etu stroku,tebe\n"
       "povezlo!\n"},
      {"79", 79, false, kLongLine, Ending::kLine,
       "Vash lubimii chelovek dumaet o vas, kak o ... Esli ti vidish etu stroku,tebe\n"
       "povezlo!\n"},
      {"60", 60, false, kLongLine, Ending::kLine,
       "Vash lubimii chelovek dumaet o vas, kak o ... Esli ti vidish\n"
       "etu stroku,tebe povezlo!\n"},
      {"38", 38, false, kLongLine, Ending::kLine,
       "Vash lubimii chelovek dumaet o vas,\n"
       "kak o ... Esli ti vidish etu\n"
       "stroku,tebe povezlo!\n"},
      {"20", 20, false, kLongLine, Ending::kLine,
       "Vash lubimii\n"
       "chelovek dumaet o\n"
       "vas, kak o ... Esli\n"
       "ti vidish etu\n"
       "stroku,tebe povezlo!\n"},
      {"Cyrillic counted by its letters",
       38,
       false,
       {"Ваш любимый человек думает о вас, как о ", "умнейшем человеке в мире"},
       Ending::kLine,
       "Ваш любимый человек думает о вас, как\nо умнейшем человеке в мире\n"},
      {"a word cut across writes stays whole",
       25,
       false,
       {"Uroven' vashei udachi - ", "57", "%. "},
       Ending::kLine,
       "Uroven' vashei udachi -\n57%. \n"},
      {"padding that fits", 80, false, kPadded, Ending::kLine,
       "Vi samii udachlivii!                            \n"},
      {"padding up to the edge", 48, false, kPadded, Ending::kLine,
       "Vi samii udachlivii!                            \n"},
      {"padding past the edge is left out", 38, false, kPadded, Ending::kLine,
       "Vi samii udachlivii!\n"},
      {"padding past the edge of a console", 38, true, kPadded, Ending::kLine,
       "Vi samii udachlivii!\n"},
      {"a console moves on after a full row by itself", 48, true, kPadded, Ending::kLine,
       "Vi samii udachlivii!                            "},
      {"a break after a full row", 10, false, {"abcde fghi jk"}, Ending::kLine, "abcde fghi\njk\n"},
      {"a break after a full row of a console",
       10,
       true,
       {"abcde fghi jk"},
       Ending::kLine,
       "abcde fghijk\n"},
      {"a word longer than the width starts beside the last",
       10,
       false,
       {"ab verylongword cd"},
       Ending::kLine,
       "ab verylongword cd\n"},
      {"a word longer than the width on a full row",
       10,
       false,
       {"abcdefghi verylongword"},
       Ending::kLine,
       "abcdefghi\nverylongword\n"},
      {"a prompt keeps its blank for the answer",
       20,
       false,
       {"Type  the  day  of  your  birth. "},
       Ending::kFlush,
       "Type  the  day  of\nyour  birth. "},
      {"a prompt that fills the row",
       33,
       false,
       {"Type  the  day  of  your  birth. "},
       Ending::kFlush,
       "Type  the  day  of  your  birth. "},
      {"a prompt's blank past the edge",
       32,
       false,
       {"Type  the  day  of  your  birth. "},
       Ending::kFlush,
       "Type  the  day  of  your  birth."},
      {"an empty line", 38, false, {}, Ending::kLine, "\n"},
      {"a line end inside the text",
       10,
       false,
       {"abc def\nghi jkl mno"},
       Ending::kLine,
       "abc def\nghi jkl\nmno\n"},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT rather than ASSERT, so the remaining cases still run after a mismatch; the trace
    // names the one that failed.
    EXPECT_EQ(laidOut(c), c.shown);
  }
}

TEST(LineBreaker, FollowsTheCursorAcrossLinesAndPassedText) {
  LineBreaker lines;
  lines.setColumns(20);
  std::string out;
  // A prompt, then an answer the terminal itself wrapped: the next line starts afresh.
  lines.write("Type  the  year  of  your  birth. ", out);
  // Places "birth." and its blank, which write() was still holding. The cursor is then at column
  // 13 of the second row, so atLineStart() is false because of the column and not because of held
  // text.
  lines.flush(out);
  EXPECT_FALSE(lines.atLineStart());
  // Without this call the next text would be laid out from column 13, as the breaker does not see
  // the line end the terminal echoes.
  lines.lineStarted();
  EXPECT_TRUE(lines.atLineStart());
  // Text laid out elsewhere moves the cursor as the screen does: 25 columns leave 5 on
  // the second row, so a word of 16 still fits beside them, one of 17 no more.
  const std::string fitted(25, '*');
  // passed() only follows the cursor and writes nothing, so the test adds the text to the output
  // itself.
  out += fitted;
  lines.passed(fitted);
  // From column 5, one blank and 14 letters fill the row to exactly 20. The next blank places this
  // word, and the x after it finds no room and goes to a new row.
  lines.write(" abcdefghijklmn", out);
  lines.write(" x", out);
  lines.endLine(out);
  EXPECT_EQ(out,
            "Type  the  year  of\nyour  birth. "
            "************************* abcdefghijklmn\nx\n");
  EXPECT_TRUE(lines.atLineStart());
}

}  // namespace
}  // namespace teller
