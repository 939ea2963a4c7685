// Names as shown on Windows.
#include "platform/names.h"

namespace tht {

// The A functions give names in code page 1252, the program's own.
std::string shownName(const std::string& native) { return native; }

}  // namespace tht
