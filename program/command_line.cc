#include "program/command_line.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fortune/date_rules.h"
#include "program/version.h"
#include "text/decimal.h"
#include "text/editions.h"
#include "text/utf8.h"

namespace teller {

namespace {

// The help of the Latin edition is in English, as it always was, like the messages around
// it; the English edition's is the same, and the Cyrillic edition's is in Russian. A
// text's spellings are one literal, so the English help is a macro here.
#define TELLER_ENGLISH_USAGE                                                          \
  "Usage: " FORTUNE_TELLER_NAME                                                       \
  " [--cyrillic|--latin|--english] [DATE | DAY MONTH YEAR]\n"                         \
  "   or: " FORTUNE_TELLER_NAME                                                       \
  " -h | --help | --version\n"                                                        \
  "A crude joke fortune-teller. Without a date it shows its banner, asks for your\n"  \
  "date of birth and tells your fortune. Given the date, it tells the fortune at\n"   \
  "once, with no banner, prompts or pauses.\n"                                        \
  "\n"                                                                                \
  "  DATE            DAY.MONTH.YEAR with '.', '/' or '-' between the numbers\n"       \
  "                  (15.05.1990, 15/5/90, 15-05-1990), or YEAR-MONTH-DAY\n"          \
  "                  (1990-05-15)\n"                                                  \
  "  DAY MONTH YEAR  the same as three arguments (15 5 1990)\n"                       \
  "      --cyrillic  write the texts in Cyrillic letters\n"                           \
  "      --latin     write the texts in Latin letters, as plain ASCII\n"              \
  "      --english   write the texts in English, as plain ASCII\n"                    \
  "  -h, --help      show this help and exit\n"                                       \
  "      --version   show the version and exit\n"                                     \
  "\n"                                                                                \
  "The year is 1920 to 2006, or two digits: 20 to 99 for 1920 to 1999, 0 to 6 for\n"  \
  "2000 to 2006. Quit early with Ctrl+C, or Ctrl+D at a prompt.\n"                    \
  "\n"                                                                                \
  "Without --cyrillic, --latin or --english (the last one given wins) the locale\n"   \
  "chooses: the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; a\n" \
  "language of ru gives Cyrillic, anything else Latin.\n"                             \
  "\n"                                                                                \
  "Exit status: 0 a reading was told, 1 the flattering reading, 2 the input ended\n"  \
  "before a date, 64 a usage error, 65 an impossible date, 74 a read or write\n"      \
  "error."

}  // namespace

const Text kUsage =
    TELLER_TEXT(TELLER_ENGLISH_USAGE,
                "Запуск: " FORTUNE_TELLER_NAME
                " [--cyrillic|--latin|--english] [ДАТА | ДЕНЬ МЕСЯЦ ГОД]\n"
                "   или: " FORTUNE_TELLER_NAME
                " -h | --help | --version\n"
                "Гадалка с грубыми шутками. Без даты она показывает заставку, спрашивает дату\n"
                "вашего рождения и предсказывает судьбу. С датой она предсказывает сразу, без\n"
                "заставки, вопросов и пауз.\n"
                "\n"
                "  ДАТА            ДЕНЬ.МЕСЯЦ.ГОД с '.', '/' или '-' между числами\n"
                "                  (15.05.1990, 15/5/90, 15-05-1990) или ГОД-МЕСЯЦ-ДЕНЬ\n"
                "                  (1990-05-15)\n"
                "  ДЕНЬ МЕСЯЦ ГОД  то же тремя аргументами (15 5 1990)\n"
                "      --cyrillic  писать тексты кириллицей\n"
                "      --latin     писать тексты латиницей, простым ASCII\n"
                "      --english   писать тексты по-английски, простым ASCII\n"
                "  -h, --help      показать эту справку и выйти\n"
                "      --version   показать версию и выйти\n"
                "\n"
                "Год — от 1920 до 2006 или две цифры: от 20 до 99 за годы с 1920 по 1999,\n"
                "от 0 до 6 за годы с 2000 по 2006. Выйти раньше: Ctrl+C, или Ctrl+D в ответ\n"
                "на вопрос.\n"
                "\n"
                "Без --cyrillic, --latin и --english (действует последний из них) выбирает\n"
                "локаль: первая заданная и непустая из LC_ALL, LC_MESSAGES и LANG; язык ru дает\n"
                "кириллицу, любой другой — латиницу.\n"
                "\n"
                "Код возврата: 0 — судьба предсказана, 1 — льстивое предсказание, 2 — ввод\n"
                "кончился до даты, 64 — ошибка в командной строке, 65 — невозможная дата,\n"
                "74 — ошибка чтения или записи.",
                TELLER_ENGLISH_USAGE);
#undef TELLER_ENGLISH_USAGE

const std::string_view kTryHelp = "Try '" FORTUNE_TELLER_NAME " --help'.";

namespace {

constexpr std::string_view kNotADate = "' is not a date such as 15.05.1990 or 1990-05-15";

Command usageError(std::string_view problem) {
  Command command;
  command.action = Action::kUsageError;
  command.message.append(kProgramName).append(": ").append(problem);
  return command;
}

// How many bytes of a whole UTF-8 character start `text`, 0 when none does. The C1
// controls (U+0080 to U+009F) count as none, as some terminals act on them.
std::size_t utf8CharacterSize(std::string_view text) {
  return utf8::startsWithC1Control(text) ? 0 : utf8::wholeCharacterSize(text);
}

// An argument as a message quotes it: control characters and bytes that are no UTF-8
// written as escapes (\n, \033, \377), so that it stays on one line and cannot steer the
// terminal that shows the message.
std::string shown(std::string_view argument) {
  std::string text;
  while (!argument.empty()) {
    const unsigned char c = static_cast<unsigned char>(argument.front());
    std::size_t size = c >= 0x20 && c < 0x7f ? 1 : c >= 0x80 ? utf8CharacterSize(argument) : 0;
    if (size > 0) {
      text.append(argument.substr(0, size));
    } else if (c == '\n' || c == '\t' || c == '\r') {
      size = 1;
      text.append(c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\r");
    } else {
      size = 1;
      const char octal[] = {'\\', static_cast<char>('0' + (c >> 6)),
                            static_cast<char>('0' + ((c >> 3) & 7)),
                            static_cast<char>('0' + (c & 7))};
      text.append(octal, sizeof octal);
    }
    argument.remove_prefix(size);
  }
  return text;
}

Command usageError(std::string_view before, std::string_view argument, std::string_view after) {
  std::string problem(before);
  problem.append(shown(argument)).append(after);
  return usageError(problem);
}

// DAY.MONTH.YEAR with one separator used twice (each field read by parseDecimal, so a value
// beyond 32 bits is the 32-bit limit, which breaks its rule), or YEAR-MONTH-DAY when the first
// field has four digits.
std::optional<BirthDate> parseDate(std::string_view text) {
  const std::size_t first = text.find_first_of(kDateSeparators);
  if (first == std::string_view::npos) return std::nullopt;
  const char separator = text[first];
  const std::size_t second = text.find(separator, first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::array<std::string_view, 3> fields = {
      text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
  std::array<std::int32_t, 3> numbers = {};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<std::int32_t> number = parseDecimal(fields[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  if (separator == '-' && fields[0].size() == 4)
    return BirthDate{numbers[2], numbers[1], numbers[0]};
  return BirthDate{numbers[0], numbers[1], numbers[2]};
}

// The line naming what keeps `words`, which give no date, from giving one.
Command notADate(const std::vector<std::string_view>& words) {
  switch (words.size()) {
    case 1:
      return usageError("'", words[0], kNotADate);
    case 2:
      if (parseDate(words[0])) return usageError("unexpected argument '", words[1], "'");
      return usageError("'", std::string(words[0]).append(" ").append(words[1]), kNotADate);
    case 3: {
      constexpr std::array<std::string_view, 3> kNames = {"day", "month", "year"};
      std::size_t i = 0;
      while (parseDecimal(words[i])) ++i;
      return usageError(std::string("the ").append(kNames[i]).append(" '"), words[i],
                        "' is not a number");
    }
    default:
      return usageError("unexpected argument '", words[3], "'");
  }
}

// The edition an option such as --latin names, as kEditions names them.
std::optional<Edition> editionOption(std::string_view arg) {
  if (!arg.starts_with("--")) return std::nullopt;
  for (const EditionName& name : kEditions) {
    if (arg.substr(2) == name.option) return name.edition;
  }
  return std::nullopt;
}

// What the arguments that are not options ask for.
Command understand(const std::vector<std::string_view>& words) {
  Command command;
  if (words.empty()) return command;
  const std::optional<BirthDate> date = dateInArguments(words);
  if (!date) return notADate(words);
  return oneShotCommand(*date);
}

}  // namespace

Command oneShotCommand(const BirthDate& date) {
  Command command;
  command.date = date;
  if (const std::optional<Text> scolding = brokenDateRule(date)) {
    command.action = Action::kImpossibleDate;
    command.scolding = *scolding;
  } else {
    command.action = Action::kReading;
  }
  return command;
}

std::optional<BirthDate> dateInArguments(const std::vector<std::string_view>& words) {
  if (words.size() == 1) return parseDate(words[0]);
  if (words.size() != 3) return std::nullopt;
  std::array<std::int32_t, 3> numbers = {};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::optional<std::int32_t> number = parseDecimal(words[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return BirthDate{numbers[0], numbers[1], numbers[2]};
}

Command parseCommandLine(const std::vector<std::string_view>& args) {
  std::vector<std::string_view> words;
  std::optional<Edition> edition;
  bool optionsEnded = false;
  for (const std::string_view arg : args) {
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (const std::optional<Edition> named = editionOption(arg)) {
      edition = named;
    } else if (arg == "-h" || arg == "--help") {
      return Command{Action::kHelp, {}, {}, {}, edition};
    } else if (arg == "--version") {
      return Command{Action::kVersion, {}, {}, {}, edition};
    } else {
      return usageError("unknown option '", arg, "'");
    }
  }
  Command command = understand(words);
  command.edition = edition;
  return command;
}

}  // namespace teller
