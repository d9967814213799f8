#pragma once

// Helpers for tests: a console over string streams and a scripted keyboard, so a whole
// dialogue or run can be played in-process and its exact bytes checked.

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"

namespace teller {

/// A key source that hands out the scripted codes in order, then kNoKeyboard, and
/// counts how often it was asked.
class ScriptedKeys final : public KeySource {
 public:
  ScriptedKeys() = default;
  explicit ScriptedKeys(std::vector<int> codes) : codes_(std::move(codes)) {}

  int waitKey() override {
    const std::size_t index = waits_++;
    return index < codes_.size() ? codes_[index] : kNoKeyboard;
  }

  std::size_t waits() const { return waits_; }

 private:
  std::vector<int> codes_;
  std::size_t waits_ = 0;
};

/// A console that reads `input` and writes into a string.
struct TestConsole {
  explicit TestConsole(std::string input, int columns = 0, std::vector<int> keyCodes = {})
      : in(std::move(input)), keys(std::move(keyCodes)), console(in, out, keys, columns) {}

  std::string output() const { return out.str(); }

  std::istringstream in;
  std::ostringstream out;
  ScriptedKeys keys;
  Console console;
};

}  // namespace teller
