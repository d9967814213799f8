#include "console/screen.h"
#include "page/bridge.h"

namespace teller {

namespace {

// The page fits its terminal to the window: 80 columns for the banner, and afterwards as
// many as a readable font allows on a narrow screen, which change when a phone is turned
// or its keyboard comes up. So the size is asked for each time it matters.
class TerminalSize final : public ScreenSize {
 public:
  int columns() const override { return bridge::terminalColumns(); }
  int rows() const override { return bridge::terminalRows(); }
};

const TerminalSize kTerminalSize;

}  // namespace

Screen outputScreen() {
  return Screen{.terminal = true,
                .columns = kTerminalSize.columns(),
                .rows = kTerminalSize.rows(),
                .resizable = &kTerminalSize};
}

}  // namespace teller
