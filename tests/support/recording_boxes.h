// The window's message boxes and hourglass recorded instead of shown: the
// notifier recorder, which also takes the boxes a run controller shows.
#pragma once

#include <string>
#include <vector>

#include "app/run_controller.h"
#include "tests/support/recording_notifier.h"

namespace tht::test {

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
