// A scratch folder on Linux (and other POSIX systems): mkdtemp, then unlink
// and rmdir.
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/scratch_folder.h"
#include "platform/system_error.h"

namespace tht {

ScratchFolder::ScratchFolder() {
  const char* base = std::getenv("TMPDIR");
  // TMPDIR is used only when set and not empty.
  std::string pattern = joinPath(base != nullptr && *base != '\0' ? base : "/tmp", "tht-XXXXXX");
  if (::mkdtemp(pattern.data()) == nullptr)  // mode 0700
    throw Error("Cannot create folder \"" + pattern + "\". " + systemErrorText(errno));
  // mkdtemp has replaced the six X's in place, so pattern now names the folder made.
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (DIR* folder = ::opendir(path_.c_str())) {
    while (const dirent* entry = ::readdir(folder)) {
      const std::string name = entry->d_name;
      // unlink fails for a subfolder, and rmdir then fails on the folder that still holds it; both
      // failures are ignored.
      if (name != "." && name != "..") ::unlink(joinPath(path_, name).c_str());
    }
    ::closedir(folder);
  }
  ::rmdir(path_.c_str());
}

}  // namespace tht
