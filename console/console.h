#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/byte_stream.h"
#include "terminal/key_codes.h"
#include "terminal/line_breaker.h"
#include "text/text.h"

namespace teller {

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
  /// Says what stands on the cursor's line during the waits from now on (empty: nothing),
  /// so that a terminal's wait can write it again after the program was stopped and
  /// brought back, and wipe it out when a signal ends the program. Elsewhere, nothing.
  virtual void setHint(std::string_view /*hint*/) {}
};

/// How the screen reads bytes beyond ASCII, those typed at it as well as those shown.
enum class TerminalCharset {
  kUtf8,              ///< UTF-8, whose U+0080 to U+009F (C2 80 to C2 9F) are the C1 controls
  kEightBitLetters,   ///< a byte a character, 0x80 to 0x9F letters (KOI8-R, CP1251, CP866)
  kEightBitControls,  ///< a byte a character, 0x80 to 0x9F the C1 controls (ISO 8859)
};

/// A screen that can be resized while the program runs, asked for its size each time the
/// size matters.
class ScreenSize {
 public:
  /// The width now, in columns; 0 when the screen does not tell.
  virtual int columns() const = 0;
  /// The height now, in rows; 0 when the screen does not tell.
  virtual int rows() const = 0;

 protected:
  ScreenSize() = default;
  ScreenSize(const ScreenSize&) = default;
  ScreenSize& operator=(const ScreenSize&) = default;
  ~ScreenSize() = default;
};

/// What the program knows of the screen its output shows on. Its size is read through
/// Console::columns() and the console's scroll, never from these fields themselves.
struct Screen {
  bool terminal = false;  ///< the output is a terminal or console, not a file or a pipe
  int columns = 0;        ///< the width of a screen line, 0 when unknown
  int rows = 0;           ///< how many lines the screen shows at once, 0 when unknown
  /// A row that fills the width already takes the cursor to the next line, so a line end
  /// after it would leave a blank line (the Windows console). Terminals of the xterm kind
  /// hold the cursor at the edge instead, and a line end just moves on.
  bool wrapsAtEdge = false;
  /// The character set of the terminal's bytes, in which an answer typed there is shown.
  TerminalCharset charset = TerminalCharset::kUtf8;
  /// Asked for the size at every reading, as a resize may have changed it; null where the
  /// size cannot change, and then `columns` and `rows` hold for good.
  const ScreenSize* resizable = nullptr;
};

/// What one readInt() met in the input.
enum class ReadResult {
  kNumber,      ///< a number; the value was stored
  kNotANumber,  ///< a word without digits, now consumed; the value is left as it was
  kEnded,       ///< the input ended before a number began; every later read ends too
  /// Standard input could not be read (an error, not its end), or the output can no longer
  /// be written, so no answer could be asked for; every later read fails too.
  kFailed,
};

/// The width the program's texts are written for, as the banner is: a screen at least this
/// wide shows them exactly as written, a narrower one gets them broken at blanks.
constexpr int kTextColumns = 80;

/// The room an answer is given after its prompt on a screen narrower than kTextColumns, as
/// wide as the widest answer the program asks for, a whole date (15.05.1990): a prompt that
/// leaves less on its row has its answer start on the next one, so that no answer wraps.
constexpr std::size_t kAnswerColumns = 10;

/// How many line ends scroll() writes: enough to move a screenful of old text away on a
/// screen of kScrollRows rows or fewer, and into a file or a pipe.
constexpr int kScrollLines = 23;
/// The height kScrollLines are made for; a taller screen gets its rows less two, which
/// leave the same view.
constexpr int kScrollRows = kScrollLines + 2;

/// The one channel to the user: text out, numbers in, and the key pauses.
class Console : private ResumeListener {
 public:
  /// Reads `in`, writes `out` and waits for keys from `keys`; `screen` says what `out`
  /// shows on (by default no terminal at all, as for a file); the program's texts are
  /// written in `edition`'s spelling.
  Console(ByteSource& in, ByteSink& out, KeySource& keys, const Screen& screen = {},
          Edition edition = Edition::kLatin);

