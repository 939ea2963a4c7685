// The consistency report run over both folders, and its text.
#include "report/report.h"

#include "platform/files.h"
#include "report/changes.h"
#include "report/checks.h"

namespace tht::report {

// Runs every check against what the folders hold now, then the two comparisons; findings and
// changes go into separate lists of the same Result, so each list keeps its own count.
Result check(const std::string& tebaFolder, const std::string& workFolder) {
  Result result;
  Findings findings(result);
  const std::string folder = tebaFolder + pathSeparator();
  // A missing TEBA folder ends the run with one finding and tebaFolderExists set false, which
  // makes findingsText() and text() leave out the count line and all the changes.
  if (!folderExists(folder)) {
    result.tebaFolderExists = false;
    findings.problem(tebaFolder, "no existe la carpeta");
    return result;
  }
  const TebaInputs inputs{{folder, kSubjectsFile, findings},     {folder, kTeachersFile, findings},
                          {folder, kRoomsFile, findings},        {folder, kGroupsFile, findings},
                          {folder, kAssignmentsFile, findings},  {folder, kSubjectCourseFile, findings},
                          {folder, kSessionsFile, findings}};
  // Each check appends in turn, so this call order is the order of the report's findings.
  checkShapes(inputs, findings);
  checkCatalogues(inputs, findings);
  checkAssignments(inputs, findings);
  // The day notation found here is passed to both the timetable check and the timetable
  // comparison.
  const std::optional<DayNotation> notation = checkSessions(inputs.sessions, findings);
  checkTimetable(workFolder, notation, cataloguesOf(inputs), findings);
  checkFolders(tebaFolder, workFolder, inputs, findings);

  Changes changes(result);
  compareExport(folder, workFolder, changes);
  compareTimetable(folder, workFolder, notation, changes);
  return result;
}

std::string countLine(const Result& result) {
  return result.problems == 0 ? std::string("Sin avisos.") : std::to_string(result.problems) + " aviso(s).";
}

std::string findingsText(const Result& result) {
  std::string all;
  for (const std::string& line : result.lines) all.append(line).append(1, '\n');
  if (result.tebaFolderExists) all.append(countLine(result)).append(1, '\n');
  return all;
}

std::string oneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR directly before an LF is dropped, so the pair becomes one space: "a\r\nb" gives "a b",
    // while "a\r\rb" gives "a  b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one break
    line.push_back(text[i] == '\r' || text[i] == '\n' ? ' ' : text[i]);
  }
  return line;
}

std::string changeCountLine(const Result& result) {
  return result.changeCount == 0 ? std::string("Sin cambios.") : std::to_string(result.changeCount) + " cambio(s).";
}

std::string text(const Result& result) {
  std::string all = findingsText(result);
  if (!result.tebaFolderExists) return all;
  all.append("\nCambios que har\xE1 el traspaso:\n");
  for (const std::string& line : result.changes) all.append(line).append(1, '\n');
  all.append(changeCountLine(result)).append(1, '\n');
  return all;
}

}  // namespace tht::report
