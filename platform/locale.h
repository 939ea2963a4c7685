// What the C library's current locale says about numbers.
#pragma once

#include <string>

namespace tht {

// The locale's decimal separator ("." under the C locale, "," under a
// Spanish one); empty when the locale names none.
std::string localeDecimalPoint();

}  // namespace tht
