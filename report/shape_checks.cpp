// Whether each TEBA file is whole, of this school and export, and in code
// page 1252: its encoding, header and trailer, as gathered while reading it.
#include <cstdint>
#include <cstdio>

#include "platform/cp1252.h"
#include "report/checks.h"
#include "teba/records.h"

namespace tht::report {
namespace {

const char kResave[] = ". Gu\xE1rdelo como ANSI (Windows-1252) o vuelva a exportarlo desde TEBA";
const char kCopyAgain[] = "; vuelva a copiarlo o a exportarlo desde TEBA";

std::string lines(size_t count) { return std::to_string(count) + (count == 1 ? " l\xEDnea" : " l\xEDneas"); }

// A header's "ddmmyyyyhhnn" as minutes since 1 March of year 0, or -1 when
// it is no valid date and time.
int64_t minutesOf(const std::string& stamp) {
  // Anything but twelve digits is rejected before stoi, so the parse cannot throw on letters or
  // signs.
  if (stamp.size() != 12 || stamp.find_first_not_of("0123456789") != std::string::npos) return -1;
  const auto number = [&](size_t at, size_t width) { return std::stoi(stamp.substr(at, width)); };
  const int day = number(0, 2), month = number(2, 2), year = number(4, 4), hour = number(8, 2), minute = number(10, 2);
  // February is given 29 days here; a 29 February in a common year is rejected by the leap test
  // below.
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || (month == 2 && day == 29 && !leap) ||
      hour > 23 || minute > 59)
    return -1;
  // Days from the civil date, counting years from March so that the leap
  // day comes last.
  const int64_t y = year - (month <= 2 ? 1 : 0);
  // Months are counted from March: March gives offset 0, April (153 + 2) / 5 = 31, January (1530 +
  // 2) / 5 = 306, so January and February belong to the previous year y.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  // Adds the leap days before year y; only the sign of a result and the difference of two results
  // are used, so where the count starts does not matter.
  const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear;
  return (days * 24 + hour) * 60 + minute;
}

// "12/09/2025 09:12", or the text itself and that it is no date.
std::string shownStamp(const std::string& stamp) {
  if (minutesOf(stamp) < 0) return quoted(stamp) + ", que no es una fecha,";
  return stamp.substr(0, 2) + "/" + stamp.substr(2, 2) + "/" + stamp.substr(4, 4) + " " + stamp.substr(8, 2) + ":" +
         stamp.substr(10, 2);
}

// The header other files are compared with: the reference file and its centre and stamp fields.
struct Header {
  const TebaInput* input = nullptr;  // none when no file has a header
  std::string centre, stamp;
};

Header headerOf(const TebaInput& input) {
  const std::string& line = input.shape().first();
  return {&input, trimmedField(line, 52, 8), trimmedField(line, 60, 12)};
}

bool hasHeader(const TebaInput& input) {
  // A header line starts with '0'; an unreadable or empty file has none.
  return input.readable() && !input.shape().first().empty() && input.shape().first()[0] == '0';
}

class ShapeChecks {
 public:
  ShapeChecks(const Header& reference, Findings& findings) : reference_(reference), findings_(findings) {}

  void check(const TebaInput& input) {
    const TebaShape& shape = input.shape();
    const TebaFile& file = input.file();
    // A missing file gives no finding here; a present, readable file with no lines is reported as
    // lacking its header.
    if (!input.present() || shape.lines() == 0) {
      if (input.present() && input.readable()) noHeader(input);
      return;
    }
    // UTF-16 text is not read as TEBA at all, so this one finding stands in for every other shape
    // check, the trailer's included.
    if (shape.utf16()) {
      findings_.problem(at(file, 1),
                        "el archivo est\xE1 en UTF-16 y no en Windows-1252: no se puede leer como un archivo de TEBA" +
                            std::string(kResave));
      return;
    }
    // An unreadable file that is not UTF-16 gets no shape findings.
    if (!input.readable()) return;
    const std::string& first = shape.first();
    if (shape.utf8Mark()) {
      std::string text =
          "el archivo empieza con la marca de UTF-8 (EF BB BF): su cabecera no se reconoce y se exporta como un dato";
      // Compared by identity: the missing centre code is added only for the subjects file, whose
      // header gives the import its centre code, and only when anyHeaderLine() is false.
      if (&file == &kSubjectsFile && !shape.anyHeaderLine())
        text += ", y la importaci\xF3n escribir\xE1 TEBA_HORARIO.TXT sin c\xF3" "digo de centro";
      findings_.problem(at(file, 1), text + kResave);
      // Past the three mark bytes, the header's leading '0' should sit at offset 3; without it the
      // file also lacks its header.
      if (first.compare(3, 1, "0") != 0) noHeader(input);
    } else if (first.empty() || first[0] != '0') {
      noHeader(input);
    } else {
      headerNames(input);
      // The reference file is not compared with itself, and when no file has a header nothing is
      // compared.
      if (reference_.input && reference_.input != &input) sameExport(input);
    }
    if (shape.utf8()) {
      const std::string& word = shape.utf8Word();
      std::string text = "el archivo est\xE1 en UTF-8 y no en Windows-1252: " + quoted(word) +
                         " se exporta as\xED en vez de " + quoted(utf8ToCp1252(word)) +
                         ", y cada letra as\xED corre una columna los campos que la siguen en su l\xEDnea";
      // Only the first UTF-8 line is quoted; the others are counted, so 4 such lines add "; lo
      // mismo en 3 líneas más".
      if (shape.utf8Lines() > 1) text += "; lo mismo en " + lines(shape.utf8Lines() - 1) + " m\xE1s";
      findings_.problem(at(file, shape.firstUtf8Line()), text + kResave);
    }
    trailer(input);
  }

