#include "console/console.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_console.h"

namespace teller {
namespace {

TEST(ConsoleOutput, WritesTextsAndNumbersExactly) {
  TestConsole t("");
  t.console.write("Vi samii udachlivii!   ");
  t.console.writeNumber(-2147483647 - 1);
  t.console.writeNumber(0);
  t.console.writeNumber(45);
  t.console.endLine();
  EXPECT_EQ(t.output(), "Vi samii udachlivii!   -2147483648045\n");
}

// A screen that the test resizes as it goes.
class Resizable final : public ScreenSize {
 public:
  Resizable(int startWidth, int startHeight) : width(startWidth), height(startHeight) {}
  int columns() const override { return width; }
  int rows() const override { return height; }

  int width;
  int height;
};

TEST(ConsoleOutput, ScrollIsTwentyThreeLineEndsOrATallScreensRowsLessTwo) {
  struct Case {
    Screen screen;
    std::size_t lineEnds;
  };
  const Case cases[] = {
      {{}, 23},                                 // a file or a pipe
      {{.rows = 50}, 23},                       // not a screen, whatever it says
      {{.terminal = true, .columns = 80}, 23},  // a height unknown
      {{.terminal = true, .columns = 80, .rows = 24}, 23},
      {{.terminal = true, .columns = 80, .rows = 25}, 23},
      {{.terminal = true, .columns = 80, .rows = 26}, 24},
      {{.terminal = true, .columns = 38, .rows = 50, .wrapsAtEdge = true}, 48},
  };
  for (const Case& c : cases) {
    TestConsole t("", c.screen);
    t.console.scroll();
    EXPECT_EQ(t.output(), std::string(c.lineEnds, '\n')) << c.screen.rows;
  }
  // Made 25 rows tall, then stretched: the height at the scroll decides.
  Resizable size(80, 25);
  TestConsole t("", Screen{.terminal = true, .columns = 80, .rows = 25, .resizable = &size});
  size.height = 60;
  t.console.scroll();
  EXPECT_EQ(t.output(), std::string(58, '\n'));
}

struct Read {
  ReadResult result;
  std::int32_t value;  // what the target holds afterwards; it starts at 77
};

struct ReadCase {
  const char* input;
  std::vector<Read> reads;
};

class ReadIntTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadIntTest, ReadsPlainDecimal) {
  const ReadCase& c = GetParam();
  TestConsole t(c.input);
  for (std::size_t i = 0; i < c.reads.size(); ++i) {
    std::int32_t value = 77;
    const ReadResult result = t.console.readInt(value, "./-");
    EXPECT_EQ(result, c.reads[i].result) << "read " << i << " of '" << c.input << "'";
    EXPECT_EQ(value, c.reads[i].value) << "read " << i << " of '" << c.input << "'";
  }
}

constexpr ReadResult kNum = ReadResult::kNumber;
constexpr ReadResult kWord = ReadResult::kNotANumber;
constexpr ReadResult kEnd = ReadResult::kEnded;

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntTest,
    ::testing::Values(
        // Three answers on one line, each read in turn; the line end stays for later.
        ReadCase{"12 5 1990\n", {{kNum, 12}, {kNum, 5}, {kNum, 1990}, {kEnd, 77}}},
        ReadCase{"-4 +7\t\r\v\f-0", {{kNum, -4}, {kNum, 7}, {kNum, 0}, {kEnd, 77}}},
        // Leading zeros are decimal, not octal, and no prefix makes hexadecimal.
        ReadCase{"08 010 0x1F", {{kNum, 8}, {kNum, 10}, {kNum, 0}, {kWord, 77}, {kEnd, 77}}},
        // Out of range: clamped, and every digit is used up.
        ReadCase{"2147483647 2147483648 99999999999999999999999 7",
                 {{kNum, 2147483647}, {kNum, 2147483647}, {kNum, 2147483647}, {kNum, 7}}},
        ReadCase{"-2147483648 -2147483649 -000000000000000000000000000000123",
                 {{kNum, -2147483647 - 1}, {kNum, -2147483647 - 1}, {kNum, -123}}},
        // A word without digits is swallowed whole and the next read goes on after it.
        ReadCase{"May 5", {{kWord, 77}, {kNum, 5}}},
        ReadCase{"- + -x +7", {{kWord, 77}, {kWord, 77}, {kWord, 77}, {kNum, 7}}},
        // What follows the digits is met by the next read.
        ReadCase{"15x 5", {{kNum, 15}, {kWord, 77}, {kNum, 5}}},
        // A date typed with dots, slashes or dashes: between two numbers they part them as
        // a blank does.
        ReadCase{"15.05.1990\n", {{kNum, 15}, {kNum, 5}, {kNum, 1990}, {kEnd, 77}}},
        ReadCase{"15/5/1990", {{kNum, 15}, {kNum, 5}, {kNum, 1990}, {kEnd, 77}}},
        ReadCase{"15-05-1990", {{kNum, 15}, {kNum, 5}, {kNum, 1990}, {kEnd, 77}}},
        ReadCase{"-4-5 15 -4", {{kNum, -4}, {kNum, 5}, {kNum, 15}, {kNum, -4}}},
        // Anywhere else they are what they always were: a sign, or part of a word.
        ReadCase{"15. 5", {{kNum, 15}, {kWord, 77}, {kNum, 5}}},
        ReadCase{"15- 4", {{kNum, 15}, {kWord, 77}, {kNum, 4}}},
        ReadCase{
            "1..2 3.-4 7.",
            {{kNum, 1}, {kWord, 77}, {kNum, 3}, {kWord, 77}, {kNum, 7}, {kWord, 77}, {kEnd, 77}}},
        // A number cut off by the end of input still counts; then the input has ended.
        ReadCase{"1990", {{kNum, 1990}, {kEnd, 77}, {kEnd, 77}}}, ReadCase{"", {{kEnd, 77}}},
        ReadCase{" \n\t ", {{kEnd, 77}}}, ReadCase{"abc", {{kWord, 77}, {kEnd, 77}}}));

