// Reading errors and their messages on Linux: missing files and folders,
// a file another program holds with an advisory lock, the system's texts.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/error.h"
#include "platform/files.h"
#include "teba/line_reader.h"
#include "teba/whole_file.h"
#include "tests/support/error_of.h"
#include "tests/support/temp_folder.h"

namespace tht {
namespace {

using test::errorOf;
using test::TempFolder;

TEST(TebaReading, LineByLineErrorsCarryTheirCodeMessages) {
  TempFolder folder;
  EXPECT_EQ(errorOf([&] { LineReader reader(folder.file("teba_prof.txt")); }), "No se encuentra el archivo");
  EXPECT_EQ(errorOf([&] { LineReader reader(folder.file("nofolder/x.txt/y")); }), "No se encuentra el archivo");
  EXPECT_EQ(errorOf([&] { LineReader reader(folder.path()); }), "Acceso al archivo denegado");
  // A file another program holds exclusively.
  const std::string path = folder.write("held.txt", "a\r\n");
  const int holder = ::open(path.c_str(), O_RDWR);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  EXPECT_EQ(errorOf([&] { LineReader reader(path); }), "Error de E/S 32");
  EXPECT_THROW(readWholeFile(path), Error);
  ::close(holder);
  // Two readers share the file.
  LineReader one(path);
  LineReader two(path);
  EXPECT_EQ(two.readLine(), "a");
}

TEST(TebaReading, WholeFileErrorNamesThePathAndCause) {
  TempFolder folder;
  const std::string path = folder.file("teba_sesiones.txt");
  EXPECT_EQ(errorOf([&] { readWholeFile(path); }), "Cannot open file \"" + path + "\". " + systemErrorText(ENOENT));
}

}  // namespace
}  // namespace tht
