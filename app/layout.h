// Where every component of the window stands, in design units (pixels for
// a window font 13 pixels high), and how the hosted mode rearranges the
// panels. Both front ends place their controls from this table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/command_line.h"
#include "app/gradient.h"

namespace tht::app {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect& other) const {
    return left == other.left && top == other.top && width == other.width && height == other.height;
  }
};

// The components in their order of declaration; "Comprobar", added last,
// leaves every other one its index (and its control identifier).
enum Component : int {
  kDraw3D2, kLabel3, kBExportar, kDraw3D3, kLabel4, kBImportar, kDraw3D1,
  kLabel1, kLabel2, kBClose, kDirectorios, kUnidades, kLabel5, kLabel6, kBComprobar, kComponentCount
};

// The window's fonts (fontSpec() says what each is), and the report's text.
enum class FontKind { Window, Heading, Bold, Fixed };

// A font of the windows: its families in order of preference (the
// original's first; a system without it, as Linux seldom has it, takes the
// next one it has), its size and its weight.
struct FontSpec {
  std::array<const char*, 5> families;  // the unused places nullptr
  int points;        // the size in points; 0: `designPixels` instead
  int designPixels;  // pixels at the design text height, scaled as the layout is
  bool bold;
};

// MS Sans Serif 8 points; Arial 16 pixels bold, scaled; MS Sans Serif 8
// points bold; Courier New 9 points.
const FontSpec& fontSpec(FontKind kind);
// The font's height in pixels on a screen of `dpi` dots per inch, in a
// window whose font is `textHeight` pixels high.
int fontPixels(FontKind kind, int dpi, int textHeight);

// The picture left of a button's caption.
enum class Glyph { None, Tick, Exit, Magnifier };

// What a component is: a gradient panel, a text label (painted by its
// panel in the Win32 window), a button with a glyph, the folder list or the
// drive list.
enum class ControlKind { Panel, Label, Button, FolderList, DriveList };

struct ComponentSpec {
  const char* name;
  ControlKind kind;
  int parent;          // a Component, or -1 for the window itself
  Rect box;            // within the parent; width/height 0: the control's own size
  const char* caption; // CP1252
  FontKind font;
  int32_t textColour;  // a Windows colour value (red in the lowest byte); -1: window text
  int32_t background;  // -1: transparent
  Glyph glyph = Glyph::None;   // a button's
  bool defaultButton = false;  // drawn with the default button's dark frame
  int continues = -1;          // a label that continues another on its line: that label
};

constexpr int kDesignTextHeight = 13;
constexpr int kClientWidth = 599;
constexpr int kClientHeight = 311;
constexpr int kTopBandHeight = 106;
constexpr int kFolderPanelHeight = 205;
constexpr int kExportPanelWidth = 289;
constexpr int kPathLabelWidth = 287;
constexpr int kFolderLineHeight = 16;
constexpr int32_t kListBackground = 16776176;  // RGB F0 FB FF
constexpr int32_t kFolderPanelColour = 15128780;
constexpr const char* kWindowCaption = "Exportar e importar datos entre Horavent y TEBA";
// A button's glyph and a list line's icon, in pixels; the gap between
// either and the text after it.
constexpr int kGlyphSize = 18;
constexpr int kIconSize = 16;
constexpr int kPictureTextGap = 4;
// The focus frame of a button, this far inside its edge.
constexpr int kFocusInset = 4;

const std::array<ComponentSpec, kComponentCount>& componentTable();

// The gradient of a panel of the table: the folder panel's, or the run
// panels'.
const GradientColours& panelColours(int panel);

// Scales a design measure by the window font's text height over 13.
int scaled(int value, int textHeight);

// Measures a text (code page 1252, one line) in one of the window's fonts
// as the front end draws it: its width in pixels.
using TextWidth = std::function<int(FontKind font, const std::string& text)>;

// The gap the original leaves between a label's text and the label that
// continues it on its line ("Ruta Actual:" and the path), in design units.
constexpr int kContinuedLabelGap = 4;

// The window's components, in pixels within their parents, and which run
// panels show.
struct WindowLayout {
  int width = 0, height = 0;  // the window's client area
  std::array<Rect, kComponentCount> boxes{};
  bool exportShown = true, importShown = true;
};

// Stand-alone: the design table, scaled. Given `width`, a label that
// continues another starts no closer to that one's text, as `width`
// measures it, than the original's gap, scaled; where the scaled place
// already leaves that gap it stays (a font as wide as the original's moves
// nothing).
WindowLayout standAloneLayout(int textHeight, const TextWidth& width = nullptr);

// Hosted, the window stands at this offset of the host's client area (of
// the screen, without a host), on both axes.
constexpr int kHostOffset = 2;

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size& other) const { return width == other.width && height == other.height; }
};

// The hosted window's size: the stand-alone window's outer size, its frame
// (`frameWidth` on each side, `frameHeight` at top and bottom) and caption
// bar (`captionHeight`) included, all of it client area now. Each front end
// measures its own frame.
Size hostedSize(const WindowLayout& standAlone, int frameWidth, int frameHeight, int captionHeight);

// Hosted in a client area `width` x `height` (the stand-alone window's outer
// size): the folder panel 205 high at the bottom over the full width, the
// top band taking the rest; the chosen panel alone fills the band, or both
// share it with the extra width going to the import panel. The labels and
// buttons keep their places inside their panels.
WindowLayout hostedLayout(int textHeight, Direction direction, int width, int height,
                          const TextWidth& textWidth = nullptr);

// Where a message box or the report window stands: `width` x `height`
// (frame included) in the middle of `screen`, whatever window it belongs
// to (hosted, that one stands inside another program's window).
Rect centredOnScreen(const Rect& screen, int width, int height);

// Whether the main window owns its message boxes and the report window, so
// that they stay in front of it: yes when it is a top-level window
// (stand-alone, or hosted standing over the host's window); no when it is
// the child of another program's window, which would be held up with it:
// they then stand on their own, the main window disabled meanwhile.
bool ownsItsBoxes(bool childOfAnotherProgram);

}  // namespace tht::app
