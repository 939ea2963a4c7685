// Completing a subject-group record: its group's fields by group code, and
// its weekly hours by subject, level and course.
#include "export/assignment_rules.h"

#include "export/hours.h"
#include "tables/field_value.h"
#include "teba/teba_lines.h"

namespace tht {
namespace {

using tables::FieldDef;
using tables::FieldKind;

// The size of an ASIGT text field.
size_t asigtSize(const char* name) {
  // Scans asigtFields() for the field called `name` and returns its declared width; a name no
  // field carries gives 0.
  for (const FieldDef& field : asigtFields())
    if (field.name == name) return static_cast<size_t>(field.size);
  return 0;
}

// The three texts joined by line ends, which no trimmed field holds.
std::string hoursKey(std::string_view subject, std::string_view level, std::string_view course) {
  std::string key;
  key.reserve(subject.size() + level.size() + course.size() + 2);
  // For subject "MAT", level "ESO" and course "1" the key is "MAT\nESO\n1"; the separators keep
  // ("AB","C",…) and ("A","BC",…) from sharing a key.
  key.append(subject).append(1, '\n').append(level).append(1, '\n').append(course);
  return key;
}

}  // namespace

const std::vector<FieldDef>& asigtFields() {
  // Built once, on the first call. The widths are the text sizes the rest of this code reads
  // through asigtSize; HORAS is a float and carries width 0.
  static const std::vector<FieldDef> fields = {
      {"CASIG", FieldKind::String, 4}, {"CPROF", FieldKind::String, 4}, {"CGRUP", FieldKind::String, 4},
      {"CAULA", FieldKind::String, 4}, {"TURNO", FieldKind::String, 1}, {"NIVEL", FieldKind::String, 5},
      {"CURSO", FieldKind::String, 3}, {"GRUPO", FieldKind::String, 2}, {"HORAS", FieldKind::Float, 0},
      {"SESIONES", FieldKind::String, 20}};
  return fields;
}

AssignmentHours assignmentHours(std::string_view written) {
  // Looked up once: SESIONES is 20 wide, so no pattern is ever longer than 20 characters.
  static const size_t patternSize = asigtSize("SESIONES");
  const double hours = weeklyHours(written);
  // Written "2,5" becomes 2.5 in weeklyHours, and sessionPattern(2.5, 20) gives "11" plus one byte
  // for the fraction. An empty text counts as 1 hour, and anything below 1 becomes 1.
  return {hours, sessionPattern(hours, patternSize)};
}

void GroupJoin::add(const std::string& abrev, const GroupFields& fields) {
  // Each width is looked up once. Every group value is passed through textAsStored at the width of
  // its own ASIGT field before it is kept.
  static const size_t turno = asigtSize("TURNO"), nivel = asigtSize("NIVEL"), curso = asigtSize("CURSO"),
                      grupo = asigtSize("GRUPO");
  const auto asStored = [](const std::string& value, size_t size) {
    return std::string(tables::textAsStored(value, size));
  };
  first_.add(abrev, {asStored(fields.turno, turno), asStored(fields.nivel, nivel), asStored(fields.curso, curso),
                     asStored(fields.grupo, grupo)});
}

void SubjectHours::add(const SubjectCourseRecord& record) {
  // The hours are kept as the text written in the file; assignmentHours turns that text into a
  // number only when a record uses it.
  first_.add(hoursKey(record.subject, record.level, record.course), std::string(record.hours));
}

const std::string* SubjectHours::find(std::string_view subject, std::string_view level,
                                      std::string_view course) const {
  // Builds the same key as add, so a lookup matches only a subject, level and course whose trimmed
  // texts equal the stored ones.
  return first_.find(hoursKey(subject, level, course));
}

SubjectHours readSubjectHours(const std::string& path) {
  // Each data record of the subject-course file is read in file order and added under its subject,
  // level and course.
  TebaLines lines(path, kSubjectCourseFile);
  SubjectHours hours;
  std::string line;
  while (lines.nextRecord(line)) hours.add(subjectCourseRecord(line));
  return hours;
}

}  // namespace tht
