// The local time on Linux (and other POSIX systems).
#include "platform/clock.h"

#include <ctime>

namespace tht {

std::tm localTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return local;
}

}  // namespace tht
