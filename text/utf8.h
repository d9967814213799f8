#pragma once

// The rules of UTF-8 that the program's readers and writers share: which bytes lead a
// character and which continue one, how long a character is, which second bytes are
// allowed, and how many columns text takes. Every byte is taken as unsigned.

#include <cstddef>
#include <string_view>

namespace teller::utf8 {

/// Whether `byte` continues a character (10xxxxxx) rather than starting one.
constexpr bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

/// Whether `byte` may lead a character of two to four bytes: C0 and C1 lead only overlong
/// forms of ASCII, and F5 to FF only code points beyond U+10FFFF.
constexpr bool isLead(unsigned char byte) {
  return byte >= 0xC2 && byte <= 0xF4;
}

/// Whether `byte` is ASCII, a character of its own.
constexpr bool isAscii(unsigned char byte) {
  return byte < 0x80;
}

/// Whether all of `bytes` is ASCII.
constexpr bool isAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (!isAscii(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

/// How many bytes the character that `lead` starts takes, as its high bits tell: 2, 3 or
/// 4 for a lead byte, 1 for ASCII (and for a byte that only continues a character).
constexpr std::size_t sequenceLength(unsigned char lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

/// The bytes allowed right after a lead byte. Some leads allow fewer than 80 to BF:
/// anything else would be an overlong form, a surrogate or beyond U+10FFFF.
struct ByteRange {
  unsigned char low = 0x80;
  unsigned char high = 0xBF;

  constexpr bool holds(unsigned char byte) const { return byte >= low && byte <= high; }
};

constexpr ByteRange secondByteRange(unsigned char lead) {
  ByteRange range;
  if (lead == 0xE0) range.low = 0xA0;
  if (lead == 0xED) range.high = 0x9F;
  if (lead == 0xF0) range.low = 0x90;
  if (lead == 0xF4) range.high = 0x8F;
  return range;
}

/// The range of every continuation byte after the second.
constexpr ByteRange kContinuationRange = {};

/// How many bytes of a whole, valid character of two to four bytes start `text`, 0 when
/// none does (ASCII, a stray or cut-off sequence, a forbidden form).
constexpr std::size_t wholeCharacterSize(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (!isLead(byte(0))) return 0;
  const std::size_t size = sequenceLength(byte(0));
  if (text.size() < size || !secondByteRange(byte(0)).holds(byte(1))) return 0;
  for (std::size_t i = 2; i < size; ++i) {
    if (!kContinuationRange.holds(byte(i))) return 0;
  }
  return size;
}

/// Whether `text` starts with a C1 control (U+0080 to U+009F, written C2 80 to C2 9F),
/// which some terminals act on as they would on an escape sequence.
constexpr bool startsWithC1Control(std::string_view text) {
  if (text.size() < 2 || static_cast<unsigned char>(text[0]) != 0xC2) return false;
  const auto second = static_cast<unsigned char>(text[1]);
  return second >= 0x80 && second < 0xA0;
}

/// Where the last character of `text` starts: the byte before its continuation bytes (0
/// for empty text, and for text of continuation bytes only).
constexpr std::size_t lastCharacterStart(std::string_view text) {
  std::size_t start = text.empty() ? 0 : text.size() - 1;
  while (start > 0 && isContinuation(static_cast<unsigned char>(text[start]))) --start;
  return start;
}

/// How many bytes at the end of `text` start a character whose rest has not come yet, 0
/// when the text ends with a whole character (or with stray continuation bytes).
constexpr std::size_t unfinishedTailSize(std::string_view text) {
  const std::size_t size = text.size();
  std::size_t back = 0;  // continuation bytes at the end, at most three
  while (back < 3 && back < size &&
         isContinuation(static_cast<unsigned char>(text[size - 1 - back])))
    ++back;
  if (back == size) return 0;
  const std::size_t length = sequenceLength(static_cast<unsigned char>(text[size - 1 - back]));
  return length > back + 1 ? back + 1 : 0;
}

/// How many characters UTF-8 text shows on a screen: its code points (every byte that
/// does not continue a sequence), one column each for the letters this program writes.
constexpr std::size_t screenWidth(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    if (!isContinuation(static_cast<unsigned char>(c))) ++width;
  }
  return width;
}

}  // namespace teller::utf8
