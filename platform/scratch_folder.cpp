// Reading and copying a file whole, for work done on copies in a scratch
// folder.
#include <cstdint>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/handles.h"
#include "platform/names.h"
#include "platform/scratch_folder.h"

namespace tht {

std::string fileBytes(const std::string& path) {
  InputFile input;
  SystemError error = input.open(path);
  std::string bytes;
  char buffer[1 << 16];
  for (size_t got = 1; !error && got != 0;) {
    error = input.read(buffer, sizeof buffer, got);
    bytes.append(buffer, got);
  }
  if (error) throw Error("Cannot read file \"" + shownName(path) + "\". " + error.text);
  return bytes;
}

void copyFile(const std::string& from, const std::string& to) { replaceFileAtomically(to, fileBytes(from)); }

}  // namespace tht
