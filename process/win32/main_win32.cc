// The arguments as Unicode: main()'s narrow ones would come in the system's ANSI code
// page, where a letter the page lacks is lost and any other is no UTF-8. wmain (linked
// with -municode) gets the wide command line, split by the C runtime as main()'s is.

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "process/run_process.h"

namespace {

std::string utf8(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminating zero
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) texts.push_back(utf8(argv[i]));
  const std::vector<std::string_view> args(texts.begin(), texts.end());
  return teller::runProcess(args);
}
