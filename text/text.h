#pragma once

#include <string_view>

#include "text/utf8.h"

namespace teller {

/// Which spelling the program writes its texts in: Russian in Latin letters (plain ASCII)
/// or in Cyrillic ones, or English (plain ASCII too).
enum class Edition { kLatin, kCyrillic, kEnglish };

/// One text of the program in every edition, so that no text exists in one edition only:
/// a text is built with all three spellings or none (an unused line of a table). The
/// Cyrillic is held as UTF-8; the output's edge turns it into the bytes the screen reads.
/// The spellings are plain string literals, trailing blanks included, rather than string
/// views: a row of a table then holds one pointer per spelling instead of a pointer and a
/// length, and those tables are a good part of what the page downloads.
struct Text {
  const char* latin = "";
  const char* cyrillic = "";
  const char* english = "";

  constexpr Text() = default;
  constexpr Text(const char* latinText, const char* cyrillicText, const char* englishText)
      : latin(latinText), cyrillic(cyrillicText), english(englishText) {}

  /// The spelling of `edition`.
  constexpr std::string_view in(Edition edition) const {
    switch (edition) {
      case Edition::kCyrillic:
        return cyrillic;
      case Edition::kEnglish:
        return english;
      case Edition::kLatin:
        break;
    }
    return latin;
  }
  /// Whether the text is there at all (an unused line of a table is empty).
  constexpr bool empty() const { return *latin == '\0'; }
};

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
