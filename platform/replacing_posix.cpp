// Replacing a file on POSIX systems: a rename is refused for neither a
// file's permissions nor its advisory locks, only for its folder's.
#include "platform/replacing.h"

namespace tht {

bool replacingIsRefused(const std::string&) { return false; }

}  // namespace tht
