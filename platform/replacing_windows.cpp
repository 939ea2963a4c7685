// Replacing a file on Windows: refused over a read-only file and over one
// that another program holds open.
#include "platform/replacing.h"

#include "platform/files.h"
#include "platform/handles.h"

namespace tht {

bool replacingIsRefused(const std::string& path) {
  return fileExists(path) && (isReadOnlyFile(path) || heldByOtherOpeners(path));
}

}  // namespace tht
