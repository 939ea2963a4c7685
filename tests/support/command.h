// Another program run to its end for a test: its exit code and what it
// wrote to standard output and to standard error, byte for byte.
#pragma once

#include <string>

namespace tht::test {

struct CommandOutcome {
  int status = -1;  // the exit code; -1 when it could not start or did not exit by itself
  std::string out;  // standard output
  std::string err;  // standard error
};

#ifndef _WIN32
// Runs `command` with /bin/sh and waits for it, its standard input empty.
CommandOutcome runCommand(const std::string& command);
// Whether `command` ends with exit code 0.
bool succeeds(const std::string& command);
// The rows of a table as Debian's python3-dbfread reads them, one "|"-joined
// line a row, numbers as Python prints them: another program's reading of
// the files our engine writes.
std::string dbfreadRows(const std::string& path);
#endif

}  // namespace tht::test
