// The whole consistency report, the changes part included, over folders
// made of arbitrary bytes: the input is cut at every 0xFE byte into the
// seven TEBA files (in the order of the steps that read them), SOLUC and
// DIASHORAST, an earlier table of the work folder (its first byte picks
// which of the six) and the timetable file; the parts an input does not
// reach are missing files. Any exception, a line holding a line break, a
// count larger than its lines, or a byte written into either folder is a
// finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "fuzz/fuzz_support.h"
#include "report/report.h"

namespace {

const char* const kTebaFiles[] = {"teba_asignat.txt",      "teba_prof.txt",         "teba_aulas.txt",
                                  "teba_grupo.txt",        "teba_asignatgrupo.txt", "teba_asignatcurso.txt",
                                  "teba_sesiones.txt"};
const char* const kTables[] = {"ASIGNOMT.DBF", "PROFT.DBF", "AULAT.DBF", "GRUPOST.DBF", "ASIGT.DBF", "DIASHORAST.DBF"};

void write(const std::string& name, const std::string& bytes) {
  tht::fuzz::writeScratchFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Every file under `folder`, by path, with its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return files;
}

bool oneLineEach(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (line.find_first_of("\r\n") != std::string::npos) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string root = tht::fuzz::scratchFolder();
  const std::string teba = root + "/teba", work = root + "/work";
  std::filesystem::remove_all(teba);
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(teba);
  std::filesystem::create_directories(work);

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  // The next part, false when the input has ended before it.
  auto next = [&](std::string& part) {
    if (start > bytes.size()) return false;
    size_t end = bytes.find('\xFE', start);
    if (end == std::string::npos) end = bytes.size();
    part = bytes.substr(start, end - start);
    start = end + 1;
    return true;
  };
  std::string part;
  for (const char* name : kTebaFiles)
    if (next(part)) write(std::string("teba/") + name, part);
  if (next(part)) write("work/SOLUC.DBF", part);
  if (next(part)) write("work/DIASHORAST.DBF", part);
  if (next(part) && !part.empty())
    write(std::string("work/") + kTables[static_cast<unsigned char>(part[0]) % 6], part.substr(1));
  if (next(part)) write("teba/TEBA_HORARIO.TXT", part);

  const auto tebaBefore = snapshot(teba), workBefore = snapshot(work);
  const tht::report::Result result = tht::report::check(teba, work);
  if (snapshot(teba) != tebaBefore || snapshot(work) != workBefore) __builtin_trap();  // the report writes nothing
  if (!oneLineEach(result.lines) || !oneLineEach(result.changes)) __builtin_trap();
  if (result.problems > result.lines.size() || result.changeCount > result.changes.size()) __builtin_trap();
  const std::string text = tht::report::text(result);
  const std::string last = tht::report::changeCountLine(result) + "\n";
  if (text.size() < last.size() || text.compare(text.size() - last.size(), last.size(), last) != 0) __builtin_trap();
  return 0;
}
