// Tables of the work folder for the tests, with our engine: any table
// written from its fields and rows or read back whole, and SOLUC, the
// timetable Horavent leaves.
#pragma once

#include <string>
#include <vector>

#include "tables/table.h"

namespace tht::test {

// Creates `name` in `folder` and appends `rows`; a value for an integer
// field is given as its decimal text.
inline void writeTable(const std::string& folder, const std::string& name, const std::vector<tables::FieldDef>& fields,
                       const std::vector<std::vector<std::string>>& rows) {
  tables::createTable(folder, name, fields);
  tables::Table table;
  table.open(folder, name + ".DBF", tables::OpenMode::Shared);
  for (const auto& row : rows) {
    table.append();
    for (size_t i = 0; i < row.size(); ++i) {
      if (fields[i].kind == tables::FieldKind::Integer)
        table.setInteger(i, std::stoi(row[i]));
      else
        table.setString(i, row[i]);
    }
    table.post();
  }
  table.close();
}

using Rows = std::vector<std::vector<std::string>>;

// Every row of a table, every field as text, read with our engine.
inline Rows readTable(const std::string& folder, const std::string& fileName) {
  tables::Table table;
  table.open(folder, fileName, tables::OpenMode::ReadOnlyShared);
  Rows rows;
  for (table.first(); !table.eof(); table.next()) {
    rows.emplace_back();
    for (size_t i = 0; i < table.fieldCount(); ++i) rows.back().push_back(table.asString(i));
  }
  return rows;
}

// The rows as text: one line a row, its fields joined by "|".
inline std::string joined(const Rows& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) out += (i ? "|" : "") + row[i];
    out += "\n";
  }
  return out;
}

// SOLUC with numeric DIA and HORA: rows of DIA, HORA, PROF (`teacherWidth`
// wide), CODGRUPO, ASIG and AULA.
inline void writeSoluc(const std::string& folder, const std::vector<std::vector<std::string>>& rows,
                       int teacherWidth = 4) {
  using tables::FieldKind;
  writeTable(folder, "SOLUC",
             {{"DIA", FieldKind::Integer, 0}, {"HORA", FieldKind::Integer, 0},
              {"PROF", FieldKind::String, teacherWidth}, {"CODGRUPO", FieldKind::String, 4},
              {"ASIG", FieldKind::String, 4}, {"AULA", FieldKind::String, 4}},
             rows);
}

}  // namespace tht::test
