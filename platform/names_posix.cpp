// Names as shown, and the locale's text encoding, on Linux (and other POSIX systems).
#include "platform/names.h"

#include <langinfo.h>

#include <cstring>

#include "platform/cp1252.h"

namespace tht {

// File names are UTF-8 here whatever the locale: a C locale must not make
// them unreadable.
std::string shownName(const std::string& native) { return utf8ToCp1252(native); }

bool localeTextIsUtf8() {
  const char* codeset = ::nl_langinfo(CODESET);
  if (codeset == nullptr) return true;
  for (const char* name : {"UTF-8", "utf8", "ANSI_X3.4-1968", "ASCII", "US-ASCII"})
    if (std::strcmp(codeset, name) == 0) return true;
  return false;
}

}  // namespace tht
