// What the export would change in the work folder: its own six steps run
// into a scratch folder, then each table they write there compared, row by
// row, with the one it would replace.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "export/steps.h"
#include "platform/cp1252.h"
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

// A table read whole: field names upper-cased, every value as text, row
// after row in one list.
struct Rows {
  std::vector<std::string> fields;
  std::vector<std::string> values;
  size_t count = 0;

  const std::string& value(size_t row, size_t field) const { return values[row * fields.size() + field]; }
  // The position of field `name`; kNoField when the table has none.
  size_t field(const std::string& name) const {
    return static_cast<size_t>(std::find(fields.begin(), fields.end(), name) - fields.begin());
  }
  size_t noField() const { return fields.size(); }
};

Rows readRows(const std::string& folder, const std::string& fileName) {
  tables::Table table;
  table.open(folder, fileName, tables::OpenMode::ReadOnlyShared);
  Rows rows;
  for (size_t field = 0; field < table.fieldCount(); ++field) rows.fields.push_back(upperAscii(table.fieldName(field)));
  for (; !table.eof(); table.next(), ++rows.count)
    for (size_t field = 0; field < rows.fields.size(); ++field) rows.values.push_back(table.asString(field));
  return rows;
}

// One side of a comparison: its rows in the order of their keys, rows that
// share a key in table order.
struct Side {
  Side(const Rows& rows, const Matching& matching) : rows(rows) {
    for (const char* name : matching.keyFields) keys.push_back(rows.field(name));
    order.resize(rows.count);
    for (size_t row = 0; row < rows.count; ++row) order[row] = row;
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) { return compare(*this, a, b) < 0; });
  }
  const std::string& key(size_t row, size_t part) const {
    static const std::string kEmpty;
    return keys[part] == rows.noField() ? kEmpty : rows.value(row, keys[part]);
  }
  // The keys of row `a` of `left` and row `b` of this side, compared.
  int compare(const Side& left, size_t a, size_t b) const {
    for (size_t part = 0; part < keys.size(); ++part)
      if (const int order = left.key(a, part).compare(key(b, part))) return order;
    return 0;
  }
  Key keyOf(size_t row) const {
    Key key;
    for (size_t part = 0; part < keys.size(); ++part) key.push_back(this->key(row, part));
    return key;
  }

  const Rows& rows;
  std::vector<size_t> keys;   // the key fields' positions
  std::vector<size_t> order;  // row numbers
};

// Rows new, gone and changed, in that order, each by key. Rows that share a
// key are paired in table order; the extra ones are new or gone.
void compareRows(const std::string& where, const Rows& before, const Rows& after, const Matching& matching,
                 Changes& changes) {
  const Side old(before, matching), now(after, matching);
  // Each field of the new table that is no key, and where the old one has it.
  std::vector<std::pair<size_t, size_t>> compared;
  for (size_t field = 0; field < after.fields.size(); ++field)
    if (std::find(now.keys.begin(), now.keys.end(), field) == now.keys.end())
      compared.push_back({field, before.field(after.fields[field])});

  std::vector<std::string> added, removed, changed;
  size_t i = 0, j = 0;
  while (i < old.order.size() || j < now.order.size()) {
    const int order = i == old.order.size()   ? 1
                      : j == now.order.size() ? -1
                                              : now.compare(old, old.order[i], now.order[j]);
    if (order < 0) {
      removed.push_back("se quita " + matching.shown(old.keyOf(old.order[i++])));
    } else if (order > 0) {
      added.push_back("se a\xF1" "ade " + matching.shown(now.keyOf(now.order[j++])));
    } else {
      const size_t was = old.order[i++], is = now.order[j++];
      std::string differences;
      for (const auto& [field, earlier] : compared) {
        static const std::string kEmpty;
        const std::string& from = earlier == before.noField() ? kEmpty : before.value(was, earlier);
        const std::string& to = after.value(is, field);
        if (from == to) continue;
        if (!differences.empty()) differences += ", ";
        differences += after.fields[field] + " " + quoted(from) + " -> " + quoted(to);
      }
      if (!differences.empty()) changed.push_back("cambia " + matching.shown(now.keyOf(is)) + ": " + differences);
    }
  }
  for (const auto* lines : {&added, &removed, &changed})
    for (const std::string& line : *lines) changes.change(where, line);
}

// Whether two tables hold the same rows because their files are the same
// but for the date of the last change (the header's bytes 1 to 3): then
// nothing needs reading row by row. False when either cannot be read.
bool sameFilesButTheDate(const std::string& one, const std::string& other) {
  try {
    std::string a = fileBytes(one), b = fileBytes(other);
    if (a.size() != b.size() || a.size() < 4) return false;
    for (size_t i = 1; i < 4; ++i) a[i] = b[i];
    return a == b;
  } catch (const Error&) {
    return false;
  }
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

  Session session;
  session.CarpetaTxt = tebaFolder;
  Quiet quiet;
  const RunEnvironment env{scratchPath, quiet};
  StepContext context{session, env};
  size_t stoppedAt = kSteps;
  std::string stopError;
  bool skipped[kSteps] = {};
  for (size_t i = 0; i < kSteps; ++i) {
    // A step may read what an earlier one wrote (the assignments join the
    // groups table): an earlier table that no step wrote here is the work
    // folder's, as in the real run.
    for (size_t earlier = 0; earlier < i; ++earlier) {
      const std::string file = std::string(kExportSteps[earlier].tableName) + ".DBF";
      const std::string path = resolveInFolder(workFolder, file);
      try {
        if (!fileExists(resolveInFolder(scratchPath, file)) && fileExists(path))
          copyFile(path, joinPath(scratchPath, file));
      } catch (const Error&) {
        // Not copied: the step then meets no table, as when the work folder's cannot be read.
      }
    }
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
    if (!fileExists(resolveInFolder(scratchPath, file))) continue;  // not written: stays as it is
    if (had && sameFilesButTheDate(resolveInFolder(workFolder, file), resolveInFolder(scratchPath, file))) continue;
    Rows after;
    try {
      after = readRows(scratchPath, file);
    } catch (const Error& error) {
      changes.note(file, asInWorkFolder(error.what(), scratchPath, workFolder));
      continue;
    }
    if (!had) {
      changes.change(file, "no est\xE1 en la carpeta de trabajo: sus " + std::to_string(after.count) +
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
