// A folder of this process's own, for work that must not touch the user's
// files: made new, readable by this user only, and removed with the files in
// it when the object goes.
#pragma once

#include <string>

namespace tht {

class ScratchFolder {
 public:
  // Makes the folder in the system's folder for temporary files (TMPDIR or
  // /tmp; on Windows GetTempPathA's). Throws Error when it cannot.
  ScratchFolder();
  // Deletes the files in it, then the folder; failures are ignored.
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The whole content of the file `path`, read as a reader that others may
// share. Throws Error when it cannot.
std::string fileBytes(const std::string& path);

// Copies the file `from` to `to` (which must not be open), reading `from` as
// fileBytes() does. Throws Error when it cannot.
void copyFile(const std::string& from, const std::string& to);

}  // namespace tht
