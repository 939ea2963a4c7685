/*
 * Runs other Windows programs for the tests, under Wine, where build-machine paths sit on drive
 * Z:. runProgram gives the child inherited handles to two fresh temporary files and to NUL. It
 * waits for the child to end, then reads both files back and deletes them. HeldFile starts the
 * tht-hold-file helper with a ready-file path and polls until that file appears or the helper
 * exits. temporaryName keeps the files of concurrent calls and processes apart.
 */
#include "tests/support/windows_process.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace tht::test {
namespace {

std::string temporaryName(const std::string& kind) {
  // The atomic counter and the process id together give each name its own value across threads and
  // processes, e.g. "tht-out-4321-3".
  static std::atomic<unsigned> counter{0};
  char folder[MAX_PATH + 1];
  // GetTempPathA returns 0 on failure and the size it needs when the buffer is too small, so only
  // a length inside the buffer is used; otherwise the names fall back to the current folder.
  const DWORD length = GetTempPathA(sizeof folder, folder);
  std::string base = length > 0 && length < sizeof folder ? std::string(folder, length) : ".\\";
  return base + "tht-" + kind + "-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
}

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

HANDLE inheritableFile(const std::string& path, DWORD access, DWORD disposition) {
  // bInheritHandle TRUE lets CreateProcessA with inheritance on pass this handle to the child;
  // full sharing lets other openers read or delete the file meanwhile.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::string windowsPathOf(const std::string& buildMachinePath) {
  std::string path = "Z:" + buildMachinePath;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

std::string quotedArgument(const std::string& argument) {
  // Backslashes are literal except before a quote, where they are doubled.
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Before a quote each pending backslash is doubled and one more escapes the quote: a\"b
    // becomes "a\\\"b".
    out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, '\\');
  return out + "\"";
}

std::string builtProgram(const std::string& relative) {
  return windowsPathOf(std::string(THT_BINARY_DIR) + "/" + relative);
}

CommandOutcome runCli(const std::string& arguments) {
  return runProgram(quotedArgument(builtProgram("cli/transhoraventteba-cli.exe")) + " " + arguments);
}

CommandOutcome runProgram(const std::string& commandLine, const std::string& folder) {
  CommandOutcome outcome;
  const std::string outPath = temporaryName("out");
  const std::string errPath = temporaryName("err");
  HANDLE out = inheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE err = inheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  // Reading NUL ends at once, so a child that reads standard input never waits for the console.
  HANDLE in = inheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  std::string line = commandLine;
  const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      folder.empty() ? nullptr : folder.c_str(), &startup, &process);
  // Taken right after the call, before CloseHandle can overwrite the last error.
  const DWORD startError = GetLastError();
  // The child keeps its own inherited copies, so closing the parent's here does not cut its
  // output; the files are read only after it exits.
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  if (!started) {
    ADD_FAILURE() << "cannot start " << commandLine << ": error " << startError;
  } else {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    outcome.status = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    outcome.out = contentOf(outPath);
    outcome.err = contentOf(errPath);
  }
  DeleteFileA(outPath.c_str());
  DeleteFileA(errPath.c_str());
  return outcome;
}

HeldFile::HeldFile(const std::string& path, const std::string& access, const std::string& share,
                   int milliseconds)
    : ready_(temporaryName("held")) {
  std::string line = quotedArgument(builtProgram("tests/tht-hold-file.exe")) + " " + quotedArgument(path) + " " + access +
                     " " + share + " " + std::to_string(milliseconds) + " " + quotedArgument(ready_);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start tht-hold-file: error " << GetLastError();
    return;
  }
  CloseHandle(process.hThread);
  process_ = process.hProcess;
  // Until the ready file appears, or the helper ends without holding.
  for (int waited = 0; waited < 30000; waited += 5) {
    if (GetFileAttributesA(ready_.c_str()) != INVALID_FILE_ATTRIBUTES) {
      holding_ = true;
      return;
    }
    if (WaitForSingleObject(process_, 5) == WAIT_OBJECT_0) break;
  }
  ADD_FAILURE() << "tht-hold-file did not take " << path;
}

void HeldFile::release() {
  if (process_ == nullptr) return;
  // Killing the helper drops its hold, and the wait makes sure the hold is gone before release
  // returns.
  TerminateProcess(process_, 0);
  WaitForSingleObject(process_, INFINITE);
  CloseHandle(process_);
  process_ = nullptr;
}

HeldFile::~HeldFile() {
  if (process_ != nullptr) {
    // Waits for the helper to end its timed hold on its own; the ready file is deleted afterwards
    // whether or not it was created.
    WaitForSingleObject(process_, INFINITE);
    CloseHandle(process_);
  }
  DeleteFileA(ready_.c_str());
}

}  // namespace tht::test
