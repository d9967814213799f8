/*
 * Checks the line editor by typing whole runs of bytes into it and comparing what it echoes, which
 * lines it hands out and whether the input has ended. A helper feeds the bytes one at a time and
 * takes each line as soon as it is ready, as the editor needs, since it ignores input while a
 * finished line waits. A table covers the editing keys and escape sequences. Separate tests cover
 * input after the end, a line dropped by Ctrl+C and a very long paste.
 */
#include "terminal/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teller {
namespace {

// What the screen and the program get from a run of typed bytes.
struct Typed {
  // The echoes of all bytes joined in order, rub-outs included, so "\b \b" stays visible instead
  // of erasing anything.
  std::string echo;
  std::vector<std::string> lines;
  bool ended = false;
};

// Runs the bytes through a fresh editor. For "15\r5\r" the lines are "15\n" and "5\n", and the
// echo is both together.
Typed type(const std::string& bytes) {
  LineEditor editor;
  Typed typed;
  for (char c : bytes) {
    typed.echo += editor.feed(static_cast<unsigned char>(c));
    // The line must be taken before the next byte: until takeLine clears the ready state, feed
    // drops whatever comes.
    if (editor.lineReady()) typed.lines.push_back(editor.takeLine());
  }
  typed.ended = editor.ended();
  return typed;
}

// One run of typed bytes and the three results expected of it. `lines` holds only finished lines,
// so text dropped by Ctrl+C does not appear there.
struct EditCase {
  const char* name;
  std::string typed;
  std::string echo;
  std::vector<std::string> lines;
  bool ended;
};

class LineEditorTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditorTest, EchoesAndHandsOutLines) {
  const EditCase& c = GetParam();
  // The bytes are typed once and the three results checked separately, so a failure in the echo
  // does not hide one in the lines.
  const Typed typed = type(c.typed);
  EXPECT_EQ(typed.echo, c.echo) << c.name;
  EXPECT_EQ(typed.lines, c.lines) << c.name;
  EXPECT_EQ(typed.ended, c.ended) << c.name;
}

// Literals are split after a hex escape when the next character is a hex digit, because the escape
// would swallow it: "\x7f" followed by "0" has to stay two strings. In the Ctrl+W case "15 5" with
// two blanks loses the blanks and the 5, three rub-outs, and keeps the blank after 15. With "15"
// and two Ctrl+D the first hands out "15" without a line end, and the second finds the line empty
// and ends the input.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorTest,
    ::testing::Values(
        EditCase{"Enter as CR and as LF", "15\r5\n", "15\n5\n", {"15\n", "5\n"}, false},
        EditCase{"a typo mended",
                 "199o\x7f"
                 "0\r",
                 "199o\b \b0\n",
                 {"1990\n"},
                 false},
        EditCase{
            "Backspace as BS, and on an empty line", "\x7f\b7\b8\r", "7\b \b8\n", {"8\n"}, false},
        EditCase{"a UTF-8 letter erased whole",
                 "\xc3\xa9\x7f"
                 "5\r",
                 "\xc3\xa9\b \b5\n",
                 {"5\n"},
                 false},
        EditCase{"stray continuation bytes erased as one character",
                 "\x80\x80\x7f"
                 "5\r",
                 "\x80\x80\b \b5\n",
                 {"5\n"},
                 false},
        EditCase{"a Cyrillic word, one rub-out per letter",
                 "\xd0\xb4\xd0\xb0\x7f\r",
                 "\xd0\xb4\xd0\xb0\b \b\n",
                 {"\xd0\xb4\n"},
                 false},
        EditCase{"Ctrl+U erases the line",
                 "12 5\x15"
                 "7\r",
                 "12 5\b \b\b \b\b \b\b \b7\n",
                 {"7\n"},
                 false},
        EditCase{"Ctrl+W erases the last word and its blanks",
                 "15 5  \x17\r",
                 "15 5  \b \b\b \b\b \b\n",
                 {"15 \n"},
                 false},
        EditCase{"Ctrl+D on an empty line ends the input",
                 "\x04"
                 "15\r",
                 "",
                 {},
                 true},
        EditCase{"Ctrl+D after text hands it out unended, a second one ends",
                 "15\x04\x04",
                 "15",
                 {"15"},
                 true},
        EditCase{"Ctrl+C drops the line and ends the input",
                 "15\x03"
                 "5\r",
                 "15^C",
                 {},
                 true},
        EditCase{"cursor and function keys are swallowed",
                 "1\x1b[A\x1b[1;5D\x1bOP\x1b[15~"
                 "5\r",
                 "15\n",
                 {"15\n"},
                 false},
        EditCase{"the Linux console's F1 and a modified SS3 key are swallowed whole",
                 "1\x1b[[A\x1bO5A"
                 "5\r",
                 "15\n",
                 {"15\n"},
                 false},
        EditCase{"a sequence cut short by Enter still finishes the line",
                 "15\x1b[1\r",
                 "15\n",
                 {"15\n"},
                 false},
        EditCase{"Alt and a lone Esc leave the next key typed",
                 "\x1b"
                 "1\x1b"
                 "5\r",
                 "15\n",
                 {"15\n"},
                 false},
        EditCase{"other control bytes are ignored, Tab is a blank",
                 "\x01\x02"
                 "15\t5\x1a\r",
                 "15 5\n",
                 {"15 5\n"},
                 false},
        EditCase{"a pasted answer sheet",
                 "15\r5\r1990\r",
                 "15\n5\n1990\n",
                 {"15\n", "5\n", "1990\n"},
                 false}));

// Ctrl+D on an empty line ends the input for good: the '5' after it is neither echoed nor kept.
TEST(LineEditor, TakesNothingOnceEnded) {
  LineEditor editor;
  editor.feed(0x04);
  EXPECT_EQ(editor.feed('5'), "");
  EXPECT_FALSE(editor.lineReady());
  EXPECT_TRUE(editor.ended());
}

TEST(LineEditor, CtrlCLeavesNoLineToTake) {
  LineEditor editor;
  editor.feed('1');
  editor.feed('5');
  editor.feed(0x03);
  // takeLine does not ask whether a line is ready and returns whatever is stored, so an empty
  // result shows that Ctrl+C cleared the "15" typed before it.
  EXPECT_EQ(editor.takeLine(), "");
}

// The editor sets no limit on a line's length, so 100000 digits come back as one line and are
// echoed in full, with the carriage return turned into '\n' in both.
TEST(LineEditor, KeepsALongPasteWhole) {
  const std::string digits(100000, '7');
  const Typed typed = type(digits + "\r");
  // An ASSERT, because the next check reads the first line and must not run when there is none.
  ASSERT_EQ(typed.lines.size(), 1U);
  EXPECT_EQ(typed.lines[0], digits + "\n");
  EXPECT_EQ(typed.echo, digits + "\n");
}

}  // namespace
}  // namespace teller
