// The names of temporary files, and which of them a save removes: the same on every system.
#include "platform/temporary_files.h"

#include <cstdint>

namespace tht {

std::string computerTag(const std::string& identity) {
  uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a
  for (const char c : identity) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  static const char digits[] = "0123456789abcdef";
  std::string tag(16, '0');
  // Fills the tag from its end, four bits a pass, so tag[0] holds the top four bits of the hash,
  // as 16 lowercase hex digits.
  for (int i = 15; i >= 0; --i, hash >>= 4) tag[i] = digits[hash & 0xF];
  return tag;
}

std::string temporaryFilePrefix(const std::string& computer, unsigned long processId) {
  // For computer tag "0123456789abcdef" and process 42 this gives ".tht-0123456789abcdef-42-".
  return ".tht-" + computer + "-" + std::to_string(processId) + "-";
}

bool isLeftover(const std::string& name, long long ageSeconds, const std::string& computer,
                unsigned long self, const std::function<bool(unsigned long)>& hasEnded) {
  // ".tht-" [16 hex digits "-"] <process id> "-" <anything>
  if (name.rfind(".tht-", 0) != 0) return false;
  size_t at = 5;
  std::string owner;
  if (name.size() > at + 16 && name[at + 16] == '-' &&
      name.find_first_not_of("0123456789abcdef", at) == at + 16) {
    owner = name.substr(at, 16);
    at += 17;
  }
  const size_t dash = name.find('-', at);
  // The process id must be 1 to 10 decimal digits ending at the next dash.
  if (dash == std::string::npos || dash == at || dash - at > 10 ||
      name.find_first_not_of("0123456789", at) != dash)
    return false;
  // Past kLeftoverSeconds a name is a leftover whoever made it; a younger one only when it carries
  // this computer's tag and names another process that has ended.
  if (ageSeconds > kLeftoverSeconds) return true;
  unsigned long long process = 0;
  for (size_t i = at; i < dash; ++i) process = process * 10 + static_cast<unsigned>(name[i] - '0');
  // Ten digits can exceed unsigned long where it is 32 bits; such an id is not passed to hasEnded.
  return owner == computer && process != self && process <= static_cast<unsigned long>(-1) &&
         hasEnded(static_cast<unsigned long>(process));
}

}  // namespace tht
