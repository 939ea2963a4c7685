// What the report learns of a TEBA file's bytes, header and trailer while
// the file is read for its records: gathered line by line as the export's
// reading gives them, so that each file is read once for all of its checks.
#pragma once

#include <cstddef>
#include <string>

namespace tht::report {

class TebaShape {
 public:
  // Takes in line `number` (from 1), in file order.
  void add(size_t number, const std::string& line);

  size_t lines() const { return lines_; }
  const std::string& first() const { return first_; }  // line 1, empty for an empty file
  bool endsInTrailer() const { return endsInTrailer_; }
  const std::string& trailer() const { return trailer_; }  // the last line, when a trailer
  bool anyHeaderLine() const { return anyHeaderLine_; }     // some line has "0" in column 1

  // A byte-order mark of UTF-16, or NULs in every other position of line 1.
  bool utf16() const;
  // Line 1 starts with the byte-order mark of UTF-8, EF BB BF.
  bool utf8Mark() const;
  // Every line is valid UTF-8 and some line, the mark left aside, holds a
  // multi-byte sequence.
  bool utf8() const { return validUtf8_ && utf8Lines_ > 0; }
  size_t firstUtf8Line() const { return firstUtf8Line_; }
  size_t utf8Lines() const { return utf8Lines_; }
  // The run of letters (ASCII ones and bytes from 0x80) around that line's
  // first multi-byte sequence.
  const std::string& utf8Word() const { return utf8Word_; }

 private:
  void scanUtf8(size_t number, const std::string& line);

  size_t lines_ = 0;
  std::string first_;
  bool endsInTrailer_ = false;
  std::string trailer_;
  bool anyHeaderLine_ = false;
  bool validUtf8_ = true;
  size_t utf8Lines_ = 0;
  size_t firstUtf8Line_ = 0;
  std::string utf8Word_;
};

}  // namespace tht::report
