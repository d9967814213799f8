#include "terminal/key_decoder.h"

#include <string_view>

#include "terminal/escape_sequences.h"
#include "terminal/key_codes.h"
#include "text/decimal.h"
#include "text/utf8.h"

namespace teller {

namespace {

using escape::kEsc;
// A lone Esc is told from the start of a sequence by a short silence; inside a sequence
// the bytes come together, but a slow link may space them out.
constexpr int kEscapeGapMs = 50;
constexpr int kSequenceGapMs = 500;
using escape::kPasteEnd;

// The first three numbers of a parameter string such as "1;5"; a missing one reads as 0.
struct Params {
  int first = 0;
  int second = 0;
  int third = 0;
  bool privateMarker = false;  // '<', '=', '>' or '?' in front: a report, not a key
};

Params parseParams(std::string_view text) {
  Params p;
  if (!text.empty() && text.front() >= '<' && text.front() <= '?') {
    p.privateMarker = true;
    text.remove_prefix(1);
  }
  int* fields[] = {&p.first, &p.second, &p.third};
  std::size_t field = 0;
  for (char c : text) {
    if (c == ';') {
      if (++field == 3) break;
    } else if (isDecimalDigit(c)) {
      int& f = *fields[field];
      if (f < 100000) f = f * 10 + (c - '0');
    }
  }
  return p;
}

// xterm's modifier parameter is 1 plus a bit mask: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta.
bool hasAlt(int modifier) {
  return modifier > 1 && ((modifier - 1) & (2 | 8)) != 0;
}

// Codes of the keys that end in '~': 224 for the editing block and F11/F12.
int tildeKeyCode(int number) {
  switch (number) {
    case 1:   // Home
    case 2:   // Insert
    case 3:   // Delete
    case 4:   // End
    case 5:   // Page Up
    case 6:   // Page Down
    case 7:   // Home (rxvt)
    case 8:   // End (rxvt)
    case 23:  // F11
    case 24:  // F12
      return kExtendedKey;
    default:  // F1 to F10 (11 to 21) and the rest
      return kFunctionKey;
  }
}

bool isCursorLetter(unsigned char c) {
  return c == 'A' || c == 'B' || c == 'C' || c == 'D' || c == 'H' || c == 'F';
}

// How many continuation bytes follow a UTF-8 lead byte.
int utf8Continuations(unsigned char lead) {
  return static_cast<int>(utf8::sequenceLength(lead)) - 1;
}

}  // namespace

KeyStep KeyDecoder::key(int code) {
  state_ = State::kIdle;
  alt_ = false;
  return KeyStep{true, code, -1};
}

// The byte just fed belongs to the next key: the one pending ends without it.
KeyStep KeyDecoder::keyBefore(int code) {
  KeyStep step = key(code);
  step.reuseByte = true;
  return step;
}

KeyStep KeyDecoder::startUtf8(unsigned char lead) {
  lead_ = lead;
  remaining_ = utf8Continuations(lead);
  state_ = State::kUtf8;
  return more(kSequenceGapMs);
}

// The second byte of some leads has a narrower range; a byte outside it starts the next
// key instead.
bool KeyDecoder::continuesUtf8(unsigned char byte) const {
  const auto lead = static_cast<unsigned char>(lead_);
  const bool second = remaining_ == utf8Continuations(lead);
  return (second ? utf8::secondByteRange(lead) : utf8::kContinuationRange).holds(byte);
}

KeyStep KeyDecoder::more(int waitMs) {
  return KeyStep{false, 0, waitMs};
}

KeyStep KeyDecoder::ignore() {
  state_ = State::kIdle;
  alt_ = false;
  return more(-1);
}

KeyStep KeyDecoder::feed(unsigned char byte) {
  switch (state_) {
    case State::kIdle:
      if (byte == kEsc) {
        state_ = State::kEscape;
        return more(kEscapeGapMs);
      }
      if (utf8::isLead(byte)) return startUtf8(byte);
      // Everything else is a key of its own, so a byte fed again always ends here at the
      // latest and is never handed back twice.
      return key(byte);

    case State::kEscape:
      if (sequence_.open(byte)) {
        state_ = State::kSequence;
        return more(kSequenceGapMs);
      }
      // ESC ESC: Alt held with Esc, or Alt in front of a sequence; nothing but a
      // sequence may follow, so any other byte is the next key.
      if (alt_) return keyBefore(kFunctionKey);
      if (byte == kEsc) {
        alt_ = true;
        return more(kEscapeGapMs);
      }
      if (utf8::isLead(byte)) {
        alt_ = true;
        return startUtf8(byte);
      }
      // Alt with an ordinary key.
      return key(kFunctionKey);

    case State::kSequence:
      switch (sequence_.feed(byte)) {
        case SequenceReader::Step::kMore:
          return more(kSequenceGapMs);
        case SequenceReader::Step::kNotPart:
          // The key was cut short on the way, and this byte is the start of the next one.
          return keyBefore(kFunctionKey);
        case SequenceReader::Step::kDone:
          break;
      }
      switch (sequence_.kind()) {
        case SequenceReader::Kind::kCsi:
          return finishCsi(byte);
        case SequenceReader::Kind::kSs3:
          return finishSs3(byte);
        case SequenceReader::Kind::kLinuxFunction:  // ESC [ [ A to E: F1 to F5
          return key(kFunctionKey);
      }
      return key(kFunctionKey);

    case State::kMouse:
      if (--remaining_ > 0) return more(kSequenceGapMs);
      return ignore();

    case State::kUtf8:
      // A byte that is no continuation ends the character early and starts the next key.
      if (!continuesUtf8(byte)) return keyBefore(alt_ ? kFunctionKey : lead_);
      if (--remaining_ == 0) return key(alt_ ? kFunctionKey : lead_);
      return more(kSequenceGapMs);

    case State::kPaste:
      if (pasted_++ == 0) firstPasted_ = byte;
      if (byte == static_cast<unsigned char>(kPasteEnd[pasteEnd_])) {
        // The whole paste is one key, like one press of a key that types much.
        if (++pasteEnd_ == kPasteEnd.size())
          return key(pasted_ == kPasteEnd.size() ? kFunctionKey : firstPasted_);
      } else {
        pasteEnd_ = byte == kEsc ? 1 : 0;
      }
      return more(kSequenceGapMs);
  }
  return key(kFunctionKey);
}

KeyStep KeyDecoder::timedOut() {
  switch (state_) {
    case State::kIdle:
      return more(-1);
    case State::kEscape:
      return key(alt_ ? kFunctionKey : kEsc);
    case State::kUtf8:
      return key(alt_ ? kFunctionKey : lead_);
    case State::kMouse:
    case State::kPaste:
      // A report cut short is still not a key.
      return ignore();
    case State::kSequence:
      // ESC [ or ESC O with nothing after it is Alt with that key.
      return key(kFunctionKey);
  }
  return key(kFunctionKey);
}

KeyStep KeyDecoder::finishCsi(unsigned char final) {
  const std::string_view params = sequence_.params();
  const Params p = parseParams(params);
  const bool alt = alt_ || hasAlt(p.second);
  if (p.privateMarker) return ignore();  // SGR mouse report, or a reply to some query

  if (final == 'M' && params.empty()) {
    // X10 mouse report: three raw bytes follow.
    state_ = State::kMouse;
    remaining_ = 3;
    return more(kSequenceGapMs);
  }
  if (final == 'M') return ignore();                                      // urxvt mouse report
  if ((final == 'I' || final == 'O') && params.empty()) return ignore();  // focus in, out
  if (final == '~') {
    if (p.first == escape::kPasteBegin) {
      state_ = State::kPaste;
      pasteEnd_ = 0;
      pasted_ = 0;
      return more(kSequenceGapMs);
    }
    if (p.first == escape::kPasteEndParameter) return ignore();  // a paste we joined late
    if (p.first == 27 && p.third > 0 && p.third < 256) return key(p.third);  // modifyOtherKeys
    return key(alt ? kFunctionKey : tildeKeyCode(p.first));
  }
  if (final == 'u' && p.first > 0 && p.first < 256) return key(p.first);  // CSI u keys
  if (final == 'Z') return key('\t');                                     // Shift+Tab
  if (isCursorLetter(final)) return key(alt ? kFunctionKey : kExtendedKey);
  return key(kFunctionKey);  // F1 to F4 as CSI P to S, keypad 5, and keys we do not know
}

KeyStep KeyDecoder::finishSs3(unsigned char final) {
  const Params p = parseParams(sequence_.params());
  // Some terminals put the modifier right after the O: ESC O 5 A.
  const bool alt = alt_ || hasAlt(p.second != 0 ? p.second : p.first);
  if (isCursorLetter(final)) return key(alt ? kFunctionKey : kExtendedKey);
  // The keypad in application mode still types its characters.
  if (final == 'M') return key('\r');
  if (final == 'X') return key('=');
  if (final >= 'j' && final <= 'y') return key("*+,-./0123456789"[final - 'j']);
  return key(kFunctionKey);  // F1 to F4 (P to S) and the rest
}

}  // namespace teller
