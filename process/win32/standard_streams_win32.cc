// Standard input through the C runtime's descriptor 0, which keeps the console's own text
// handling (line ends, Ctrl+Z), read into a buffer of our own so that the rest of a line
// already read is known; standard output and error over the C runtime's streams, whose
// failures carry no error number of their own. Cyrillic text and the messages reach a
// console through WriteConsoleW, whatever its code page, and a file or a pipe as UTF-8.

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#include "process/standard_streams.h"
#include "text/utf8.h"

namespace teller {

namespace {

class InputBytes final : public ByteSource {
 public:
  int peek() override {
    if (next_ < end_) return static_cast<unsigned char>(buffer_[next_]);
    if (error_ != 0 || ended_) return kEnd;
    const int got = _read(0, buffer_, sizeof buffer_);
    if (got > 0) {
      next_ = 0;
      end_ = static_cast<std::size_t>(got);
      return static_cast<unsigned char>(buffer_[0]);
    }
    if (got == 0) {
      ended_ = true;
    } else {
      error_ = errno != 0 ? errno : EIO;
    }
    return kEnd;
  }

  void take() override {
    if (next_ < end_) ++next_;
  }

  bool failed() const override { return error_ != 0; }

  // What the console has not shown as typed: the rest of a line already read (the console
  // reads a whole line at a time), or anything from a file or a pipe, which no console
  // shows.
  bool waiting() override {
    if (next_ < end_) return true;
    if (fromConsole_ < 0) {
      DWORD mode = 0;
      fromConsole_ = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) ? 1 : 0;
    }
    return fromConsole_ == 0;
  }

  int error() const { return error_; }

 private:
  char buffer_[4096] = {};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  int error_ = 0;
  bool ended_ = false;
  int fromConsole_ = -1;  // not yet known
};

// One of the C runtime's output streams; once the process's console is to show UTF-8 and
// the stream goes to that console, its bytes go through WriteConsoleW instead.
class OutputBytes final : public ByteSink {
 public:
  /// With `wide`, a console gets UTF-8 through WriteConsoleW from the start.
  OutputBytes(std::ostream& stream, DWORD handle, bool wide = false)
      : stream_(stream), handle_(handle) {
    if (wide) useWideConsole();
  }

  void useWideConsole() {
    const HANDLE console = GetStdHandle(handle_);
    DWORD mode = 0;
    if (console != nullptr && console != INVALID_HANDLE_VALUE && GetConsoleMode(console, &mode))
      console_ = console;
  }

  void write(std::string_view bytes) override {
    if (console_ != nullptr) {
      pending_.append(bytes);
    } else {
      stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
  }

  // Typed at the console, the bytes are in its input code page, not UTF-8.
  void writeAsTyped(std::string_view bytes) override {
    if (console_ == nullptr) {
      stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      return;
    }
    flush();
    writeWide(bytes, GetConsoleCP());
  }

  void flush() override {
    if (console_ == nullptr) {
      stream_.flush();
      return;
    }
    // Only whole characters: a sequence cut off at the end waits for its rest.
    const std::size_t whole = pending_.size() - utf8::unfinishedTailSize(pending_);
    writeWide(std::string_view(pending_).substr(0, whole), CP_UTF8);
    pending_.erase(0, whole);
  }

  bool failed() const override { return console_ != nullptr ? failed_ : !stream_; }
  /// Whether a write to the console through WriteConsoleW failed.
  bool wideFailed() const { return failed_; }

 private:
  // Writes text in the code page `codePage` to the console in UTF-16.
  void writeWide(std::string_view bytes, UINT codePage) {
    if (bytes.empty() || failed_) return;
    const int size = static_cast<int>(bytes.size());
    const int wide = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), wide);
    const wchar_t* next = text.data();
    DWORD left = static_cast<DWORD>(text.size());
    while (left > 0) {
      DWORD written = 0;
      if (!WriteConsoleW(console_, next, left, &written, nullptr) || written == 0) {
        failed_ = true;
        return;
      }
      next += written;
      left -= written;
    }
  }

  std::ostream& stream_;
  DWORD handle_;
  HANDLE console_ = nullptr;
  std::string pending_;
  bool failed_ = false;
};

InputBytes& input() {
  static InputBytes bytes;
  return bytes;
}

OutputBytes& output() {
  static OutputBytes bytes(std::cout, STD_OUTPUT_HANDLE);
  return bytes;
}

// The messages may quote an argument in any script: on a console they are written as its
// text from the start, whatever the edition.
OutputBytes& errors() {
  static OutputBytes bytes(std::cerr, STD_ERROR_HANDLE, true);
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
  return std::string(text);
}

std::string enableCyrillicOutput() {
  // The C runtime's own buffer must be empty before bytes start to bypass it.
  std::cout.flush();
  output().useWideConsole();
  errors().useWideConsole();
  return {};
}

TerminalCharset terminalCharset() {
  // The keys come in the console's input code page. Its 0x80 to 0x9F are letters and signs
  // in the OEM and ANSI pages; only the ISO-8859 pages (28591 to 28605) keep the C1
  // controls there.
  const UINT codePage = GetConsoleCP();
  if (codePage == CP_UTF8) return TerminalCharset::kUtf8;
  if (codePage >= 28591 && codePage <= 28605) return TerminalCharset::kEightBitControls;
  return TerminalCharset::kEightBitLetters;
}

int standardInputError() {
  return input().error();
}

int standardOutputError() {
  return std::cout.bad() || output().wideFailed() ? EIO : 0;
}

}  // namespace teller
