#pragma once

// A console over strings: input read from a string, output written into one, and no
// keyboard unless its creator gives one. The page's build writes its first screen with
// it, and the tests play whole dialogues and runs on it and check their exact bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.h"

namespace teller {

/// Input from a string; it ends with the string, or fails there once failAtEnd() is called.
class StringSource final : public ByteSource {
 public:
  explicit StringSource(std::string text = {}) : text_(std::move(text)) {}

  int peek() override {
    if (next_ < text_.size()) return static_cast<unsigned char>(text_[next_]);
    return kEnd;
  }
  void take() override {
    if (next_ < text_.size()) ++next_;
  }
  bool failed() const override { return failAtEnd_ && next_ >= text_.size(); }
  bool waiting() override { return next_ >= waitingFrom_; }

  /// Makes the bytes from `offset` on count as already waiting, as if typed ahead with an
  /// earlier answer (0: all of them, as from a pipe); by default none does.
  void waitingFrom(std::size_t offset) { waitingFrom_ = offset; }

  /// Makes the end of the text a read error rather than the input's end.
  void failAtEnd() { failAtEnd_ = true; }
  /// Puts more input after what is there.
  void append(std::string_view more) { text_.append(more); }

 private:
  std::string text_;
  std::size_t next_ = 0;
  std::size_t waitingFrom_ = static_cast<std::size_t>(-1);
  bool failAtEnd_ = false;
};

/// Output into a string, counting the flushes; failNow() makes every later write fail.
class StringSink final : public ByteSink {
 public:
  void write(std::string_view bytes) override {
    if (!failed_) text_.append(bytes);
  }
  void flush() override { ++flushes_; }
  bool failed() const override { return failed_; }

  void failNow() { failed_ = true; }
  const std::string& text() const { return text_; }
  int flushes() const { return flushes_; }

 private:
  std::string text_;
  int flushes_ = 0;
  bool failed_ = false;
};

/// A key source with no keyboard behind it: every pause ends at once, as with no terminal.
class NoKeyboard final : public KeySource {
 public:
  int waitKey() override { return kNoKeyboard; }
};

/// A console that reads `input` and writes into a string, with no keyboard.
struct StringConsole {
  explicit StringConsole(std::string input, const Screen& screen = {},
                         Edition edition = Edition::kLatin)
      : in(std::move(input)), console(in, out, keys, screen, edition) {}

  std::string output() const { return out.text(); }

  StringSource in;
  StringSink out;
  NoKeyboard keys;
  Console console;
};

}  // namespace teller
