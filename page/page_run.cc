#include "page/page_run.h"

#include <algorithm>
#include <vector>

#include "program/command_line.h"
#include "program/run_command.h"
#include "text/decimal.h"

namespace teller {

namespace {

int hexDigit(char c) {
  if (isDecimalDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Browsers keep a typed address's blanks as %20; a '%' without two hex digits stays.
std::string percentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
        hexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The fragment's words, as a shell would split them into arguments.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  std::size_t start = 0;
  while (start < text.size()) {
    if (text[start] == ' ') {
      ++start;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', start), text.size());
    found.push_back(text.substr(start, end - start));
    start = end;
  }
  return found;
}

// Writes a non-negative number in decimal, with leading zeros up to `width` digits.
void appendNumber(std::string& text, std::int32_t value, std::size_t width) {
  DecimalBuffer buffer;
  const std::string_view digits = formatDecimal(value, buffer);
  if (digits.size() < width) text.append(width - digits.size(), '0');
  text += digits;
}

}  // namespace

std::string readingLink(const BirthDate& date) {
  std::string link;
  appendNumber(link, date.day, 2);
  link += '.';
  appendNumber(link, date.month, 2);
  link += '.';
  appendNumber(link, date.year, 2);
  return link;
}

int runPage(Console& console, std::string_view fragment, const PageEvents& events) {
  const std::string text = percentDecoded(fragment);
  const std::vector<std::string_view> arguments = words(text);
  const std::optional<BirthDate> date = dateInArguments(arguments);
  const auto notify = [](const std::function<void()>& event) {
    if (event) event();
  };
  // Anything else, options included, means nothing in an address: play.
  if (!date) {
    if (!arguments.empty()) notify(events.onNoDate);
    showBanner(console);
    notify(events.onTextBegins);
    return playGame(console, events.onAccepted);
  }
  notify(events.onTextBegins);
  // The page has one screen, so a scolding goes where the reading would have.
  const auto onScreen = [&console](std::string_view line) {
    console.write(line);
    console.endLine();
  };
  return runOneShot(oneShotCommand(*date), console, onScreen, events.onAccepted);
}

}  // namespace teller
