#include "terminal/line_editor.h"

#include <utility>

#include "terminal/escape_sequences.h"
#include "text/utf8.h"

namespace teller {

namespace {

constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned char kCtrlD = 0x04;
constexpr unsigned char kBackspace = 0x08;
constexpr unsigned char kTab = 0x09;
constexpr unsigned char kLineFeed = 0x0a;
constexpr unsigned char kReturn = 0x0d;
constexpr unsigned char kCtrlU = 0x15;
constexpr unsigned char kCtrlW = 0x17;
constexpr unsigned char kDelete = 0x7f;

constexpr char kRubOut[] = "\b \b";

}  // namespace

std::string LineEditor::feed(unsigned char byte) {
  if (ready_ || ended_) return {};
  switch (state_) {
    case State::kText:
      return feedText(byte);
    case State::kEscape:
      // ESC [ and ESC O open a key's sequence; ESC before anything else is Alt, or an
      // Escape key pressed on its own, and the byte after it counts as typed.
      if (sequence_.open(byte)) {
        state_ = State::kSequence;
        return {};
      }
      state_ = State::kText;
      return feedText(byte);
    case State::kSequence:
      switch (sequence_.feed(byte)) {
        case SequenceReader::Step::kMore:
          return {};
        case SequenceReader::Step::kDone:
          state_ = State::kText;
          return {};
        case SequenceReader::Step::kNotPart:
          // A sequence cut short: the byte that cut it is typed as it is.
          state_ = State::kText;
          return feedText(byte);
      }
  }
  return {};
}

std::string LineEditor::feedText(unsigned char byte) {
  switch (byte) {
    case kReturn:
    case kLineFeed:
      line_ += '\n';
      ready_ = true;
      return "\n";
    case kBackspace:
    case kDelete:
      return eraseCharacter();
    case kCtrlU: {
      std::string echo;
      while (!line_.empty()) echo += eraseCharacter();
      return echo;
    }
    case kCtrlW: {
      std::string echo;
      while (!line_.empty() && line_.back() == ' ') echo += eraseCharacter();
      while (!line_.empty() && line_.back() != ' ') echo += eraseCharacter();
      return echo;
    }
    case kCtrlD:
      // A terminal hands out what is typed so far; only with nothing typed is it the end.
      if (line_.empty()) {
        ended_ = true;
      } else {
        ready_ = true;
      }
      return {};
    case kCtrlC:
      line_.clear();
      ended_ = true;
      return "^C";
    case escape::kEsc:
      state_ = State::kEscape;
      return {};
    case kTab:
      line_ += ' ';
      return " ";
    default:
      break;
  }
  if (byte < 0x20) return {};
  // Each byte of a UTF-8 character is echoed as it comes; the terminal puts them together.
  line_ += static_cast<char>(byte);
  return std::string(1, static_cast<char>(byte));
}

std::string LineEditor::eraseCharacter() {
  if (line_.empty()) return {};
  // A UTF-8 character, whatever its length, takes one column.
  line_.resize(utf8::lastCharacterStart(line_));
  return kRubOut;
}

std::string LineEditor::takeLine() {
  ready_ = false;
  return std::exchange(line_, {});
}

}  // namespace teller
