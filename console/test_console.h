#pragma once

// The in-process harness of the tests: a console over strings and a scripted keyboard, so
// a whole dialogue or run can be played without a terminal and its exact bytes checked,
// pauses included.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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

/// A key source that hands out the scripted codes in order, then kNoKeyboard, and notes
/// how much of the watched output had been written at each pause.
class ScriptedKeys final : public KeySource {
 public:
  explicit ScriptedKeys(std::vector<int> codes = {}, const StringSink* out = nullptr)
      : codes_(std::move(codes)), out_(out) {}

  int waitKey() override {
    const std::size_t index = pausesAt_.size();
    pausesAt_.push_back(out_ != nullptr ? out_->text().size() : 0);
    return index < codes_.size() ? codes_[index] : kNoKeyboard;
  }

  void discardTypedAhead() override { discardsAfter_.push_back(pausesAt_.size()); }
  void setHint(std::string_view hint) override { hints_.emplace_back(hint); }

  /// How often a key was waited for.
  std::size_t waits() const { return pausesAt_.size(); }
  /// For each pause, how many bytes had been written before it.
  const std::vector<std::size_t>& pausesAt() const { return pausesAt_; }
  /// For each discarding of the typed-ahead keys, how many pauses had been before it.
  const std::vector<std::size_t>& discardsAfter() const { return discardsAfter_; }
  /// Each hint the console said stands on the cursor's line, in turn.
  const std::vector<std::string>& hints() const { return hints_; }

 private:
  std::vector<int> codes_;
  const StringSink* out_;
  std::vector<std::size_t> pausesAt_;
  std::vector<std::size_t> discardsAfter_;
  std::vector<std::string> hints_;
};

/// A console that reads `input`, writes into a string and takes its keys from a script.
struct TestConsole {
  explicit TestConsole(std::string input, const Screen& screen = {}, std::vector<int> keyCodes = {},
                       Edition edition = Edition::kLatin)
      : in(std::move(input)),
        keys(std::move(keyCodes), &out),
        console(in, out, keys, screen, edition) {}

  std::string output() const { return out.text(); }

  StringSource in;
  StringSink out;
  ScriptedKeys keys;
  Console console;
};

}  // namespace teller
