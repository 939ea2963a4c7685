// Whether the screen shows a text box as a user would see it: mostly white,
// with dark text on it (not left black or empty, not hidden behind another
// window), whatever took the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tht::test {

struct TextBoxPixels {
  int white = 0, dark = 0, all = 0;
  // More than half of the box white, and at least `darkPixels` of text.
  bool showsText(int darkPixels) const { return white > all / 2 && dark >= darkPixels; }
};

// The box from `left`, `top` to `right`, `bottom` (excluded), `pixelAt(x, y)`
// giving 0xRRGGBB (-1 off the screen): white is F0 and up in red, green and
// blue, dark below 60 in all three.
template <typename PixelAt>
TextBoxPixels countTextBox(PixelAt pixelAt, int left, int top, int right, int bottom) {
  TextBoxPixels seen;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x, ++seen.all) {
      const long pixel = pixelAt(x, y), red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
      seen.white += pixel >= 0 && red >= 0xF0 && green >= 0xF0 && blue >= 0xF0;
      seen.dark += pixel >= 0 && red < 0x60 && green < 0x60 && blue < 0x60;
    }
  return seen;
}

inline void expectTextOnWhite(const TextBoxPixels& seen, int darkPixels, const std::string& what) {
  EXPECT_GT(seen.white, seen.all / 2) << what << ": the text box is not white on the screen";
  EXPECT_GE(seen.dark, darkPixels) << what << ": no text drawn in the text box";
}

}  // namespace tht::test