TEST(ReadInt, PartsNumbersOnlyByTheSeparatorsItIsGiven) {
  TestConsole t("15.05/1990");
  std::int32_t value = 77;
  EXPECT_EQ(t.console.readInt(value, "/"), ReadResult::kNumber);
  EXPECT_EQ(value, 15);
  EXPECT_EQ(t.console.readInt(value, "/"), ReadResult::kNotANumber);  // ".05/1990"
  EXPECT_EQ(t.console.readInt(value, "/"), ReadResult::kEnded);
}

TEST(ReadInt, EndedInputStaysEnded) {
  TestConsole t("");
  std::int32_t value = 1;
  EXPECT_EQ(t.console.readInt(value), ReadResult::kEnded);
  t.in.append("5");
  EXPECT_EQ(t.console.readInt(value), ReadResult::kEnded);
  EXPECT_EQ(value, 1);
}

TEST(ReadInt, AReadErrorIsNotTheEndOfInput) {
  // What was read before the error still counts.
  TestConsole t("15");
  t.in.failAtEnd();
  std::int32_t value = 1;
  EXPECT_EQ(t.console.readInt(value), ReadResult::kNumber);
  EXPECT_EQ(value, 15);
  EXPECT_FALSE(t.console.failed());
  EXPECT_EQ(t.console.readInt(value), ReadResult::kFailed);
  EXPECT_TRUE(t.console.failed());
  EXPECT_EQ(t.console.readInt(value), ReadResult::kFailed);
  EXPECT_EQ(value, 15);
}

TEST(ReadInt, NothingIsReadOnceTheOutputFails) {
  // Nobody would see the prompt the answer is for.
  TestConsole t("15 5 1990\n");
  t.out.failNow();
  std::int32_t value = 1;
  EXPECT_EQ(t.console.readInt(value), ReadResult::kFailed);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(t.console.failed());
}

