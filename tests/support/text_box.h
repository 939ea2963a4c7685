// Whether the screen shows a text box as a user would see it: mostly white,
// with dark text drawn on it (not left black or empty, not hidden behind
// another window). The pixels come from whatever took the screen.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace tht::test {

struct TextBoxPixels {
  int white = 0, dark = 0, all = 0;
  // More than half of the box white, and at least `darkPixels` of text.
  bool showsText(int darkPixels) const { return white > all / 2 && dark >= darkPixels; }
};

// The box from `left`, `top` to `right`, `bottom` (excluded), its pixels
// given by `pixelAt(x, y)` as 0xRRGGBB (-1 outside the screen): white has
// red, green and blue from F0 up, dark all three below 60.
template <typename PixelAt>
TextBoxPixels countTextBox(PixelAt pixelAt, int left, int top, int right, int bottom) {
  TextBoxPixels seen;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x, ++seen.all) {
      const long pixel = pixelAt(x, y);
      if (pixel < 0) continue;
      const long red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
      if (red >= 0xF0 && green >= 0xF0 && blue >= 0xF0) ++seen.white;
      if (red < 0x60 && green < 0x60 && blue < 0x60) ++seen.dark;
    }
  return seen;
}

// Fails the test unless `seen` shows text on white (see showsText).
inline void expectTextOnWhite(const TextBoxPixels& seen, int darkPixels, const std::string& what) {
  EXPECT_GT(seen.white, seen.all / 2) << what << ": the text box is not white on the screen";
  EXPECT_GE(seen.dark, darkPixels) << what << ": no text drawn in the text box";
}

}  // namespace tht::test