 private:
  void noHeader(const TebaInput& input) {
    findings_.problem(at(input.file(), 1), "el archivo no empieza con su cabecera (" + upperAscii(input.file().name) +
                                               "): puede estar cortado o no ser de TEBA" + kCopyAgain);
  }

  // The header names the file itself (the groups file: "TEBA_GRUPO.TXT").
  void headerNames(const TebaInput& input) {
    const std::string own = upperAscii(input.file().name);
    // Both names are upper-cased before comparing, so a difference only in letter case is no
    // finding.
    const std::string named = upperAscii(trimmedField(input.shape().first(), 2, 50));
    if (named != own)
      findings_.problem(at(input.file(), 1), "la cabecera es de " + named + ", no de " + own +
                                                 ": el archivo tiene el nombre de otro; vuelva a exportarlo desde TEBA");
  }

  // The same school and export as the reference file.
  void sameExport(const TebaInput& input) {
    const Header header = headerOf(input);
    const std::string where = at(input.file(), 1);
    const char* other = reference_.input->file().name;
    if (header.centre != reference_.centre)
      findings_.problem(where, "el archivo es del centro " + quoted(header.centre) + " y " + other + " del " +
                                   quoted(reference_.centre) +
                                   ": vuelva a exportar desde TEBA los archivos de un solo centro");
    const int64_t mine = minutesOf(header.stamp), theirs = minutesOf(reference_.stamp);
    // Stamps more than 24 × 60 minutes apart mean different exports; if either stamp is no valid
    // date, the two texts must match exactly instead.
    const bool apart = mine < 0 || theirs < 0 ? header.stamp != reference_.stamp
                                              : (mine > theirs ? mine - theirs : theirs - mine) > 24 * 60;
    if (apart)
      findings_.problem(where, "el archivo se escribi\xF3 el " + shownStamp(header.stamp) + " y " + other + " el " +
                                   shownStamp(reference_.stamp) +
                                   ": son de exportaciones distintas; vuelva a exportar desde TEBA todos los archivos a la vez");
  }

  // The last line is a trailer whose count is the file's data records.
  void trailer(const TebaInput& input) {
    const TebaShape& shape = input.shape();
    // The trailer's findings point at the file's last line, counted from 1.
    const std::string where = at(input.file(), shape.lines());
    if (!shape.endsInTrailer()) {
      findings_.problem(where, std::string("el archivo acaba sin su registro final: puede estar cortado") + kCopyAgain);
      return;
    }
    const size_t records = input.records().size();
    const std::string count = trimmedField(shape.trailer(), 72, static_cast<long>(shape.trailer().size()));
    // Fewer than 19 digits keeps stoull within unsigned long long; an empty, signed or over-long
    // count is shown quoted as it stands.
    const bool number = !count.empty() && count.size() < 19 && count.find_first_not_of("0123456789") == std::string::npos;
    if (!number || std::stoull(count) != records)
      findings_.problem(where, "el registro final dice " + (number ? count : quoted(count)) +
                                   " registros y el archivo tiene " + std::to_string(records) +
                                   ": puede estar cortado o a medio editar" + kCopyAgain);
  }

  // Held by reference: the Header built in checkShapes must outlive this object.
  const Header& reference_;
  Findings& findings_;
};

}  // namespace

void checkShapes(const TebaInputs& inputs, Findings& findings) {
  const TebaInput* const all[] = {&inputs.subjects,    &inputs.teachers, &inputs.rooms,   &inputs.groups,
                                  &inputs.assignments, &inputs.courses,  &inputs.sessions};
  // The subjects file's header gives the import its centre code; the others
  // are compared with it, or with the first file that has a header.
  Header reference;
  // Subjects come first in the list, so its header is the reference whenever it has one; otherwise
  // the first file with a header is used.
  for (const TebaInput* input : all)
    if (hasHeader(*input)) {
      reference = headerOf(*input);
      break;
    }
  // Every file, the reference included, is checked in list order, so each file's findings stay
  // together.
  ShapeChecks checks(reference, findings);
  for (const TebaInput* input : all) checks.check(*input);
}

}  // namespace tht::report
