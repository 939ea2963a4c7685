// The consistency report: what the export or the import would silently
// drop, cut, default or get wrong, found by reading what exists and
// changing nothing; then what they would change against the tables in the
// work folder and the timetable file in the TEBA folder. The command line
// prints it; the windows show it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tht::report {

struct Result {
  // False when the TEBA folder does not exist: nothing else was looked at,
  // and the one line says so. (The windows then show the runs' own
  // notice of a missing folder instead, core/error_texts.h.)
  bool tebaFolderExists = true;
  // One finding a line, naming the file and its line (or table row) first;
  // lines that are no problem start with "nota: ". Code page 1252, without
  // line ends.
  std::vector<std::string> lines;
  // How many lines are findings (notes are not counted).
  size_t problems = 0;

  // What the transfers would change, one line each in the same form: a
  // row, code or lesson added, removed or changed, a table or timetable
  // file made new; lines that sum up or are notes are not counted.
  std::vector<std::string> changes;
  size_t changeCount = 0;
};

// Reports on the TEBA files of `tebaFolder` (no final separator needed)
// and, when SOLUC and DIASHORAST are both there, on the timetable in
// `workFolder`; then compares the tables the export would write (the
// export's own steps run in a scratch folder, removed afterwards) with those in
// `workFolder`, and the lessons the import would write with the timetable
// file in `tebaFolder`. Nothing is written in either folder.
Result check(const std::string& tebaFolder, const std::string& workFolder);

// "N aviso(s)." or "Sin avisos.".
std::string countLine(const Result& result);

// "N cambio(s)." or "Sin cambios.".
std::string changeCountLine(const Result& result);

// The findings as text: every line followed by "\n", then the count line
// and "\n" (no count line for a missing TEBA folder).
std::string findingsText(const Result& result);

// The whole report as one text: the findings as findingsText() gives them;
// then, unless the TEBA folder is missing, an empty line, the heading of the
// changes, each change line and the change count line, each followed by
// "\n".
std::string text(const Result& result);

}  // namespace tht::report
