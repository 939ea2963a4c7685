// What in the work folder or the TEBA folder would stop the export or the
// import: a missing work folder, tables another program holds or that are
// read-only, a timetable file that cannot be replaced. Nothing is written;
// whether another program holds a file is asked as the export's step asks
// it, by a look that leaves no handle or lock behind.
#include <array>

#include "import/timetable.h"
#include "platform/files.h"
#include "platform/replacing.h"
#include "report/checks.h"
#include "tables/table_file.h"

namespace tht::report {
namespace {

// The export's steps in the order the run calls them: the file each reads
// (a step whose file is missing touches no table) and the table it replaces.
struct Step {
  const TebaInput& input;
  const char* table;
};

std::array<Step, 6> exportSteps(const TebaInputs& inputs) {
  return {{{inputs.subjects, "ASIGNOMT"},
           {inputs.teachers, "PROFT"},
           {inputs.rooms, "AULAT"},
           {inputs.groups, "GRUPOST"},
           {inputs.assignments, "ASIGT"},
           {inputs.sessions, "DIASHORAST"}}};
}

const char* const kOrdinals[] = {"primer", "segundo", "tercer", "cuarto", "quinto", "sexto"};

const char kHeld[] = "la tabla est\xE1 abierta en otro programa";
const char kCloseTables[] = "; cierre antes las tablas en Horavent";

std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " y " : ", ") + names[i];
  return text;
}

// "la exportación se detendría en su segundo paso, después de reemplazar
// ASIGNOMT": the step of `stop` and the tables of the steps before it.
std::string exportStops(size_t stop, const std::vector<std::string>& replaced) {
  std::string text = std::string("la exportaci\xF3n se detendr\xED" "a en su ") + kOrdinals[stop] + " paso";
  if (!replaced.empty()) text += ", despu\xE9s de reemplazar " + listed(replaced);
  return text;
}

// The first table of a step that would stop the export there.
void checkExportTables(const std::string& workFolder, const TebaInputs& inputs, Findings& findings) {
  const std::array<Step, 6> steps = exportSteps(inputs);
  std::vector<std::string> replaced;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!steps[i].input.present()) continue;
    const std::string name = std::string(steps[i].table) + ".DBF";
    const std::string path = resolveInFolder(workFolder, name);
    if (fileExists(path)) {
      // Asked as the step itself asks before it replaces the table.
      if (tables::isLockedByOthers(path)) {
        findings.problem(name, kHeld + (": " + exportStops(i, replaced)) + kCloseTables);
        return;
      }
      if (isReadOnlyFile(path)) {
        findings.problem(name, "la tabla es de solo lectura: " + exportStops(i, replaced) +
                                   "; qu\xEDtele el atributo de solo lectura");
        return;
      }
    }
    replaced.push_back(steps[i].table);
  }
}

// The import opens its six tables exclusively, in this order.
void checkImportTables(const std::string& workFolder, Findings& findings) {
  for (const char* table : {"SOLUC", "GRUPOST", "PROFT", "AULAT", "ASIGNOMT", "DIASHORAST"}) {
    const std::string name = std::string(table) + ".DBF";
    const std::string path = resolveInFolder(workFolder, name);
    if (fileExists(path) && tables::isLockedByOthers(path))
      findings.problem(name, kHeld + std::string(": la importaci\xF3n se detendr\xED" "a al abrirla, pues la abre "
                                                 "en exclusiva") + kCloseTables);
  }
}

void checkTimetableFile(const std::string& tebaFolder, Findings& findings) {
  const std::string path = resolveInFolder(tebaFolder + pathSeparator(), kTimetableFileName);
  if (!replacingIsRefused(path)) return;
  const std::string stops =
      ": la importaci\xF3n no podr\xED" "a reemplazarlo y se detendr\xED" "a al final, sin escribir nada";
  if (isReadOnlyFile(path))
    findings.problem(kTimetableFileName,
                     "el archivo es de solo lectura" + stops + "; qu\xEDtele el atributo de solo lectura");
  else
    findings.problem(kTimetableFileName, "el archivo est\xE1 abierto en otro programa" + stops + "; ci\xE9rrelo antes");
}

}  // namespace

void checkFolders(const std::string& tebaFolder, const std::string& workFolder, const TebaInputs& inputs,
                  Findings& findings) {
  if (!folderExists(workFolder)) {
    // The first step that reads its file is the first to need the folder.
    const std::array<Step, 6> steps = exportSteps(inputs);
    size_t first = 0;
    while (first < steps.size() && !steps[first].input.present()) ++first;
    std::string text = "la carpeta de trabajo no existe: ";
    if (first < steps.size())
      text += std::string("la exportaci\xF3n se detendr\xED" "a en su ") + kOrdinals[first] +
              " paso (el programa no la crea) y ";
    findings.problem(workFolder, text + "la importaci\xF3n no tendr\xED" "a tablas que leer; cr\xE9" "ela antes");
  } else {
    checkExportTables(workFolder, inputs, findings);
    checkImportTables(workFolder, findings);
  }
  checkTimetableFile(tebaFolder, findings);
}

}  // namespace tht::report
