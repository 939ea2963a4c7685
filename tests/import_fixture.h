// A TEBA folder, a work folder with the six tables an import opens, a
// notifier that records what the user would see, and fixed timestamps.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/session.h"
#include "import/import_run.h"
#include "tables/table.h"
#include "tests/support/error_of.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/teba_records.h"
#include "tests/support/temp_folder.h"
#include "tests/support/work_tables.h"

namespace tht::test {

// Each test gets fresh teba and work folders; SetUp fills them with the smallest inputs a run
// accepts, and run() drives BImportarClick with fixed timestamps so whole output files can be
// compared.
class ImportFixture : public ::testing::Test {
 protected:
  // Handed out in this order: the first timestamp the run asks for goes in the header, the second
  // in the trailer.
  static constexpr const char* kHeaderStamp = "090220260830";
  static constexpr const char* kTrailerStamp = "090220260831";

  // With an empty SOLUC these defaults make a bare run() write only the header and trailer; tests
  // overwrite single inputs.
  void SetUp() override {
    writeSubjects("28040123");
    writeSessions("L");
    for (const char* name : {"GRUPOST", "PROFT", "AULAT", "ASIGNOMT"})
      writeTable(work.path(), name, {{"ABREV", tables::FieldKind::String, 4}}, {{"X"}});
    writeSlots({{"L", "1", "0001"}, {"L", "2", "0002"}, {"M", "1", "0007"}});
    writeSoluc(work.path(), {});
  }

  void writeSubjects(const std::string& centre8) {
    teba.write("teba_asignat.txt", headerOf("TEBA_ASIGNAT.TXT", centre8, "010920250900") +
                                       "\r\n1MAT MAT-1ESO          Matem\xE1ticas\r\n");
  }

  // The sessions file's second line carries `column9` in column 9.
  void writeSessions(const std::string& column9) {
    // "1   0001" is eight characters, so `column9` lands in column 9.
    teba.write("teba_sesiones.txt", headerOf("TEBA_SESIONES.TXT", "28040123", "010920250900") +
                                        "\r\n1   0001" + column9 + "08300925\r\n");
  }

  // DIASHORAST as the export builds it: DIA, HORA and CODDIHO as text.
  void writeSlots(const std::vector<std::vector<std::string>>& slots) {
    std::vector<std::vector<std::string>> rows;
    // Each slot {day, hour, code} becomes one row: {"L","1","0001"} gives DIHO "L1", CODDIHO
    // "0001", DIA "L", HORA "1", the other fields empty.
    for (const auto& s : slots) rows.push_back({s[0] + s[1], s[2], s[0], "", s[1], "", "", ""});
    using tables::FieldKind;
    writeTable(work.path(), "DIASHORAST",
               {{"DIHO", FieldKind::String, 10}, {"CODDIHO", FieldKind::String, 10},
                {"DIA", FieldKind::String, 20}, {"TEXTODIA", FieldKind::String, 20},
                {"HORA", FieldKind::String, 8}, {"HORADESDE", FieldKind::String, 8},
                {"HORAHASTA", FieldKind::String, 8}, {"MINUTOS", FieldKind::String, 8}},
               rows);
  }

  RunEnd run() {
    // Refilled on each call so every run, even a repeated one, gets the same two stamps; a third
    // request would get an empty string.
    stamps = {kHeaderStamp, kTrailerStamp};
    RunEnvironment env{work.path(), notifier, [this] {
                         std::string next = stamps.empty() ? "" : stamps.front();
                         if (!stamps.empty()) stamps.pop_front();
                         return next;
                       }};
    return BImportarClick(session, teba.path(), components, env);
  }

  // The error message of a run that must fail.
  std::string runError() {
    const std::string message = errorOf([&] { run(); });
    EXPECT_NE(message, "") << "the import did not fail";
    return message;
  }

  std::string output() const { return readBytes(teba.file("TEBA_HORARIO.TXT")); }

  std::string header(const std::string& centre8 = "28040123") const {
    return headerOf("TEBA_HORARIO.TXT", centre8, kHeaderStamp) + "\r\n";
  }
  std::string trailer(size_t count, const std::string& centre8 = "28040123") const {
    // 71 characters come before the count (1 + 16 + 34 + 8 + 12), so a count of 250 makes 74 plus
    // the line end.
    return "9TEBA_HORARIO.TXT" + std::string(34, ' ') + centre8 + kTrailerStamp +
           std::to_string(count) + "\r\n";
  }

  // Runs must close every table they opened, on success and on failure alike; tests check this
  // here.
  bool anyTableOpen() const {
    return components.wwTableSoluc.isOpen() || components.wwTableGrupos.isOpen() ||
           components.wwTableProfesor.isOpen() || components.wwTableAulas.isOpen() ||
           components.wwTableNomAsg.isOpen() || components.wwTableTramos.isOpen();
  }

  TempFolder teba;
  TempFolder work;
  RecordingNotifier notifier;
  Session session;
  ImportTables components;
  // Consumed by the clock that run() passes in.
  std::deque<std::string> stamps;
};

}  // namespace tht::test
