// Reading and writing one field of a dBase record, by the rules the working
// tables follow: text without trailing spaces, numbers as decimal text, an
// empty numeric field read as 0, text cut to the field's size when written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/dbf_layout.h"

namespace tht::tables {

enum class ValueKind { Text, Integer, Float };

// How a stored field reads: I and + fields and N fields without decimals
// as integers; N fields with decimals, F and O fields as floating point;
// everything else as text.
ValueKind valueKind(const Column& column);

// A record with every field empty: blanks, and zero bytes in binary fields.
std::string blankRecord(const DbfLayout& layout);

// The text a text field reads as when `stored` are its bytes: without the
// blanks (spaces, NULs) at their end.
std::string_view textAsRead(std::string_view stored);
// The text a text field of `size` characters reads as after `value` has
// been set in it: the value cut to the field's size, as read.
std::string_view textAsStored(std::string_view value, size_t size);

// `record` is one whole record, deletion flag first. A field whose text is
// no number of the kind asked for throws its conversion error
// (core/error_texts.h), which names the text, not the table.
std::string readText(std::string_view record, const Column& column);
int32_t readInteger(std::string_view record, const Column& column);
double readFloat(std::string_view record, const Column& column);

// The stored text of a text field without trailing blanks, as a view into
// `record`; readText() gives the same for such fields.
std::string_view storedText(std::string_view record, const Column& column);

void writeText(std::string& record, const Column& column, std::string_view value,
               const std::string& path);
void writeInteger(std::string& record, const Column& column, int32_t value, const std::string& path);
void writeFloat(std::string& record, const Column& column, double value, const std::string& path);

// A number as text: at most 15 significant digits, trailing zeros and a bare
// separator dropped, the locale's decimal separator.
std::string formatNumber(double value);

}  // namespace tht::tables
