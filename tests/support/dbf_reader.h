// The rows of a table as Debian's python3-dbfread reads them, one "|"-joined
// line per row, numbers as Python prints them: another program's reading of
// the files our engine writes (Linux only: it starts python3).
#pragma once

#include <string>

#include "tests/support/command.h"
#include "tests/support/temp_folder.h"

namespace tht::test {

inline std::string dbfreadRows(const std::string& path) {
  return runCommand("/usr/bin/python3 '" + sourceDir() + "/tests/support/dbf_rows.py' '" + path + "' 2>&1").out;
}

}  // namespace tht::test
