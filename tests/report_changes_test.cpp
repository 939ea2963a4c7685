// The report's changes part: a small school exported (and its timetable
// imported) for real, then its TEBA files or tables changed for each case,
// and every line the comparison writes checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "export/export_run.h"
#include "import/import_run.h"
#include "platform/files.h"
#include "report/report.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/teba_school.h"
#include "tests/support/temp_folder.h"

namespace tht::test {
namespace {

// The school every case starts from: two subjects, teachers, rooms and groups, with 1A taking MAT
// and LEN and 1B only MAT, and MAT given 4 hours and LEN 3. The expected lines show hours becoming
// one session mark per hour, so MAT's 4 gives SESIONES '1111' and 5 gives '11111'.
const TebaRecords kSchool = {
    {"teba_asignat.txt", {subject("MAT", "MAT01", "Matem\xE1ticas"), subject("LEN", "LEN01", "Lengua")}},
    {"teba_prof.txt", {teacher("GALM", "Garc\xED" "a L\xF3pez, Mar\xED" "a", "Matem\xE1ticas"), teacher("PERJ", "P\xE9rez, Juan", "Lengua")}},
    {"teba_aulas.txt", {room("A11", "Aula 1.1"), room("A12", "Aula 1.2")}},
    {"teba_grupo.txt", {group("1ESO A", "1A", "M"), group("1ESO B", "1B", "M")}},
    {"teba_asignatgrupo.txt", {assignment("1A", "MAT"), assignment("1A", "LEN"), assignment("1B", "MAT")}},
    {"teba_asignatcurso.txt", {hours("MAT", "4"), hours("LEN", "3")}},
    {"teba_sesiones.txt", {slot("0001", "L", "0830", "0925"), slot("0002", "L", "0925", "1020")}},
};

// Two lessons on day 1, at hours 1 and 2, in the field order day, hour, teacher, group, subject
// and room, as the expected timetable lines bear out. TimetableUnchanged uses it both as the
// imported timetable and as the later SOLUC, so that case reports nothing.
const std::vector<PlacedLesson> kTimetable = {{1, 1, "GALM", "1A", "MAT", "A11"}, {1, 2, "PERJ", "1B", "LEN", "A12"}};

// This note is expected in every case that writes no lessons, since the export alone leaves the
// work folder without them. Being a note, it never adds to the change count.
const char kNoSoluc[] =
    "nota: TEBA_HORARIO.TXT: no hay SOLUC.DBF y DIASHORAST.DBF en la carpeta de trabajo: no se compara";

// A case is one scenario: after a real export, the TEBA folder and the work folder are changed in
// the listed ways, and then every line of the changes part is compared.
struct Case {
  const char* name;
  TebaRecords changed;                      // TEBA files whose records change after the export
  std::vector<std::string> expected;        // the changes part's lines and count line; <work>/ the work folder
  const char* leftOut = nullptr;            // a TEBA file removed after the export
  // Runs on the work folder after the TEBA folder has been rewritten, to remove or spoil the
  // export's tables.
  void (*damage)(const TempFolder& work) = nullptr;
  std::vector<PlacedLesson> imported = {};  // when any: SOLUC imported into TEBA_HORARIO.TXT after the export
  std::vector<PlacedLesson> lessons = {};   // when any: SOLUC after that
};

// The count line counts changes, not lines. Notes never count, and in LessonsAddedAndRemoved the
// eight timetable lines give '3 cambio(s).': the two lessons added plus the one removed. In
// SlotsNewAndWithOtherTimes, slot 0002 moves from 0925-1020 to 0930-1020, which turns MINUTOS from
// 55 to 50.
const Case kCases[] = {
    {"Unchanged", {}, {kNoSoluc, "Sin cambios."}},
    {"TeacherAddedAndHoursChanged",
     {{"teba_prof.txt", {teacher("GALM", "Garc\xED" "a L\xF3pez, Mar\xED" "a", "Matem\xE1ticas"),
                         teacher("PERJ", "P\xE9rez, Juan", "Lengua"), teacher("RUIZ", "Ruiz, Ana", "Lengua")}},
      {"teba_asignatcurso.txt", {hours("MAT", "5"), hours("LEN", "3")}}},
     {"PROFT.DBF: se a\xF1" "ade 'RUIZ'", "ASIGT.DBF: cambia 'MAT' del grupo '1A': HORAS '4' -> '5', SESIONES '1111' -> '11111'",
      "ASIGT.DBF: cambia 'MAT' del grupo '1B': HORAS '4' -> '5', SESIONES '1111' -> '11111'", kNoSoluc, "3 cambio(s)."}},
    {"CodesGoneAndNamesChanged",
     {{"teba_asignat.txt", {subject("MAT", "MAT01", "Matem\xE1ticas"), subject("LEN", "LEN01", "Lengua Castellana")}},
      {"teba_aulas.txt", {room("A11", "Aula 1.1")}},
      {"teba_grupo.txt", {group("1ESO A", "1A", "M")}},
      {"teba_asignatgrupo.txt", {assignment("1A", "MAT"), assignment("1A", "LEN")}}},
     {"ASIGNOMT.DBF: cambia 'LEN': NOMBRE 'Lengua' -> 'Lengua Castellana'", "AULAT.DBF: se quita 'A12'",
      "GRUPOST.DBF: se quita '1B'", "ASIGT.DBF: se quita 'MAT' del grupo '1B'", kNoSoluc, "4 cambio(s)."}},
    {"SlotsNewAndWithOtherTimes",
     {{"teba_sesiones.txt",
       {slot("0001", "L", "0830", "0925"), slot("0002", "L", "0930", "1020"), slot("0003", "M", "0800", "0830")}}},
     {"DIASHORAST.DBF: se a\xF1" "ade el tramo '0003'",
      "DIASHORAST.DBF: cambia el tramo '0001': DIHO 'L1' -> 'L2', HORA '1' -> '2'",
      "DIASHORAST.DBF: cambia el tramo '0002': DIHO 'L2' -> 'L3', HORA '2' -> '3', HORADESDE '0925' -> '0930', MINUTOS '55' -> '50'",
      kNoSoluc, "3 cambio(s)."}},
    {"MissingTebaFileLeavesItsTable",
     {{"teba_grupo.txt", {group("1ESO A", "1A", "T")}}},
     {"nota: AULAT.DBF: falta su archivo TEBA: la exportaci\xF3n no la escribe y queda como est\xE1",
      "GRUPOST.DBF: se quita '1B'", "GRUPOST.DBF: cambia '1A': TURNO 'M' -> 'T'",
      "ASIGT.DBF: cambia 'LEN' del grupo '1A': TURNO 'M' -> 'T'", "ASIGT.DBF: cambia 'MAT' del grupo '1A': TURNO 'M' -> 'T'",
      "ASIGT.DBF: cambia 'MAT' del grupo '1B': TURNO 'M' -> '', NIVEL 'ESO' -> '', CURSO '1' -> '', GRUPO 'B' -> '', "
      "HORAS '4' -> '1', SESIONES '1111' -> '1'",
      kNoSoluc, "5 cambio(s)."},
     "teba_aulas.txt"},
    {"AssignmentsJoinTheGroupsTableLeftInPlace",
     {{"teba_asignatgrupo.txt", {assignment("1A", "MAT"), assignment("1A", "LEN"), assignment("1B", "MAT"), assignment("1B", "LEN")}}},
     {"nota: GRUPOST.DBF: falta su archivo TEBA: la exportaci\xF3n no la escribe y queda como est\xE1",
      "ASIGT.DBF: se a\xF1" "ade 'LEN' del grupo '1B'", kNoSoluc, "1 cambio(s)."},
     "teba_grupo.txt"},
    {"ExportStoppedByAnError",
     {{"teba_asignatcurso.txt", {hours("MAT", "4,x"), hours("LEN", "3")}}},
     {"nota: ASIGT.DBF: la exportaci\xF3n se detendr\xED" "a aqu\xED: '4.x' no es un valor punto flotante v\xE1lido",
      "ASIGT.DBF: cambia 'LEN' del grupo '1A': HORAS '3' -> '', SESIONES '111' -> ''",  // hours never given
      "ASIGT.DBF: cambia 'MAT' del grupo '1A': HORAS '4' -> '', SESIONES '1111' -> ''",
      "ASIGT.DBF: cambia 'MAT' del grupo '1B': HORAS '4' -> '', SESIONES '1111' -> ''",
      "nota: DIASHORAST.DBF: la exportaci\xF3n se detendr\xED" "a antes, en ASIGT: la tabla queda como est\xE1", kNoSoluc,
      "3 cambio(s)."}},
    {"TablesMissingOrDamagedInTheWorkFolder",
     {},
     {"PROFT.DBF: no est\xE1 en la carpeta de trabajo: sus 2 fila(s) ser\xE1n nuevas",
      "nota: AULAT.DBF: no se puede leer: Corrupt table/index header. Table: <work>/AULAT.DBF", kNoSoluc, "1 cambio(s)."},
     nullptr,
     [](const TempFolder& work) {
       // With PROFT gone, its two teachers become new rows, reported as a single change.
       ASSERT_TRUE(deleteFileIfPresent(work.file("PROFT.DBF")));
       // The table reader refuses these forty bytes as a corrupt header. An unreadable table gives
       // a note carrying the engine's text, not a change.
       work.write("AULAT.DBF", std::string(40, '\x03'));
     }},
    {"DamagedSlotTable",
     {},
     {"nota: DIASHORAST.DBF: no se puede leer: Corrupt table/index header. Table: <work>/DIASHORAST.DBF",
      "nota: TEBA_HORARIO.TXT: no se compara: Corrupt table/index header. Table: <work>/DIASHORAST.DBF", "Sin cambios."},
     nullptr,
     [](const TempFolder& work) { work.write("DIASHORAST.DBF", std::string(40, '\x03')); },
     {},
     kTimetable},
    {"LessonsAddedAndRemoved",
     {},
     {"TEBA_HORARIO.TXT: clases 2 a\xF1" "adida(s) y 1 quitada(s)",
      "TEBA_HORARIO.TXT: grupo '1A': 1 a\xF1" "adida(s) y 0 quitada(s)",
      "TEBA_HORARIO.TXT: grupo '1B': 1 a\xF1" "adida(s) y 1 quitada(s)",
      "TEBA_HORARIO.TXT: profesor 'GALM': 1 a\xF1" "adida(s) y 0 quitada(s)",
      "TEBA_HORARIO.TXT: profesor 'PERJ': 1 a\xF1" "adida(s) y 1 quitada(s)",
      "TEBA_HORARIO.TXT: se a\xF1" "ade la clase del d\xED" "a 'L', hora '2', grupo '1B', profesor 'PERJ', asignatura 'MAT', aula 'A12'",
      "TEBA_HORARIO.TXT: se a\xF1" "ade la clase del d\xED" "a 'L', hora '2', grupo '1A', profesor 'GALM', asignatura 'MAT', aula 'A11'",
      "TEBA_HORARIO.TXT: se quita la clase del d\xED" "a 'L', hora '2', grupo '1B', profesor 'PERJ', asignatura 'LEN', aula 'A12'",
      "3 cambio(s)."},
     nullptr,
     nullptr,
     kTimetable,
     {{1, 1, "GALM", "1A", "MAT", "A11"}, {1, 2, "PERJ", "1B", "MAT", "A12"}, {1, 2, "GALM", "1A", "MAT", "A11"}}},
    {"TimetableUnchanged", {}, {"Sin cambios."}, nullptr, nullptr, kTimetable, kTimetable},
    {"TimetableFileToBeCreated",
     {},
     {"TEBA_HORARIO.TXT: no existe: la importaci\xF3n lo crear\xE1 con 2 clase(s)", "1 cambio(s)."},
     nullptr,
     nullptr,
     {},
     kTimetable},
};

TEST(ReportChanges, EachKindOfChangeOnASchoolBuiltForIt) {
  // Each case gets fresh folders, a fresh session and a fresh notifier, so nothing carries over
  // from the case before.
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    TempFolder teba, work;
    writeTebaFolder(teba, kSchool);
    RecordingNotifier notifier;
    const RunEnvironment env{work.path(), notifier};
    Session session;
    // The export first runs on the unchanged school, so the work folder's tables match kSchool and
    // the report later sees only the case's own changes.
    ASSERT_NO_THROW(BExportarClick(session, teba.path(), env));
    // Lessons to import are written into the work folder and imported, which leaves
    // TEBA_HORARIO.TXT as the baseline the timetable is compared with.
    if (!test.imported.empty()) {
      writeLessons(work.path(), test.imported);
      ImportTables tables;
      ASSERT_NO_THROW(BImportarClick(session, teba.path(), tables, env));
    }
    // SOLUC is rewritten after the import without importing again, and the report compares that
    // SOLUC against TEBA_HORARIO.TXT. With no import first, TimetableFileToBeCreated reports the
    // file as still to be created.
    if (!test.lessons.empty()) writeLessons(work.path(), test.lessons);
    TebaRecords files = kSchool;
    // A changed file's records replace that file's whole list; the other files are written again
    // from kSchool.
    for (const auto& [file, records] : test.changed) files[file] = records;
    writeTebaFolder(teba, files);
    // The file is removed only after the export, so its table is still in the work folder from
    // that export.
    if (test.leftOut) {
      ASSERT_TRUE(deleteFileIfPresent(teba.file(test.leftOut)));
    }
    if (test.damage) test.damage(work);

    const report::Result result = report::check(teba.path(), work.path());
    // The shown text is each change line followed by the count line, each ended by a newline,
    // which is the same form the expected text is built in.
    std::string shown;
    for (const std::string& line : result.changes) shown += line + "\n";
    shown += report::changeCountLine(result) + "\n";
    std::string expected;
    for (const std::string& line : test.expected) expected += line + "\n";
    const std::string workFolder = work.path() + pathSeparator();
    // Replaces each '<work>/' (7 characters) with the real work folder and its separator, so error
    // texts that name a table's path can match.
    for (size_t at; (at = expected.find("<work>/")) != std::string::npos;) expected.replace(at, 7, workFolder);
    EXPECT_EQ(shown, expected);
    // One line a finding, whatever text a table engine's error holds.
    const std::string findings = report::findingsText(result);
    // The one newline beyond the findings belongs to the line with their count.
    EXPECT_EQ(static_cast<size_t>(std::count(findings.begin(), findings.end(), '\n')), result.lines.size() + 1);
    // The changes part follows the findings and their count in the report's text.
    EXPECT_EQ(report::text(result), report::findingsText(result) + "\nCambios que har\xE1 el traspaso:\n" + shown);
  }
}

}  // namespace
}  // namespace tht::test
