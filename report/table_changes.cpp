// What the export would change in the work folder: its own six steps run
// into a scratch folder that starts as a copy of the work folder's tables,
// then each table left there compared, row by row, with the one it replaces.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "export/steps.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/scratch_folder.h"
#include "report/changes.h"
#include "tables/table.h"

namespace tht::report {
namespace {

// The steps' messages (a missing input file) are not shown: the findings
// tell of missing files already.
struct Quiet : Notifier {
  void message(const std::string&) override {}
  void busy(bool) override {}
};

using Key = std::vector<std::string>;

// How a table's rows are matched, and how the report names a row.
struct Matching {
  const char* tableName;
  std::vector<const char*> keyFields;
  std::string (*shown)(const Key& key);
};

std::string byCode(const Key& key) { return quoted(key[0]); }
std::string bySubjectAndGroup(const Key& key) { return quoted(key[0]) + " del grupo " + quoted(key[1]); }
std::string bySlot(const Key& key) { return "el tramo " + quoted(key[0]); }

const Matching kMatchings[] = {
    {"ASIGNOMT", {"COD"}, byCode},
    {"PROFT", {"ABREV"}, byCode},
    {"AULAT", {"ABREV"}, byCode},
    {"GRUPOST", {"ABREV"}, byCode},
    {"ASIGT", {"CASIG", "CGRUP"}, bySubjectAndGroup},
    {"DIASHORAST", {"CODDIHO"}, bySlot},
};

const Matching& matchingOf(const char* tableName) {
  for (const Matching& matching : kMatchings)
    if (std::string(matching.tableName) == tableName) return matching;
  throw Error(std::string("No se compara la tabla ") + tableName);
}

std::string upperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// A table read whole: field names upper-cased, every value as text.
struct Rows {
  std::vector<std::string> fields;
  std::vector<std::vector<std::string>> rows;

