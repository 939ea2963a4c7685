// The report on damaged TEBA files and on folders the transfer cannot use:
// each damage made to a copy of the sample school, each folder case built
// beside it (a lock held by this test), with the exact findings it adds to
// the undamaged school's report, every file and lock left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/handles.h"
#include "report/report.h"
#include "tables/table.h"
#include "tests/support/temp_folder.h"

namespace tht::test {
namespace {

namespace fs = std::filesystem;

// A copy of the sample school, a work folder, and what a case holds open or
// makes read-only.
class Scene {
 public:
  // Copies every file directly in the sample school folder, not its subfolders, into a fresh TEBA
  // folder; the work folder starts empty.
  Scene() {
    for (const auto& entry : fs::directory_iterator(sourceDir() + "/examples/sample-school"))
      fs::copy_file(entry.path(), teba.file(entry.path().filename().string()));
    // Starts as the work folder itself. When a case moves it, only the path handed to the report
    // changes.
    workPath = work.path();
  }
  // Drops every held handle first, then gives owner write permission back to each path made
  // read-only.
  ~Scene() {
    held_.clear();
    for (const std::string& path : readOnly_)
      fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  }

  // Rewrites a TEBA file's lines (without their CR LF), or its bytes.
  void edit(const std::string& name, const std::function<void(std::vector<std::string>&)>& change) const {
    // Splits the file on CR LF, so 'a\r\nb\r\n' gives {'a', 'b'}; any bytes after the last CR LF
    // are not kept. Each line is written back with CR LF, the last one included.
    const std::string bytes = readBytes(teba.file(name));
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(bytes.substr(at, end - at));
    change(lines);
    std::string joined;
    for (const std::string& line : lines) joined += line + "\r\n";
    teba.write(name, joined);
  }
  // Passes the file's whole bytes through the function and writes back what it returns, for
  // encoding changes that line editing cannot make.
  void recode(const std::string& name, const std::function<std::string(const std::string&)>& recoded) const {
    teba.write(name, recoded(readBytes(teba.file(name))));
  }

  // A table of the export's or the import's in the work folder.
  std::string table(const std::string& name) const {
    // Creates a table with a single four-character CODIGO field. The cases need only that the
    // table exists, is held or is read-only, not what it holds.
    tables::createTable(work.path(), name, {{"CODIGO", tables::FieldKind::String, 4}});
    return work.file(name + ".DBF");
  }
  // Held open as the timetabling product holds the tables it has loaded.
  void hold(const std::string& path) {
    // The result of open must be false for the case to go on. The handle stays in held_ until the
    // Scene ends, and the path is kept so the test can check at the end that it is still held.
    held_.push_back(std::make_unique<RandomAccessFile>());
    ASSERT_FALSE(held_.back()->open(path, RandomAccessFile::Access::SharedReadWrite)) << path;
    heldPaths.push_back(path);
  }
  // Takes away every write bit and records the path, so the destructor can give the owner's bit
  // back.
  void makeReadOnly(const std::string& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    readOnly_.push_back(path);
  }

  TempFolder teba, work;
  std::string workPath;  // a case may point it elsewhere
  // Paths the test checks are still held after the report has run.
  std::vector<std::string> heldPaths;

