// What every run does first with the TEBA folder it is given.
#pragma once

#include <string>

#include "core/notifier.h"
#include "core/session.h"

namespace tht {

// Sets CarpetaTxt to `tebaFolder` (no final separator) followed by the
// path separator. When that folder does not exist, tells the user
// kNoFolderMessage and returns false: the run stops there, having
// touched nothing.
bool enterTebaFolder(Session& session, const std::string& tebaFolder, Notifier& notifier);

}  // namespace tht
