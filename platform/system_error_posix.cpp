// The system's error codes on Linux: errno as the Windows-style code and text the messages carry.
#include "platform/system_error.h"

#include <cerrno>
#include <cstring>

#include "platform/cp1252.h"
#include "platform/names.h"

namespace tht {

int windowsErrorCode(int native) {
  switch (native) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return 5;
    case EWOULDBLOCK:
    case EBUSY:
    case ETXTBSY: return 32;
    case ENOSPC:
    case EDQUOT: return 112;
    // A device that fails a read: the code a bad sector gives, never the
    // "access denied" that passing EIO (5) through would say.
    case EIO: return 23;
    // Other errnos pass through, save those that would read as a code with
    // a text of its own (EINTR as "too many open files", ENETUNREACH as
    // "disk full", ...): those become the general failure of a device.
    case ESRCH:        // 3
    case EINTR:        // 4
    case ENETDOWN:     // 100
    case ENETUNREACH:  // 101
    case EISCONN:      // 106
      return 31;
    default: return native;
  }
}

// The text is in the locale's language and character set (English and ASCII
// unless the program has set a locale): UTF-8 is converted; the letters of
// the single-byte Western sets are those of code page 1252 already.
std::string systemErrorText(int native) {
  char buffer[256];
  const char* text = ::strerror_r(native, buffer, sizeof buffer);
  return localeTextIsUtf8() ? utf8ToCp1252(text) : std::string(text);
}

SystemError systemError(int native, SystemError::Kind kind) {
  return {kind, windowsErrorCode(native), systemErrorText(native)};
}

}  // namespace tht
