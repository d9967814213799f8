#include "console/screen.h"

namespace teller {

// The page's terminal is an xterm of 80 columns that never changes its width: a resize of
// the window scales its font instead.
Screen outputScreen() {
  return Screen{true, 80, false};
}

}  // namespace teller
