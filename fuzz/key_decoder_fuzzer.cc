// Drives the key decoder with arbitrary sequences of terminal bytes and time-outs and
// checks that every call answers at once with a key or a bounded wait, that a time-out
// always settles what is pending, that nothing of one key is left over for the next, and
// that a byte handed back is fed again, as the wait loop does, and taken the second time.
//
// Input format: a control byte with its lowest bit set is a time-out; any other control
// byte is followed by one byte that is fed to the decoder.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "terminal/key_decoder.h"

namespace {

// The longest wait the decoder may ask for between two bytes of one key.
constexpr int kLongestWaitMs = 1000;

void require(bool holds, const char* what, std::size_t event) {
  if (holds) return;
  std::fprintf(stderr, "fuzz_key_decoder: %s (event %zu)\n", what, event);
  std::abort();
}

bool sameStep(const teller::KeyStep& a, const teller::KeyStep& b) {
  return a.done == b.done && a.code == b.code && a.waitMs == b.waitMs && a.reuseByte == b.reuseByte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  teller::KeyDecoder decoder;
  // A decoder started fresh where the last key ended: the one in use must behave exactly
  // like it, or part of the last key was carried over into this one.
  teller::KeyDecoder fresh;
  std::size_t event = 0;
  for (std::size_t i = 0; i < size; ++event) {
    const bool timeOut = (data[i] & 1) != 0;
    if (!timeOut && i + 1 >= size) break;
    const std::uint8_t byte = timeOut ? 0 : data[i + 1];
    i += timeOut ? 1 : 2;

    teller::KeyStep step = timeOut ? decoder.timedOut() : decoder.feed(byte);
    teller::KeyStep freshStep = timeOut ? fresh.timedOut() : fresh.feed(byte);
    require(sameStep(step, freshStep), "state of an earlier key leaked into this one", event);

    if (step.reuseByte) {
      require(!timeOut, "a time-out handed back a byte", event);
      require(step.done, "a byte handed back with no key done", event);
      require(step.code >= 0 && step.code <= 255, "key code out of 0 to 255", event);
      // The byte starts the next key, which must begin exactly as on a fresh decoder.
      fresh = teller::KeyDecoder();
      step = decoder.feed(byte);
      freshStep = fresh.feed(byte);
      require(!step.reuseByte, "a byte handed back twice", event);
      require(sameStep(step, freshStep), "a byte fed again read differently", event);
    }

    if (step.done) {
      require(step.code >= 0 && step.code <= 255, "key code out of 0 to 255", event);
    } else {
      require(step.waitMs == -1 || (step.waitMs > 0 && step.waitMs <= kLongestWaitMs),
              "wait neither for ever nor short", event);
    }

    // What a time-out would do now, tried on a copy so the run goes on undisturbed.
    teller::KeyDecoder probe = decoder;
    const teller::KeyStep settled = probe.timedOut();
    if (step.done || step.waitMs == -1) {
      require(!settled.done && settled.waitMs == -1, "a time-out with nothing pending gave a key",
              event);
      fresh = teller::KeyDecoder();
    } else {
      require(settled.done || settled.waitMs == -1, "a time-out left a key pending", event);
    }
  }
  return 0;
}
