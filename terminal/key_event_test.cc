/*
 * Checks endingKeyCode() against described keyboard events, without a console or a real keyboard.
 * Small builders turn a virtual key, a character and a set of flags into a KeyEvent, and a table
 * row pairs that event with the code it should end the wait with, or with nothing. One
 * parameterised test body runs over the rows, which are grouped by the branch of endingKeyCode()
 * they reach: typed characters, extended keys, combinations, Alt with keypad digits, and keys that
 * leave the wait going. The cases share no state, so a row can be added or moved without affecting
 * another.
 */
#include "terminal/key_event.h"

#include <gtest/gtest.h>

#include <optional>

#include "terminal/key_codes.h"

namespace teller {
namespace {

// Distinct bits, so that states combine with |, as in kEnhanced | kCtrl. The result of | on this
// enum is an int, which is why the builders take their flags as int. kReleased is the inverse of
// KeyEvent::pressed, so that kNone describes a plain key press.
enum Held { kNone = 0, kAlt = 1, kCtrl = 2, kEnhanced = 4, kReleased = 8 };

// Leaves codePageByte at 0. That is enough for ASCII characters, which end the wait as themselves,
// but a character from 0x80 up built here would come out as kUnmappedCharacter; beyondAscii() is
// for those.
KeyEvent event(std::uint16_t key, int character, int flags = kNone) {
  KeyEvent e;
  e.pressed = (flags & kReleased) == 0;
  // The parameter is an int so that rows can pass 'a', 27 or 0x416 alike; the value has to fit one
  // UTF-16 unit.
  e.character = static_cast<std::uint16_t>(character);
  e.virtualKey = key;
  e.enhanced = (flags & kEnhanced) != 0;
  e.alt = (flags & kAlt) != 0;
  e.ctrl = (flags & kCtrl) != 0;
  return e;
}

// A character beyond ASCII, as UTF-16, and its byte in the console's input code page (0
// for none).
KeyEvent beyondAscii(std::uint16_t key, int character, int codePageByte, int flags = kNone) {
  // The character goes in as its UTF-16 unit and the byte is added after it, because the two
  // differ: e acute is 0xE9 as a character but 0x82 in code page 850, and the second is what the
  // wait must end with.
  KeyEvent e = event(key, character, flags);
  e.codePageByte = static_cast<unsigned char>(codePageByte);
  return e;
}

// One row of the tables: an event and the outcome expected of it. The name goes into the failure
// message, so it should tell the row apart from its neighbours.
struct EventCase {
  const char* name;
  KeyEvent event;
  std::optional<int> code;  // nothing: the wait goes on
};

// Carries no set-up of its own; it ties the single test body to the tables below. Each table needs
// a prefix of its own, as GoogleTest builds the test names from it.
class EndingKeyCodeTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(EndingKeyCodeTest, DecidesWhetherTheWaitEnds) {
  // Compares two optionals, so a wait that ends with code 0 is not taken for one that goes on:
  // kFunctionKey is a value, and kGoesOn is the absence of one.
  EXPECT_EQ(endingKeyCode(GetParam().event), GetParam().code) << GetParam().name;
}

constexpr std::nullopt_t kGoesOn = std::nullopt;

// A pressed key's character is looked at before its virtual key. Alt+x with a character therefore
// gives 'x', although X with Alt held and no character would give kFunctionKey. From 0x80 up the
// code page byte decides: 0x416 with byte 0x86 gives 0x86, and with byte 0 it gives
// kUnmappedCharacter. The releases carry their character too and must still be passed over, or one
// keystroke could end two waits.
INSTANTIATE_TEST_SUITE_P(
    Characters, EndingKeyCodeTest,
    ::testing::Values(
        EventCase{"a", event(kVkA, 'a'), 'a'}, EventCase{"Space", event(kVkSpace, ' '), ' '},
        EventCase{"Enter", event(kVkReturn, '\r'), 13}, EventCase{"Esc", event(kVkEscape, 27), 27},
        EventCase{"Ctrl+C is a key", event(0x43, 3, kCtrl), 3},
        EventCase{"Alt+x typing x", event(0x58, 'x', kAlt), 'x'},
        EventCase{"keypad 7 with Num Lock on", event(kVkNumpad0 + 7, '7'), '7'},
        EventCase{"a character above 127", beyondAscii(0xDE, 0xE4, 0xE4), 0xE4},
        EventCase{"e acute in code page 850", beyondAscii(kVk0 + 2, 0xE9, 0x82), 0x82},
        EventCase{"Cyrillic Zhe in code page 866", beyondAscii(0xBA, 0x416, 0x86), 0x86},
        EventCase{"Cyrillic Zhe in code page 1252, which lacks it", beyondAscii(0xBA, 0x416, 0),
                  kUnmappedCharacter},
        EventCase{"a pasted snowman in UTF-8, no single byte", beyondAscii(0, 0x2603, 0),
                  kUnmappedCharacter},
        EventCase{"release of Zhe", beyondAscii(0xBA, 0x416, 0x86, kReleased), kGoesOn},
        EventCase{"release of a", event(kVkA, 'a', kReleased), kGoesOn},
        EventCase{"release of Space", event(kVkSpace, ' ', kReleased), kGoesOn}));

// The enhanced flag alone separates the two cursor blocks: kVkUp with it gives kExtendedKey,
// without it kFunctionKey. Alt moves F11 and the separate block's Down to kFunctionKey, while Ctrl
// changes nothing here, as Ctrl+F12 and Ctrl+Right show. F10 and F11 sit on either side of the
// change of code, and Page Up is the lower end of the range isCursorKey() tests.
INSTANTIATE_TEST_SUITE_P(
    ExtendedKeys, EndingKeyCodeTest,
    ::testing::Values(EventCase{"F1", event(kVkF1, 0), kFunctionKey},
                      EventCase{"F10", event(kVkF10, 0), kFunctionKey},
                      EventCase{"F11", event(kVkF11, 0), kExtendedKey},
                      EventCase{"F12", event(kVkF12, 0), kExtendedKey},
                      EventCase{"Ctrl+F5", event(kVkF1 + 4, 0, kCtrl), kFunctionKey},
                      EventCase{"Ctrl+F12", event(kVkF12, 0, kCtrl), kExtendedKey},
                      EventCase{"Alt+F11", event(kVkF11, 0, kAlt), kFunctionKey},
                      EventCase{"Up", event(kVkUp, 0, kEnhanced), kExtendedKey},
                      EventCase{"Left", event(kVkLeft, 0, kEnhanced), kExtendedKey},
                      EventCase{"Home", event(kVkHome, 0, kEnhanced), kExtendedKey},
                      // Page Up and Down are the first two of the cursor keys' codes.
                      EventCase{"Page Up", event(kVkPrior, 0, kEnhanced), kExtendedKey},
                      EventCase{"Page Down", event(kVkNext, 0, kEnhanced), kExtendedKey},
                      EventCase{"Insert", event(kVkInsert, 0, kEnhanced), kExtendedKey},
                      EventCase{"Delete", event(kVkDelete, 0, kEnhanced), kExtendedKey},
                      EventCase{"Ctrl+Right", event(kVkRight, 0, kEnhanced | kCtrl), kExtendedKey},
                      EventCase{"Alt+Down", event(kVkDown, 0, kEnhanced | kAlt), kFunctionKey},
                      EventCase{"keypad 8 with Num Lock off", event(kVkUp, 0), kFunctionKey},
                      EventCase{"keypad 9 with Num Lock off", event(kVkPrior, 0), kFunctionKey},
                      EventCase{"keypad 1 with Num Lock off", event(kVkEnd, 0), kFunctionKey},
                      EventCase{"keypad 0 with Num Lock off", event(kVkInsert, 0), kFunctionKey},
                      EventCase{"keypad . with Num Lock off", event(kVkDelete, 0), kFunctionKey},
                      EventCase{"release of Up", event(kVkUp, 0, kEnhanced | kReleased), kGoesOn},
                      EventCase{"release of F1", event(kVkF1, 0, kReleased), kGoesOn}));

// With no character, Alt or Ctrl counts only for the keys hasCombinationCode() lists. Several rows
// sit at the upper end of a range there (9, Z, kVkOem3, kVkOem7), and kVkOemMinus, 0xBD, lies
// inside 0xBA to 0xC0. End with Alt but without the enhanced flag is turned away earlier, in the
// cursor key branch, because it may be part of a character typed by number.
INSTANTIATE_TEST_SUITE_P(
    Combinations, EndingKeyCodeTest,
    ::testing::Values(
        EventCase{"Ctrl+2", event(kVk0 + 2, 0, kCtrl), kFunctionKey},
        EventCase{"Alt+Q typing nothing", event(0x51, 0, kAlt), kFunctionKey},
        EventCase{"Ctrl+Alt+Z typing nothing", event(kVkZ, 0, kAlt | kCtrl), kFunctionKey},
        EventCase{"Alt+9", event(kVk9, 0, kAlt), kFunctionKey},
        EventCase{"Ctrl+Tab", event(kVkTab, 0, kCtrl), kFunctionKey},
        EventCase{"Alt+Backspace", event(kVkBack, 0, kAlt), kFunctionKey},
        EventCase{"Alt+-", event(kVkOemMinus, 0, kAlt), kFunctionKey},
        EventCase{"Ctrl+`", event(kVkOem3, 0, kCtrl), kFunctionKey},
        EventCase{"Ctrl+'", event(kVkOem7, 0, kCtrl), kFunctionKey},
        EventCase{"Ctrl+keypad *", event(kVkMultiply, 0, kCtrl), kFunctionKey},
        EventCase{"Ctrl+keypad /", event(kVkDivide, 0, kEnhanced | kCtrl), kFunctionKey},
        EventCase{"a letter typing nothing, no Alt or Ctrl", event(kVkA, 0), kGoesOn},
        EventCase{"Alt with keypad 5 (typing by number)", event(kVkNumpad0 + 5, 0, kAlt), kGoesOn},
        EventCase{"Alt with keypad 1, Num Lock off", event(kVkEnd, 0, kAlt), kGoesOn},
        EventCase{"Ctrl+Space typing nothing", event(kVkSpace, 0, kCtrl), kGoesOn}));

// Alt held, keypad digits pressed and released (no character, see Combinations), then
// Alt released: the character comes with that release.
INSTANTIATE_TEST_SUITE_P(
    AltAndTheKeypad, EndingKeyCodeTest,
    ::testing::Values(
        EventCase{"Alt+65 gives A", event(kVkMenu, 'A', kReleased), 'A'},
        EventCase{"Alt+130 gives e acute, 0x82 in code page 850",
                  beyondAscii(kVkMenu, 0xE9, 0x82, kReleased), 0x82},
        EventCase{"Alt+1046 gives Zhe, missing from code page 437",
                  beyondAscii(kVkMenu, 0x416, 0, kReleased), kUnmappedCharacter},
        EventCase{"right Alt+66 gives B", event(kVkMenu, 'B', kReleased | kEnhanced), 'B'},
        EventCase{"Alt released after nothing", event(kVkMenu, 0, kReleased), kGoesOn},
        EventCase{"keypad 5 released with Alt held", event(kVkNumpad0 + 5, 0, kAlt | kReleased),
                  kGoesOn}));

// A modifier's own press reports itself as held: Ctrl arrives with the ctrl flag set, and right
// Alt here with both alt and ctrl. These keys must therefore stay out of hasCombinationCode(), or
// merely reaching for a combination would end the wait. The Windows key, 0x5B, comes right after
// kVkZ, 0x5A, and so guards the end of the letter range; kVkClear, 0x0C, lies outside the cursor
// keys' range although it comes from the keypad.
INSTANTIATE_TEST_SUITE_P(
    KeysOfTheirOwn, EndingKeyCodeTest,
    ::testing::Values(EventCase{"Shift", event(kVkShift, 0), kGoesOn},
                      EventCase{"left Shift", event(kVkLeftShift, 0), kGoesOn},
                      EventCase{"Ctrl", event(kVkControl, 0, kCtrl), kGoesOn},
                      EventCase{"right Ctrl", event(kVkControl, 0, kCtrl | kEnhanced), kGoesOn},
                      EventCase{"Alt", event(kVkMenu, 0, kAlt), kGoesOn},
                      EventCase{"right Alt", event(kVkRightMenu, 0, kAlt | kCtrl | kEnhanced),
                                kGoesOn},
                      EventCase{"Caps Lock", event(kVkCapital, 0), kGoesOn},
                      EventCase{"Num Lock", event(kVkNumLock, 0, kEnhanced), kGoesOn},
                      EventCase{"Scroll Lock", event(kVkScroll, 0), kGoesOn},
                      EventCase{"Ctrl+Shift", event(kVkShift, 0, kCtrl), kGoesOn},
                      EventCase{"Windows", event(kVkLeftWindows, 0, kEnhanced), kGoesOn},
                      EventCase{"Menu", event(kVkApps, 0, kEnhanced), kGoesOn},
                      EventCase{"Pause", event(kVkPause, 0), kGoesOn},
                      EventCase{"keypad 5 with Num Lock off", event(kVkClear, 0), kGoesOn}));

}  // namespace
}  // namespace teller
