// The drives on Linux: the mounted file systems of the mount table
// (platform/mount_table.h), whether a device is removable from /sys, and
// its label from /dev/disk/by-label.
#include "platform/drives.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/mount_table.h"

namespace tht {
namespace {

bool removableDevice(const std::string& device) {
  // /dev/sdb1 -> /sys/class/block/sdb1 -> its disk's "removable" flag.
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(device, error);
  if (error) return false;
  std::filesystem::path block = std::filesystem::path("/sys/class/block") / real.filename();
  for (int up = 0; up < 2; ++up) {
    std::ifstream flag(block / "removable");
    char value = '0';
    if (flag >> value) return value == '1';
    block = std::filesystem::canonical(block, error).parent_path();
    if (error) return false;
  }
  return false;
}

std::string deviceLabel(const std::string& device) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(device, error);
  if (error) return {};
  for (const auto& entry : std::filesystem::directory_iterator("/dev/disk/by-label", error)) {
    std::error_code linkError;
    if (std::filesystem::canonical(entry.path(), linkError) == real && !linkError) {
      // udev escapes blanks and slashes as \x20 and \x2f.
      std::string name = entry.path().filename().string(), out;
      for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size()) {
          out += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
          i += 3;
        } else {
          out += name[i];
        }
      }
      return out;
    }
  }
  return {};
}

}  // namespace

std::vector<DriveInfo> systemDrives() {
  std::ifstream in("/proc/self/mounts");
  const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return drivesOfMountTable(table, removableDevice, deviceLabel);
}

// Linux keeps no current folder per mounted file system.
std::string folderHeldOnDrive(const std::string&) { return {}; }

bool keepsLetterCase(const std::string&) { return true; }

}  // namespace tht
