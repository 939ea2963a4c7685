// This computer's tag in temporary names on Windows: its name and installation id.
#include "platform/windows_api.h"

#include "platform/temporary_files.h"

namespace tht {

const std::string& thisComputer() {
  // The computer's name, and the id Windows gave this installation (under
  // Wine: this prefix, which has process ids of its own).
  static const std::string tag = [] {
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    ::GetComputerNameA(name, &size);
    char id[64] = {};
    HKEY key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Cryptography", 0, KEY_READ | KEY_WOW64_64KEY,
                        &key) == ERROR_SUCCESS) {
      DWORD length = sizeof id - 1;
      if (::RegQueryValueExA(key, "MachineGuid", nullptr, nullptr, reinterpret_cast<BYTE*>(id), &length) !=
          ERROR_SUCCESS)
        id[0] = '\0';
      ::RegCloseKey(key);
    }
    return computerTag(std::string("windows\n") + name + "\n" + id);
  }();
  return tag;
}

}  // namespace tht
