// The runs' common start: the TEBA folder taken and checked.
#include "core/run_start.h"

#include "core/error_texts.h"
#include "platform/files.h"

namespace tht {

bool enterTebaFolder(Session& session, const std::string& tebaFolder, Notifier& notifier) {
  // At the root the folder already ends in the separator ("/", "C:\"); the
  // doubled one is harmless: Windows takes "C:\\name" as "C:\name".
  session.CarpetaTxt = tebaFolder + pathSeparator();
  if (folderExists(session.CarpetaTxt)) return true;
  notifier.message(kNoFolderMessage);
  return false;
}

}  // namespace tht
