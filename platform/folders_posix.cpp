// The program's places and the working directory on Linux (and other POSIX systems).
#include "platform/folders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/files.h"

namespace tht {

std::string defaultWorkFolder() {
  // WINEPREFIX when set and not empty, else $HOME/.wine: HOME=/home/u gives
  // "/home/u/.wine/drive_c/HTEMP". Without HOME the result is the relative ".wine/drive_c/HTEMP".
  const char* prefix = std::getenv("WINEPREFIX");
  std::string root;
  if (prefix != nullptr && *prefix != '\0') {
    root = prefix;
  } else {
    const char* home = std::getenv("HOME");
    root = joinPath(home != nullptr ? home : "", ".wine");
  }
  return joinPath(joinPath(root, "drive_c"), "HTEMP");
}

std::string programPath() {
  std::vector<char> buffer(4096);
  for (;;) {
    // readlink adds no terminator and silently cuts a long target, so a result filling the buffer
    // may be cut and the buffer is doubled; a failure gives an empty string.
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

std::string workingDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    // getcwd fails with ERANGE when the buffer is too small, which doubles it; any other failure
    // gives an empty string.
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
}

SystemError changeWorkingDirectory(const std::string& folder) {
  if (::chdir(folder.c_str()) != 0) return systemError(errno);
  return {};
}

}  // namespace tht
