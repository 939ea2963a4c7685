// The locale's number conventions, asked of the C library, the same on every system.
#include "platform/locale.h"

#include <clocale>

namespace tht {

std::string localeDecimalPoint() {
  const char* point = std::localeconv()->decimal_point;
  return point ? point : "";
}

}  // namespace tht
