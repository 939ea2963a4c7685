// Whether every text a window shows is seen whole: the front end gives the
// box of each text as its own fonts draw it, and the boxes that must hold
// it; this decides whether any two texts meet and whether any is cut.
#pragma once

#include <string>
#include <vector>

#include "app/layout.h"

namespace tht::app {

// A box and what it is, for the messages ("Label6", "the window").
struct NamedBox {
  std::string name;
  Rect box;  // in the window's client coordinates
};

// A text as shown: its box, and the boxes it must lie within (its control,
// its panel, the window).
struct ShownText {
  NamedBox text;
  std::vector<NamedBox> holders;
};

// "Label6 [9,125 58x13]": a box as the messages show it.
std::string describe(const NamedBox& box);

// Every problem, one line each: "Label6 [..] overlaps Label2 [..]" for two
// texts whose boxes share a pixel, "Label3 [..] is cut by Draw3D2 [..]" for
// a text that reaches outside one of its holders. Empty when all is seen.
std::vector<std::string> layoutProblems(const std::vector<ShownText>& texts);

}  // namespace tht::app
