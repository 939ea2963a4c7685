// A table's file opened with its sharing, and read and written at offsets.
#include "tables/table_file.h"

#include "platform/error.h"
#include "platform/system_error.h"
#include "tables/dbf_layout.h"

namespace tht::tables {
namespace {

// Opens a table file with sharing chosen from its write access and lock, and wraps its size,
// positioned reads, writes and disk flush so that every failure throws an Error built by
// engineMessage with the table's path. The constructor turns each SystemError kind into its own
// message. writeAt marks the file unflushed, so flushToDisk syncs only when something was written
// since opening or the last flush.
[[noreturn]] void failed(const std::string& what, const SystemError& error, const std::string& path) {
  throw Error(engineMessage(what + " " + error.text + ".", path));
}

// An exclusive lock ignores `writable`: the file opens exclusive either way, otherwise `writable`
// picks shared read-write or shared read-only.
RandomAccessFile::Access accessFor(bool writable, TableFile::Lock lock) {
  if (lock == TableFile::Lock::Exclusive) return RandomAccessFile::Access::Exclusive;
  return writable ? RandomAccessFile::Access::SharedReadWrite : RandomAccessFile::Access::SharedReadOnly;
}

}  // namespace

TableFile::TableFile(const std::string& path, bool writable, Lock lock) : path_(path) {
  const SystemError error = file_.open(path, accessFor(writable, lock));
  switch (error.kind) {
    case SystemError::Kind::None: return;
    case SystemError::Kind::Missing: throw Error(engineMessage("Table does not exist.", path));
    case SystemError::Kind::Busy: throw Error(engineMessage(kTableBusy, path));
    case SystemError::Kind::LockFailed: failed("Cannot lock table.", error, path);
    case SystemError::Kind::Other: failed("Cannot open table.", error, path);
  }
  // Reached only for a kind outside the listed ones, since each listed case returns or throws.
  failed("Cannot open table.", error, path);
}

uint64_t TableFile::size() const {
  uint64_t bytes = 0;
  if (const SystemError error = file_.size(bytes)) failed("Cannot read table.", error, path_);
  return bytes;
}

std::string TableFile::readAt(uint64_t offset, size_t count) const {
  std::string bytes(count, '\0');
  size_t got = 0;
  if (const SystemError error = file_.readAt(offset, bytes.data(), count, got)) failed("Cannot read table.", error, path_);
  // A read past the end shrinks the result: asking 32 bytes with 10 left returns 10.
  bytes.resize(got);
  return bytes;
}

void TableFile::writeAt(uint64_t offset, std::string_view bytes) {
  // Set before writing, so a failed write still leaves a later flush to do.
  unflushed_ = true;
  if (const SystemError error = file_.writeAt(offset, bytes.data(), bytes.size()))
    failed("Cannot write to table.", error, path_);
}

void TableFile::flushToDisk() {
  if (!unflushed_) return;
  if (const SystemError error = file_.flushToDisk()) failed("Cannot write to table.", error, path_);
  unflushed_ = false;
}

bool isLockedByOthers(const std::string& path) { return heldByOtherOpeners(path); }

}  // namespace tht::tables
