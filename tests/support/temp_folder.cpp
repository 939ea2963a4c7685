// The tests' temporary folders, their files read and written whole, and the
// sample school copied into them.
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace tht::test {

// A new folder "tht-test-XXXXXX" in the system's temporary folder ($TMPDIR or
// /tmp on Linux, %TEMP% on Windows); a name that is taken is drawn again.
TempFolder::TempFolder() {
  // Errors of temp_directory_path and create_directory land here instead of throwing, so a failure
  // just uses up the attempts.
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  // One generator for the whole process, seeded once; the clock is mixed in so names vary even
  // where random_device repeats its numbers.
  static std::mt19937_64 draw(std::random_device{}() ^
                              static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // 36 characters; sizeof also counts the closing NUL, hence the minus one when drawing an index
  // from 0 to 35.
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = "tht-test-";
    for (int i = 0; i < 6; ++i) name += kLetters[draw() % (sizeof kLetters - 1)];
    const std::filesystem::path candidate = base / name;
    // create_directory returns false when the name already exists, so a taken name is drawn again
    // instead of being shared with another test.
    if (std::filesystem::create_directory(candidate, error)) {
      path_ = candidate.string();
      return;
    }
  }
  // After 100 taken or failing names the test fails and path_ stays empty.
  ADD_FAILURE() << "cannot create a temporary folder in " << base.string();
}

// Makes the folder and every sub-folder writable by its owner before removing it all, ignoring
// every error so the destructor never throws.
TempFolder::~TempFolder() {
  std::error_code ignored;
  // The root comes first, so that its entries can be listed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  // Folders a test made read-only must become writable again to be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Only folders need it: removing a file takes write permission on the folder holding it, not
    // on the file.
    if (it->is_directory(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::file(const std::string& name) const {
  return (std::filesystem::path(path_) / name).string();
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
  const std::string path = file(name);
  // Binary, so Windows writes the bytes as given with CR LF ends untouched; trunc replaces an
  // existing file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
  return path;
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  std::ostringstream content;
  // rdbuf streams the whole file into the string, so every byte, NUL included, is kept.
  content << in.rdbuf();
  return content.str();
}

std::string sourceDir() {
  // THT_SOURCE_DIR from the environment wins over the macro of the same name given at build time.
  const char* dir = std::getenv("THT_SOURCE_DIR");
  std::string path = dir != nullptr ? dir : THT_SOURCE_DIR;
#ifdef _WIN32
  // A Windows test program runs under Wine, which shows the build machine's
  // root "/" as drive Z:.
  if (!path.empty() && path[0] == '/') {
    for (char& c : path)
      if (c == '/') c = '\\';
    path = "Z:" + path;
  }
#endif
  return path;
}

void copySampleSchool(const std::string& folder) {
  const std::string school = sourceDir() + "/examples/sample-school";
  std::error_code listing;
  // A folder that cannot be listed gives an end iterator at once, so the loop is skipped and the
  // failure is reported after it; one file failing to copy does not stop the others.
  for (const auto& entry : std::filesystem::directory_iterator(school, listing)) {
    std::error_code error;
    std::filesystem::copy_file(entry.path(), std::filesystem::path(folder) / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) ADD_FAILURE() << "cannot copy " << entry.path().string() << " into " << folder << ": " << error.message();
  }
  if (listing) ADD_FAILURE() << "cannot list " << school << ": " << listing.message();
}

void copySampleTimetable(const std::string& folder) {
  std::error_code error;
  // Without overwrite_existing, copy_file reports an error when SOLUC.DBF is already in the
  // folder.
  std::filesystem::copy_file(sourceDir() + "/examples/sample-horavent/SOLUC.DBF",
                             std::filesystem::path(folder) / "SOLUC.DBF", error);
  if (error) ADD_FAILURE() << "cannot copy the sample timetable into " << folder << ": " << error.message();
}

}  // namespace tht::test