TEST(WaitKey, HintStandsOnATerminalWhileItWaits) {
  struct Case {
    Screen screen;
    bool shown;
  };
  const Case cases[] = {
      {{.terminal = true, .columns = 80}, true},
      {{.terminal = true}, true},  // width unknown
      {{.terminal = true, .columns = 80, .wrapsAtEdge = true}, true},
      {{.terminal = true, .columns = 12}, true},
      {{.terminal = true, .columns = 11},
       false},      // it would fill the line, out of the carriage return's reach
      {{}, false},  // a file or a pipe
  };
  for (const Case& c : cases) {
    TestConsole t("", c.screen, {'k'});
    t.console.write("text\n");
    EXPECT_EQ(t.console.waitKey("Press a key"), 'k');
    const std::string shown = c.shown ? "Press a key\r\r           \r" : "";
    EXPECT_EQ(t.output(), "text\n" + shown) << c.screen.columns;
    // During the pause the hint stood there, after everything else.
    EXPECT_EQ(t.keys.pausesAt(), std::vector<std::size_t>{c.shown ? 17u : 5u}) << c.screen.columns;
  }
  TestConsole t("", Screen{.terminal = true, .columns = 80}, {'k'});
  EXPECT_EQ(t.console.waitKey(), 'k');
  EXPECT_EQ(t.output(), "");
}

TEST(WaitKey, CyrillicHintIsWipedByItsWidthOnTheScreen) {
  // Eleven letters of two bytes each, and a blank: twelve columns, not 23 bytes.
  constexpr Text kHint = TELLER_TEXT("Nagmite klavishu", "Нажмите кноп", "Press a key");
  for (const int columns : {13, 12}) {
    TestConsole t("", Screen{.terminal = true, .columns = columns}, {'k'}, Edition::kCyrillic);
    EXPECT_EQ(t.console.waitKey(kHint), 'k');
    const std::string shown = columns > 12 ? "Нажмите кноп\r\r            \r" : "";
    EXPECT_EQ(t.output(), shown) << columns;
  }
  // Narrowed to 5 columns during the pause, the hint spreads over three lines, not five,
  // from the cursor's down.
  class NarrowedAfterTheFirstLook final : public ScreenSize {
   public:
    int columns() const override { return looks_++ == 0 ? 80 : 5; }
    int rows() const override { return 25; }

   private:
    mutable int looks_ = 0;
  } size;
  TestConsole t("", Screen{.terminal = true, .columns = 80, .resizable = &size}, {'k'},
                Edition::kCyrillic);
  t.console.waitKey(kHint);
  EXPECT_EQ(t.output(),
            "Нажмите кноп\r\r\x1b"
            "7\x1b[K\x1b[B\x1b[K\x1b[B\x1b[K\x1b"
            "8");
}

TEST(Write, TextInTheConsolesEdition) {
  constexpr Text kText = TELLER_TEXT("Privet", "Привет", "Hello");
  TestConsole latin("");
  latin.console.write(kText);
  EXPECT_EQ(latin.output(), "Privet");
  TestConsole cyrillic("", {}, {}, Edition::kCyrillic);
  cyrillic.console.write(kText);
  cyrillic.console.write(" 1");
  EXPECT_EQ(cyrillic.output(), "Привет 1");
}

TEST(WaitKey, TellsTheKeysOnlyAHintThatStands) {
  // A hint too wide for the screen is not written, so a wait's rewriting of it after a
  // stop must not write it either.
  for (const int columns : {20, 80}) {
    TestConsole t("", Screen{.terminal = true, .columns = columns}, {'k'});
    t.console.waitKey("Nagmite lubuu klavishu...");
    const std::string standing = columns > 25 ? "Nagmite lubuu klavishu..." : "";
    EXPECT_EQ(t.keys.hints(), (std::vector<std::string>{standing, ""})) << columns;
  }
}

TEST(WaitKey, AsksAScreenThatCanBeResizedForItsWidthAtEachPause) {
  // Told 80 columns at the start, then turned to 11 and back to 40: the width at the
  // pause decides, not the one the console was made with.
  Resizable size(11, 25);
  TestConsole t("", Screen{.terminal = true, .columns = 80, .resizable = &size}, {'a', 'b'});
  t.console.waitKey("Press a key");
  EXPECT_EQ(t.output(), "");
  size.width = 40;
  t.console.waitKey("Press a key");
  EXPECT_EQ(t.output().substr(0, 11), "Press a key");
}

