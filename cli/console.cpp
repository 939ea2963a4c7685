// A run's notices written to the terminal in its own encoding.
#include "cli/console.h"

#include <ostream>

namespace tht::cli {

void ConsoleNotifier::message(const std::string& text) { out_ << toTerminal(text) << std::endl; }

}  // namespace tht::cli
