// The buttons' glyphs and the lists' folder and drive icons, drawn pixel by
// pixel with GDI.
#include "win32/glyphs.h"

namespace tht::win32 {
namespace {

using app::Glyph;
using app::kGlyphSize;
using app::kIconSize;

// The side of the small squares of the drive icons: a disc's hole, a lamp.
constexpr int kDot = 2;

// One letter of the pictures and the colour it paints; drawPicture finds a pixel's colour by
// matching its letter against these.
struct Ink {
  char code;
  COLORREF colour;
};

// The pictures as rows of letters, one per pixel; '.' is olive.
constexpr COLORREF kOlive = RGB(0x80, 0x80, 0x00);
// A letter with no entry here paints nothing. '.' has a colour, but every picture below ends with
// a row starting with '.', so drawPicture treats it as transparent and never paints it.
const Ink kInks[] = {
    {'.', kOlive},
    {'G', RGB(0x00, 0xB0, 0x00)},  // green
    {'D', RGB(0x00, 0x60, 0x00)},  // dark green
    {'W', RGB(0xFF, 0xFF, 0xFF)},  // white
    {'K', RGB(0x60, 0x40, 0x10)},  // brown outline
    {'B', RGB(0x00, 0x00, 0x00)},  // black
    {'Y', RGB(0xE0, 0xB0, 0x50)},  // the door, the folders
    {'L', RGB(0xFF, 0xE0, 0x80)},  // a folder's open flap
    {'H', RGB(0xFF, 0xF8, 0xC0)},  // highlighted
    {'S', RGB(0x40, 0x80, 0xFF)},  // highlight blue
    {'C', RGB(0xC0, 0xE0, 0xFF)},  // a lens's glass
};

// The pictures have kGlyphSize rows. drawPicture reads kGlyphSize letters from each row, so a row
// must have at least that many.
const char* const kTick[kGlyphSize] = {
    "..................", "..................", "..............DD..", ".............DGD..",
    "............DGGD..", "...........DGGD...", "..........DGGD....", "..DD.....DGGD.....",
    ".DGGD...DGGD......", ".DGGGD.DGGD.......", "..DGGGDGGD........", "...DGGGGD.........",
    "....DGGD..........", ".....DD...........", "..................", "..................",
    "..................", "..................",
};

const char* const kExit[kGlyphSize] = {
    "..................", "..GGGGGGGGGGGGG...", "..GWWGWGWGWWWGG...", "..GGGGGGGGGGGGG...",
    "..................", "...KKKKKKKKKK.....", "...KBBBBBBBBK.....", "...KYYBBBBBBK.....",
    "...KYYYYBBBBK.....", "...KYYYYBBBBK.....", "...KYYYYBBBBK.....", "...KYYDYBBBBK.....",
    "...KYYYYBBBBK.....", "...KYYYYBBBBK.....", "...KYYYYBBBBK.....", "...KYYYBBBBBK.....",
    "...KYBBBBBBBK.....", "...KKKKKKKKKK.....",
};

const char* const kMagnifier[kGlyphSize] = {
    "..................", "....KKKKK.........", "...KCCCCCK........", "..KCWWCCCCK.......",
    "..KCWCCCCCK.......", "..KCCCCCCCK.......", "..KCCCCCCCK.......", "..KCCCCCCCK.......",
    "...KCCCCCK........", "....KKKKKBB.......", ".........BBB......", "..........BBB.....",
    "...........BBB....", "............BBB...", ".............BBB..", "..............BB..",
    "..................", "..................",
};

// The icons have kIconSize rows of at least kIconSize letters. The open and current folders share
// one outline, and the current folder paints it in the highlight letters H and S.
const char* const kClosedFolder[kIconSize] = {
    "................", "................", ".KKKK...........", "KYYYYK..........",
    "KYYYYKKKKKKKKK..", "KYYYYYYYYYYYYK..", "KLLLLLLLLLLLLK..", "KYYYYYYYYYYYYK..",
    "KYYYYYYYYYYYYK..", "KYYYYYYYYYYYYK..", "KYYYYYYYYYYYYK..", "KYYYYYYYYYYYYK..",
    "KKKKKKKKKKKKKK..", "................", "................", "................",
};

const char* const kOpenFolder[kIconSize] = {
    "................", "................", ".KKKK...........", "KYYYYK..........",
    "KYYYYKKKKKKKK...", "KYYYYYYYYYYYK...", "KYYKKKKKKKKKKKK.", "KYKLLLLLLLLLLLK.",
    "KYKLLLLLLLLLLK..", "KKLLLLLLLLLLLK..", "KKLLLLLLLLLLK...", "KLLLLLLLLLLLK...",
    "KKKKKKKKKKKKK...", "................", "................", "................",
};

const char* const kCurrentFolder[kIconSize] = {
    "................", "................", ".KKKK...........", "KHHHHK..........",
    "KHHHHKKKKKKKK...", "KHHHHHHHHHHHK...", "KHHKKKKKKKKKKKK.", "KHKSSSSSSSSSSSK.",
    "KHKSSSSSSSSSSK..", "KKSSSSSSSSSSSK..", "KKSSSSSSSSSSK...", "KSSSSSSSSSSSK...",
    "KKKKKKKKKKKKK...", "................", "................", "................",
};

// Paints one pixel per letter, with the picture's top left at (x, y). For example, kTick's row 2,
// column 14 is 'D', so pixel (x+14, y+2) turns dark green.
void drawPicture(HDC dc, int x, int y, const char* const* rows, int size) {
  // The bottom-left letter counts as the background, so those pixels keep whatever the device
  // context already shows.
  const char transparent = rows[size - 1][0];
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      const char code = rows[row][column];
      if (code == transparent) continue;
      for (const Ink& ink : kInks)
        if (ink.code == code) SetPixelV(dc, x + column, y + row, ink.colour);
    }
}

// Creates a brush for each call and deletes it straight after, so no GDI object outlives the call.
// FillRect leaves out the right and bottom edges, so width 12 from x+2 covers x+2 to x+13.
void fill(HDC dc, int left, int top, int width, int height, COLORREF colour) {
  const RECT box{left, top, left + width, top + height};
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
}

}  // namespace

