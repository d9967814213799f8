// Standard input and output over the C runtime's streams, which keep the console's own text
// handling; their failures carry no error number of their own.

#include <cerrno>
#include <iostream>
#include <string_view>

#include "console/standard_streams.h"

namespace teller {

namespace {

class InputBytes final : public ByteSource {
 public:
  int peek() override {
    const int c = std::cin.rdbuf()->sgetc();
    return c == std::char_traits<char>::eof() ? kEnd : c;
  }
  void take() override { std::cin.rdbuf()->sbumpc(); }
  bool failed() const override { return std::cin.bad(); }
};

class OutputBytes final : public ByteSink {
 public:
  void write(std::string_view bytes) override {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void flush() override { std::cout.flush(); }
  bool failed() const override { return !std::cout; }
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
  return 0;
}

int standardOutputError() {
  return std::cout.bad() ? EIO : 0;
}

}  // namespace teller
