#pragma once

#include <string>
#include <string_view>

#include "console/byte_stream.h"
#include "console/console.h"

namespace teller {

/// Standard input as the console reads it. On POSIX it reads descriptor 0 itself: a
/// non-blocking descriptor is waited for and an interrupted read retried, and a read error
/// ends the input as failed, so that it is told apart from the real end.
ByteSource& standardInput();
/// Standard output as the console writes it; on POSIX straight to descriptor 1, which is
/// waited for when non-blocking. After a failed write it has failed.
ByteSink& standardOutput();

/// Standard error, for the lines that tell what went wrong (a usage error, an impossible
/// date, a failed read or write, a screen that cannot be given Cyrillic letters); on POSIX
/// descriptor 2, written as standard output is, on Windows a console's text from the start.
ByteSink& standardError();
/// Makes standard output and standard error show UTF-8 text as the user's screen reads
/// it: on POSIX in the character set of the locale (LC_CTYPE) when that is one of the
/// 8-bit Cyrillic sets, else as UTF-8; on a Windows console through its wide-character
/// interface, and as UTF-8 into a file or a pipe. ASCII passes unchanged either way.
/// Called once, before the first write, only when Cyrillic is to be written. Returns why
/// the screen cannot be given Cyrillic letters (on POSIX, iconv cannot write the locale's
/// set), and then leaves the streams as they were; empty when it can.
std::string enableCyrillicOutput();

/// How the user's screen reads bytes beyond ASCII, the keys typed at it as well: on POSIX
/// by the character set of the locale (LC_CTYPE), UTF-8 unless it is one of the 8-bit
/// Cyrillic sets or of ISO 8859; on Windows by the console's code page.
TerminalCharset terminalCharset();

/// The bytes that standard output writes for the UTF-8 `text`: in the locale's character
/// set once enableCyrillicOutput() chose one, else `text` itself (a Windows console gets
/// UTF-16 at the write). For text written past the stream, as the key wait's hint is.
std::string outputBytes(std::string_view text);

/// The error number of the read of standard input that failed, 0 while none has.
int standardInputError();
/// The error number of the write to standard output that failed, 0 while none has.
int standardOutputError();

}  // namespace teller
