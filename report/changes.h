// The report's second part: what the export and the import would change
// against what the work folder and the TEBA folder hold now.
#pragma once

#include <optional>
#include <string>

#include "import/timetable.h"
#include "report/findings.h"
#include "report/report.h"

namespace tht::report {

// How the comparisons write their lines: "<where>: <text>", one line each.
class Changes {
 public:
  explicit Changes(Result& result) : result_(result) {}
  // A change: counted.
  void change(const std::string& where, const std::string& text) {
    add(where + ": " + text);
    ++result_.changeCount;
  }
  // A line that sums changes up: not counted.
  void summary(const std::string& where, const std::string& text) { add(where + ": " + text); }
  // Why something is not compared, or stays as it is: not counted.
  void note(const std::string& where, const std::string& text) { add("nota: " + where + ": " + text); }

 private:
  void add(std::string line) {
    if (line.find_first_of("\r\n") != std::string::npos) line = oneLine(line);
    result_.changes.push_back(std::move(line));
  }

  Result& result_;
};

// Runs the export's six steps from `tebaFolder` (ending in a separator) into
// a scratch folder (where an earlier step's table that no step wrote is the
// work folder's copy, for the steps that read it), and compares each table
// they write there with the one in `workFolder`:
// rows by code (by subject and group in ASIGT, by slot in DIASHORAST) new,
// gone, or with other values. A step that would stop the export, and one
// skipped for want of its file, are told as notes.
void compareExport(const std::string& tebaFolder, const std::string& workFolder, Changes& changes);

// When SOLUC and DIASHORAST are in `workFolder` and the import would get as
// far as its lessons (`notation` known), compares the lessons it would write
// with the data records of the timetable file in `tebaFolder`: how many
// are added and removed, the same by group and by teacher, then each one.
void compareTimetable(const std::string& tebaFolder, const std::string& workFolder,
                      std::optional<DayNotation> notation, Changes& changes);

}  // namespace tht::report
