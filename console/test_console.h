#pragma once

// The in-process harness of the tests: a console over string streams and a scripted
// keyboard, so a whole dialogue or run can be played without a terminal and its exact
// bytes checked, pauses included.

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"

namespace teller {

/// A key source that hands out the scripted codes in order, then kNoKeyboard, and notes
/// how much of the watched output had been written at each pause.
class ScriptedKeys final : public KeySource {
 public:
  explicit ScriptedKeys(std::vector<int> codes = {}, const std::ostringstream* out = nullptr)
      : codes_(std::move(codes)), out_(out) {}

  int waitKey() override {
    const std::size_t index = pausesAt_.size();
    pausesAt_.push_back(out_ != nullptr ? out_->str().size() : 0);
    return index < codes_.size() ? codes_[index] : kNoKeyboard;
  }

  void discardTypedAhead() override { discardsAfter_.push_back(pausesAt_.size()); }

  /// How often a key was waited for.
  std::size_t waits() const { return pausesAt_.size(); }
  /// For each pause, how many bytes had been written before it.
  const std::vector<std::size_t>& pausesAt() const { return pausesAt_; }
  /// For each discarding of the typed-ahead keys, how many pauses had been before it.
  const std::vector<std::size_t>& discardsAfter() const { return discardsAfter_; }

 private:
  std::vector<int> codes_;
  const std::ostringstream* out_;
  std::vector<std::size_t> pausesAt_;
  std::vector<std::size_t> discardsAfter_;
};

/// A console that reads `input`, writes into a string and takes its keys from a script.
struct TestConsole {
  explicit TestConsole(std::string input, Screen screen = {}, std::vector<int> keyCodes = {})
      : in(std::move(input)), keys(std::move(keyCodes), &out), console(in, out, keys, screen) {}

  std::string output() const { return out.str(); }

  std::istringstream in;
  std::ostringstream out;
  ScriptedKeys keys;
  Console console;
};

}  // namespace teller
