// Small schools for the report's tests: a school of level ESO, course 1,
// written into a TEBA folder with each file's header and trailer, and its
// timetable as SOLUC and DIASHORAST.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "teba/records.h"
#include "tests/support/teba_records.h"
#include "tests/support/temp_folder.h"
#include "tests/support/work_tables.h"

namespace tht::test {

// Groups of level ESO, course 1; assignments without a unit; hours for ESO 1.
inline std::string group(const std::string& unit, const std::string& code, const std::string& shift) {
  return group(unit, code, "ESO", "1", shift);
}
inline std::string assignment(const std::string& groupCode, const std::string& subjectCode) {
  return assignment("", groupCode, subjectCode);
}
inline std::string hours(const std::string& subjectCode, const std::string& written) {
  return hours("ESO", "1", subjectCode, written);
}

// The data records of each TEBA file, by file name.
using TebaRecords = std::map<std::string, std::vector<std::string>>;

// Writes each file of `files` into `folder` as TEBA writes it: its header,
// its records and, after any record, the trailer with their count, each line
// ended by CR LF; `leftOut` names a file not written.
inline void writeTebaFolder(const TempFolder& folder, const TebaRecords& files, const char* leftOut = nullptr) {
  for (const auto& [file, records] : files) {
    if (leftOut && file == leftOut) continue;
    const std::string name = upperAscii(file), centre = "28040123", written = "150920250912";
    std::string text = headerRecord(name, centre, written) + "\r\n";
    for (const std::string& record : records) text += record + "\r\n";
    if (!records.empty()) text += trailerRecord(name, centre, written, records.size()) + "\r\n";
    folder.write(file, text);
  }
}

struct PlacedLesson {
  int day, period;
  const char *teacher, *group, *subject, *room;
};

// SOLUC in `work`, one row a lesson, PROF five wide.
inline void writeLessons(const std::string& work, const std::vector<PlacedLesson>& lessons) {
  std::vector<std::vector<std::string>> rows;
  for (const PlacedLesson& lesson : lessons)
    rows.push_back({std::to_string(lesson.day), std::to_string(lesson.period), lesson.teacher, lesson.group,
                    lesson.subject, lesson.room});
  writeSoluc(work, rows, 5);
}

}  // namespace tht::test
