// The local time on Windows.
#include "platform/windows_api.h"

#include <ctime>

#include "platform/clock.h"

namespace tht {

std::tm localTimeNow() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  std::tm local{};
  // SYSTEMTIME gives the full year and a month counted from 1. std::tm wants years since 1900 and
  // months counted from 0.
  local.tm_year = now.wYear - 1900;
  local.tm_mon = now.wMonth - 1;
  local.tm_mday = now.wDay;
  local.tm_hour = now.wHour;
  local.tm_min = now.wMinute;
  local.tm_sec = now.wSecond;
  local.tm_wday = now.wDayOfWeek;
  // Daylight saving is marked as unknown.
  local.tm_isdst = -1;
  return local;
}

}  // namespace tht