  // The value of field `name` in row `row`; empty when there is no such field.
  std::string value(size_t row, const std::string& name) const {
    const auto at = std::find(fields.begin(), fields.end(), name);
    return at == fields.end() ? std::string() : rows[row][static_cast<size_t>(at - fields.begin())];
  }
};

Rows readRows(const std::string& folder, const std::string& fileName) {
  tables::Table table;
  table.open(folder, fileName, tables::OpenMode::ReadOnlyShared);
  Rows rows;
  for (size_t field = 0; field < table.fieldCount(); ++field) rows.fields.push_back(upperAscii(table.fieldName(field)));
  for (; !table.eof(); table.next()) {
    std::vector<std::string> row;
    row.reserve(rows.fields.size());
    for (size_t field = 0; field < rows.fields.size(); ++field) row.push_back(table.asString(field));
    rows.rows.push_back(std::move(row));
  }
  return rows;
}

// The rows of each key, in table order.
std::map<Key, std::vector<size_t>> rowsByKey(const Rows& rows, const Matching& matching) {
  std::map<Key, std::vector<size_t>> byKey;
  for (size_t row = 0; row < rows.rows.size(); ++row) {
    Key key;
    for (const char* field : matching.keyFields) key.push_back(rows.value(row, field));
    byKey[key].push_back(row);
  }
  return byKey;
}

// Rows new, gone and changed, in that order, each by key. Rows that share a
// key are paired in table order; the extra ones are new or gone.
void compareRows(const std::string& where, const Rows& before, const Rows& after, const Matching& matching,
                 Changes& changes) {
  const std::map<Key, std::vector<size_t>> old = rowsByKey(before, matching);
  const std::map<Key, std::vector<size_t>> now = rowsByKey(after, matching);
  static const std::vector<size_t> kNone;
  std::vector<std::string> added, removed, changed;
  auto in = [](const std::map<Key, std::vector<size_t>>& rows, const Key& key) -> const std::vector<size_t>& {
    const auto found = rows.find(key);
    return found == rows.end() ? kNone : found->second;
  };
  for (const auto& [key, rows] : now) {
    const std::vector<size_t>& earlier = in(old, key);
    for (size_t i = earlier.size(); i < rows.size(); ++i) added.push_back("se a\xF1" "ade " + matching.shown(key));
    for (size_t i = 0; i < std::min(earlier.size(), rows.size()); ++i) {
      std::string differences;
      for (const std::string& field : after.fields) {
        if (std::find(matching.keyFields.begin(), matching.keyFields.end(), field) != matching.keyFields.end())
          continue;
        const std::string was = before.value(earlier[i], field);
        const std::string is = after.rows[rows[i]][static_cast<size_t>(
            std::find(after.fields.begin(), after.fields.end(), field) - after.fields.begin())];
        if (was == is) continue;
        differences += (differences.empty() ? "" : ", ") + field + " " + quoted(was) + " -> " + quoted(is);
      }
      if (!differences.empty()) changed.push_back("cambia " + matching.shown(key) + ": " + differences);
    }
  }
  for (const auto& [key, rows] : old) {
    const std::vector<size_t>& later = in(now, key);
    for (size_t i = later.size(); i < rows.size(); ++i) removed.push_back("se quita " + matching.shown(key));
  }
  for (const auto* lines : {&added, &removed, &changed})
    for (const std::string& line : *lines) changes.change(where, line);
}

// `text` with the scratch folder's path shown as the work folder's, where
// the export itself would have met the same.
std::string asInWorkFolder(std::string text, const std::string& scratch, const std::string& workFolder) {
  const std::string shown = withoutFinalSeparator(workFolder);
  for (size_t at = 0; (at = text.find(scratch, at)) != std::string::npos; at += shown.size())
    text.replace(at, scratch.size(), shown);
  return text;
}

}  // namespace

void compareExport(const std::string& tebaFolder, const std::string& workFolder, Changes& changes) {
  if (!folderExists(workFolder)) {
    changes.note(workFolder, "no existe la carpeta de trabajo: la exportaci\xF3n no podr\xE1 escribir sus tablas");
    return;
  }
  std::optional<ScratchFolder> scratch;
  try {
    scratch.emplace();
  } catch (const Error& error) {
    changes.note(workFolder, std::string("no se comparan las tablas: ") + error.what());
    return;
  }
  const std::string& scratchPath = scratch->path();
  constexpr size_t kSteps = sizeof kExportSteps / sizeof kExportSteps[0];

  // The scratch folder holds what the work folder holds, so that a step
  // skipped or never reached leaves its table as it is, and the
  // assignments step joins the groups table the export would.
  for (const ExportStep& step : kExportSteps) {
    const std::string file = std::string(step.tableName) + ".DBF";
    const std::string path = resolveInFolder(workFolder, file);
    try {
      if (fileExists(path)) copyFile(path, joinPath(scratchPath, file));
    } catch (const Error&) {
      // Not copied: reading the table below tells why.
    }
  }

  Session session;
  session.CarpetaTxt = tebaFolder;
  Quiet quiet;
  const RunEnvironment env{scratchPath, quiet};
  StepContext context{session, env};
  size_t stoppedAt = kSteps;
  std::string stopError;
  bool skipped[kSteps] = {};
  for (size_t i = 0; i < kSteps; ++i) {
    session.ResultadoTraspaso = 1;
    try {
      kExportSteps[i].run(context);
    } catch (const Error& error) {
      stoppedAt = i;
      stopError = asInWorkFolder(error.what(), scratchPath, workFolder);
      break;
    }
    skipped[i] = session.ResultadoTraspaso == -1;
  }

  for (size_t i = 0; i < kSteps; ++i) {
    const std::string file = std::string(kExportSteps[i].tableName) + ".DBF";
    if (i > stoppedAt) {
      changes.note(file, std::string("la exportaci\xF3n se detendr\xED" "a antes, en ") + kExportSteps[stoppedAt].tableName +
                             ": la tabla queda como est\xE1");
      continue;
    }
    if (i == stoppedAt) changes.note(file, "la exportaci\xF3n se detendr\xED" "a aqu\xED: " + stopError);
    if (skipped[i]) {
      changes.note(file, "falta su archivo TEBA: la exportaci\xF3n no la escribe y queda como est\xE1");
      continue;
    }
    const bool had = fileExists(resolveInFolder(workFolder, file));
    if (!fileExists(resolveInFolder(scratchPath, file))) continue;  // neither there nor written
    Rows after;
    try {
      after = readRows(scratchPath, file);
    } catch (const Error& error) {
      changes.note(file, asInWorkFolder(error.what(), scratchPath, workFolder));
      continue;
    }
    if (!had) {
      changes.change(file, "no est\xE1 en la carpeta de trabajo: sus " + std::to_string(after.rows.size()) +
                               " fila(s) ser\xE1n nuevas");
      continue;
    }
    try {
      const Rows before = readRows(workFolder, file);
      compareRows(file, before, after, matchingOf(kExportSteps[i].tableName), changes);
    } catch (const Error& error) {
      changes.note(file, std::string("no se puede leer: ") + error.what());
    }
  }
}

}  // namespace tht::report
