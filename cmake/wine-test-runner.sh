#!/bin/sh
# Runs one Windows program under wine for CTest: `wine-test-runner.sh PROGRAM ARGS...`.
#
# Wine stops its server and its services as soon as the last program ends, and the
# services that a program starts keep its output open: CTest, which reads a test's output
# to the end, would wait for them, and then the next test would start them all again, at
# seconds a test. So the first test starts a server that waits a few seconds for the next
# program, and its services, away from any test's output. Later tests find it running.
if wineserver -p5 </dev/null >/dev/null 2>&1; then
  wineboot </dev/null >/dev/null 2>&1
fi
# Now and then wine fails to start at all ("failed to map the shared user data"), when the
# randomised layout of the new process collides with the addresses wine must reserve.
# Without address randomisation the layout is the same every time.
if setarch "$(uname -m)" -R true 2>/dev/null; then
  exec setarch "$(uname -m)" -R wine "$@"
fi
exec wine "$@"
