#pragma once

// Every escape sequence the program writes to a terminal or reads from one.
//
// Written (the program's texts hold none: a dumb screen would show them):
//   ESC 7            save the cursor's place                        (the hint's wipe, once
//   ESC [ K          erase from the cursor to the end of the line    the screen is too
//   ESC [ B          cursor one line down, never beyond the last     narrow for the hint)
//   ESC 8            the cursor back to its saved place
//   ESC [ ? 2004 h   bracket pastes from now on                     (around a key wait on a
//   ESC [ ? 2004 l   stop bracketing them                            POSIX terminal)
//
// Read, by the key decoder (what each key reads as is told there) and, on the page, by the
// line editor (which swallows them):
//   ESC [ params final     CSI: cursor and editing keys (ESC [ A, ESC [ 1 ; 5 A, ESC [ 3 ~),
//                          function keys (ESC [ 15 ~), Shift+Tab (ESC [ Z), CSI u keys;
//                          mouse reports (ESC [ M b x y, ESC [ < ... M), focus reports
//                          (ESC [ I, ESC [ O), a paste's brackets (ESC [ 200 ~ ... ESC [ 201 ~)
//   ESC O params final     SS3: cursor keys, F1 to F4, the keypad in application mode
//   ESC [ [ final          F1 to F5 on the Linux console
//   ESC key                Alt with that key
// params are parameter and intermediate bytes (20 to 3F), final is one byte from 40 to 7E.

#include <cstddef>
#include <string>
#include <string_view>

namespace teller {

namespace escape {

constexpr unsigned char kEsc = 0x1b;
constexpr unsigned char kCsi = '[';  ///< ESC [ opens a control sequence
constexpr unsigned char kSs3 = 'O';  ///< ESC O opens a single shift 3 sequence

constexpr std::string_view kSaveCursor =
    "\x1b"
    "7";
constexpr std::string_view kEraseLineEnd = "\x1b[K";
constexpr std::string_view kCursorDown = "\x1b[B";
constexpr std::string_view kRestoreCursor =
    "\x1b"
    "8";
constexpr std::string_view kBracketPastesOn = "\x1b[?2004h";
constexpr std::string_view kBracketPastesOff = "\x1b[?2004l";

/// The parameter of ESC [ 200 ~, which opens a bracketed paste, and the sequence that ends
/// it, which the pasted text is searched for byte by byte.
constexpr int kPasteBegin = 200;
constexpr int kPasteEndParameter = 201;
constexpr std::string_view kPasteEnd = "\x1b[201~";

/// A sequence's final byte, such as the A of ESC [ A.
constexpr bool isFinalByte(unsigned char c) {
  return c >= 0x40 && c <= 0x7e;
}

/// Parameter and intermediate bytes, such as the 1;5 of ESC [ 1 ; 5 A.
constexpr bool isParameterByte(unsigned char c) {
  return c >= 0x20 && c <= 0x3f;
}

}  // namespace escape

/// Reads one sequence that follows ESC, a byte at a time: the CSI, SS3 and Linux console
/// forms above, parameters and all. The key decoder and the line editor both read the
/// sequences through it, so that they agree where one ends.
class SequenceReader {
 public:
  enum class Kind { kCsi, kSs3, kLinuxFunction };
  enum class Step {
    kMore,     ///< the sequence goes on
    kDone,     ///< the byte was its final byte
    kNotPart,  ///< the byte cannot continue it: the sequence was cut short before it
  };

  /// Starts a sequence when `byte`, the one after ESC, opens one ('[' or 'O').
  bool open(unsigned char byte);
  /// Takes the sequence's next byte.
  Step feed(unsigned char byte);

  Kind kind() const { return kind_; }
  /// The parameter and intermediate bytes so far, the first kMaxParams of them.
  std::string_view params() const { return params_; }

  /// Enough for any key's sequence; longer parameter strings are read but not kept.
  static constexpr std::size_t kMaxParams = 32;

 private:
  Kind kind_ = Kind::kCsi;
  std::string params_;
};

}  // namespace teller
