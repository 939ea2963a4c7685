// A scratch folder on Windows: a new folder under GetTempPathA's, then
// DeleteFileA and RemoveDirectoryA.
#include "platform/windows_api.h"

#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/scratch_folder.h"
#include "platform/system_error.h"

namespace tht {

ScratchFolder::ScratchFolder() {
  char base[MAX_PATH + 1];
  // A length above MAX_PATH means the path did not fit in base.
  const DWORD length = GetTempPathA(sizeof base, base);
  if (length == 0 || length > MAX_PATH) throw Error("Cannot find the folder for temporary files.");
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    // The name joins the process id with the tick count plus the attempt number; a folder that
    // already exists moves on to the next number, any other error throws at once, and 100 taken
    // names throw after the loop.
    const std::string path = joinPath(base, "tht-" + std::to_string(GetCurrentProcessId()) + "-" +
                                                std::to_string(GetTickCount() + attempt));
    if (CreateDirectoryA(path.c_str(), nullptr)) {
      path_ = path;
      return;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS)
      throw Error("Cannot create folder \"" + path + "\". " + systemErrorText(static_cast<int>(GetLastError())));
  }
  throw Error("Cannot create a folder in \"" + std::string(base) + "\".");
}

ScratchFolder::~ScratchFolder() {
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA(joinPath(path_, "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Folders, "." and ".." among them, are skipped; if a subfolder is left, RemoveDirectoryA
      // fails and the folder stays.
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA(joinPath(path_, found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(path_.c_str());
}

}  // namespace tht
