// Files opened for streamed and positioned access on Linux (and other POSIX
// systems): sharing is an advisory lock (flock) taken without waiting.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/handles.h"

namespace tht {
namespace {

// handle_ keeps the descriptor widened to intptr_t; it is narrowed back for the system calls.
int fdOf(intptr_t handle) { return static_cast<int>(handle); }

// Opens without waiting, so that a pipe in the file's place cannot hold the
// run up, then makes the descriptor blocking again for the reads and writes.
int openNotWaiting(const std::string& path, int flags, int& err) {
  // O_NONBLOCK lets the open of a pipe not wait for a writer; O_CLOEXEC keeps the descriptor from
  // child programs.
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    err = errno;
    return -1;
  }
  err = 0;
  return fd;
}

// Clearing O_NONBLOCK makes later reads and writes wait for data instead of failing with EAGAIN.
bool makeBlocking(int fd) { return ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0; }

int lockNotWaiting(int fd, int operation) {
  int result;
  // LOCK_NB makes a lock held by another opener fail with EWOULDBLOCK instead of waiting; EINTR is
  // retried; the result is 0 or the errno.
  do result = ::flock(fd, operation | LOCK_NB);
  while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

}  // namespace

// ---- InputFile

InputFile::~InputFile() { close(); }

// The source is left at -1, so its destructor and close do nothing; the lock goes with the
// descriptor.
InputFile::InputFile(InputFile&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    // The current file, and so its lock, is released before taking over the other one.
    close();
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

SystemError InputFile::open(const std::string& path) {
  close();
  int err = 0;
  const int fd = openNotWaiting(path, O_RDONLY, err);
  if (fd < 0) return systemError(err);
  struct stat st;
  // The type is checked before locking: a folder gives EISDIR, other non-regular files EACCES. Any
  // failure closes the descriptor, so no lock stays; only EWOULDBLOCK is Busy.
  if (::fstat(fd, &st) != 0)
    err = errno;
  else if (S_ISDIR(st.st_mode))
    err = EISDIR;
  else if (!S_ISREG(st.st_mode))
    err = EACCES;
  else if (!makeBlocking(fd))
    err = errno;
  else
    err = lockNotWaiting(fd, LOCK_SH);
  if (err != 0) {
    ::close(fd);
    return systemError(err, err == EWOULDBLOCK ? SystemError::Kind::Busy : SystemError::Kind::Other);
  }
  handle_ = fd;
  return {};
}

bool InputFile::isOpen() const { return handle_ >= 0; }

void InputFile::close() {
  if (handle_ >= 0) ::close(fdOf(handle_));  // closing releases the lock
  handle_ = -1;
}

SystemError InputFile::read(char* data, size_t count, size_t& got) {
  got = 0;
  for (;;) {
    // A single read: got may be fewer than count before the end, and 0 only at the end; EINTR is
    // retried.
    const ssize_t n = ::read(fdOf(handle_), data, count);
    if (n >= 0) {
      got = static_cast<size_t>(n);
      return {};
    }
    if (errno != EINTR) return systemError(errno);
  }
}

SystemError InputFile::size(uint64_t& bytes) const {
  struct stat st;
  if (::fstat(fdOf(handle_), &st) != 0) return systemError(errno);
  bytes = static_cast<uint64_t>(st.st_size);
  return {};
}

// ---- RandomAccessFile

RandomAccessFile::~RandomAccessFile() { close(); }

SystemError RandomAccessFile::open(const std::string& path, Access access) {
  close();
  int err = 0;
  // Only SharedReadOnly opens read-only; the others need write permission.
  const int fd = openNotWaiting(path, access == Access::SharedReadOnly ? O_RDONLY : O_RDWR, err);
  if (fd < 0)
    return systemError(err, err == ENOENT || err == ENOTDIR ? SystemError::Kind::Missing : SystemError::Kind::Other);
  struct stat st {};
  // A failing fstat and anything that is no regular file both count as Missing with ENOENT.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return systemError(ENOENT, SystemError::Kind::Missing);
  }
  if (!makeBlocking(fd)) {
    err = errno;
    ::close(fd);
    return systemError(err);
  }
  err = lockNotWaiting(fd, access == Access::Exclusive ? LOCK_EX : LOCK_SH);
  if (err != 0) {
    ::close(fd);
    // EWOULDBLOCK means another open of the file, even another descriptor of this process, holds a
    // conflicting lock; any other lock error is LockFailed.
    return systemError(err, err == EWOULDBLOCK ? SystemError::Kind::Busy : SystemError::Kind::LockFailed);
  }
  handle_ = fd;
  return {};
}

bool RandomAccessFile::isOpen() const { return handle_ >= 0; }

void RandomAccessFile::close() {
  if (handle_ >= 0) ::close(fdOf(handle_));  // closing releases the lock
  handle_ = -1;
}

SystemError RandomAccessFile::readAt(uint64_t offset, char* data, size_t count, size_t& got) const {
  got = 0;
  // pread uses no file position, so the method stays const; it loops until count is reached or the
  // end: 100 bytes asked at offset 950 of a 1000-byte file give 50.
  while (got < count) {
    const ssize_t n = ::pread(fdOf(handle_), data + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return systemError(errno);
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return {};
}

SystemError RandomAccessFile::writeAt(uint64_t offset, const char* data, size_t count) {
  size_t done = 0;
  // pwrite may write fewer bytes than asked; the loop goes on from where it stopped.
  while (done < count) {
    const ssize_t n = ::pwrite(fdOf(handle_), data + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return systemError(errno);
    done += static_cast<size_t>(n);
  }
  return {};
}

SystemError RandomAccessFile::size(uint64_t& bytes) const {
  struct stat st {};
  if (::fstat(fdOf(handle_), &st) != 0) return systemError(errno);
  bytes = static_cast<uint64_t>(st.st_size);
  return {};
}

SystemError RandomAccessFile::flushToDisk() {
  int result;
  do result = ::fsync(fdOf(handle_));
  while (result != 0 && errno == EINTR);
  return result == 0 ? SystemError{} : systemError(errno);
}

bool heldByOtherOpeners(const std::string& path) {
  // A separate descriptor probes: flock locks belong to each open of the file, so a lock this
  // process holds through another descriptor also makes the exclusive try fail. A missing file
  // gives false, and closing drops the probe's own lock.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

}  // namespace tht
