#pragma once

#include "console/byte_stream.h"

namespace teller {

/// Standard input as the console reads it. On POSIX it reads descriptor 0 itself: a
/// non-blocking descriptor is waited for and an interrupted read retried, and a read error
/// ends the input as failed, so that it is told apart from the real end.
ByteSource& standardInput();
/// Standard output as the console writes it; on POSIX straight to descriptor 1, which is
/// waited for when non-blocking. After a failed write it has failed.
ByteSink& standardOutput();

/// The error number of the read of standard input that failed, 0 while none has.
int standardInputError();
/// The error number of the write to standard output that failed, 0 while none has.
int standardOutputError();

}  // namespace teller
