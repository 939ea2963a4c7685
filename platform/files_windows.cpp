// The file services on Windows: the file system matches names regardless of
// case, sharing is the open's share mode, and a replacement is a move over
// the target.
#include "platform/windows_api.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/temporary_files.h"

namespace tht {
namespace {

// What GetFileAttributesA returns for a path that is missing or cannot be read.
constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;

DWORD attributesOf(const std::string& path) { return ::GetFileAttributesA(path.c_str()); }

bool writeAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // WriteFile takes a DWORD count, so large contents go in pieces of at most 1 GiB (1 << 30
    // bytes), each advancing by the bytes the call reports.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD put = 0;
    if (!::WriteFile(file, bytes.data() + done, chunk, &put, nullptr)) return false;
    done += put;
  }
  return true;
}

bool hasEnded(unsigned long id) {
  // SYNCHRONIZE is enough to poll the process. ERROR_INVALID_PARAMETER means no process has that
  // id, so it counts as ended; any other failure, such as access denied, counts as still running.
  HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return ::GetLastError() == ERROR_INVALID_PARAMETER;
  // A zero timeout only polls; the handle is signaled once the process has exited.
  const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  ::CloseHandle(process);
  return ended;
}

long long secondsOf(const FILETIME& time) {
  // FILETIME counts 100-nanosecond intervals, 10,000,000 per second: 25,000,000 gives 2.
  return static_cast<long long>((static_cast<uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime) / 10000000);
}

// Removes the temporary files other saves left in the folder (see
// isLeftover()); `now` is the time the folder's file system gave the save's
// own temporary file when it was created.
void removeLeftovers(const std::string& folder, const FILETIME& now) {
  WIN32_FIND_DATAA found;
  // The pattern finds only names starting ".tht-"; when nothing matches the sweep ends at once.
  HANDLE search = ::FindFirstFileA(joinPath(folder, ".tht-*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const unsigned long self = ::GetCurrentProcessId();
  do {
    const std::string name = found.cFileName;
    // The age uses the file system's time for this save's own file, not the local clock.
    const long long age = secondsOf(now) - secondsOf(found.ftLastWriteTime);
    if (isLeftover(name, age, thisComputer(), self, hasEnded)) ::DeleteFileA(joinPath(folder, name).c_str());
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
}

// Writes the bytes into a new file of `folder`, flushed to disk; its name in
// `temp`. Removes other saves' leftovers once it is there. 0 or the error.
DWORD writeTemporary(const std::string& folder, const std::string& bytes, std::string& temp) {
  // Kept across calls, so a later save in this process starts past numbers already tried.
  static unsigned counter = 0;
  const std::string prefix = temporaryFilePrefix(thisComputer(), ::GetCurrentProcessId());
  HANDLE file = INVALID_HANDLE_VALUE;
  // Up to 100 names: CREATE_NEW fails with ERROR_FILE_EXISTS when a name is taken and the next
  // number is tried; any other error stops at once.
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temp = joinPath(folder, prefix + std::to_string(++counter));
    // Share mode 0: no other opener can touch the temporary file while it is written.
    file = ::CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    // An empty name tells the caller there is no temporary file to delete.
    temp.clear();
    return error;
  }
  FILETIME created;
  // The sweep runs only after creation, so the file's creation time can serve as now; if the time
  // cannot be read there is no sweep.
  if (::GetFileTime(file, nullptr, nullptr, &created)) removeLeftovers(folder, created);
  DWORD error = 0;
  // FlushFileBuffers runs before the move so the data is on disk first; close still runs after a
  // failure, and its error counts only when nothing failed before.
  if (!writeAll(file, bytes) || !::FlushFileBuffers(file)) error = ::GetLastError();
  if (!::CloseHandle(file) && error == 0) error = ::GetLastError();
  return error;
}

}  // namespace

PathStyle systemPathStyle() { return kWindowsPaths; }

std::string resolveInFolder(const std::string& folder, const std::string& name) { return joinPath(folder, name); }

bool fileExists(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool folderExists(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool listFolder(const std::string& folder, std::vector<std::string>& names, SystemError& error) {
  names.clear();
  WIN32_FIND_DATAA found;
  // "*" matches every entry; an empty folder means ".".
  HANDLE search = ::FindFirstFileA(joinPath(folder.empty() ? "." : folder, "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD code = ::GetLastError();
    if (code == ERROR_FILE_NOT_FOUND) return true;  // a drive's empty root
    error = systemError(static_cast<int>(code));
    return false;
  }
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (::FindNextFileA(search, &found));
  // Read before FindClose, which may change the last error; ERROR_NO_MORE_FILES is the normal end,
  // anything else means the listing stopped early.
  const DWORD code = ::GetLastError();
  ::FindClose(search);
  if (code != ERROR_NO_MORE_FILES) {
    error = systemError(static_cast<int>(code));
    return false;
  }
  return true;
}

std::vector<std::string> visibleSubfolders(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(joinPath(folder, "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const DWORD attributes = found.dwFileAttributes;
    // Plain files and hidden or system folders are skipped by attribute; "." and ".." are folders
    // too and are dropped by name below.
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
      continue;
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return names;
}

bool deleteFileIfPresent(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  // A missing path or a folder is not deleted and gives false.
  if (attributes == kNoAttributes || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  // A read-only file refuses deletion for good, so it gets one attempt; otherwise
  // retryingWhileHeld repeats the deletion, and 0 from it means success.
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return ::DeleteFileA(path.c_str()) != 0;
  return retryingWhileHeld([&] { return ::DeleteFileA(path.c_str()) != 0; }) == 0;
}

void replaceFileAtomically(const std::string& path, const std::string& bytes) {
  auto fail = [&](DWORD error) {
    throw Error("Cannot create file \"" + shownName(path) + "\". " + systemErrorText(static_cast<int>(error)));
  };
  const DWORD attributes = attributesOf(path);
  // A folder at the target is reported as access denied before anything is written.
  if (attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) fail(ERROR_ACCESS_DENIED);
  // splitPath gives "." for a bare name; the temporary file goes in the target's own folder, so
  // the move is a rename there.
  const std::string folder = splitPath(path).folder;
  std::string temp;
  DWORD error = writeTemporary(folder, bytes, temp);
  if (error == 0) {
    auto move = [&] {
      // REPLACE_EXISTING lets the move overwrite the target; WRITE_THROUGH returns only once the
      // move is on disk.
      return ::MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    };
    // A read-only target refuses for good: no waiting for it.
    const bool readOnly = attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    error = readOnly ? (move() ? 0 : ::GetLastError()) : retryingWhileHeld(move);
  }
  if (error != 0) {
    // temp is empty when creating the temporary file failed, so a delete happens only when a
    // temporary file is there.
    if (!temp.empty()) ::DeleteFileA(temp.c_str());
    fail(error);
  }
}

bool isReadOnlyFile(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::string linkTarget(const std::string& path) { return path; }

}  // namespace tht
