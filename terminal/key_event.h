#pragma once

#include <cstdint>
#include <optional>

namespace teller {

/// The console's virtual-key codes of the keys that matter to a key wait. The values are
/// the Windows console's own, so an event can be described on any platform.
enum VirtualKey : std::uint16_t {
  kVkBack = 0x08,
  kVkTab = 0x09,
  kVkClear = 0x0C,  // keypad 5 with Num Lock off
  kVkReturn = 0x0D,
  kVkShift = 0x10,
  kVkControl = 0x11,
  kVkMenu = 0x12,  // Alt
  kVkPause = 0x13,
  kVkCapital = 0x14,  // Caps Lock
  kVkEscape = 0x1B,
  kVkSpace = 0x20,
  kVkPrior = 0x21,  // Page Up
  kVkNext = 0x22,   // Page Down
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkInsert = 0x2D,
  kVkDelete = 0x2E,
  kVk0 = 0x30,  // the digits are their own characters, '0' to '9'
  kVk9 = 0x39,
  kVkA = 0x41,  // the letters are their capitals, 'A' to 'Z'
  kVkZ = 0x5A,
  kVkLeftWindows = 0x5B,
  kVkApps = 0x5D,
  kVkNumpad0 = 0x60,  // the keypad digits with Num Lock on run to 0x69
  kVkMultiply = 0x6A,
  kVkAdd = 0x6B,
  kVkSubtract = 0x6D,
  kVkDivide = 0x6F,
  kVkF1 = 0x70,
  kVkF10 = 0x79,
  kVkF11 = 0x7A,
  kVkF12 = 0x7B,
  kVkNumLock = 0x90,
  kVkScroll = 0x91,  // Scroll Lock
  kVkLeftShift = 0xA0,
  kVkRightMenu = 0xA5,  // right Alt
  kVkOem1 = 0xBA,       // ; on a US keyboard; the punctuation keys run to kVkOem3
  kVkOemMinus = 0xBD,
  kVkOem3 = 0xC0,  // `
  kVkOem4 = 0xDB,  // [; the bracket, backslash and quote keys run to kVkOem7
  kVkOem7 = 0xDE,
};

/// The code with which a character beyond ASCII ends a key wait when the console's input
/// code page has no single byte for it (the stand-in that code page conversions use).
constexpr int kUnmappedCharacter = '?';

/// One keyboard event as the console reports it.
struct KeyEvent {
  bool pressed = false;  ///< a key press, not a release
  /// The character the key types, as one UTF-16 unit, 0 for none.
  std::uint16_t character = 0;
  /// For a character beyond ASCII, its byte in the console's input code page; 0 when that
  /// code page has no single byte for it.
  unsigned char codePageByte = 0;
  std::uint16_t virtualKey = 0;  ///< which key, as a VirtualKey code
  bool enhanced = false;         ///< from the separate cursor block (or keypad Enter and /)
  bool alt = false;              ///< either Alt key held
  bool ctrl = false;             ///< either Ctrl key held
};

/// The code with which this event ends a key wait, or nothing when the wait goes on.
/// A key that types a character ends it with that character: an ASCII one with itself,
/// one beyond ASCII with its byte in the console's input code page, or kUnmappedCharacter
/// when that code page has none. A character typed with Alt and the keypad's digits comes
/// with the release of Alt and ends the wait there. A key without a character ends it
/// only if the console gives it an extended code, and then with the first of the two
/// codes: 224 for F11, F12 and the separate cursor and editing block, 0 for F1 to F10,
/// the keypad's cursor keys with Num Lock off and for Alt or Ctrl combinations. Other
/// releases, modifier and lock keys alone, and keys with no code at all leave the wait
/// going.
std::optional<int> endingKeyCode(const KeyEvent& event);

}  // namespace teller
