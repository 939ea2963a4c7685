// A TEBA file's first and last lines and its encoding, gathered line by line.
#include "report/teba_shape.h"

#include <cstdint>
#include <cstring>

namespace tht::report {
namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// The length of the well-formed UTF-8 sequence at `p` (1 for ASCII), or 0:
// no overlong forms, no surrogates, nothing above U+10FFFF.
size_t sequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char lead = p[0];
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (static_cast<size_t>(end - p) < length || p[1] < low || p[1] > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  return length;
}

bool nulEveryOther(const std::string& line, size_t from) {
  bool other = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (i % 2 == from && line[i] != '\0') return false;
    if (i % 2 != from && line[i] != '\0') other = true;
  }
  return other;
}

}  // namespace

void TebaShape::add(size_t number, const std::string& line) {
  lines_ = number;
  if (number == 1) first_ = line;
  const char type = line.empty() ? '\0' : line[0];
  endsInTrailer_ = type == '9';
  if (endsInTrailer_) trailer_ = line;
  if (type == '0') anyHeaderLine_ = true;
  if (validUtf8_) scanUtf8(number, line);
}

void TebaShape::scanUtf8(size_t number, const std::string& line) {
  const auto* begin = reinterpret_cast<const unsigned char*>(line.data());
  const auto* end = begin + line.size();
  const auto* p = begin;
  if (number == 1 && line.compare(0, 3, kUtf8Mark) == 0) p += 3;  // the mark has its own finding
  const unsigned char* firstSequence = nullptr;
  while (p < end) {
    // Most text is ASCII: eight bytes at a time while no byte has its high bit.
    uint64_t eight = 0;
    while (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & 0x8080808080808080u) == 0)) p += 8;
    if (p == end) break;
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const size_t length = sequenceLength(p, end);
    if (length == 0) {
      validUtf8_ = false;
      return;
    }
    if (!firstSequence) firstSequence = p;
    p += length;
  }
  if (!firstSequence) return;
  if (++utf8Lines_ > 1) return;
  firstUtf8Line_ = number;
  const auto* from = firstSequence;
  const auto* to = firstSequence;
  // A run of letters: fixed-width fields may stand with no blank between.
  const auto letter = [](unsigned char c) { return c >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  while (from > begin && letter(from[-1])) --from;
  while (to < end && letter(*to)) ++to;
  if (number == 1 && from < begin + 3 && line.compare(0, 3, kUtf8Mark) == 0) from = begin + 3;
  utf8Word_.assign(reinterpret_cast<const char*>(from), static_cast<size_t>(to - from));
}

bool TebaShape::utf16() const {
  if (first_.compare(0, 2, "\xFF\xFE") == 0 || first_.compare(0, 2, "\xFE\xFF") == 0) return true;
  return first_.size() >= 2 && (nulEveryOther(first_, 0) || nulEveryOther(first_, 1));
}

bool TebaShape::utf8Mark() const { return first_.compare(0, 3, kUtf8Mark) == 0; }

}  // namespace tht::report
