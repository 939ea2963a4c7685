// Small schools for the report's tests: TEBA data records laid out in the
// columns the export reads, a TEBA folder written from them, and SOLUC.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tables/table.h"
#include "tests/support/temp_folder.h"

namespace tht::test {

inline std::string pad(const std::string& text, size_t width) {
  return text + std::string(width - std::min(width, text.size()), ' ');
}
inline std::string subject(const std::string& code, const std::string& longCode, const std::string& name) {
  return "1" + pad(code, 4) + pad(longCode, 20) + name;
}
inline std::string teacher(const std::string& code, const std::string& name, const std::string& department) {
  return "1" + pad(code, 4) + pad(name, 90) + department;
}
inline std::string room(const std::string& code, const std::string& name) {
  return "1" + pad("", 10) + pad(code, 4) + pad("", 70) + name;
}
inline std::string group(const std::string& unit, const std::string& code, const std::string& shift) {
  return "1" + pad(unit, 10) + pad(code, 4) + "ESO   1            " + shift;  // level ESO, course 1
}
inline std::string assignment(const std::string& groupCode, const std::string& subjectCode) {
  return "1" + pad("", 10) + pad(groupCode, 4) + subjectCode;
}
inline std::string hours(const std::string& subjectCode, const std::string& written) {
  return "1ESO   1               " + pad(subjectCode, 4) + written;
}
inline std::string slot(const std::string& code, const std::string& day, const std::string& start, const std::string& end) {
  return "1   " + pad(code, 4) + day + pad(start, 4) + end;
}

// The data records of each TEBA file, by file name.
using TebaRecords = std::map<std::string, std::vector<std::string>>;

// Writes each file of `files` into `folder`: a header line, then its
// records, each ended by CR LF; `left out` names a file not written.
inline void writeTebaFolder(const TempFolder& folder, const TebaRecords& files, const char* leftOut = nullptr) {
  for (const auto& [file, records] : files) {
    if (leftOut && file == leftOut) continue;
    std::string text = "0" + file + "\r\n";  // the header
    for (const std::string& record : records) text += record + "\r\n";
    folder.write(file, text);
  }
}

struct PlacedLesson {
  int day, period;
  const char *teacher, *group, *subject, *room;
};

// SOLUC in `work`, one row a lesson.
inline void writeSoluc(const std::string& work, const std::vector<PlacedLesson>& lessons) {
  using tables::FieldKind;
  tables::createTable(work, "SOLUC", {{"DIA", FieldKind::Integer, 0}, {"HORA", FieldKind::Integer, 0},
                                      {"PROF", FieldKind::String, 5}, {"CODGRUPO", FieldKind::String, 4},
                                      {"ASIG", FieldKind::String, 4}, {"AULA", FieldKind::String, 4}});
  tables::Table soluc;
  soluc.open(work, "SOLUC.DBF", tables::OpenMode::Shared);
  for (const PlacedLesson& lesson : lessons) {
    soluc.append();
    soluc.setInteger("DIA", lesson.day);
    soluc.setInteger("HORA", lesson.period);
    soluc.setString("PROF", lesson.teacher);
    soluc.setString("CODGRUPO", lesson.group);
    soluc.setString("ASIG", lesson.subject);
    soluc.setString("AULA", lesson.room);
    soluc.post();
  }
  soluc.close();
}

}  // namespace tht::test
