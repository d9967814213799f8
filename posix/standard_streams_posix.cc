// Standard input and output over descriptors 0 and 1, without the C library's streams, so
// that each failed call leaves its own error number behind.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

#include "console/standard_streams.h"

namespace teller {

namespace {

constexpr std::size_t kBufferSize = 4096;

// A parent may leave a shared terminal non-blocking; then we wait here as a blocking
// descriptor would have.
void awaitReady(int fd, short events) {
  pollfd pfd = {fd, events, 0};
  while (poll(&pfd, 1, -1) < 0 && errno == EINTR) {
  }
}

bool mustWait(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

class InputBytes final : public ByteSource {
 public:
  int peek() override {
    if (next_ < end_) return static_cast<unsigned char>(buffer_[next_]);
    if (error_ != 0) return kEnd;
    for (;;) {
      const ssize_t got = read(STDIN_FILENO, buffer_, sizeof buffer_);
      if (got > 0) {
        next_ = 0;
        end_ = static_cast<std::size_t>(got);
        return static_cast<unsigned char>(buffer_[0]);
      }
      if (got == 0) return kEnd;
      if (errno == EINTR) continue;
      if (mustWait(errno)) {
        awaitReady(STDIN_FILENO, POLLIN);
        continue;
      }
      error_ = errno;
      return kEnd;
    }
  }

  void take() override {
    if (next_ < end_) ++next_;
  }

  bool failed() const override { return error_ != 0; }

  // What the terminal has not shown as typed: the rest of a line already read, or anything
  // from a file or a pipe, which no terminal shows.
  bool waiting() override {
    if (next_ < end_) return true;
    if (fromTerminal_ < 0) fromTerminal_ = isatty(STDIN_FILENO) ? 1 : 0;
    return fromTerminal_ == 0;
  }

  int error() const { return error_; }

 private:
  char buffer_[kBufferSize] = {};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  int error_ = 0;
  int fromTerminal_ = -1;  // not yet known
};

class OutputBytes final : public ByteSink {
 public:
  OutputBytes() = default;
  ~OutputBytes() override { flush(); }

  OutputBytes(const OutputBytes&) = delete;
  OutputBytes& operator=(const OutputBytes&) = delete;

  void write(std::string_view bytes) override {
    while (!bytes.empty() && error_ == 0) {
      if (used_ == sizeof buffer_) flush();
      const std::size_t room = sizeof buffer_ - used_;
      const std::size_t part = bytes.size() < room ? bytes.size() : room;
      bytes.copy(buffer_ + used_, part);
      used_ += part;
      bytes.remove_prefix(part);
    }
  }

  // Writes out what is buffered; after the first failure nothing more is tried.
  void flush() override {
    const char* next = buffer_;
    const char* const end = buffer_ + used_;
    while (error_ == 0 && next < end) {
      const ssize_t put = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(end - next));
      if (put > 0) {
        next += put;
      } else if (put < 0 && errno == EINTR) {
        continue;
      } else if (put < 0 && mustWait(errno)) {
        awaitReady(STDOUT_FILENO, POLLOUT);
      } else {
        error_ = put < 0 ? errno : EIO;
      }
    }
    used_ = 0;
  }

  bool failed() const override { return error_ != 0; }

  int error() const { return error_; }

 private:
  char buffer_[kBufferSize] = {};
  std::size_t used_ = 0;
  int error_ = 0;
};

InputBytes& input() {
  static InputBytes bytes;
  return bytes;
}

OutputBytes& output() {
  static OutputBytes bytes;
  return bytes;
}

}  // namespace

ByteSource& standardInput() {
  return input();
}

ByteSink& standardOutput() {
  return output();
}

int standardInputError() {
  return input().error();
}

int standardOutputError() {
  return output().error();
}

}  // namespace teller
