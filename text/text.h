#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace teller {

/// Which spelling the program writes its texts in: Russian in Latin letters (plain ASCII)
/// or in Cyrillic ones, or English (plain ASCII too).
enum class Edition { kLatin, kCyrillic, kEnglish };

/// One text of the program in every edition, so that no text exists in one edition only:
/// a text is built with all three spellings or none (an unused line of a table). The
/// Cyrillic is held as UTF-8; the output's edge turns it into the bytes the screen reads.
/// The three spellings are one string literal, trailing blanks included, each ended by a
/// NUL, as TELLER_TEXT writes them: a row of a table then holds one pointer for a text,
/// rather than one for each spelling, and those tables are a good part of what the page
/// downloads.
class Text {
 public:
  constexpr Text() = default;

  /// The text of `spellings`, the Latin, the Cyrillic and the English spelling, each
  /// ended by a NUL; anything else does not compile.
  template <std::size_t size>
  static consteval Text of(const char (&spellings)[size]) {
    int ends = 0;
    for (std::size_t i = 0; i < size; ++i) ends += spellings[i] == '\0' ? 1 : 0;
    if (ends != 3) notThreeSpellings();
    return Text(spellings);
  }

  /// The spelling of `edition`.
  constexpr std::string_view in(Edition edition) const {
    int skipped = 0;
    switch (edition) {
      case Edition::kCyrillic:
        skipped = 1;
        break;
      case Edition::kEnglish:
        skipped = 2;
        break;
      case Edition::kLatin:
        break;
    }
    const char* spelling = spellings_;
    for (; skipped > 0; --skipped) spelling += std::char_traits<char>::length(spelling) + 1;
    return spelling;
  }
  /// Whether the text is there at all (an unused line of a table is empty).
  constexpr bool empty() const { return *spellings_ == '\0'; }

 private:
  // Not constexpr, and never defined: a text of more or fewer spellings does not compile.
  static void notThreeSpellings();

  explicit constexpr Text(const char* spellings) : spellings_(spellings) {}

  const char* spellings_ = "\0\0";
};

/// A text from its Latin, Cyrillic and English spelling, string literals each.
#define TELLER_TEXT(latin, cyrillic, english) (::teller::Text::of(latin "\0" cyrillic "\0" english))

/// Whether both spellings are there and a padded Latin cell (one ending in blanks that
/// fill a width) takes the same width on the screen in the other spelling, padded with
/// blanks where its words are shorter.
constexpr bool spelledAlike(std::string_view latin, std::string_view other) {
  if (latin.empty() || other.empty()) return false;
  return latin.back() != ' ' || utf8::screenWidth(other) == latin.size();
}
/// The same for every spelling of `text`, and its English in plain ASCII, which every
/// character set shows as it is.
constexpr bool spelledAlike(const Text& text) {
  const std::string_view latin = text.in(Edition::kLatin);
  const std::string_view english = text.in(Edition::kEnglish);
  return spelledAlike(latin, text.in(Edition::kCyrillic)) && spelledAlike(latin, english) &&
         utf8::isAscii(english);
}

}  // namespace teller
