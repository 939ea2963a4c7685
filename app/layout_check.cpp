// The check that no text of a window meets another or is cut by what holds it.
#include "app/layout_check.h"

namespace tht::app {
namespace {

// Edges are exclusive on the far side, so boxes that only touch share no pixel: a box at left 0
// and width 10 covers columns 0 to 9 and does not meet one at left 10.
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Unlike overlap(), the far edges are inclusive here, so a text whose right edge lands exactly on
// its holder's right edge is not cut.
bool within(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

}  // namespace

std::string describe(const NamedBox& box) {
  return box.name + " [" + std::to_string(box.box.left) + "," + std::to_string(box.box.top) + " " +
         std::to_string(box.box.width) + "x" + std::to_string(box.box.height) + "]";
}

std::vector<std::string> layoutProblems(const std::vector<ShownText>& texts) {
  std::vector<std::string> problems;
  for (size_t i = 0; i < texts.size(); ++i) {
    for (const NamedBox& holder : texts[i].holders)
      if (!within(texts[i].text.box, holder.box))
        problems.push_back(describe(texts[i].text) + " is cut by " + describe(holder));
    // Starting j after i tests each pair once, so each overlap is reported once.
    for (size_t j = i + 1; j < texts.size(); ++j)
      if (overlap(texts[i].text.box, texts[j].text.box))
        problems.push_back(describe(texts[i].text) + " overlaps " + describe(texts[j].text));
  }
  return problems;
}

}  // namespace tht::app
