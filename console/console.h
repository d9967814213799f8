#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace teller {

/// The codes a key wait returns beside a key's own character.
constexpr int kNoKeyboard = -1;  ///< there is no keyboard to read, or it has gone
/// The first code of a key without a character: 224 for the cursor and editing block and
/// F11 and F12, 0 for the other function keys, the keypad's cursor keys and Alt combinations.
constexpr int kExtendedKey = 224;
constexpr int kFunctionKey = 0;

/// Where the pauses get their keys from: the real terminal, or a script in tests.
class KeySource {
 public:
  virtual ~KeySource() = default;
  /// Waits for one key press and returns its code; kNoKeyboard at once when there is none.
  virtual int waitKey() = 0;
  /// Throws away whatever has been typed and not yet read, so that it reaches nobody who
  /// reads the keyboard later (the shell, once the program has ended). Without a keyboard,
  /// or where each waitKey() already does this itself, nothing.
  virtual void discardTypedAhead() {}
};

/// What the program knows of the screen its output shows on.
struct Screen {
  bool terminal = false;  ///< the output is a terminal or console, not a file or a pipe
  int columns = 0;        ///< the width of a screen line, 0 when unknown
  /// A row that fills the width already takes the cursor to the next line, so a line end
  /// after it would leave a blank line (the Windows console). Terminals of the xterm kind
  /// hold the cursor at the edge instead, and a line end just moves on.
  bool wrapsAtEdge = false;
};

/// What one readInt() met in the input.
enum class ReadResult {
  kNumber,      ///< a number; the value was stored
  kNotANumber,  ///< a word without digits, now consumed; the value is left as it was
  kEnded,       ///< the input ended before a number began; every later read ends too
};

/// How many line ends scroll() writes: enough to move a screenful of old text away.
constexpr int kScrollLines = 23;

/// The one channel to the user: text out, numbers in, and the key pauses.
class Console {
 public:
  /// Talks over the given streams and key source; `screen` says what `out` shows on (by
  /// default no terminal at all, as for a file).
  Console(std::istream& in, std::ostream& out, KeySource& keys, Screen screen = {});

  /// Writes the text exactly as it stands, adding no line end.
  void write(std::string_view text);
  /// Writes a number in plain decimal, with a minus sign when negative.
  void writeNumber(std::int32_t value);
  /// Writes one line end and flushes everything written so far.
  void endLine();
  /// Moves old text off the screen with kScrollLines line ends.
  void scroll();
  /// Flushes the output, then reads one plain decimal number, optionally signed. Leading
  /// zeros are decimal; a value beyond 32 bits is clamped to the nearest 32-bit limit.
  /// Whatever follows the digits stays for the next read.
  ReadResult readInt(std::int32_t& value);
  /// Waits for one key press and returns its code, or kNoKeyboard when there is none.
  int waitKey();
  /// Throws away the keys typed and not yet read (see KeySource::discardTypedAhead).
  void discardTypedAhead();
  /// What the output shows on.
  const Screen& screen() const { return screen_; }

 private:
  std::istream& in_;
  std::ostream& out_;
  KeySource& keys_;
  Screen screen_;
  bool inputEnded_ = false;
};

}  // namespace teller
