// This computer's tag in temporary names on Linux: its host name and installation id.
#include "platform/temporary_files.h"

#include <unistd.h>

#include <cstdio>

namespace tht {

const std::string& thisComputer() {
  // The host name, and the id the system gave this installation: host names
  // repeat ("debian" on every machine installed with the defaults).
  static const std::string tag = [] {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    std::string id;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
      if (FILE* in = std::fopen(file, "r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, in) != nullptr) id = line;
        std::fclose(in);
      }
      if (!id.empty()) break;
    }
    return computerTag(std::string("posix\n") + host + "\n" + id);
  }();
  return tag;
}

}  // namespace tht