 private:
  std::vector<std::unique_ptr<RandomAccessFile>> held_;
  std::vector<std::string> readOnly_;
};

// Every file under the two folders, by path, byte for byte.
std::map<std::string, std::string> contents(const Scene& scene) {
  // Keyed by full path, so the same name in the two folders is kept apart. Only each folder's own
  // entries are read, not those of subfolders.
  std::map<std::string, std::string> all;
  for (const std::string& folder : {scene.teba.path(), scene.work.path()})
    for (const auto& entry : fs::directory_iterator(folder))
      all[entry.path().string()] = readBytes(entry.path().string());
  return all;
}

// Puts '<work>' in place of every occurrence of the work folder's path, so the expected lines need
// not know the temporary folder.
std::vector<std::string> reportLines(const report::Result& result, const std::string& work) {
  std::vector<std::string> lines = result.lines;
  for (std::string& line : lines)
    for (size_t at; (at = line.find(work)) != std::string::npos;) line.replace(at, work.size(), "<work>");
  return lines;
}

// UTF-16 little-endian of ASCII bytes, as Notepad's "Unicode" saves them,
// with or without its byte-order mark.
std::string utf16(const std::string& ascii, bool mark) {
  // Each ASCII byte is followed by a zero byte, so 'AB' becomes 'A', 0, 'B', 0; with the mark, the
  // bytes FF FE come first.
  std::string bytes = mark ? "\xFF\xFE" : "";
  for (const char c : ascii) bytes += std::string(1, c) + '\0';
  return bytes;
}

// These are the tails of the expected lines. kResave ends the encoding findings and kCopyAgain
// those for a cut or miscounted file. kStop begins the export's stop, followed by the name of the
// step. kImportHeld follows a held table's name, and kTimetableStops follows the timetable file's
// problem.
const char kResave[] = ". Gu\xE1rdelo como ANSI (Windows-1252) o vuelva a exportarlo desde TEBA";
const char kCopyAgain[] = "; vuelva a copiarlo o a exportarlo desde TEBA";
const char kStop[] = "la exportaci\xF3n se detendr\xED" "a en su ";
const char kImportHeld[] =
    ": la tabla est\xE1 abierta en otro programa: la importaci\xF3n se detendr\xED" "a al abrirla, pues la abre en "
    "exclusiva; cierre antes las tablas en Horavent";
const char kTimetableStops[] = ": la importaci\xF3n no podr\xED" "a reemplazarlo y se detendr\xED" "a al final, sin escribir nada";

// The damage function takes the Scene by reference because cases hold files and move workPath.
struct Case {
  const char* name;
  std::function<void(Scene&)> damage;
  std::vector<std::string> added;  // the report's lines that the undamaged school's lacks, in order
};

// Refused on Windows only: a rename replaces a file whatever its permission
// bits and advisory locks.
std::vector<std::string> onWindows(std::vector<std::string> lines) {
#ifdef _WIN32
  // On other systems no added line is expected, so there the two timetable-file cases check that
  // the report adds nothing.
  return lines;
#else
  (void)lines;
  return {};
#endif
}

// Undamaged only creates ASIGNOMT and expects no added line, so an existing table alone adds no
// finding.
const Case kCases[] = {
    {"Undamaged", [](Scene& scene) { scene.table("ASIGNOMT"); }, {}},
    {"Utf8", [](Scene& scene) { scene.recode("teba_prof.txt", cp1252ToUtf8); },
     {std::string("teba_prof.txt:2: el archivo est\xE1 en UTF-8 y no en Windows-1252: 'GALMGarc\xC3\xAD" "a' se exporta as\xED en "
                  "vez de 'GALMGarc\xED" "a', y cada letra as\xED corre una columna los campos que la siguen en su l\xEDnea; lo "
                  "mismo en 30 l\xEDneas m\xE1s") +
      kResave}},
    {"Utf8Mark",
     [](Scene& scene) { scene.recode("teba_asignat.txt", [](const std::string& bytes) { return "\xEF\xBB\xBF" + bytes; }); },
     {std::string("teba_asignat.txt:1: el archivo empieza con la marca de UTF-8 (EF BB BF): su cabecera no se reconoce y se "
                  "exporta como un dato, y la importaci\xF3n escribir\xE1 TEBA_HORARIO.TXT sin c\xF3" "digo de centro") +
          kResave,
      std::string("teba_asignat.txt:42: el registro final dice 40 registros y el archivo tiene 41: puede estar cortado o a "
                  "medio editar") +
          kCopyAgain,
      "teba_asignat.txt:1: CODLARGO de ASIGNOMT tiene 8 caracteres: 'EBA_ASIGNAT.TXT' se guarda como 'EBA_ASIG'"}},
    {"Utf16", [](Scene& scene) { scene.recode("teba_aulas.txt", [](const std::string& b) { return utf16(b, true); }); },
     {std::string("teba_aulas.txt:1: el archivo est\xE1 en UTF-16 y no en Windows-1252: no se puede leer como un archivo "
                  "de TEBA") +
      kResave}},
    {"Utf16WithoutMark",
     [](Scene& scene) { scene.recode("teba_aulas.txt", [](const std::string& b) { return utf16(b, false); }); },
     {std::string("teba_aulas.txt:1: el archivo est\xE1 en UTF-16 y no en Windows-1252: no se puede leer como un archivo "
                  "de TEBA") +
      kResave}},
    {"AnotherSchool", [](Scene& scene) { scene.edit("teba_prof.txt", [](auto& lines) { lines[0].replace(51, 8, "28079999"); }); },
     {"teba_prof.txt:1: el archivo es del centro '28079999' y teba_asignat.txt del '28040123': vuelva a exportar desde "
      "TEBA los archivos de un solo centro"}},
    {"AnotherExport", [](Scene& scene) { scene.edit("teba_prof.txt", [](auto& lines) { lines[0].replace(59, 12, "030320260830"); }); },
     {"teba_prof.txt:1: el archivo se escribi\xF3 el 03/03/2026 08:30 y teba_asignat.txt el 15/09/2025 09:12: son de "
      "exportaciones distintas; vuelva a exportar desde TEBA todos los archivos a la vez"}},
    {"ExportsADayApart",  // within 24 hours is one export; a minute more is not
     [](Scene& scene) {
       // 09:12 on the 16th is exactly 24 hours after teba_asignat.txt's 09:12 on the 15th, so it
       // is not reported.
       scene.edit("teba_prof.txt", [](auto& lines) { lines[0].replace(59, 12, "160920250912"); });
       // 09:13 is one minute past 24 hours, so only this file is named.
       scene.edit("teba_aulas.txt", [](auto& lines) { lines[0].replace(59, 12, "160920250913"); });
     },
     {"teba_aulas.txt:1: el archivo se escribi\xF3 el 16/09/2025 09:13 y teba_asignat.txt el 15/09/2025 09:12: son de "
      "exportaciones distintas; vuelva a exportar desde TEBA todos los archivos a la vez"}},
    {"NoValidDate", [](Scene& scene) { scene.edit("teba_grupo.txt", [](auto& lines) { lines[0].replace(59, 12, "290220250912"); }); },
     {"teba_grupo.txt:1: el archivo se escribi\xF3 el '290220250912', que no es una fecha, y teba_asignat.txt el "
      "15/09/2025 09:12: son de exportaciones distintas; vuelva a exportar desde TEBA todos los archivos a la vez"}},
    {"NoHeader",
     [](Scene& scene) { scene.edit("teba_prof.txt", [](auto& lines) { lines.erase(lines.begin()); }); },
     {std::string("teba_prof.txt:1: el archivo no empieza con su cabecera (TEBA_PROF.TXT): puede estar cortado o no ser "
                  "de TEBA") +
          kCopyAgain,
      "teba_prof.txt:13: c\xF3" "digo de profesor 'galm' repetido: no se exporta, queda el de la l\xEDnea 1 ('GALM')"}},
    {"AnotherFilesHeader", [](Scene& scene) { scene.edit("teba_prof.txt", [](auto& lines) { lines[0].replace(1, 21, "TEBA_ASIGNATCURSO.TXT"); }); },
     {"teba_prof.txt:1: la cabecera es de TEBA_ASIGNATCURSO.TXT, no de TEBA_PROF.TXT: el archivo tiene el nombre de "
      "otro; vuelva a exportarlo desde TEBA"}},
    {"CutShort",  // its last 64 assignments and its trailer
     [](Scene& scene) { scene.edit("teba_asignatgrupo.txt", [](auto& lines) { lines.resize(lines.size() - 65); }); },
     {std::string("teba_asignatgrupo.txt:80: el archivo acaba sin su registro final: puede estar cortado") + kCopyAgain}},
    {"WrongCount", [](Scene& scene) { scene.edit("teba_aulas.txt", [](auto& lines) { lines[21].replace(71, 2, "25"); }); },
     {std::string("teba_aulas.txt:22: el registro final dice 25 registros y el archivo tiene 20: puede estar cortado o "
                  "a medio editar") +
      kCopyAgain}},
    {"NoWorkFolder", [](Scene& scene) { scene.workPath = scene.work.file("HTEMP"); },
     {"nota: " + std::string("<work>") + fs::path("/HTEMP").make_preferred().string() +
          ": no hay SOLUC.DBF y DIASHORAST.DBF: no se revisa el horario",
      "<work>" + fs::path("/HTEMP").make_preferred().string() +
          ": la carpeta de trabajo no existe: " + kStop + "primer paso (el programa no la crea) y la importaci\xF3n no "
          "tendr\xED" "a tablas que leer; cr\xE9" "ela antes"}},
    {"ExportTableHeld",
     [](Scene& scene) {
       // ASIGNOMT is present and free while PROFT is held, so the export's expected stop is its
       // second step. The import's lines still name both held tables, GRUPOST first.
       scene.table("ASIGNOMT");
       scene.hold(scene.table("PROFT"));
       scene.hold(scene.table("GRUPOST"));  // not reached
     },
     {std::string("PROFT.DBF: la tabla est\xE1 abierta en otro programa: ") + kStop +
          "segundo paso, despu\xE9s de reemplazar ASIGNOMT; cierre antes las tablas en Horavent",
      std::string("GRUPOST.DBF") + kImportHeld, std::string("PROFT.DBF") + kImportHeld}},
    {"ExportTableReadOnly",
     [](Scene& scene) {
       // Its missing-file line is the only other finding; the export then stops at the read-only
       // AULAT in its third step.
       fs::remove(scene.teba.file("teba_prof.txt"));  // the step that reads it touches no table
       scene.makeReadOnly(scene.table("AULAT"));
     },
     {"teba_prof.txt: no existe; la exportaci\xF3n no lo puede leer",
      std::string("AULAT.DBF: la tabla es de solo lectura: ") + kStop +
          "tercer paso, despu\xE9s de reemplazar ASIGNOMT; qu\xEDtele el atributo de solo lectura"}},
    {"ImportTableHeld", [](Scene& scene) { scene.hold(scene.table("SOLUC")); }, {std::string("SOLUC.DBF") + kImportHeld}},
    {"TimetableFileReadOnly",
     [](Scene& scene) { scene.makeReadOnly(scene.teba.write("TEBA_HORARIO.TXT", "0TEBA_HORARIO.TXT\r\n")); },
     onWindows({std::string("TEBA_HORARIO.TXT: el archivo es de solo lectura") + kTimetableStops +
                "; qu\xEDtele el atributo de solo lectura"})},
    {"TimetableFileHeld", [](Scene& scene) { scene.hold(scene.teba.write("TEBA_HORARIO.TXT", "0TEBA_HORARIO.TXT\r\n")); },
     onWindows({std::string("TEBA_HORARIO.TXT: el archivo est\xE1 abierto en otro programa") + kTimetableStops +
                "; ci\xE9rrelo antes"})},
};

TEST(ReportDamage, EachDamageAndFolderCaseAddsItsFindings) {
  // The baseline is the untouched sample school checked against an empty work folder. A case's
  // findings are the lines not found in it.
  TempFolder emptyWork;
  const std::vector<std::string> undamaged =
      reportLines(report::check(sourceDir() + "/examples/sample-school", emptyWork.path()), emptyWork.path());
  // Each case gets a fresh Scene, so no damage, hold or permission carries over.
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    Scene scene;
    test.damage(scene);
    // The snapshot is taken after the damage and before the check, so the comparison at the end
    // catches any file the report wrote, changed or created.
    const std::map<std::string, std::string> before = contents(scene);

    const report::Result result = report::check(scene.teba.path(), scene.workPath);
    std::vector<std::string> added;
    // A line counts as new only if no baseline line equals it, and order is kept. A finding that
    // also appears in the baseline therefore cannot be expected here.
    for (const std::string& line : reportLines(result, scene.work.path()))
      if (std::find(undamaged.begin(), undamaged.end(), line) == undamaged.end()) added.push_back(line);
    EXPECT_EQ(added, test.added);
    // The new findings are counted with the others; notes are not.
    const auto isFinding = [](const std::string& line) { return line.rfind("nota: ", 0) != 0; };
    // A line is a note when it starts with 'nota: '; every other line counts as a problem.
    EXPECT_EQ(result.problems, static_cast<size_t>(std::count_if(result.lines.begin(), result.lines.end(), isFinding)));

    // The check must leave both folders exactly as they were.
    EXPECT_EQ(contents(scene), before);
    // Each held path must still show as held by another opener after the check.
    for (const std::string& path : scene.heldPaths) EXPECT_TRUE(heldByOtherOpeners(path)) << path;
  }
}

}  // namespace
}  // namespace tht::test
