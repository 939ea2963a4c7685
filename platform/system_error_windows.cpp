// The system's error codes on Windows: GetLastError's codes as they are, their texts from the system.
#include "platform/windows_api.h"

#include <string>

#include "platform/system_error.h"

namespace tht {

int windowsErrorCode(int native) { return native; }

std::string systemErrorText(int native) {
  char buffer[1024];
  DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                  static_cast<DWORD>(native), 0, buffer, sizeof buffer, nullptr);
  // The system's texts end in a full stop and a line end; the messages
  // around them add their own.
  while (length > 0 && (static_cast<unsigned char>(buffer[length - 1]) <= ' ' || buffer[length - 1] == '.'))
    --length;
  if (length == 0) return "Error " + std::to_string(native);
  return std::string(buffer, length);
}

SystemError systemError(int native, SystemError::Kind kind) {
  return {kind, windowsErrorCode(native), systemErrorText(native)};
}

}  // namespace tht
