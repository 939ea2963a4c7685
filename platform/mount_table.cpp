// The drives of a Linux mount table: its lines read, pseudo file systems
// left out, each mount's kind from its file-system type.
#include "platform/mount_table.h"

#include <map>
#include <set>
#include <sstream>

namespace tht {
namespace {

bool isOctal(char c) { return c >= '0' && c <= '7'; }

// Mount tables write blanks, tabs, new lines and backslashes in names as
// octal escapes ("\040").
std::string unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Exactly three octal digits must follow the backslash; a backslash without them is copied as
    // it is. "a\040b" gives "a b".
    if (text[i] == '\\' && i + 3 < text.size() && isOctal(text[i + 1]) && isOctal(text[i + 2]) &&
        isOctal(text[i + 3])) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool isPseudo(const std::string& type, const std::string& mountPoint) {
  static const std::set<std::string> pseudo = {
      "proc",   "sysfs",     "cgroup",   "cgroup2",   "devpts",     "devtmpfs", "securityfs", "debugfs",
      "tracefs", "pstore",   "bpf",      "mqueue",    "hugetlbfs",  "configfs", "fusectl",    "autofs",
      "binfmt_misc", "efivarfs", "nsfs",  "rpc_pipefs", "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal"};
  if (pseudo.count(type)) return true;
  // tmpfs and ramfs are pseudo only under /dev, /run or /sys; elsewhere, such as at /tmp, they
  // become a RAM disk in kindOf.
  if (type == "tmpfs" || type == "ramfs")
    return mountPoint == "/dev" || startsWith(mountPoint, "/run") || startsWith(mountPoint, "/sys") ||
           startsWith(mountPoint, "/dev/");
  return false;
}

DriveKind kindOf(const std::string& type, const std::string& device, bool (*isRemovable)(const std::string&)) {
  static const std::set<std::string> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "sshfs",
                                                "9p", "afs", "ncpfs", "davfs", "fuse.davfs2"};
  // Order matters: the type decides network, optical and RAM disk first, and isRemovable is asked
  // only of "/dev/" devices that none of these matched.
  if (network.count(type)) return DriveKind::Network;
  if (type == "iso9660" || type == "udf") return DriveKind::Optical;
  if (type == "tmpfs" || type == "ramfs") return DriveKind::RamDisk;
  if (startsWith(device, "/dev/") && isRemovable(device)) return DriveKind::Removable;
  return DriveKind::Fixed;
}

}  // namespace

std::vector<DriveInfo> drivesOfMountTable(const std::string& mountTable, bool (*isRemovable)(const std::string&),
                                          std::string (*labelOf)(const std::string&)) {
  // Keyed by the unescaped mount point, so a later line for the same point overwrites the earlier,
  // and the result comes out in std::map order, "/" before "/home".
  std::map<std::string, DriveInfo> byPoint;  // a later mount hides an earlier one
  std::istringstream lines(mountTable);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, point, type;
    // Lines with fewer than three fields are skipped; fields past the type are not read.
    if (!(fields >> device >> point >> type)) continue;
    device = unescape(device);
    point = unescape(point);
    if (isPseudo(type, point)) continue;
    DriveInfo drive;
    drive.root = point;
    drive.kind = kindOf(type, device, isRemovable);
    // A removable device gets neither a label nor a network name here, and neither does a fixed
    // mount whose device is not under "/dev/".
    if (drive.kind == DriveKind::Network)
      drive.networkName = device;
    else if (drive.kind != DriveKind::Removable && startsWith(device, "/dev/"))
      drive.label = labelOf(device);
    byPoint[point] = drive;
  }
  std::vector<DriveInfo> drives;
  for (auto& entry : byPoint) drives.push_back(entry.second);
  return drives;
}

}  // namespace tht