  /// Writes the text, adding no line end. On a screen narrower than kTextColumns, a line
  /// longer than the width breaks at a blank, never inside a word (see LineBreaker); the
  /// width is read as each line begins, so a resize is followed. Elsewhere the text goes
  /// exactly as it stands.
  void write(std::string_view text);
  /// Writes text already fitted to the screen (the banner's rows cut to its width)
  /// exactly as it stands, and leaves its layout to the screen.
  void writeFitted(std::string_view text);
  /// Writes the text in the console's edition's spelling, laid out as write() lays it out.
  void write(const Text& text) { write(text.in(edition_)); }
  /// Writes a number in plain decimal, with a minus sign when negative.
  void writeNumber(std::int32_t value);
  /// Ends the line with a line end, unless a row the layout filled has already taken the
  /// cursor on (see LineBreaker::endLine), and flushes everything written so far.
  void endLine();
  /// Moves old text off the screen with kScrollLines line ends, or on a screen taller
  /// than kScrollRows (as tall as it is now) with its rows less two.
  void scroll();
  /// Flushes the output, then reads one plain decimal number, optionally signed. Leading
  /// zeros are decimal; a value beyond 32 bits is clamped to the nearest 32-bit limit.
  /// One of `separators` between its digits and the next number's is taken as a blank
  /// is, so with "." 15.05.1990 gives three numbers. Whatever else follows the digits
  /// stays for the next read. A source that failed at its end has failed, not ended.
  /// On a terminal, an answer that is already waiting (see ByteSource::waiting) is shown
  /// after the prompt as if typed, with a line end, in the screen's character set and with
  /// its control characters spelled out (^[ for ESC, M-^[ for CSI); a file or a pipe never
  /// gets it. On a screen narrower than kTextColumns, the answer starts on the row below
  /// its prompt when the prompt leaves less than kAnswerColumns on its row.
  ReadResult readInt(std::int32_t& value, std::string_view separators = {});
  /// Waits for one key press and returns its code, or kNoKeyboard when there is none. On a
  /// terminal `hint` stands on the cursor's line meanwhile and is wiped out when the key
  /// comes, the cursor back at the line's start; a file or a pipe never gets it.
  /// The hint is wiped out by its width on the screen, so UTF-8 text is wiped whole.
  int waitKey(std::string_view hint = {});
  /// The same with the hint in the console's edition.
  int waitKey(const Text& hint) { return waitKey(hint.in(edition_)); }
  /// Whether a read has failed: standard input gave an error or the output could not be
  /// written. Then every later read fails too.
  bool failed() const { return inputState_ == ReadResult::kFailed; }
  /// Throws away the keys typed and not yet read (see KeySource::discardTypedAhead).
  void discardTypedAhead();
  /// What the output shows on. Its width is columns(), not the one it was made with.
  const Screen& screen() const { return screen_; }
  /// The width of the screen now, in columns: 0 into a file or a pipe, or on a terminal
  /// that does not tell. The one reading of the width: a screen that can be resized is
  /// asked again at every call, so that whatever reads it follows a resize.
  int columns() const;
  /// The spelling the program's texts are written in.
  Edition edition() const { return edition_; }

 private:
  /// The height of the screen now, in rows, read as columns() reads the width.
  int rows() const;
  /// The next input byte without taking it, ByteSource::kEnd at the end.
  int peek();
  /// Takes the next input byte and returns the one after it.
  int advance();
  /// The number or word that begins with `c`, for readInt().
  ReadResult readAnswer(int c, std::int32_t& value, std::string_view separators);
  /// Passes over the blanks already waiting; true when an answer is waiting after them.
  bool answerWaiting();
  /// Back from a stop during a read at a terminal, which dropped the typing: the prompt
  /// again, on the line the shell left the cursor on.
  void resumed() override;
  /// Writes out what the line breaker placed in laidOut_.
  void writeLaidOut();
  /// Places what the line breaker holds back, so that it shows.
  void showHeldText();
  /// Places the prompt the line breaker holds back, with room for its answer after it.
  void showPrompt();

  ByteSource& in_;
  ByteSink& out_;
  KeySource& keys_;
  Screen screen_;
  Edition edition_;
  LineBreaker lines_;
  /// The line breaker's bytes on their way to the output.
  std::string laidOut_;
  /// What write() was given since the cursor's line began: the prompt, at a read.
  std::string line_;
  /// kNumber while reading goes on; kEnded or kFailed once the input is over for good.
  ReadResult inputState_ = ReadResult::kNumber;
  /// A separator taken from the input that turned out not to stand between two numbers;
  /// the next read starts with it. ByteSource::kEnd when there is none.
  int heldBack_ = ByteSource::kEnd;
  /// The bytes of the answer being read as they came, kept while it is to be shown.
  std::string shownAnswer_;
  bool showingAnswer_ = false;
};

}  // namespace teller
