#include "terminal/key_event.h"

#include "terminal/key_codes.h"

namespace teller {

namespace {

bool isFunctionKey(std::uint16_t key) {
  return key >= kVkF1 && key <= kVkF12;
}

// Arrows, Home, End, Page Up, Page Down, Insert and Delete: on the separate block they
// come enhanced, on the keypad (Num Lock off) not.
bool isCursorKey(std::uint16_t key) {
  return (key >= kVkPrior && key <= kVkDown) || key == kVkInsert || key == kVkDelete;
}

// Keys that have a code of their own with Alt or Ctrl held even when the combination
// types no character: letters, digits, the punctuation keys, Tab, Enter, Backspace, Esc
// and the keypad's operators. Space, the keypad's digits (Alt and keypad digits type a
// character by its number), Windows, Menu and Pause have none.
bool hasCombinationCode(std::uint16_t key) {
  return (key >= kVk0 && key <= kVk9) || (key >= kVkA && key <= kVkZ) ||
         (key >= kVkOem1 && key <= kVkOem3) || (key >= kVkOem4 && key <= kVkOem7) ||
         key == kVkTab || key == kVkReturn || key == kVkBack || key == kVkEscape ||
         key == kVkMultiply || key == kVkAdd || key == kVkSubtract || key == kVkDivide;
}

// A wait's codes are bytes, as the console's narrow input gives them: a character beyond
// ASCII is known by its byte in the code page the console's input is read in.
int characterCode(const KeyEvent& event) {
  if (event.character < 0x80) return event.character;
  return event.codePageByte != 0 ? event.codePageByte : kUnmappedCharacter;
}

}  // namespace

std::optional<int> endingKeyCode(const KeyEvent& event) {
  if (!event.pressed) {
    // Alt with the keypad's digits types its character only when Alt goes up.
    if (event.virtualKey == kVkMenu && event.character != 0) return characterCode(event);
    return std::nullopt;
  }
  if (event.character != 0) return characterCode(event);

  const std::uint16_t key = event.virtualKey;
  // With Alt the console's codes for these keys all begin with 0, as Alt with an escape
  // sequence does on a POSIX terminal.
  if (isFunctionKey(key)) {
    return (key == kVkF11 || key == kVkF12) && !event.alt ? kExtendedKey : kFunctionKey;
  }
  if (isCursorKey(key)) {
    // Alt with the keypad types a character by its number; the digits are no keys.
    if (event.alt && !event.enhanced) return std::nullopt;
    return event.enhanced && !event.alt ? kExtendedKey : kFunctionKey;
  }
  if ((event.alt || event.ctrl) && hasCombinationCode(key)) return kFunctionKey;
  return std::nullopt;
}

}  // namespace teller
