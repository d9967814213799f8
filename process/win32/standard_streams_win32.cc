// Standard input and output over the C runtime's streams, which keep the console's own text
// handling; their failures carry no error number of their own. Cyrillic text reaches a
// console through WriteConsoleW, whatever its code page, and a file or a pipe as UTF-8.

#include <windows.h>

#include <cerrno>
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
    const int c = std::cin.rdbuf()->sgetc();
    return c == std::char_traits<char>::eof() ? kEnd : c;
  }
  void take() override { std::cin.rdbuf()->sbumpc(); }
  bool failed() const override { return std::cin.bad(); }
};

// One of the C runtime's output streams; once the process's console is to show UTF-8 and
// the stream goes to that console, its bytes go through WriteConsoleW instead.
class OutputBytes final : public ByteSink {
 public:
  OutputBytes(std::ostream& stream, DWORD handle) : stream_(stream), handle_(handle) {}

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

  void flush() override {
    if (console_ == nullptr) {
      stream_.flush();
      return;
    }
    // Only whole characters: a sequence cut off at the end waits for its rest.
    const std::size_t whole = pending_.size() - utf8::unfinishedTailSize(pending_);
    writeWide(std::string_view(pending_).substr(0, whole));
    pending_.erase(0, whole);
  }

  bool failed() const override { return console_ != nullptr ? failed_ : !stream_; }
  /// Whether a write to the console through WriteConsoleW failed.
  bool wideFailed() const { return failed_; }

 private:
  void writeWide(std::string_view utf8) {
    if (utf8.empty() || failed_) return;
    const int size = static_cast<int>(utf8.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), wide);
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

OutputBytes& errors() {
  static OutputBytes bytes(std::cerr, STD_ERROR_HANDLE);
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
  return 0;
}

int standardOutputError() {
  return std::cout.bad() || output().wideFailed() ? EIO : 0;
}

}  // namespace teller
