// Helpers for the export tests: a notifier that records what the user would
// see, TEBA files (tests/support/teba_records.h) and the work folder's tables
// (tests/support/work_tables.h).
#pragma once

#include <string>
#include <vector>

#include "core/notifier.h"
#include "core/session.h"
#include "tables/table.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/teba_records.h"
#include "tests/support/temp_folder.h"
#include "tests/support/work_tables.h"

namespace tht::test {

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
