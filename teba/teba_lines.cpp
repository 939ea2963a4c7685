// A TEBA file's lines and data records, read line by line or whole as its
// entry says.
#include "teba/teba_lines.h"

#include "teba/records.h"

namespace tht {

TebaLines::TebaLines(const std::string& path, const TebaFile& file) : file_(file) {
  if (file.reading == TebaReading::LineByLine) {
    byLine_.emplace(path);
  } else {
    whole_.emplace(path);
  }
}

bool TebaLines::nextLine(std::string& line) {
  if (whole_) {
    if (!whole_->nextLine(line)) return false;
  } else {
    if (byLine_->eof()) return false;
    byLine_->readLine(line);
  }
  ++lineNumber_;
  return true;
}

bool TebaLines::nextRecord(std::string& line) {
  while (nextLine(line)) {
    if (!isSkipped(line, file_.expectedName)) return true;
  }
  return false;
}

}  // namespace tht
