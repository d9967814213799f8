#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

#include "terminal/key_codes.h"

namespace teller {
namespace {

// Feeds each burst byte by byte, a byte handed back once more; between bursts the
// terminal stays silent, so a pending key is given its time-out. Returns the codes of the
// keys read, in order.
std::vector<int> decode(const std::vector<std::string>& bursts) {
  KeyDecoder decoder;
  std::vector<int> codes;
  for (const std::string& burst : bursts) {
    KeyStep step;
    for (char c : burst) {
      step = decoder.feed(static_cast<unsigned char>(c));
      if (step.done) codes.push_back(step.code);
      if (step.reuseByte) {
        EXPECT_TRUE(step.done) << "a byte handed back must follow a whole key";
        step = decoder.feed(static_cast<unsigned char>(c));
        EXPECT_FALSE(step.reuseByte) << "a byte fed again must be taken";
        if (step.done) codes.push_back(step.code);
      }
    }
    if (!step.done && step.waitMs >= 0) {
      step = decoder.timedOut();
      EXPECT_TRUE(step.done || step.waitMs < 0) << "a time-out must settle what is pending";
      if (step.done) codes.push_back(step.code);
    }
  }
  return codes;
}

struct DecodeCase {
  const char* name;
  std::vector<std::string> bursts;
  std::vector<int> codes;
};

class KeyDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTest, ReadsWholeKeys) {
  EXPECT_EQ(decode(GetParam().bursts), GetParam().codes) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyDecoderTest,
    ::testing::Values(
        DecodeCase{"characters", {"a \r\x03\x1a\x7f"}, {'a', ' ', '\r', 3, 26, 127}},
        DecodeCase{"lone Esc, twice", {"\x1b", "\x1b"}, {27, 27}},
        DecodeCase{"arrows",
                   {"\x1b[A\x1b[B\x1b[C\x1b[D"},
                   {kExtendedKey, kExtendedKey, kExtendedKey, kExtendedKey}},
        DecodeCase{"arrows in application mode", {"\x1bOA\x1bOD"}, {kExtendedKey, kExtendedKey}},
        DecodeCase{"Ctrl and Shift arrows",
                   {"\x1b[1;5A\x1b[1;2B\x1b[1;6C"},
                   {kExtendedKey, kExtendedKey, kExtendedKey}},
        DecodeCase{"Alt arrows", {"\x1b[1;3A\x1b\x1b[B"}, {kFunctionKey, kFunctionKey}},
        DecodeCase{"Meta arrow", {"\x1b[1;9A"}, {kFunctionKey}},
        DecodeCase{"editing block",
                   {"\x1b[H\x1b[F\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[3;5~"},
                   {kExtendedKey, kExtendedKey, kExtendedKey, kExtendedKey, kExtendedKey,
                    kExtendedKey, kExtendedKey, kExtendedKey, kExtendedKey}},
        DecodeCase{"rxvt Home and End", {"\x1b[7~\x1b[8~"}, {kExtendedKey, kExtendedKey}},
        DecodeCase{"F1 to F4",
                   {"\x1bOP\x1bOS\x1b[11~\x1b[1;5P"},
                   {kFunctionKey, kFunctionKey, kFunctionKey, kFunctionKey}},
        DecodeCase{
            "F5 to F10", {"\x1b[15~\x1b[17~\x1b[21~"}, {kFunctionKey, kFunctionKey, kFunctionKey}},
        DecodeCase{"F11 and F12", {"\x1b[23~\x1b[24;2~"}, {kExtendedKey, kExtendedKey}},
        DecodeCase{"Linux console F1 and F5", {"\x1b[[A\x1b[[E"}, {kFunctionKey, kFunctionKey}},
        DecodeCase{"Alt with a letter", {"\x1bx"}, {kFunctionKey}},
        DecodeCase{"Alt with Esc", {"\x1b\x1b"}, {kFunctionKey}},
        DecodeCase{"Alt with a UTF-8 character", {"\x1b\xc3\xa9z"}, {kFunctionKey, 'z'}},
        DecodeCase{"Shift+Tab", {"\x1b[Z"}, {'\t'}},
        DecodeCase{"CSI u key", {"\x1b[97u\x1b[97;5u"}, {'a', 'a'}},
        DecodeCase{"modifyOtherKeys", {"\x1b[27;5;13~"}, {'\r'}},
        DecodeCase{"keypad in application mode",
                   {"\x1bOM\x1bOp\x1bOk\x1bOX\x1bOy"},
                   {'\r', '0', '+', '=', '9'}},
        DecodeCase{"X10 mouse report is no key", {"\x1b[M !!a"}, {'a'}},
        DecodeCase{"SGR mouse report is no key", {"\x1b[<0;10;5M\x1b[<0;10;5mb"}, {'b'}},
        DecodeCase{"focus reports are no keys", {"\x1b[I\x1b[Oc"}, {'c'}},
        DecodeCase{
            "a paste is one key, its first byte", {"\x1b[200~he\x1b[llo\x1b[201~d"}, {'h', 'd'}},
        DecodeCase{"an empty paste", {"\x1b[200~\x1b[201~"}, {kFunctionKey}},
        DecodeCase{"the end of a paste alone is no key", {"\x1b[201~x"}, {'x'}},
        DecodeCase{"a paste ends right after an Esc in it",
                   {"\x1b[200~a\x1b\x1b[201~d\x1b[200~\x1b[20\x1b[201~e"},
                   {'a', 'd', 27, 'e'}},
        DecodeCase{"UTF-8 character read whole",
                   {"\xd0\x96"
                    "e\xe2\x82\xac"},
                   {0xd0, 'e', 0xe2}},
        DecodeCase{"cut-off sequences still end",
                   {"\x1b[", "\x1b[1;", "\x1bO"},
                   {kFunctionKey, kFunctionKey, kFunctionKey}},
        // A byte that cannot go on with the pending key ends it and starts the next one.
        DecodeCase{"stray UTF-8 lead keeps the next key",
                   {"\xe9"
                    "1"},
                   {0xe9, '1'}},
        DecodeCase{"UTF-8 cut short by a sequence", {"\xd0\x1b[A"}, {0xd0, kExtendedKey}},
        // A letter from a terminal of 8-bit characters, which nothing follows.
        DecodeCase{"a UTF-8 lead alone is a key", {"\xe9", "\xd0"}, {0xe9, 0xd0}},
        DecodeCase{"UTF-8 lead with an overlong second byte", {"\xe0\x9f"}, {0xe0, 0x9f}},
        // The leads' bounds: C0 and C1 only ever start overlong forms, F4 90 is beyond
        // U+10FFFF, and a four-byte character is read whole.
        DecodeCase{"no UTF-8 lead below C2", {"\xc0\x80\xc1\xbf"}, {0xc0, 0x80, 0xc1, 0xbf}},
        DecodeCase{"four-byte UTF-8 character", {"\xf0\x9f\x98\x80z"}, {0xf0, 'z'}},
        DecodeCase{"UTF-8 beyond U+10FFFF", {"\xf4\x90", "\xf4\x8f\xbf\xbf"}, {0xf4, 0x90, 0xf4}},
        DecodeCase{"no UTF-8 lead above F4", {"\xf5\x80"}, {0xf5, 0x80}},
        DecodeCase{"CSI cut short by Enter", {"\x1b[1\r"}, {kFunctionKey, '\r'}},
        DecodeCase{"CSI cut short by a sequence", {"\x1b[1;\x1b[B"}, {kFunctionKey, kExtendedKey}},
        DecodeCase{"SS3 cut short by Backspace", {"\x1bO\x7f"}, {kFunctionKey, 127}},
        DecodeCase{"Linux console key cut short", {"\x1b[[\r"}, {kFunctionKey, '\r'}},
        DecodeCase{"Alt+Esc before a letter", {"\x1b\x1bx"}, {kFunctionKey, 'x'}},
        DecodeCase{"Alt+Esc before Esc", {"\x1b\x1b\x1b", "y"}, {kFunctionKey, 27, 'y'}},
        DecodeCase{"keys typed ahead in one burst", {"ab\x1b[Ac"}, {'a', 'b', kExtendedKey, 'c'}},
        DecodeCase{
            "overlong parameters", {"\x1b[" + std::string(100, '1') + "~x"}, {kFunctionKey, 'x'}}),
    [](const ::testing::TestParamInfo<DecodeCase>& param) {
      std::string name;
      for (char c : std::string(param.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(KeyDecoder, WaitsLongerInsideASequenceThanAfterALoneEsc) {
  KeyDecoder decoder;
  const KeyStep afterEsc = decoder.feed(0x1b);
  const KeyStep afterBracket = decoder.feed('[');
  ASSERT_FALSE(afterEsc.done);
  ASSERT_FALSE(afterBracket.done);
  // Long enough for a sequence sent at once even over a network, short enough that a
  // lone Esc does not feel sluggish.
  EXPECT_EQ(afterEsc.waitMs, 50);
  EXPECT_GT(afterBracket.waitMs, afterEsc.waitMs);
}

TEST(KeyDecoder, IgnoredReportLeavesNothingPending) {
  KeyDecoder decoder;
  KeyStep step;
  for (char c : std::string("\x1b[I")) step = decoder.feed(static_cast<unsigned char>(c));
  EXPECT_FALSE(step.done);
  EXPECT_EQ(step.waitMs, -1);
}

// A key wait over scripted input: what readKey() returns, and the waits it asked for.
struct ScriptedWait {
  int code;
  std::vector<int> waits;
};

ScriptedWait waitOn(const std::vector<KeyInput>& script) {
  ScriptedWait result{0, {}};
  std::size_t next = 0;
  result.code = readKey([&](int waitMs) {
    result.waits.push_back(waitMs);
    // Past its end the script has the terminal gone, which must end the wait.
    if (next == script.size()) return KeyInput{KeyInput::Kind::kGone, 0};
    return script[next++];
  });
  return result;
}

KeyInput byte(int value) {
  return {KeyInput::Kind::kByte, value};
}
constexpr KeyInput kSilence = {KeyInput::Kind::kTimeout, 0};

TEST(ReadKey, ReadsOneKeyAndNoMore) {
  // A cursor key: the first wait is endless, those inside the sequence are not.
  const ScriptedWait arrow = waitOn({byte(0x1b), byte('['), byte('A'), byte('x')});
  EXPECT_EQ(arrow.code, kExtendedKey);
  ASSERT_EQ(arrow.waits.size(), 3U);
  EXPECT_EQ(arrow.waits[0], -1);
  EXPECT_GE(arrow.waits[1], 0);
  // Esc alone ends with the silence after it; a key that is not bytes ends at once.
  EXPECT_EQ(waitOn({byte(0x1b), kSilence}).code, 0x1b);
  const ScriptedWait tap = waitOn({{KeyInput::Kind::kKey, '\r'}, byte('x')});
  EXPECT_EQ(tap.code, '\r');
  EXPECT_EQ(tap.waits.size(), 1U);
  // A byte that cuts the key short ends it, and is left to the caller to throw away.
  EXPECT_EQ(waitOn({byte(0xd0), byte('5')}).code, 0xd0);
}

TEST(ReadKey, TheTerminalGoneEndsTheWaitWithoutAKey) {
  EXPECT_EQ(waitOn({}).code, kNoKeyboard);
  EXPECT_EQ(waitOn({byte(0x1b), byte('[')}).code, kNoKeyboard);
  EXPECT_EQ(waitOn({byte(0xd0), {KeyInput::Kind::kGone, 0}, byte('5')}).code, kNoKeyboard);
}

}  // namespace
}  // namespace teller
