// The program's places and the working directory on Windows.
#include "platform/windows_api.h"

#include <vector>

#include "platform/folders.h"

namespace tht {

std::string defaultWorkFolder() { return "C:\\HTEMP"; }

std::string programPath() {
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    // A cut path fills the whole buffer, so n equal to its size means retrying with double the
    // room; 0 is a failure and gives an empty string.
    const DWORD n = ::GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);  // cut short: a longer path
  }
}

std::string workingDirectory() {
  // Asked with no buffer, it returns the size needed, terminator included; the second call returns
  // the length without it. An n at or above the buffer size means the folder changed between the
  // calls, and the result is empty.
  const DWORD needed = ::GetCurrentDirectoryA(0, nullptr);
  if (needed == 0) return {};
  std::vector<char> buffer(needed + 1);
  const DWORD n = ::GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
  if (n == 0 || n >= buffer.size()) return {};
  return std::string(buffer.data(), n);
}

SystemError changeWorkingDirectory(const std::string& folder) {
  if (!::SetCurrentDirectoryA(folder.c_str())) return systemError(static_cast<int>(::GetLastError()));
  return {};
}

}  // namespace tht
