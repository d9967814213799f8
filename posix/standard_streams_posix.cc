// Standard input and output over descriptors 0 and 1, without the C library's streams, so
// that each failed call leaves its own error number behind.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <istream>
#include <ostream>
#include <streambuf>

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

class InputBuffer final : public std::streambuf {
 public:
  explicit InputBuffer(std::istream& owner) : owner_(owner) {}

  int error() const { return error_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (error_ != 0) return traits_type::eof();
    for (;;) {
      const ssize_t got = read(STDIN_FILENO, buffer_, sizeof buffer_);
      if (got > 0) {
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
      }
      if (got == 0) return traits_type::eof();
      if (errno == EINTR) continue;
      if (mustWait(errno)) {
        awaitReady(STDIN_FILENO, POLLIN);
        continue;
      }
      error_ = errno;
      owner_.setstate(std::ios::badbit);
      return traits_type::eof();
    }
  }

 private:
  std::istream& owner_;
  int error_ = 0;
  char buffer_[kBufferSize] = {};
};

class OutputBuffer final : public std::streambuf {
 public:
  OutputBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
  ~OutputBuffer() override { drain(); }

  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }

  int sync() override { return drain() ? 0 : -1; }

 private:
  // Writes out what is buffered; after the first failure nothing more is tried.
  bool drain() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
      const ssize_t put = write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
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
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
  }

  int error_ = 0;
  char buffer_[kBufferSize] = {};
};

class InputStream final : public std::istream {
 public:
  InputStream() : std::istream(nullptr), buffer_(*this) { rdbuf(&buffer_); }
  int error() const { return buffer_.error(); }

 private:
  InputBuffer buffer_;
};

class OutputStream final : public std::ostream {
 public:
  OutputStream() : std::ostream(nullptr) { rdbuf(&buffer_); }
  int error() const { return buffer_.error(); }

 private:
  OutputBuffer buffer_;
};

InputStream& input() {
  static InputStream stream;
  return stream;
}

OutputStream& output() {
  static OutputStream stream;
  return stream;
}

}  // namespace

std::istream& standardInput() {
  return input();
}

std::ostream& standardOutput() {
  return output();
}

int standardInputError() {
  return input().error();
}

int standardOutputError() {
  return output().error();
}

}  // namespace teller
