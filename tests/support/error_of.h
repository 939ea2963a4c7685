// The message of the error an action ends in, for tests that check the
// exact text: EXPECT_EQ(errorOf([&] { ... }), "...").
#pragma once

#include <string>
#include <utility>

#include "platform/error.h"

namespace tht::test {

// What `action` throws as a `Failure`, its message; empty when it ends
// without one.
template <typename Failure = Error, typename Action>
std::string errorOf(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return {};
}

}  // namespace tht::test
