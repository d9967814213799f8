#pragma once

namespace teller {

/// Waits until the terminal `fd` has something to read, or a read of it would fail. Ctrl+Z
/// stops the program meanwhile as ever; once it is back in the foreground after such a
/// stop (`fg`), this returns true before anything is read, so that the question can be
/// asked again, and is then called again to wait on. A Ctrl+Z that stopped nothing (no
/// shell in the session to bring the program back) is no such stop. False when there is
/// input to read.
bool waitWatchingStops(int fd);

}  // namespace teller
