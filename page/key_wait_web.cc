// Key pauses on the page's view. The page sends what a terminal sends for each key, so
// the bytes go through KeyDecoder as on a POSIX terminal; a tap on the view counts as
// Enter, since a phone's keyboard may not be up. Nothing is echoed.

#include "console/key_wait.h"
#include "page/terminal_web.h"
#include "terminal/key_decoder.h"

namespace teller {

namespace {

constexpr int kTapKey = '\r';

class PageKeys final : public KeySource {
 public:
  int waitKey() override {
    // Keys typed ahead, even during the banner, are kept: the first one ends the pause.
    const int code = readKey([](int waitMs) {
      const int input = readTerminal(waitMs);
      if (input == kTerminalTap) return KeyInput{KeyInput::Kind::kKey, kTapKey};
      if (input == kTerminalSilent) return KeyInput{KeyInput::Kind::kTimeout, 0};
      return KeyInput{KeyInput::Kind::kByte, input};
    });
    // Whatever else was typed is dropped, a byte the decoder hands back with it, so that
    // it cannot turn into an answer at the next prompt that nobody saw given.
    discardTerminalInput();
    return code;
  }
};

}  // namespace

std::unique_ptr<KeySource> makeTerminalKeys() {
  return std::make_unique<PageKeys>();
}

}  // namespace teller
