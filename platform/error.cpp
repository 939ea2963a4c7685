// An error's message as the error box shows it, with its full stop.
#include "platform/error.h"

namespace tht {

std::string messageWithFullStop(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace tht
