// Key pauses on a Windows console.
//
// The keyboard is the console's own input device, opened by name as CONIN$, never
// through standard input, and its input mode is set to 0 only for the length of one wait.
// Mode 0 clears these console input flags:
//   ENABLE_LINE_INPUT       no line editing, no Enter needed: each key is an event;
//   ENABLE_ECHO_INPUT       the key is not shown;
//   ENABLE_PROCESSED_INPUT  Ctrl+C arrives as a key, not as a break;
//   ENABLE_MOUSE_INPUT, ENABLE_WINDOW_INPUT   fewer events that are no keys.
// Events are read one at a time with ReadConsoleInputW, whose characters are UTF-16: the
// narrow ReadConsoleInputA gives a character that the console's code page lacks as 0, the
// same as no character at all, and such a key would never end a wait. A character beyond
// ASCII is then turned into its byte in the console's input code page (GetConsoleCP,
// WideCharToMultiByte); endingKeyCode() says which event ends the wait and with which code.
//
// Every way out of a wait puts the saved mode back: the normal end, and Ctrl+Break,
// closing the window, logging off or shutting down (the control handler restores the
// mode, then the default handler ends the program). The console's mode belongs to the
// console, not to us, so the shell that started us would otherwise be left without echo.

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <optional>

#include "console/key_wait.h"
#include "terminal/key_event.h"

namespace teller {

namespace {

// The key codes are the console's own; make sure they are the ones its header gives.
static_assert(kVkBack == VK_BACK && kVkTab == VK_TAB && kVkReturn == VK_RETURN &&
              kVkEscape == VK_ESCAPE && kVkSpace == VK_SPACE);
static_assert(kVkPrior == VK_PRIOR && kVkDown == VK_DOWN && kVkInsert == VK_INSERT &&
              kVkDelete == VK_DELETE);
static_assert(kVkF1 == VK_F1 && kVkF11 == VK_F11 && kVkF12 == VK_F12);
static_assert(kVkMultiply == VK_MULTIPLY && kVkAdd == VK_ADD && kVkSubtract == VK_SUBTRACT &&
              kVkDivide == VK_DIVIDE && kVkNumpad0 == VK_NUMPAD0);
static_assert(kVkOem1 == VK_OEM_1 && kVkOemMinus == VK_OEM_MINUS && kVkOem3 == VK_OEM_3 &&
              kVkOem4 == VK_OEM_4 && kVkOem7 == VK_OEM_7);
static_assert(kVkShift == VK_SHIFT && kVkControl == VK_CONTROL && kVkMenu == VK_MENU &&
              kVkCapital == VK_CAPITAL && kVkNumLock == VK_NUMLOCK && kVkScroll == VK_SCROLL);

// The console input a wait has in mode 0, for the control handler. Written only while
// no handler of ours is installed.
HANDLE gInput = INVALID_HANDLE_VALUE;
DWORD gSavedMode = 0;

BOOL WINAPI onControl(DWORD) {
  SetConsoleMode(gInput, gSavedMode);
  return FALSE;  // not handled: the next handler, in the end the default one, runs
}

// Puts the console input into mode 0 for one wait and takes it out again on every way out.
class RawInput {
 public:
  RawInput(HANDLE input, DWORD saved) {
    gInput = input;
    gSavedMode = saved;
    handling_ = SetConsoleCtrlHandler(onControl, TRUE) != 0;
    // Nothing is flushed: keys typed ahead, even during the banner, must be kept.
    ok_ = SetConsoleMode(input, 0) != 0;
  }

  ~RawInput() {
    SetConsoleMode(gInput, gSavedMode);
    if (handling_) SetConsoleCtrlHandler(onControl, FALSE);
  }

