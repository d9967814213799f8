// Standard input and output over descriptors 0 and 1, without the C library's streams, so
// that each failed call leaves its own error number behind. Cyrillic text is turned from
// UTF-8 into the locale's character set here, at the edge, by the C library's iconv.

#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "process/posix/stop_watch.h"
#include "process/standard_streams.h"
#include "text/utf8.h"

namespace teller {

namespace {

constexpr std::size_t kBufferSize = 4096;

// A parent may leave a shared terminal non-blocking; then we wait here as a blocking
// descriptor would have.
void awaitReady(int fd, short events) {
  pollfd pfd = {fd, events, 0};
  while (poll(&pfd, 1, -1) < 0 && errno == EINTR) {
  }
}

bool mustWait(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

class InputBytes final : public ByteSource {
 public:
  int peek() override {
    if (next_ < end_) return static_cast<unsigned char>(buffer_[next_]);
    if (error_ != 0) return kEnd;
    for (;;) {
      if (listener_ != nullptr && fromTerminal() && waitWatchingStops(STDIN_FILENO)) {
        listener_->resumed();
        continue;
      }
      const ssize_t got = read(STDIN_FILENO, buffer_, sizeof buffer_);
      if (got > 0) {
        next_ = 0;
        end_ = static_cast<std::size_t>(got);
        return static_cast<unsigned char>(buffer_[0]);
      }
      if (got == 0) return kEnd;
      if (errno == EINTR) continue;
      if (mustWait(errno)) {
        awaitReady(STDIN_FILENO, POLLIN);
        continue;
      }
      error_ = errno;
      return kEnd;
    }
  }

  void take() override {
    if (next_ < end_) ++next_;
  }

  bool failed() const override { return error_ != 0; }

  // What the terminal has not shown as typed: the rest of a line already read, or anything
  // from a file or a pipe, which no terminal shows.
  bool waiting() override {
    if (next_ < end_) return true;
    return !fromTerminal();
  }

  void setResumeListener(ResumeListener* listener) override { listener_ = listener; }

  int error() const { return error_; }

 private:
  char buffer_[kBufferSize] = {};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  int error_ = 0;
  int fromTerminal_ = -1;  // not yet known
  ResumeListener* listener_ = nullptr;

  bool fromTerminal() {
    if (fromTerminal_ < 0) fromTerminal_ = isatty(STDIN_FILENO) ? 1 : 0;
    return fromTerminal_ == 1;
  }
};

// A character set's name without case, '-' or '_', so that the spellings of one system
// (KOI8-R, ISO-8859-5) and another (koi8r, ISO8859-5) compare equal.
std::string plainName(std::string_view name) {
  std::string plain;
  for (const char c : name) {
    if (c == '-' || c == '_') continue;
    plain += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return plain;
}

// The 8-bit character sets with Cyrillic letters that a Russian terminal may be set to.
// Any other set gets UTF-8, which is what terminals speak today, even in the C locale.
bool isCyrillicCharset(std::string_view name) {
  constexpr std::array<std::string_view, 7> kNames = {"KOI8R", "KOI8U",  "CP1251",  "WINDOWS1251",
                                                      "CP866", "IBM866", "ISO88595"};
  const std::string plain = plainName(name);
  for (const std::string_view known : kNames) {
    if (plain == known) return true;
  }
  return false;
}

// What a character set without `character` (one whole UTF-8 character) shows instead:
// Russian text sets a dash between words, and where the set has none, a hyphen reads
// right, as it did on the typewriter; anything else is a question mark.
char standIn(std::string_view character) {
  return character == "\u2014" ? '-' : '?';
}

// UTF-8 into another character set, a write at a time. Each write holds whole characters
// (the console writes whole texts and words, and an answer as typed passes by the
// recoder), so a sequence cut off at a write's end is no character; it becomes a stand-in,
// as a character the set lacks does.
class Recoder {
 public:
  explicit Recoder(const char* charset) : cd_(iconv_open(charset, "UTF-8")) {}
  ~Recoder() {
    if (works()) iconv_close(cd_);
  }
  Recoder(const Recoder&) = delete;
  Recoder& operator=(const Recoder&) = delete;

  bool works() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::string recode(std::string_view utf8) {
    std::string in(utf8);
    std::string out(in.size(), '\0');
    char* from = in.data();
    std::size_t left = in.size();
    char* to = out.data();
    std::size_t room = out.size();
    while (left > 0) {
      if (iconv(cd_, &from, &left, &to, &room) != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) {
        const std::size_t done = out.size() - room;
        out.resize(out.size() * 2 + 16);
        to = out.data() + done;
        room = out.size() - done;
        continue;
      }
      // EILSEQ, or EINVAL at the end: skip the character whole, its continuation bytes too.
      const std::string_view lacking(from, left);
      do {
        ++from;
        --left;
      } while (left > 0 && utf8::isContinuation(static_cast<unsigned char>(*from)));
      if (room == 0) continue;
      *to++ = standIn(lacking.substr(0, lacking.size() - left));
      --room;
    }
    out.resize(out.size() - room);
    return out;
  }

 private:
  iconv_t cd_;
};

class OutputBytes final : public ByteSink {
 public:
  explicit OutputBytes(int fd) : fd_(fd) {}
  ~OutputBytes() override { flush(); }

  OutputBytes(const OutputBytes&) = delete;
  OutputBytes& operator=(const OutputBytes&) = delete;

  /// From now on, UTF-8 text is written in `charset`; false, with errno set, when iconv
  /// cannot write it.
  bool recodeInto(const char* charset) {
    recoder_ = std::make_unique<Recoder>(charset);
    if (recoder_->works()) return true;
    const int error = errno;
    recodeNothing();
    errno = error;
    return false;
  }

  /// From now on, text is written as it is.
  void recodeNothing() { recoder_.reset(); }

  /// What write() writes for the text `utf8`.
  std::string bytesFor(std::string_view utf8) const {
    if (recoder_ == nullptr || utf8::isAscii(utf8)) return std::string(utf8);
    return recoder_->recode(utf8);
  }

  void writeAsTyped(std::string_view bytes) override { append(bytes); }

  void write(std::string_view bytes) override {
    // ASCII is the same in every set this recodes into, and the Latin edition is all ASCII.
    if (recoder_ != nullptr && !utf8::isAscii(bytes)) {
      const std::string recoded = recoder_->recode(bytes);
      append(recoded);
    } else {
      append(bytes);
    }
  }

  // Writes out what is buffered; after the first failure nothing more is tried.
  void flush() override {
    const char* next = buffer_;
    const char* const end = buffer_ + used_;
    while (error_ == 0 && next < end) {
      const ssize_t put = ::write(fd_, next, static_cast<std::size_t>(end - next));
      if (put > 0) {
        next += put;
      } else if (put < 0 && errno == EINTR) {
        continue;
      } else if (put < 0 && mustWait(errno)) {
        awaitReady(fd_, POLLOUT);
      } else {
        error_ = put < 0 ? errno : EIO;
      }
    }
    used_ = 0;
  }

  bool failed() const override { return error_ != 0; }

  int error() const { return error_; }

 private:
  void append(std::string_view bytes) {
    while (!bytes.empty() && error_ == 0) {
      if (used_ == sizeof buffer_) flush();
      const std::size_t room = sizeof buffer_ - used_;
      const std::size_t part = bytes.size() < room ? bytes.size() : room;
      bytes.copy(buffer_ + used_, part);
      used_ += part;
      bytes.remove_prefix(part);
    }
  }

  int fd_;
  std::unique_ptr<Recoder> recoder_;
  char buffer_[kBufferSize] = {};
  std::size_t used_ = 0;
  int error_ = 0;
};

// The character set of the locale, null when the locale cannot be set. Only the character
// type is set: the program's own texts are its messages, and numbers are read and
// written by hand.
const char* localeCharset() {
  static const bool set = std::setlocale(LC_CTYPE, "") != nullptr;
  return set ? nl_langinfo(CODESET) : nullptr;
}

InputBytes& input() {
  static InputBytes bytes;
  return bytes;
}

OutputBytes& output() {
  static OutputBytes bytes(STDOUT_FILENO);
  return bytes;
}

OutputBytes& errors() {
  static OutputBytes bytes(STDERR_FILENO);
  return bytes;
}

}  // namespace

ByteSource& standardInput() {
  return input();
}

ByteSink& standardOutput() {
  return output();
}

ByteSink& standardError() {
  return errors();
}

std::string outputBytes(std::string_view text) {
  return output().bytesFor(text);
}

std::string enableCyrillicOutput() {
  const char* const charset = localeCharset();
  if (charset == nullptr || !isCyrillicCharset(charset)) return {};
  if (output().recodeInto(charset) && errors().recodeInto(charset)) return {};
  std::string problem = std::string("cannot write Cyrillic letters in ")
                            .append(charset)
                            .append(" (")
                            .append(std::strerror(errno))
                            .append(")");
  output().recodeNothing();
  errors().recodeNothing();
  return problem;
}

TerminalCharset terminalCharset() {
  const char* const charset = localeCharset();
  if (charset == nullptr) return TerminalCharset::kUtf8;
  // Every part of ISO 8859, the Latin ones as well as ISO-8859-5, keeps the C1 controls
  // at 0x80 to 0x9F, which a terminal in that set acts on.
  if (plainName(charset).rfind("ISO8859", 0) == 0) return TerminalCharset::kEightBitControls;
  return isCyrillicCharset(charset) ? TerminalCharset::kEightBitLetters : TerminalCharset::kUtf8;
}

int standardInputError() {
  return input().error();
}

int standardOutputError() {
  return output().error();
}

}  // namespace teller
