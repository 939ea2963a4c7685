#include <gtest/gtest.h>

#include <vector>

#include "teba/line_reader.h"
#include "teba/whole_file.h"
#include "tests/support/temp_folder.h"

namespace tht {
namespace {

using Lines = std::vector<std::string>;
using test::TempFolder;

Lines readLineByLine(const std::string& path) {
  LineReader reader(path);
  Lines lines;
  while (!reader.eof()) lines.push_back(reader.readLine());
  return lines;
}

// Both ways of reading the same bytes.
struct BothWays {
  Lines lineByLine;
  Lines whole;
};

Lines readAsNeeded(const std::string& path) {
  WholeFile file(path, WholeFile::Reading::AsNeeded);
  Lines lines;
  for (std::string line; file.nextLine(line);) lines.push_back(line);
  return lines;
}

// Whole-file reading as needed must cut every content as reading it at once
// does: every case below checks that too.
BothWays read(const std::string& bytes) {
  TempFolder folder;
  const std::string path = folder.write("f.txt", bytes);
  const Lines whole = readWholeFile(path);
  EXPECT_EQ(readAsNeeded(path), whole);
  return {readLineByLine(path), whole};
}

// Streamed in blocks of 64 KiB: line ends, NULs and long lines at and across
// the edges of the blocks.
TEST(TebaReading, ReadingAsNeededCutsLinesAcrossBlockEdges) {
  const size_t block = 64 * 1024;
  for (size_t at : {block - 2, block - 1, block, block + 1, 2 * block - 1}) {
    SCOPED_TRACE("at " + std::to_string(at));
    const std::string before(at, 'x');
    EXPECT_EQ(read(before + "\r\nnext\r\n").whole, (Lines{before, "next"}));
    EXPECT_EQ(read(before + "\rnext").whole, (Lines{before, "next"}));
    EXPECT_EQ(read(before + "\r").whole, (Lines{before}));
    EXPECT_EQ(read(before + "\n\rlast").whole, (Lines{before, "", "last"}));
    EXPECT_EQ(read(before + std::string("\0after\r\n", 8)).whole, (Lines{before}));
    EXPECT_EQ(read(std::string("a\r\n") + before + std::string("b\0c", 3)).whole, (Lines{"a", before + "b"}));
  }
  // Many short lines over many blocks, and one line of three blocks.
  std::string many;
  Lines expected;
  for (int i = 0; i < 40000; ++i) {
    expected.push_back(std::to_string(i));
    many += expected.back() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  }
  EXPECT_EQ(read(many).whole, expected);
  const std::string longLine(3 * block + 7, 'y');
  EXPECT_EQ(read("h\n" + longLine + "\r\nt").whole, (Lines{"h", longLine, "t"}));
}

// The same bytes read line by line and as a whole file.
struct Reading {
  const char* name;
  std::string bytes;
  Lines lineByLine, whole;
};
void PrintTo(const Reading& r, std::ostream* out) { *out << r.name; }  // in test listings, not its bytes

const Reading kReadings[] = {
    {"CrLf", "0TEBA_ASIGNAT.TXT\r\n1MAT\r\n9TEBA\r\n", {"0TEBA_ASIGNAT.TXT", "1MAT", "9TEBA"},
     {"0TEBA_ASIGNAT.TXT", "1MAT", "9TEBA"}},
    {"Lf", "0TEBA_ASIGNAT.TXT\n1MAT\n9TEBA\n", {"0TEBA_ASIGNAT.TXT", "1MAT", "9TEBA"},
     {"0TEBA_ASIGNAT.TXT", "1MAT", "9TEBA"}},
    {"LoneCrDroppedOrEndingTheLine", "ab\rcd\r\n", {"abcd"}, {"ab", "cd"}},
    {"LfCrTwoLineEndsInAWholeFile", "a\n\rb", {"a", "b"}, {"a", "", "b"}},
    {"CrAtTheEnd", "a\r", {"a"}, {"a"}},
    {"NoFinalLineEnd", "a\nb", {"a", "b"}, {"a", "b"}},
    {"FinalLineEnd", "a\nb\n", {"a", "b"}, {"a", "b"}},
    {"EmptyLine", "a\r\n\r\nb\r\n", {"a", "", "b"}, {"a", "", "b"}},
    {"Empty", "", {}, {}},
    {"OneLineEnd", "\n", {""}, {""}},
    {"CtrlZEndsOnlyLineByLine", "\x1A", {}, {"\x1A"}},
    {"CtrlZAfterALine", "a\r\n\x1A", {"a"}, {"a", "\x1A"}},
    {"CtrlZInsideALine", "a\r\nbc\x1A" "de\r\nf\r\n", {"a", "bc"}, {"a", "bc\x1A" "de", "f"}},
    {"NulOrdinaryLineByLineEndingAWholeFile", std::string("a\0b\r\nc\r\n", 8), {std::string("a\0b", 3), "c"}, {"a"}},
};

class BothReadings : public ::testing::TestWithParam<Reading> {};

TEST_P(BothReadings, CutTheLines) {
  const BothWays got = read(GetParam().bytes);
  EXPECT_EQ(got.lineByLine, GetParam().lineByLine);
  EXPECT_EQ(got.whole, GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(TebaReading, BothReadings, ::testing::ValuesIn(kReadings),
                         [](const ::testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

TEST(TebaReading, NulEndsAWholeFilesContent) {
  EXPECT_EQ(splitWholeFileContent(std::string("x\r\ny\0z", 6)), (Lines{"x", "y"}));
}

TEST(TebaReading, LinesLongerThanTheBufferAndCrLfAcrossBufferEdges) {
  const std::string longLine(200000, 'x');
  // Place CR exactly at the end of the first 64 KiB read.
  const std::string first(65535, 'a');
  const BothWays got = read(longLine + "\r\n" + "y\n" + first + "\r\nz");
  EXPECT_EQ(got.lineByLine.size(), 4u);
  EXPECT_EQ(got.lineByLine[0], longLine);
  EXPECT_EQ(got.lineByLine[1], "y");
  EXPECT_EQ(got.lineByLine[2], first);
  EXPECT_EQ(got.lineByLine[3], "z");
  EXPECT_EQ(got.whole, got.lineByLine);
  const BothWays edge = read(std::string(65535, 'b') + "\r\nq");
  EXPECT_EQ(edge.lineByLine, (Lines{std::string(65535, 'b'), "q"}));
}

}  // namespace
}  // namespace tht
