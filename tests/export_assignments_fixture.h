// The fixture of the teaching assignments tests: groups 1A and 2A in the
// groups file, and helpers that write the step's two input files and run the
// export.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/export_run.h"
#include "tests/export_fixture.h"
#include "tests/support/error_of.h"

namespace tht::test {

inline std::string ones(size_t n) { return std::string(n, '1'); }

struct Assignments : ::testing::Test, ExportFixture {
  // Groups 1A (ESO 1) and 2A (ESO 2); every other input but the ones a test
  // writes itself is left out, which ends only the steps that need it.
  void SetUp() override {
    teba.write("teba_grupo.txt",
               tebaFile("TEBA_GRUPO.TXT", {group("1ESO A", "1A", "ESO", "1", "M"), group("2ESO A", "2A", "ESO", "2", "T")}));
  }
  void writeAssignments(const std::vector<std::string>& lines) {
    teba.write("teba_asignatgrupo.txt", tebaFile("TEBA_ASIGNATGRUPO.TXT", lines));
  }
  void writeHours(const std::vector<std::string>& lines) {
    teba.write("teba_asignatcurso.txt", tebaFile("TEBA_ASIGNATCURSO.TXT", lines));
  }
  static std::string assignment(const std::string& group, const std::string& subject) {
    return test::assignment("UNIDAD", group, subject);
  }
  std::string run() {
    return errorOf([&] { BExportarClick(session, teba.path(), env); });
  }
  Rows asigt() { return readTable(work.path(), "ASIGT.DBF"); }
};

}  // namespace tht::test