TEST(Write, BreaksLinesAtTheWidthTheScreenHasAsEachBegins) {
  Resizable size(80, 25);
  TestConsole t("1990\n", Screen{.terminal = true, .columns = 80, .resizable = &size});
  t.in.waitingFrom(0);  // the answer comes from a pipe, so the console shows it
  t.console.write("Ti rodilsya v den' osnovaniya metropolitena (1935)!");
  t.console.endLine();
  size.width = 38;
  t.console.write("Ti rodilsya v den' osnovaniya ");
  size.width = 20;  // a resize inside the line is taken up by the next one
  t.console.write("metropolitena (1935)!");
  t.console.endLine();
  // Fitted text keeps its place; a prompt breaks, and its answer, as typed, goes on the
  // row below, as the prompt's row has too little room left for it.
  t.console.writeFitted("******************************");
  t.console.endLine();
  t.console.write("Vvedite  god  vashego  rogdenia. ");
  std::int32_t year = 0;
  EXPECT_EQ(t.console.readInt(year), ReadResult::kNumber);
  EXPECT_EQ(t.output(),
            "Ti rodilsya v den' osnovaniya metropolitena (1935)!\n"
            "Ti rodilsya v den' osnovaniya\nmetropolitena (1935)!\n"
            "******************************\n"
            "Vvedite  god\nvashego  rogdenia.\n1990\n");
}

TEST(ReadInt, AnAnswerStartsBelowAPromptThatLeavesLessRoomThanAWholeDate) {
  const std::string prompt = "Vvedite  den'  vashego rogdenia. ";  // 33 columns
  struct Case {
    Screen screen;
    std::string shown;
  };
  const Case cases[] = {
      {{.terminal = true, .columns = 80}, prompt + "15\n"},
      {{.terminal = true, .columns = 43}, prompt + "15\n"},  // just room for 15.05.1990
      {{.terminal = true, .columns = 42}, "Vvedite  den'  vashego rogdenia.\n15\n"},
      {{.terminal = true, .columns = 20}, "Vvedite  den'\nvashego rogdenia.\n15\n"},
      // The Windows console is on the next row already after one the prompt filled.
      {{.terminal = true, .columns = 32, .wrapsAtEdge = true},
       "Vvedite  den'  vashego rogdenia.15\n"},
      {{.terminal = true, .columns = 33, .wrapsAtEdge = true},
       "Vvedite  den'  vashego rogdenia.\n15\n"},
  };
  for (const Case& c : cases) {
    TestConsole t("15 5", c.screen);
    t.in.waitingFrom(0);  // from a pipe, so that the console shows the answer itself
    t.console.write(prompt);
    std::int32_t day = 0;
    EXPECT_EQ(t.console.readInt(day), ReadResult::kNumber);
    EXPECT_EQ(t.output(), c.shown) << c.screen.columns;
  }
  // The input's end at such a prompt leaves the cursor on the row below, one line end on.
  TestConsole t("", Screen{.terminal = true, .columns = 38});
  t.console.write(prompt);
  std::int32_t day = 0;
  EXPECT_EQ(t.console.readInt(day), ReadResult::kEnded);
  t.console.endLine();
  EXPECT_EQ(t.output(), "Vvedite  den'  vashego rogdenia.\n");
}

// Input typed at a terminal whose reader is stopped (Ctrl+Z) and brought back (fg) at the
// first wait for an answer's start, before anything is typed.
class StoppedAtFirstWait final : public ByteSource {
 public:
  explicit StoppedAtFirstWait(std::string text) : text_(std::move(text)) {}

  int peek() override {
    if (listener_ != nullptr && !stopped_) {
      stopped_ = true;
      listener_->resumed();
    }
    return next_ < text_.size() ? static_cast<unsigned char>(text_[next_]) : kEnd;
  }
  void take() override { ++next_; }
  bool failed() const override { return false; }
  void setResumeListener(ResumeListener* listener) override { listener_ = listener; }

 private:
  std::string text_;
  std::size_t next_ = 0;
  ResumeListener* listener_ = nullptr;
  bool stopped_ = false;
};

