#pragma once

#include <string_view>

namespace teller {

/// Where the console's bytes go: standard output, the page's terminal, or a string in tests.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  /// Takes the bytes; they may wait in a buffer until flush().
  virtual void write(std::string_view bytes) = 0;
  /// Takes bytes that are in the screen's own character set already, as an answer typed
  /// at it is: where write() turns the program's UTF-8 into another set, these pass as
  /// they are.
  virtual void writeAsTyped(std::string_view bytes) { write(bytes); }
  /// Passes on everything written so far, so that it shows.
  virtual void flush() = 0;
  /// Whether a write has failed; after that nothing more gets through.
  virtual bool failed() const = 0;
};

/// Told by a ByteSource whose read was waiting for the user when the program was stopped
/// (Ctrl+Z at a terminal) and brought back to the foreground: the terminal has thrown
/// away what was typed of the line, so the question is due again.
class ResumeListener {
 public:
  virtual ~ResumeListener() = default;
  /// Called by the waiting read, back in the foreground, before it reads on.
  virtual void resumed() = 0;
};

/// Where the console's bytes come from: standard input, the lines typed on the page, or a
/// string in tests.
class ByteSource {
 public:
  /// What peek() returns once there is nothing more to read.
  static constexpr int kEnd = -1;

  virtual ~ByteSource() = default;
  /// The next byte (0 to 255) without taking it, waiting for it if need be; kEnd at the
  /// end of the input or after a read error.
  virtual int peek() = 0;
  /// Takes the byte that peek() showed.
  virtual void take() = 0;
  /// Whether the end that peek() met is a read error rather than the input's own end.
  virtual bool failed() const = 0;
  /// Whether the next byte is already there, not still to be typed (and shown) at a
  /// terminal: typed ahead with an earlier answer, or in a file or a pipe. False where
  /// the source cannot tell.
  virtual bool waiting() { return false; }
  /// Whom a read that waits tells when the program was stopped and brought back meanwhile
  /// (null: nobody). Where the program is never stopped, nothing.
  virtual void setResumeListener(ResumeListener* /*listener*/) {}
};

}  // namespace teller
