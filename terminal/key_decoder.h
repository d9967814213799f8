#pragma once

#include <cstddef>

#include "terminal/escape_sequences.h"
#include "terminal/key_codes.h"

namespace teller {

/// What the decoder wants after a byte or a time-out.
struct KeyStep {
  /// True when a whole key has been read; `code` is then its code.
  bool done = false;
  /// The key's code: the character, or for a key without one the first of its two
  /// console codes (224 for the cursor and editing block and F11/F12, 0 for the rest).
  int code = 0;
  /// When not done: how long to wait for the next byte before calling timedOut(), in
  /// milliseconds, or -1 to wait as long as it takes (nothing is pending).
  int waitMs = -1;
  /// True when the byte just fed was not part of the key that is now done: feed it again
  /// as the first byte of the next key. Never set twice in a row for the same byte.
  bool reuseByte = false;
};

/// Turns the bytes a terminal sends for key presses back into one key at a time.
///
/// Feed it every byte read, one at a time, and call timedOut() when the wait it asked for
/// passes without a byte. It never asks for a byte beyond the end of a key, so the bytes
/// of the next key stay unread, except when a key is cut short: a byte that cannot
/// continue the pending key ends it and comes back with `reuseByte` set. It reads the
/// sequences listed in escape_sequences.h, and:
///   - plain characters, and UTF-8 characters (read whole; the code is the first byte);
///   - ESC alone (nothing follows within 50 ms): 27;
///   - the cursor and editing keys, with xterm's modifiers or none: 224, or 0 with Alt;
///     function keys: 0; the keypad in application mode: its character;
///   - ESC before another key (Alt as a prefix; with a UTF-8 character, the whole of it);
///   - mouse and focus reports: no keys, consumed;
///   - a bracketed paste: read whole as one key, whose code is the paste's first byte (0
///     for an empty paste), as a terminal that does not bracket pastes would end a pause
///     on the first pasted character.
/// A terminal cannot tell the keypad with Num Lock off from the cursor block: both send
/// the same sequences and both read as 224 here.
class KeyDecoder {
 public:
  /// Takes the next byte read from the terminal.
  KeyStep feed(unsigned char byte);
  /// Says that the wait asked for passed with no byte; always ends a pending key.
  KeyStep timedOut();

 private:
  enum class State { kIdle, kEscape, kSequence, kMouse, kUtf8, kPaste };

  KeyStep finishCsi(unsigned char final);
  KeyStep finishSs3(unsigned char final);
  KeyStep key(int code);
  KeyStep keyBefore(int code);
  KeyStep startUtf8(unsigned char lead);
  bool continuesUtf8(unsigned char byte) const;
  KeyStep more(int waitMs);
  KeyStep ignore();

  State state_ = State::kIdle;
  bool alt_ = false;          // an ESC came before the key (or, in kEscape, two did)
  SequenceReader sequence_;   // a CSI, SS3 or Linux console sequence after its ESC
  int lead_ = 0;              // first byte of a UTF-8 character
  int remaining_ = 0;         // bytes still to come: UTF-8 continuation or mouse report
  std::size_t pasteEnd_ = 0;  // how much of the paste end marker has been seen
  std::size_t pasted_ = 0;    // bytes of the paste so far, the end marker's included
  int firstPasted_ = 0;       // the paste's first byte
};

/// One thing a key wait reads from its terminal.
struct KeyInput {
  enum class Kind {
    kByte,     ///< `value` is the byte read
    kTimeout,  ///< the wait asked for passed without a byte
    kKey,      ///< `value` is a whole key's code, read otherwise than as bytes (a tap)
    kGone,     ///< the terminal is gone: there is no keyboard any more
  };
  Kind kind = Kind::kTimeout;
  int value = 0;
};

/// The loop of a key wait over a terminal's bytes: calls `next(waitMs)` for each next input
/// (waitMs as in KeyStep: -1 to wait as long as it takes) and feeds the decoder until it
/// has read one whole key. Returns the key's code, or kNoKeyboard once `next` says the
/// terminal is gone. Whatever the decoder hands back with the key, a byte of the next one,
/// is left for the caller to throw away with the rest of what was typed after the key.
template <typename NextInput>
int readKey(NextInput&& next) {
  KeyDecoder decoder;
  int waitMs = -1;
  for (;;) {
    const KeyInput input = next(waitMs);
    KeyStep step;
    switch (input.kind) {
      case KeyInput::Kind::kGone:
        return kNoKeyboard;
      case KeyInput::Kind::kKey:
        return input.value;
      case KeyInput::Kind::kTimeout:
        step = decoder.timedOut();
        break;
      case KeyInput::Kind::kByte:
        step = decoder.feed(static_cast<unsigned char>(input.value));
        break;
    }
    if (step.done) return step.code;
    waitMs = step.waitMs;
  }
}

}  // namespace teller
