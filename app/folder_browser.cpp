// The folder list's and drive list's lines, and what a double-click or a
// drive choice does.
#include "app/folder_browser.h"

#include <algorithm>

#include "app/path_label.h"
#include "core/error_texts.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/names.h"

namespace tht::app {
namespace {

// The drive list's text of a drive: its name ("c:", or the mount point),
// then nothing for a removable drive, the network resource for a network
// drive that has one, else the volume label between square brackets.
DriveLine driveLine(const DriveInfo& drive, PathStyle style) {
  // With drive letters, the name is the root's first two characters, case-folded. Otherwise the
  // whole root is shown.
  const std::string name = style.drives ? foldCase(drive.root.substr(0, 2)) : shownName(drive.root);
  if (drive.kind == DriveKind::Removable) return {name, drive.kind};
  if (drive.kind == DriveKind::Network && !drive.networkName.empty())
    return {name + " " + foldCase(shownName(drive.networkName)), drive.kind};
  return {name + " [" + foldCase(shownName(drive.label)) + "]", drive.kind};
}

}  // namespace

// Each SystemFolders method forwards to the platform function of the same name, so FolderBrowser
// can be given another FolderSystem.
PathStyle SystemFolders::pathStyle() const { return systemPathStyle(); }
std::string SystemFolders::workingDirectory() { return tht::workingDirectory(); }
SystemError SystemFolders::changeWorkingDirectory(const std::string& folder) {
  return tht::changeWorkingDirectory(folder);
}
std::vector<std::string> SystemFolders::visibleSubfolders(const std::string& folder) {
  return tht::visibleSubfolders(folder);
}
bool SystemFolders::keepsLetterCase(const std::string& folder) { return tht::keepsLetterCase(folder); }
std::vector<DriveInfo> SystemFolders::drives() { return systemDrives(); }
std::string SystemFolders::folderHeldOnDrive(const std::string& root) { return tht::folderHeldOnDrive(root); }

// One shared instance, created on the first call.
FolderSystem& systemFolders() {
  static SystemFolders system;
  return system;
}

FolderBrowser::FolderBrowser(FolderSystem& system) : system_(system), style_(system.pathStyle()) {
  // The drive list and its lines are built only here and do not change for the browser's lifetime.
  drives_ = system_.drives();
  for (const DriveInfo& drive : drives_) driveLines_.push_back(driveLine(drive, style_));
  current_ = system_.workingDirectory();
  // An empty working directory falls back to the root separator, so buildFolderLines always has a
  // path to split.
  if (current_.empty()) current_ = std::string(1, style_.separator);
  buildFolderLines();
  // driveOf returns drives_.size() when no root matches, so only a known drive gets a remembered
  // folder.
  selectedDrive_ = driveOf(current_);
  if (selectedDrive_ < drives_.size()) lastVisited_[drives_[selectedDrive_].root] = current_;
}

void FolderBrowser::buildFolderLines() {
  const bool keepsCase = system_.keepsLetterCase(current_);
  const auto shown = [keepsCase](const std::string& name) {
    return keepsCase ? shownName(name) : foldCase(shownName(name));
  };
  const char separator = style_.separator;
  lines_.clear();
  // The root: "C:\" or "/".
  const size_t rootLength = style_.drives && current_.size() >= 2 && current_[1] == ':' ? 3 : 1;
  const std::string root = current_.substr(0, std::min(rootLength, current_.size()));
  // The root line is indented 2 and its case is never folded. Each ancestor line after it is
  // indented 4 more per level.
  lines_.push_back({shownName(root), root, 2, FolderIcon::Open});
  // Walks each separator-delimited component. "C:\a\b" gives "C:\" (indent 2), then "a" with
  // target "C:\a" (indent 6), then "b" with target "C:\a\b" (indent 10).
  for (size_t start = root.size(); start < current_.size();) {
    const size_t next = current_.find(separator, start);
    const size_t end = next == std::string::npos ? current_.size() : next;
    const int index = static_cast<int>(lines_.size());
    lines_.push_back({shown(current_.substr(start, end - start)), current_.substr(0, end), 2 + 4 * index,
                      FolderIcon::Open});
    start = end + 1;
  }
  // The last ancestor line, the current folder itself, gets the Current icon and becomes the
  // selection. At a root, that is the root line.
  lines_.back().icon = FolderIcon::Current;
  selectedLine_ = lines_.size() - 1;

  // The subfolders, sorted by their shown names ignoring case.
  std::vector<std::pair<std::string, std::string>> subfolders;  // shown, the system's
  for (const std::string& name : system_.visibleSubfolders(current_)) subfolders.emplace_back(shown(name), name);
  std::sort(subfolders.begin(), subfolders.end(), [](const auto& a, const auto& b) {
    const int order = compareIgnoringCase(a.first, b.first);
    // Names equal apart from case fall back to comparing the pairs, so the order is total and
    // repeatable.
    return order != 0 ? order < 0 : a < b;
  });
  // depth counts separators in the current path. Under "C:\a\b" (depth 2) subfolders sit at 14,
  // one step past "b" at 10.
  const int depth = static_cast<int>(std::count(current_.begin(), current_.end(), separator));
  // Avoids a doubled separator when the current folder is a root such as "/" or "C:\".
  const std::string prefix = current_.back() == separator ? current_ : current_ + separator;
  for (const auto& [text, name] : subfolders) lines_.push_back({text, prefix + name, 6 + 4 * depth, FolderIcon::Closed});
}

// The drive whose root holds `folder`: the longest such root.
size_t FolderBrowser::driveOf(const std::string& folder) const {
  // drives_.size() stands for "no drive"; callers compare the result against it.
  size_t best = drives_.size();
  size_t bestLength = 0;
  for (size_t i = 0; i < drives_.size(); ++i) {
    const std::string& root = drives_[i].root;
    if (folder.size() < root.size()) continue;
    const std::string start = folder.substr(0, root.size());
    const bool same = style_.drives ? upperAscii(start) == upperAscii(root) : start == root;
    // The match must end at a separator, so "/mnt/ab" is not taken as lying on "/mnt/a".
    const bool atBoundary = root.back() == style_.separator || folder.size() == root.size() ||
                            folder[root.size()] == style_.separator;
    // The longest matching root wins, so "/mnt/usb" beats "/". With >=, a later root of equal
    // length replaces an earlier one.
    if (same && atBoundary && root.size() >= bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  return best;
}

std::string FolderBrowser::pathLabel(int maxWidth, const std::function<int(const std::string&)>& width) const {
  return shortenPath(shownName(current_), maxWidth, width, style_.separator);
}

std::string FolderBrowser::enter(const std::string& folder) {
  // A failing SystemError leaves the browser unchanged and returns the message for display.
  if (const SystemError error = system_.changeWorkingDirectory(folder)) return inOutErrorMessage(error.code);
  const std::string now = system_.workingDirectory();
  // The system's own reading of the new folder is preferred over the requested text, which is kept
  // only if that reading comes back empty.
  current_ = now.empty() ? folder : now;
  buildFolderLines();
  selectedDrive_ = driveOf(current_);
  // Recorded as the last folder visited on its drive, for chooseDrive.
  if (selectedDrive_ < drives_.size()) lastVisited_[drives_[selectedDrive_].root] = current_;
  return {};
}

std::string FolderBrowser::openFolderLine(size_t index) {
  // An out-of-range index is ignored and reports no error.
  if (index >= lines_.size()) return {};
  return enter(lines_[index].target);
}

std::string FolderBrowser::chooseDrive(size_t index) {
  if (index >= drives_.size()) return {};
  selectedDrive_ = index;  // the list shows the choice, whatever comes of it
  // Choosing the drive that already holds the current folder changes nothing else.
  if (index == driveOf(current_)) return {};  // already there
  const std::string& root = drives_[index].root;
  // The folder the system holds for the drive comes first, then the last one visited there, then
  // the drive's root.
  std::string target = system_.folderHeldOnDrive(root);
  if (target.empty()) {
    const auto visited = lastVisited_.find(root);
    target = visited == lastVisited_.end() ? root : visited->second;
  }
  return enter(target);
}

}  // namespace tht::app
