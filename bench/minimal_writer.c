/* The least a program can do to write what the fortune-teller writes: the same bytes in the
 * same write(2) calls, nothing else. payload.h is made by bench.py from a traced run and
 * holds kBytes and kWrites, the size of each write in order. */
#include <unistd.h>

#include "payload.h"

int main(void) {
  const char *next = kBytes;
  for (unsigned i = 0; i < sizeof kWrites / sizeof kWrites[0]; ++i) {
    if (write(STDOUT_FILENO, next, kWrites[i]) != (ssize_t)kWrites[i]) return 1;
    next += kWrites[i];
  }
  return 0;
}
