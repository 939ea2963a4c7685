// Whether the system would refuse to replace an existing file by the atomic
// replacement of platform/files.h, told without writing anything.
#pragma once

#include <string>

namespace tht {

// Windows refuses to move a file over one with the read-only attribute or
// over one another program holds open; elsewhere a rename replaces a file
// whatever its permissions or locks, so nothing refuses. False for a
// missing file.
bool replacingIsRefused(const std::string& path);

}  // namespace tht
