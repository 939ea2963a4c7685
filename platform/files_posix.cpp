// The file services on Linux (and other POSIX systems).
#include "platform/files.h"
#include "platform/temporary_files.h"

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/cp1252.h"
#include "platform/error.h"
#include "platform/handles.h"
#include "platform/names.h"

namespace tht {
namespace {

// Loops because write() may take fewer bytes than asked; a call interrupted by a signal (EINTR) is
// repeated, and any other failure returns false with errno left for the caller to read.
bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// "a" gives ".", "/a" gives "/", and "x/y/a" gives "x/y"; this folder holds the temporary file and
// is synced after the rename.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes, sets the mode, flushes and closes; the first failure's errno, or 0.
int writeAndClose(int fd, const std::string& bytes, mode_t mode) {
  int err = 0;
  if (!writeAll(fd, bytes.data(), bytes.size())) err = errno;
  // fchmod is needed because mkostemp creates the file with owner-only permissions; fsync comes
  // before the rename so the new name never points at content that is not yet on disk.
  if (err == 0 && ::fchmod(fd, mode) != 0) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  // Close runs even after an earlier failure so the descriptor is never kept; its own error is
  // reported only when nothing failed before.
  if (::close(fd) != 0 && err == 0) err = errno;
  return err;
}

// Ended only when kill with signal 0 reports ESRCH; ids outside pid_t's range and any other
// failure (such as EPERM for another user's live process) count as still running.
bool hasEnded(unsigned long process) {
  return process > 0 && process <= static_cast<unsigned long>(INT_MAX) &&
         ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

// Removes the temporary files other saves left in the folder (see
// isLeftover()); `now` is the time the folder's file system gave the save's
// own temporary file when it was created.
void removeLeftovers(const std::string& folder, const struct timespec& now) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const unsigned long self = static_cast<unsigned long>(::getpid());
  while (const struct dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    struct stat st;
    // Only names with the ".tht-" prefix are looked at, and links are not followed, so the age is
    // the entry's own modification time.
    if (name.rfind(".tht-", 0) != 0 || ::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
      continue;
    // Seconds measured against the file system's clock: a now of 1000 and an entry time of 400
    // give an age of 600.
    const long long age = static_cast<long long>(now.tv_sec) - static_cast<long long>(st.st_mtim.tv_sec);
    if (isLeftover(name, age, thisComputer(), self, hasEnded)) ::unlinkat(::dirfd(dir), name.c_str(), 0);
  }
  ::closedir(dir);
}

}  // namespace

PathStyle systemPathStyle() { return kPosixPaths; }

std::string resolveInFolder(const std::string& folder, const std::string& name) {
  const std::string exact = joinPath(folder, name);
  struct stat st;
  // lstat, so an entry that is a link, even one pointing nowhere, counts as the exact name.
  if (::lstat(exact.c_str(), &st) == 0) return exact;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return exact;
  const std::string wanted = lowerAscii(name);
  std::string best;
  bool found = false;
  while (const struct dirent* entry = ::readdir(dir)) {
    const std::string entryName = entry->d_name;
    // The length test skips most entries cheaply; only ASCII letters are compared without case.
    if (entryName.size() != wanted.size() || lowerAscii(entryName) != wanted) continue;
    // Keeps the smallest name in byte order: with "DATA.INI" and "Data.ini" present and "data.ini"
    // asked, "DATA.INI" wins because 'A' (0x41) sorts before 'a' (0x61).
    if (!found || entryName < best) {
      best = entryName;
      found = true;
    }
  }
  ::closedir(dir);
  return found ? joinPath(folder, best) : exact;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool deleteFileIfPresent(const std::string& path) {
  if (!fileExists(path)) return false;
  return ::unlink(path.c_str()) == 0;
}

void replaceFileAtomically(const std::string& path, const std::string& bytes) {
  auto fail = [&](int err) {
    throw Error("Cannot create file \"" + shownName(path) + "\". " + systemErrorText(err));
  };
  // A folder at the target cannot be replaced by a file; EISDIR is reported before any temporary
  // file is made.
  if (folderExists(path)) fail(EISDIR);
  mode_t mode = 0644;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    // The existing file's permission bits, setuid, setgid and sticky included, carry over to the
    // replacement.
    mode = st.st_mode & 07777;
  } else {
    // The umask can only be read by setting it, so it is set to 0 and restored at once; umask 022
    // gives a new file 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const std::string folder = folderOf(path);
  std::string temp =
      joinPath(folder, temporaryFilePrefix(thisComputer(), static_cast<unsigned long>(::getpid())) + "XXXXXX");
  // mkostemp replaces the six X's in place with a unique suffix and creates the file exclusively;
  // O_CLOEXEC keeps it from child programs.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) fail(errno);
  struct stat created;
  // Leftovers are swept only once this save's own file exists, so its file-system time can serve
  // as now; a failing fstat just skips the sweep.
  if (::fstat(fd, &created) == 0) removeLeftovers(folder, created.st_mtim);
  int err = writeAndClose(fd, bytes, mode);
  // On any failure the temporary file is removed before throwing, so the target stays as it was.
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    fail(err);
  }
  // Make the rename itself durable.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is ignored: the replacement itself has already happened.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

bool listFolder(const std::string& folder, std::vector<std::string>& names, SystemError& error) {
  // Cleared even when the folder cannot be read; an empty folder string means the working
  // directory.
  names.clear();
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    error = systemError(errno);
    return false;
  }
  while (const struct dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return true;
}

std::vector<std::string> visibleSubfolders(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const struct dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // hidden, and "." and ".."
    struct stat st;
    // Flags 0 follow links, so a link to a folder is listed and a broken link is dropped.
    if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode)) names.push_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

bool isReadOnlyFile(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  // Read-only when no one has a write bit, or when access() with the real user's id refuses
  // writing, as for mode 0644 owned by another user.
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::string linkTarget(const std::string& path) {
  char resolved[PATH_MAX];
  // realpath resolves every link and "." or ".." into an absolute path; when it fails, as for a
  // file not created yet, the path comes back as given.
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

}  // namespace tht
