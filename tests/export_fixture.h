// Helpers for the export tests: a notifier that records what the user would
// see, TEBA files (tests/support/teba_records.h), and tables read back whole.
#pragma once

#include <string>
#include <vector>

#include "core/notifier.h"
#include "core/session.h"
#include "tables/table.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/teba_records.h"
#include "tests/support/temp_folder.h"

namespace tht::test {

using Rows = std::vector<std::vector<std::string>>;

// Every row of a table, every field as text, read with our engine.
inline Rows readTable(const std::string& folder, const std::string& fileName) {
  tables::Table table;
  table.open(folder, fileName, tables::OpenMode::ReadOnlyShared);
  Rows rows;
  for (table.first(); !table.eof(); table.next()) {
    std::vector<std::string> row;
    for (size_t i = 0; i < table.fieldCount(); ++i) row.push_back(table.asString(i));
    rows.push_back(row);
  }
  return rows;
}

// A TEBA folder and a work folder side by side, with the session and the
// environment a run needs.
struct ExportFixture {
  TempFolder teba;
  TempFolder work;
  RecordingNotifier notifier;
  Session session;
  RunEnvironment env{work.path(), notifier};
};

}  // namespace tht::test