  RawInput(const RawInput&) = delete;
  RawInput& operator=(const RawInput&) = delete;

  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  bool handling_ = false;
};

// The character's one byte in the code page, or 0 when the page has none for it (UTF-8
// has several for every character beyond ASCII).
unsigned char byteInCodePage(WCHAR character, UINT codePage) {
  // UTF-8 and UTF-7 take neither the flag nor the question whether the stand-in was used.
  const bool unicode = codePage == CP_UTF8 || codePage == CP_UTF7;
  char bytes[8];
  BOOL standIn = FALSE;
  const int length =
      WideCharToMultiByte(codePage, unicode ? 0 : WC_NO_BEST_FIT_CHARS, &character, 1, bytes,
                          sizeof bytes, nullptr, unicode ? nullptr : &standIn);
  return length == 1 && !standIn ? static_cast<unsigned char>(bytes[0]) : 0;
}

bool isHighSurrogate(WCHAR unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(WCHAR unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

KeyEvent toKeyEvent(const KEY_EVENT_RECORD& record, UINT codePage) {
  KeyEvent event;
  event.pressed = record.bKeyDown != 0;
  event.character = record.uChar.UnicodeChar;
  if (event.character >= 0x80) {
    event.codePageByte = byteInCodePage(record.uChar.UnicodeChar, codePage);
  }
  event.virtualKey = record.wVirtualKeyCode;
  event.enhanced = (record.dwControlKeyState & ENHANCED_KEY) != 0;
  event.alt = (record.dwControlKeyState & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
  event.ctrl = (record.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
  return event;
}

class ConsoleKeys final : public KeySource {
 public:
  ~ConsoleKeys() override {
    if (input_ != INVALID_HANDLE_VALUE) CloseHandle(input_);
  }

  int waitKey() override {
    if (failed_) return kNoKeyboard;
    if (input_ == INVALID_HANDLE_VALUE && !open()) return fail();

    RawInput raw(input_, savedMode_);
    if (!raw.ok()) return fail();
    const UINT codePage = GetConsoleCP();
    for (;;) {
      INPUT_RECORD record;
      DWORD got = 0;
      if (!ReadConsoleInputW(input_, &record, 1, &got)) return fail();
      // Mouse, focus, menu and window-size events are no keys.
      if (got != 1 || record.EventType != KEY_EVENT) continue;
      const std::optional<int> code = endingKeyCode(toKeyEvent(record.Event.KeyEvent, codePage));
      if (!code) continue;
      if (isHighSurrogate(record.Event.KeyEvent.uChar.UnicodeChar)) takeSecondHalf();
      return *code;
    }
  }

  // The console is the shell's too (cmd, PowerShell): what is left in its input would be
  // the shell's next command.
  void discardTypedAhead() override {
    if (input_ != INVALID_HANDLE_VALUE) FlushConsoleInputBuffer(input_);
  }

 private:
  bool open() {
    // With no console at all (a service, a detached process, CI) this fails, and the
    // pauses then return at once instead of hanging.
    input_ = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
    if (input_ == INVALID_HANDLE_VALUE) return false;
    return GetConsoleMode(input_, &savedMode_) != 0;
  }

  // A character beyond U+FFFF comes in two events, one for each half of its UTF-16 pair.
  // The wait has ended on the first; the second, left behind, would show at the next
  // prompt as a stray character and spoil the answer. Only events already there are taken.
  void takeSecondHalf() {
    for (;;) {
      INPUT_RECORD record;
      DWORD got = 0;
      if (!PeekConsoleInputW(input_, &record, 1, &got) || got != 1) return;
      if (record.EventType != KEY_EVENT) return;
      const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
      const bool second = isLowSurrogate(key.uChar.UnicodeChar);
      // Also the release of the first half, should it come between them.
      const bool firstReleased = isHighSurrogate(key.uChar.UnicodeChar) && !key.bKeyDown;
      if (!second && !firstReleased) return;
      if (!ReadConsoleInputW(input_, &record, 1, &got)) return;
      if (second && key.bKeyDown) return;
    }
  }

  int fail() {
    failed_ = true;
    return kNoKeyboard;
  }

  HANDLE input_ = INVALID_HANDLE_VALUE;
  bool failed_ = false;
  DWORD savedMode_ = 0;
};

}  // namespace

std::unique_ptr<KeySource> makeTerminalKeys() {
  return std::make_unique<ConsoleKeys>();
}

}  // namespace teller
