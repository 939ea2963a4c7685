// A TEBA file's data records read the export's way, with their line numbers;
// a missing or unreadable file is a finding.
#include "report/teba_input.h"

#include "platform/error.h"
#include "platform/files.h"
#include "teba/records.h"
#include "teba/teba_lines.h"

namespace tht::report {

TebaInput::TebaInput(const std::string& folder, const TebaFile& file, Findings& findings)
    : file_(file), path_(resolveInFolder(folder, file.name)) {
  if (!fileExists(path_)) {
    findings.problem(file.name, "no existe; la exportaci\xF3n no lo puede leer");
    return;
  }
  present_ = true;
  try {
    TebaLines lines(path_, file);
    std::string line;
    while (lines.nextLine(line)) {
      shape_.add(lines.lineNumber(), line);
      if (!isSkipped(line, file.expectedName)) records_.push_back({lines.lineNumber(), line});
    }
    readable_ = true;
  } catch (const Error& error) {
    records_.clear();
    shape_ = TebaShape();
    findings.problem(file.name, error.what());
  }
  if (readable_ && shape_.utf16()) {
    records_.clear();
    readable_ = false;
  }
}

}  // namespace tht::report
