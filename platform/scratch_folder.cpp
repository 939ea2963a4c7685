// Copying a file whole, for work done on copies in a scratch folder.
#include <cstdint>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/input_file.h"
#include "platform/names.h"
#include "platform/scratch_folder.h"

namespace tht {

void copyFile(const std::string& from, const std::string& to) {
  InputFile input;
  SystemError error = input.open(from);
  std::string bytes;
  char buffer[1 << 16];
  for (size_t got = 1; !error && got != 0;) {
    error = input.read(buffer, sizeof buffer, got);
    bytes.append(buffer, got);
  }
  if (error) throw Error("Cannot read file \"" + shownName(from) + "\". " + error.text);
  input.close();
  replaceFileAtomically(to, bytes);
}

}  // namespace tht
