// What the import would change in the timetable file: the lessons it would
// write, made by the import's own rules, against the data records of the
// file in the TEBA folder now.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "import/lessons.h"
#include "platform/error.h"
#include "platform/files.h"
#include "report/changes.h"
#include "teba/records.h"
#include "teba/teba_lines.h"

namespace tht::report {
namespace {

// The timetable file read as the other TEBA files are: its header, its
// trailer and lines that carry its name are no lessons.
const TebaFile kTimetableFile{kTimetableFileName, kTimetableFileName, TebaReading::LineByLine};

// A lesson's values, as the report tells them.
struct LessonValues {
  std::string day, period, group, teacher, subject, room;

  std::string shown() const {
    return "la clase del d\xED" "a " + quoted(day) + ", hora " + quoted(period) + ", grupo " + quoted(group) +
           ", profesor " + quoted(teacher) + ", asignatura " + quoted(subject) + ", aula " + quoted(room);
  }
};

// How many lessons of each group, or of each teacher, are added and
// removed, in the order of their codes.
using Counts = std::unordered_map<std::string, std::pair<size_t, size_t>>;
std::vector<std::pair<std::string, std::pair<size_t, size_t>>> sorted(const Counts& counts) {
  std::vector<std::pair<std::string, std::pair<size_t, size_t>>> list(counts.begin(), counts.end());
  std::sort(list.begin(), list.end());
  return list;
}

std::string counted(const std::pair<size_t, size_t>& addedAndRemoved) {
  return std::to_string(addedAndRemoved.first) + " a\xF1" "adida(s) y " + std::to_string(addedAndRemoved.second) +
         " quitada(s)";
}

}  // namespace

void compareTimetable(const std::string& tebaFolder, const std::string& workFolder,
                      std::optional<DayNotation> notation, Changes& changes) {
  const std::string where = kTimetableFileName;
  if (!fileExists(resolveInFolder(workFolder, "SOLUC.DBF")) ||
      !fileExists(resolveInFolder(workFolder, "DIASHORAST.DBF"))) {
    changes.note(where, "no hay SOLUC.DBF y DIASHORAST.DBF en la carpeta de trabajo: no se compara");
    return;
  }
  if (!notation) {
    changes.note(where, "la importaci\xF3n se detendr\xED" "a antes de las clases: no se compara");
    return;
  }

  std::optional<SlotLookup> slots;
  std::unordered_map<std::string, std::string> periodOfSlot;  // for the file's lessons: the first row's
  // Walks SOLUC as the import does, its slots found as the import finds them.
  const auto walk = [&](const std::function<void(const Lesson&)>& take) {
    if (!slots) {
      tables::Table slotsTable;
      slotsTable.open(workFolder, "DIASHORAST.DBF", tables::OpenMode::ReadOnlyShared);
      slots.emplace(slotsTable);
      slotsTable.first();
      if (!slotsTable.eof()) {
        const size_t code = slotsTable.fieldIndex("CODDIHO");
        const size_t period = slotsTable.fieldIndex("HORA");
        for (; !slotsTable.eof(); slotsTable.next())
          periodOfSlot.emplace(slotsTable.asString(code), slotsTable.asString(period));
      }
    }
    tables::Table soluc;
    soluc.open(workFolder, "SOLUC.DBF", tables::OpenMode::ReadOnlyShared);
    const SlotOf slotOf = [&](const std::string& day, const std::string& period) { return slots->find(day, period); };
    forEachLesson(soluc, *notation, slotOf, take);
  };
  std::vector<std::string> records;  // as the import writes them, in SOLUC order
  try {
    walk([&](const Lesson& lesson) {
      records.push_back(lessonRecord(lesson.slot, lesson.day, lesson.teacher, lesson.group, lesson.subject, lesson.room));
    });
  } catch (const Error& error) {
    changes.note(where, std::string("no se compara: ") + error.what());
    return;
  }

  const std::string path = resolveInFolder(tebaFolder, kTimetableFileName);
  if (!fileExists(path)) {
    changes.change(where, "no existe: la importaci\xF3n lo crear\xE1 con " + std::to_string(records.size()) + " clase(s)");
    return;
  }
  std::vector<std::string> written;
  try {
    TebaLines file(path, kTimetableFile);
    for (std::string line; file.nextRecord(line);) written.push_back(line);
  } catch (const Error& error) {
    changes.note(where, std::string("no se puede leer: ") + error.what());
    return;
  }
  if (written == records) return;  // the same lessons in the same order

  // Each record of the file matches one equal record of the import; those
  // left on either side are added or removed.
  std::unordered_map<std::string, size_t> unmatched(written.size());
  for (const std::string& line : written) ++unmatched[line];
  std::vector<size_t> addedAt;  // lesson numbers, from 0
  for (size_t i = 0; i < records.size(); ++i) {
    const auto found = unmatched.find(records[i]);
    if (found != unmatched.end() && found->second > 0)
      --found->second;
    else
      addedAt.push_back(i);
  }
  // The added lessons' values, from a second walk.
  std::vector<LessonValues> added, removed;
  if (!addedAt.empty()) {
    try {
      size_t number = 0;
      walk([&](const Lesson& lesson) {
        if (added.size() < addedAt.size() && addedAt[added.size()] == number)
          added.push_back({lesson.day, lesson.period, lesson.group, lesson.teacher, lesson.subject, lesson.room});
        ++number;
      });
    } catch (const Error& error) {
      changes.note(where, std::string("no se compara: ") + error.what());
      return;
    }
  }
  for (const std::string& line : written) {
    size_t& left = unmatched[line];
    if (left == 0) continue;
    --left;
    // Columns as lessonRecord() writes them.
    const auto period = periodOfSlot.find(trimmedField(line, 2, 4));
    removed.push_back({trimmedField(line, 6, 1), period == periodOfSlot.end() ? "?" : period->second,
                       trimmedField(line, 11, 4), trimmedField(line, 7, 4), trimmedField(line, 19, 4),
                       trimmedField(line, 23, 4)});
  }
  if (added.empty() && removed.empty()) return;

  Counts byGroup, byTeacher;
  for (const LessonValues& lesson : added) ++byGroup[lesson.group].first, ++byTeacher[lesson.teacher].first;
  for (const LessonValues& lesson : removed) ++byGroup[lesson.group].second, ++byTeacher[lesson.teacher].second;
  changes.summary(where, "clases " + counted({added.size(), removed.size()}));
  for (const auto& [group, count] : sorted(byGroup)) changes.summary(where, "grupo " + quoted(group) + ": " + counted(count));
  for (const auto& [teacher, count] : sorted(byTeacher))
    changes.summary(where, "profesor " + quoted(teacher) + ": " + counted(count));
  for (const LessonValues& lesson : added) changes.change(where, "se a\xF1" "ade " + lesson.shown());
  for (const LessonValues& lesson : removed) changes.change(where, "se quita " + lesson.shown());
}

}  // namespace tht::report
