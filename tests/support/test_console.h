#pragma once

// The in-process harness of the tests: the string console with a scripted keyboard, so a
// whole dialogue or run can be played without a terminal and its exact bytes checked,
// pauses included.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "console/string_console.h"

namespace teller {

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