// Glyph::None draws nothing; each picture is drawn at full glyph size with (x, y) as its top left.
void drawGlyph(HDC dc, int x, int y, Glyph glyph) {
  switch (glyph) {
    case Glyph::None: return;
    case Glyph::Tick: return drawPicture(dc, x, y, kTick, kGlyphSize);
    case Glyph::Exit: return drawPicture(dc, x, y, kExit, kGlyphSize);
    case Glyph::Magnifier: return drawPicture(dc, x, y, kMagnifier, kGlyphSize);
  }
}

// Each folder state has its own picture. A value with no case here draws nothing.
void drawFolderIcon(HDC dc, int x, int y, app::FolderIcon icon) {
  switch (icon) {
    case app::FolderIcon::Open:
      return drawPicture(dc, x, y, kOpenFolder, kIconSize);
    case app::FolderIcon::Current:
      return drawPicture(dc, x, y, kCurrentFolder, kIconSize);
    case app::FolderIcon::Closed:
      return drawPicture(dc, x, y, kClosedFolder, kIconSize);
  }
}

// Builds each drive from filled rectangles within a 16-pixel square. Later fills paint over
// earlier ones, so their order sets the picture.
void drawDriveIcon(HDC dc, int x, int y, DriveKind kind) {
  const COLORREF dark = RGB(0x40, 0x40, 0x40), grey = RGB(0xC0, 0xC0, 0xC0);
  switch (kind) {
    case DriveKind::Removable:  // a floppy disk
      // The floppy's blue body comes first; the grey shutter and white label are painted on top of
      // it.
      fill(dc, x + 2, y + 1, 12, 14, RGB(0x20, 0x30, 0x80));
      fill(dc, x + 5, y + 1, 6, 5, grey);
      fill(dc, x + 4, y + 9, 8, 6, RGB(0xFF, 0xFF, 0xFF));
      break;
    case DriveKind::Optical:  // a disc
      fill(dc, x + 1, y + 10, 14, 5, dark);
      fill(dc, x + 2, y + 11, 12, 3, grey);
      // The 8×8 disc spans x+4 to x+11 and y+2 to y+9. The 2×2 hole at (x+7, y+5) sits at its
      // centre.
      fill(dc, x + 4, y + 2, 8, 8, RGB(0xC0, 0xD8, 0xFF));
      fill(dc, x + 7, y + 5, kDot, kDot, dark);
      break;
    case DriveKind::RamDisk:  // a memory chip
      fill(dc, x + 2, y + 4, 12, 8, RGB(0x20, 0x60, 0x20));
      // Five pins at x+3, x+5 and so on up to x+11: two rows above the chip body (y+2 to y+3) and
      // two rows below it (y+12 to y+13).
      for (int pin = 0; pin < 5; ++pin) {
        fill(dc, x + 3 + 2 * pin, y + 2, 1, 2, grey);
        fill(dc, x + 3 + 2 * pin, y + 12, 1, 2, grey);
      }
      break;
    case DriveKind::Network:  // a disk on a cable
      // The cable runs from y+11, just under the disk that Fixed draws at y+5 to y+10. It ends in
      // a bar along y+14.
      fill(dc, x + 7, y + 11, 2, 3, dark);
      fill(dc, x + 2, y + 14, 12, 1, dark);
      // The network drive then gets the same hard disk as a fixed drive.
      [[fallthrough]];
    case DriveKind::Fixed:  // a hard disk with its lamp
      fill(dc, x + 1, y + 5, 14, 6, dark);
      fill(dc, x + 2, y + 6, 12, 4, grey);
      fill(dc, x + 11, y + 7, kDot, kDot, RGB(0x00, 0xC0, 0x00));
      break;
  }
}

}  // namespace tht::win32
