// Files opened for streamed and positioned access on Windows: sharing is the
// share mode of CreateFileA, and a refused one is error 32.
#include "platform/windows_api.h"

#include <algorithm>
#include <utility>

#include "platform/handles.h"

namespace tht {
namespace {

// Every handle_ that holds no open file has this value: closeHandle and both moves put it back, so
// a second close or the destructor of a moved-from object closes nothing.
constexpr intptr_t kClosed = -1;  // INVALID_HANDLE_VALUE as stored

// One ReadFile or WriteFile moves at most this many bytes.
constexpr size_t kLargestTransfer = size_t{1} << 30;

// Reads GetLastError at once, so it must run straight after the failing call. File or path not
// found become Missing, sharing or lock violations Busy, and any other code Other; the code itself
// is kept.
SystemError lastError() {
  const DWORD error = ::GetLastError();
  SystemError::Kind kind = SystemError::Kind::Other;
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) kind = SystemError::Kind::Missing;
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) kind = SystemError::Kind::Busy;
  return systemError(static_cast<int>(error), kind);
}

// Splits a 64-bit offset over the two 32-bit halves: offset 0x100000010 gives Offset 0x10 and
// OffsetHigh 1. The value-initialisation leaves every other field zero, so no event is attached.
OVERLAPPED at(uint64_t offset) {
  OVERLAPPED position{};
  position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  position.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return position;
}

SystemError sizeOf(intptr_t handle, uint64_t& bytes) {
  LARGE_INTEGER size;
  // On failure bytes is left as it was.
  if (!::GetFileSizeEx(handleOf(handle), &size)) return lastError();
  bytes = static_cast<uint64_t>(size.QuadPart);
  return {};
}

void closeHandle(intptr_t& handle) {
  if (handle != kClosed) ::CloseHandle(handleOf(handle));
  handle = kClosed;
}

}  // namespace

// ---- InputFile

InputFile::~InputFile() { close(); }

// The moved-from object is left holding kClosed.
InputFile::InputFile(InputFile&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  // Without this check a self-move would close the file and then take back kClosed.
  if (this != &other) {
    close();
    handle_ = std::exchange(other.handle_, kClosed);
  }
  return *this;
}

SystemError InputFile::open(const std::string& path) {
  // Any file already open is closed first, so a failed open leaves the object closed.
  close();
  // Only other readers may share the file: this open fails while another opener holds it for
  // writing, and later writers are refused while it stays open.
  HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError();
  // A console, a pipe or a device in the file's place is no input.
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    ::CloseHandle(file);
    // The handle is closed before returning, so a refused kind is not left open.
    return systemError(ERROR_ACCESS_DENIED);
  }
  handle_ = storedHandle(file);
  return {};
}

bool InputFile::isOpen() const { return handle_ != kClosed; }

void InputFile::close() { closeHandle(handle_); }

SystemError InputFile::read(char* data, size_t count, size_t& got) {
  got = 0;
  DWORD n = 0;
  // One call moves at most kLargestTransfer bytes, so got can be short of count before the end;
  // got stays 0 at the end of the file, which callers take as their stop.
  if (!::ReadFile(handleOf(handle_), data, static_cast<DWORD>(std::min(count, kLargestTransfer)), &n, nullptr)) {
    if (::GetLastError() == ERROR_HANDLE_EOF) return {};
    return lastError();
  }
  got = n;
  return {};
}

SystemError InputFile::size(uint64_t& bytes) const { return sizeOf(handle_, bytes); }

// ---- RandomAccessFile

RandomAccessFile::~RandomAccessFile() { close(); }

SystemError RandomAccessFile::open(const std::string& path, Access access) {
  close();
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  // A directory is refused as Missing before CreateFileA; a path whose attributes cannot be read
  // falls through so that CreateFileA reports its own error.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return systemError(ERROR_FILE_NOT_FOUND, SystemError::Kind::Missing);
  // SharedReadOnly only reads; Exclusive shares nothing, so it fails with a sharing violation
  // (Busy) while anyone else has the file open; the remaining mode reads and writes while others
  // may do both.
  const DWORD rights = access == Access::SharedReadOnly ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const DWORD sharing = access == Access::Exclusive ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
  HANDLE file = ::CreateFileA(path.c_str(), rights, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError();
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    ::CloseHandle(file);
    return systemError(ERROR_FILE_NOT_FOUND, SystemError::Kind::Missing);
  }
  handle_ = storedHandle(file);
  return {};
}

bool RandomAccessFile::isOpen() const { return handle_ != kClosed; }

void RandomAccessFile::close() { closeHandle(handle_); }

SystemError RandomAccessFile::readAt(uint64_t offset, char* data, size_t count, size_t& got) const {
  got = 0;
  // Loops until count bytes are read or the file ends; a short file is no error. With 4 bytes past
  // offset and count 10, got ends at 4 and the result is success.
  while (got < count) {
    OVERLAPPED position = at(offset + got);
    DWORD n = 0;
    if (!::ReadFile(handleOf(handle_), data + got, static_cast<DWORD>(std::min(count - got, kLargestTransfer)), &n,
                    &position)) {
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      return lastError();
    }
    // A read that succeeds with no bytes marks the end.
    if (n == 0) break;
    got += n;
  }
  return {};
}

SystemError RandomAccessFile::writeAt(uint64_t offset, const char* data, size_t count) {
  size_t done = 0;
  // Each pass writes at offset + done, so a transfer split into chunks lands contiguously.
  while (done < count) {
    OVERLAPPED position = at(offset + done);
    DWORD n = 0;
    if (!::WriteFile(handleOf(handle_), data + done, static_cast<DWORD>(std::min(count - done, kLargestTransfer)), &n,
                     &position))
      return lastError();
    done += n;
  }
  return {};
}

SystemError RandomAccessFile::size(uint64_t& bytes) const { return sizeOf(handle_, bytes); }

SystemError RandomAccessFile::flushToDisk() {
  if (!::FlushFileBuffers(handleOf(handle_))) return lastError();
  return {};
}

bool heldByOtherOpeners(const std::string& path) {
  // An open that shares nothing is refused while any other opener holds the
  // file; one that only glances at it (a virus scanner, an indexer) is
  // waited for, for about a second.
  const DWORD error = retryingWhileHeld([&] {
    // The probe shares nothing and closes its handle at once; any other failure, such as a missing
    // file, yields an error other than the two below, and so false.
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
  });
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

}  // namespace tht
