// A notifier that records what the user would see, for the run tests; and
// the window's message boxes recorded with it, for the window's tests.
#pragma once

#include <string>
#include <vector>

#include "app/run_controller.h"
#include "core/notifier.h"

namespace tht::test {

class RecordingNotifier : public Notifier {
 public:
  void message(const std::string& text) override {
    events.push_back(text);
    messages.push_back(text);
  }
  void busy(bool on) override {
    events.push_back(on ? "busy on" : "busy off");
    busyCalls.push_back(on);
  }
  // Messages and hourglass changes ("busy on", "busy off") in order.
  std::vector<std::string> events;
  // The messages alone, and the hourglass changes alone.
  std::vector<std::string> messages;
  std::vector<bool> busyCalls;
};

// A plain box is recorded as a message; an error box as "error <message>"
// among the events, and its message alone in `errors`.
struct RecordingBoxes : RecordingNotifier, app::MessageSink {
  void plain(const std::string& text) override { message(text); }
  void error(const std::string& text) override {
    events.push_back("error " + text);
    errors.push_back(text);
  }
  std::vector<std::string> errors;
};

}  // namespace tht::test
