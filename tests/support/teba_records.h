// TEBA files for the tests: lines with each text at its column, whole files
// with their header and trailer, and the data records of each file laid
// out in the columns the export reads.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tht::test {

// A line with each text placed at its 1-based column, blanks between.
inline std::string line(std::vector<std::pair<size_t, std::string>> placed) {
  std::string out;
  for (const auto& [column, text] : placed) {
    if (out.size() < column - 1) out.resize(column - 1, ' ');
    out.replace(column - 1, text.size(), text);
  }
  return out;
}

// A header record: "0", the file's own name, the centre's code and the stamp.
inline std::string headerOf(const std::string& ownName, const std::string& centre8, const std::string& stamp) {
  return line({{1, "0"}, {2, ownName}, {52, centre8}, {60, stamp}});
}

// A TEBA file: its header, the given lines and its trailer, CR LF ends.
inline std::string tebaFile(const std::string& ownName, const std::vector<std::string>& lines) {
  std::string out = headerOf(ownName, "41000000", "010920240800") + "\r\n";
  for (const std::string& l : lines) out += l + "\r\n";
  out += line({{1, "9"}, {2, ownName}, {52, "41000000"}, {60, "010920240801"}}) + std::to_string(lines.size()) + "\r\n";
  return out;
}

// The data records, one kind a file.
inline std::string subject(const std::string& code, const std::string& longCode, const std::string& name) {
  return line({{1, "1"}, {2, code}, {6, longCode}, {26, name}});  // teba_asignat.txt
}
inline std::string teacher(const std::string& code, const std::string& name, const std::string& department) {
  return line({{1, "1"}, {2, code}, {6, name}, {96, department}});  // teba_prof.txt
}
inline std::string room(const std::string& code, const std::string& name) {
  return line({{1, "1"}, {12, code}, {86, name}});  // teba_aulas.txt
}
inline std::string group(const std::string& unit, const std::string& code, const std::string& level,
                         const std::string& course, const std::string& shift) {
  return line({{1, "1"}, {2, unit}, {12, code}, {16, level}, {22, course}, {35, shift}});  // teba_grupo.txt
}
inline std::string assignment(const std::string& unit, const std::string& groupCode, const std::string& subjectCode) {
  return line({{1, "1"}, {2, unit}, {12, groupCode}, {16, subjectCode}});  // teba_asignatgrupo.txt
}
inline std::string hours(const std::string& level, const std::string& course, const std::string& subjectCode,
                         const std::string& written) {
  return line({{1, "1"}, {2, level}, {8, course}, {24, subjectCode}, {28, written}});  // teba_asignatcurso.txt
}
inline std::string slot(const std::string& code, const std::string& day, const std::string& start,
                        const std::string& end) {
  return line({{1, "1"}, {5, code}, {9, day}, {10, start}, {14, end}});  // teba_sesiones.txt
}

}  // namespace tht::test
