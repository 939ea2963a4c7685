// Runs a shell command for the Linux tests, its two output streams kept apart.
#include "tests/support/command.h"

#include <sys/wait.h>

#include <cstdio>

#include "tests/support/temp_folder.h"

namespace tht::test {

CommandOutcome runCommand(const std::string& command) {
  CommandOutcome outcome;
  const TempFolder folder;  // standard error goes to a file there
  FILE* pipe = ::popen(("(" + command + ") </dev/null 2>'" + folder.file("err") + "'").c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.out.append(buffer, got);
  const int status = ::pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.err = readBytes(folder.file("err"));
  return outcome;
}

bool succeeds(const std::string& command) { return runCommand(command).status == 0; }

std::string dbfreadRows(const std::string& path) {
  return runCommand("/usr/bin/python3 '" + sourceDir() + "/tests/support/dbf_rows.py' '" + path + "' 2>&1").out;
}

}  // namespace tht::test
