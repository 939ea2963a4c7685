// The export from TEBA text files to the working tables.
#pragma once

#include <string>

#include "core/session.h"

namespace tht {

// The export button's run for the TEBA folder `tebaFolder` (no final "/").
// Sets CarpetaTxt, checks the folder (core/run_start.h), runs the six steps
// in order with the result code 1 (-1 once a step misses its input), tells
// the user kRunFinishedMessage. A missing folder leaves the result code as
// it was. An error that ends the run is thrown as tht::Error after the
// result code has been set to -1.
RunEnd BExportarClick(Session& session, const std::string& tebaFolder, const RunEnvironment& env);

}  // namespace tht