TEST(ReadInt, ThePromptAgainAfterAStopIsLaidOutFromALineStart) {
  // The shell's lines after `fg` leave the cursor at a line's start: the prompt is laid out
  // from there, not after the prompt the stop interrupted.
  const std::string prompt = "Vvedite  den'  vashego rogdenia. ";
  struct Case {
    int columns;
    std::string shown;  // the prompt as laid out, before and after the stop alike
  };
  const Case cases[] = {
      {80, prompt},
      {60, prompt},
      {40, "Vvedite  den'  vashego rogdenia.\n"},  // its answer below it
      {20, "Vvedite  den'\nvashego rogdenia.\n"},
  };
  for (const Case& c : cases) {
    StoppedAtFirstWait in("15\n");
    StringSink out;
    ScriptedKeys keys;
    Console console(in, out, keys, Screen{.terminal = true, .columns = c.columns});
    console.write(prompt);
    std::int32_t day = 0;
    EXPECT_EQ(console.readInt(day), ReadResult::kNumber);
    EXPECT_EQ(day, 15);
    EXPECT_EQ(out.text(), c.shown + c.shown) << c.columns;
  }
}

// An answer typed ahead is shown as the terminal would have echoed it: its own bytes in
// its own character set, the controls of that set, C0 and C1 alike, spelled out.
TEST(ReadInt, AWaitingAnswerIsShownInTheTerminalsCharacterSet) {
  struct Case {
    TerminalCharset charset;
    const char* input;
    const char* shown;
  };
  const Case cases[] = {
      {TerminalCharset::kUtf8, "\xd0\xb6\x1b[2J\x7f", "\xd0\xb6^[[2J^?"},
      // U+009B is CSI and U+009D starts an operating system command to a UTF-8 terminal.
      {TerminalCharset::kUtf8,
       "\xc2\x9b"
       "2J\xc2\x9d"
       "0;x\xc2\x80\xc2\x9f\xc2\xa0\xc2",
       "M-^[2JM-^]0;xM-^@M-^_\xc2\xa0\xc2"},
      // Bytes that are no UTF-8 are not made into controls: a UTF-8 terminal shows them as such.
      {TerminalCharset::kUtf8, "\x9b\xd6\xc1\xc2\x41", "\x9b\xd6\xc1\xc2\x41"},
      // KOI8-R, CP1251, CP866: 0x80 to 0x9F are letters and signs, shown as they are.
      {TerminalCharset::kEightBitLetters, "\x9b\xd6\xc1\xc2\x9b\x1b", "\x9b\xd6\xc1\xc2\x9b^["},
      // ISO-8859-5: they are the C1 controls themselves.
      {TerminalCharset::kEightBitControls,
       "\x9b"
       "2J\xd6\x80\x9f\xa0",
       "M-^[2J\xd6M-^@M-^_\xa0"},
  };
  for (const Case& c : cases) {
    Screen screen{.terminal = true, .columns = 80};
    screen.charset = c.charset;
    TestConsole t(std::string(c.input) + " 5", screen);
    t.in.waitingFrom(0);
    std::int32_t value = 0;
    EXPECT_EQ(t.console.readInt(value), ReadResult::kNotANumber);
    EXPECT_EQ(t.output(), std::string(c.shown) + "\n") << c.input;
  }
}

TEST(ReadInt, ASeparatorHeldBackIsAnAnswerWaiting) {
  // "15." typed at the first prompt: the '.' has been taken from the input and waits in
  // the console, so the next prompt shows it, though the input has nothing waiting.
  TestConsole t("15.", Screen{.terminal = true, .columns = 80});
  std::int32_t value = 0;
  EXPECT_EQ(t.console.readInt(value, "."), ReadResult::kNumber);
  EXPECT_EQ(t.output(), "");
  EXPECT_EQ(t.console.readInt(value, "."), ReadResult::kNotANumber);
  EXPECT_EQ(t.output(), ".\n");
}

TEST(ReadInt, FlushesThePromptFirst) {
  // The prompt must be on screen before the program blocks on input.
  TestConsole t("5");
  t.console.write("prompt ");
  std::int32_t value = 0;
  t.console.readInt(value);
  EXPECT_GE(t.out.flushes(), 1);
  EXPECT_EQ(t.output(), "prompt ");
}

}  // namespace
}  // namespace teller
