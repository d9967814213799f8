#include "terminal/escape_sequences.h"

namespace teller {

bool SequenceReader::open(unsigned char byte) {
  if (byte != escape::kCsi && byte != escape::kSs3) return false;
  kind_ = byte == escape::kCsi ? Kind::kCsi : Kind::kSs3;
  params_.clear();
  return true;
}

SequenceReader::Step SequenceReader::feed(unsigned char byte) {
  if (kind_ == Kind::kLinuxFunction)
    return escape::isFinalByte(byte) ? Step::kDone : Step::kNotPart;
  if (kind_ == Kind::kCsi && params_.empty() && byte == '[') {
    kind_ = Kind::kLinuxFunction;
    return Step::kMore;
  }
  if (escape::isParameterByte(byte)) {
    if (params_.size() < kMaxParams) params_.push_back(static_cast<char>(byte));
    return Step::kMore;
  }
  // Anything else, a control, ESC or a high byte, is no part of any sequence.
  return escape::isFinalByte(byte) ? Step::kDone : Step::kNotPart;
}

}  // namespace teller
