// The runs' and the runtime's error texts, and the 32-bit integer parsing
// that raises one of them.
#include "core/error_texts.h"

#include <cstdint>

#include "platform/error.h"

namespace tht {

std::string inOutErrorMessage(int code) { return "Error de E/S " + std::to_string(code); }

// Codes without a text of their own fall back to the generic one, so 21 gives "Error de E/S 21".
std::string ioErrorMessage(int code) {
  switch (code) {
    case 2: return "No se encuentra el archivo";
    case 3: return "Nombre de archivo inv\xE1lido";
    case 4: return "Demasiados archivos abiertos";
    case 5: return "Acceso al archivo denegado";
    case 100: return "Se intenta leer despu\xE9s del fin del archivo";
    case 101: return "Disco lleno";
    case 106: return "Valor num\xE9rico de entrada inv\xE1lido";
    default: return inOutErrorMessage(code);
  }
}

std::string notAnIntegerMessage(const std::string& text) {
  return "'" + text + "' no es un valor entero v\xE1lido";
}

std::string notAFloatMessage(const std::string& text) {
  return "'" + text + "' no es un valor punto flotante v\xE1lido";
}

int parseInteger32(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  // At most one sign is taken; a text that is only a sign, or is empty, fails at the next check.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) throw Error(notAnIntegerMessage(text));
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') throw Error(notAnIntegerMessage(text));
    value = value * 10 + (c - '0');
    // Stopping once the value passes INT32_MAX + 1 keeps the int64 from overflowing on long digit
    // strings, yet still lets 2147483648 through for the negative case.
    if (value > int64_t(INT32_MAX) + 1) throw Error(notAnIntegerMessage(text));
  }
  if (negative) value = -value;
  // This final range check refuses +2147483648, while -2147483648 passes as INT32_MIN.
  if (value > INT32_MAX || value < INT32_MIN) throw Error(notAnIntegerMessage(text));
  return static_cast<int>(value);
}

}  // namespace tht
