// A dBase header parsed and checked against the file's size, its record
// layout worked out, and a header written.
#include "tables/dbf_layout.h"

#include "platform/error.h"
#include "platform/names.h"

namespace tht::tables {
namespace {

constexpr unsigned char kFieldTerminator = 0x0D;
constexpr unsigned char kLanguageDriver1252 = 0x57;  // ANSI, code page 1252

// Reads two bytes low byte first, so the caller must keep at + 1 inside bytes; for example, the
// bytes 0x01, 0x02 give 0x0201, which is 513.
uint32_t little16(const std::string& bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// Joins two 16-bit halves with the low half first, the same way the header stores its record count
// at offset 4.
uint32_t little32(const std::string& bytes, size_t at) {
  return little16(bytes, at) | little16(bytes, at + 2) << 16;
}

// Writes only the low `count` bytes of value, low byte first; the bytes above them are not
// written.
void putLittle(std::string& bytes, size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

[[noreturn]] void corrupt(const std::string& path) {
  throw Error(engineMessage("Corrupt table/index header.", path));
}

// dBase 7 files (version level 4) have a 68-byte fixed part and 48-byte
// field descriptors; dBase III and IV ones 32 and 32.
bool isLevel7(uint8_t version) { return (version & 0x07) == 4; }

}  // namespace

std::string engineMessage(const std::string& text, const std::string& path) {
  return text + "\nTable: " + shownName(path);
}

// Returns 0 when fewer than 32 bytes are given, so the caller reads an empty header and
// parseLayout then throws.
uint32_t storedHeaderLength(const std::string& firstBytes) {
  return firstBytes.size() < kFixedHeaderSize ? 0 : little16(firstBytes, 8);
}

DbfLayout parseLayout(const std::string& header, uint64_t fileSize, const std::string& path) {
  if (header.size() < kFixedHeaderSize) corrupt(path);
  DbfLayout layout;
  layout.version = static_cast<uint8_t>(header[0]);
  layout.recordCount = little32(header, 4);
  layout.headerLength = little16(header, 8);
  layout.recordLength = little16(header, 10);
  // Keeping headerLength within both the file and the given bytes means every later index below
  // headerLength stays inside header.
  if (layout.headerLength > fileSize || layout.headerLength > header.size()) corrupt(path);
  if (layout.recordLength < 1) corrupt(path);

  const bool level7 = isLevel7(layout.version);
  const size_t descriptorSize = level7 ? 48 : 32;
  const size_t nameSize = level7 ? 32 : 11;
  // Descriptors start right after the fixed part, and field offsets start at 1 because byte 0 of
  // each record is the deletion flag.
  size_t at = level7 ? 68 : 32;
  uint64_t offset = 1;  // after the deletion flag
  while (true) {
    if (at >= layout.headerLength) corrupt(path);  // no terminator
    if (static_cast<unsigned char>(header[at]) == kFieldTerminator) break;
    // The whole descriptor must end before headerLength, so the name, type and size bytes read
    // below stay in bounds.
    if (at + descriptorSize > layout.headerLength) corrupt(path);
    Column column;
    const std::string rawName = header.substr(at, nameSize);
    column.name = rawName.substr(0, rawName.find('\0'));
    column.type = header[at + nameSize];
    // Width and decimals sit at bytes 16 and 17 of a III or IV descriptor and at bytes 33 and 34
    // of a level 7 one.
    const size_t sizes = level7 ? at + 33 : at + 16;
    column.width = static_cast<unsigned char>(header[sizes]);
    column.decimals = static_cast<unsigned char>(header[sizes + 1]);
    column.dbase7 = level7;
    if (column.width == 0 || column.name.empty()) corrupt(path);
    column.offset = static_cast<uint32_t>(offset);
    offset += column.width;
    // With recordLength 10 and widths 4 then 6, the offsets are 1 and 5, but offset reaches 11, so
    // the header is rejected.
    if (offset > layout.recordLength) corrupt(path);
    layout.columns.push_back(column);
    at += descriptorSize;
  }
  if (layout.columns.empty()) corrupt(path);
  // The product is taken in 64 bits so that a count near 2^32 times a length near 2^16 cannot
  // wrap.
  const uint64_t rowBytes = static_cast<uint64_t>(layout.recordCount) * layout.recordLength;
  if (layout.headerLength + rowBytes > fileSize) corrupt(path);  // cut or lying count
  return layout;
}

void computeLayout(DbfLayout& layout) {
  uint32_t offset = 1;
  for (Column& column : layout.columns) {
    column.offset = offset;
    offset += column.width;
  }
  layout.recordLength = offset;
  // Uses the III layout of a 32-byte fixed part, 32 bytes per descriptor and 1 terminator byte;
  // for example, 3 columns give 129.
  layout.headerLength = static_cast<uint32_t>(32 + 32 * layout.columns.size() + 1);
}

void stampHeader(std::string& header, uint32_t recordCount, int year, int month, int day) {
  // The year byte counts years since 1900, so 2024 is stored as 124.
  header[1] = static_cast<char>(year - 1900);
  header[2] = static_cast<char>(month);
  header[3] = static_cast<char>(day);
  putLittle(header, 4, recordCount, 4);
}

std::string encodeHeader(const DbfLayout& layout, int year, int month, int day) {
  std::string header(layout.headerLength, '\0');
  // The header starts as all zero bytes, and only the fields set below differ from zero.
  header[0] = 0x03;
  stampHeader(header, layout.recordCount, year, month, day);
  putLittle(header, 8, layout.headerLength, 2);
  putLittle(header, 10, layout.recordLength, 2);
  header[29] = static_cast<char>(kLanguageDriver1252);
  size_t at = 32;
  for (const Column& column : layout.columns) {
    // The name is copied without padding, and the zero bytes from construction end it.
    header.replace(at, column.name.size(), column.name);
    header[at + 11] = column.type;
    header[at + 16] = static_cast<char>(column.width);
    header[at + 17] = static_cast<char>(column.decimals);
    at += 32;
  }
  // For a layout from computeLayout, at is now headerLength minus 1, the last byte of the header.
  header[at] = static_cast<char>(kFieldTerminator);
  return header;
}

}  // namespace tht::tables
