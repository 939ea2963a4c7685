// The component table, the panels' colours and fonts, and where every
// component stands, stand-alone and hosted.
#include "app/layout.h"

#include <cmath>

namespace tht::app {

// Built once on the first call. Entry i is component i of the enum, each box lies within its
// parent, and Label2 names Label6 as the label it continues.
const std::array<ComponentSpec, kComponentCount>& componentTable() {
  static const std::array<ComponentSpec, kComponentCount> table = {{
      {"Draw3D2", ControlKind::Panel, -1, {0, 0, kExportPanelWidth, kTopBandHeight}, "", FontKind::Window, -1, -1},
      {"Label3", ControlKind::Label, kDraw3D2, {24, 24, 265, 57}, "Transformar datos desde TEBA hacia Horavent ", FontKind::Heading, -1, -1},
      {"BExportar", ControlKind::Button, kDraw3D2, {88, 72, 89, 25}, "Aceptar", FontKind::Window, -1, -1, Glyph::Tick, true},
      {"Draw3D3", ControlKind::Panel, -1, {289, 0, 310, kTopBandHeight}, "", FontKind::Window, -1, -1},
      {"Label4", ControlKind::Label, kDraw3D3, {8, 24, 305, 57}, "Transformar datos desde Horavent hacia TEBA", FontKind::Heading, -1, -1},
      {"BImportar", ControlKind::Button, kDraw3D3, {96, 64, 89, 25}, "Aceptar", FontKind::Window, -1, -1, Glyph::Tick, true},
      {"Draw3D1", ControlKind::Panel, -1, {0, kTopBandHeight, kClientWidth, kFolderPanelHeight}, "", FontKind::Window, -1, -1},
      {"Label1", ControlKind::Label, kDraw3D1, {368, 184, 0, 0}, "TransHoraventTEBA V-1.4", FontKind::Bold, 0x0000FF, -1},
      {"Label2", ControlKind::Label, kDraw3D1, {70, 20, 0, 0}, "", FontKind::Bold, 0x0000FF, -1, Glyph::None, false,
       kLabel6},
      {"BClose", ControlKind::Button, kDraw3D1, {400, 144, 89, 25}, "&Salir", FontKind::Window, -1, -1, Glyph::Exit},
      {"Directorios", ControlKind::FolderList, kDraw3D1, {8, 34, 287, 144}, "", FontKind::Window, -1, kListBackground},
      {"Unidades", ControlKind::DriveList, kDraw3D1, {8, 180, 137, 0}, "", FontKind::Window, -1, kListBackground},
      {"Label5", ControlKind::Label, kDraw3D1, {9, 5, 0, 0}, "Carpeta en la que se encuentran los Ficheros TXT de TEBA", FontKind::Window,
       0xFF0000, kFolderPanelColour},
      {"Label6", ControlKind::Label, kDraw3D1, {9, 19, 0, 0}, "Ruta Actual:", FontKind::Window, 0xFF0000, kFolderPanelColour},
      // Above "&Salir", as wide and as high, clear of it and of the version label.
      {"BComprobar", ControlKind::Button, kDraw3D1, {400, 112, 89, 25}, "&Comprobar", FontKind::Window, -1, -1,
       Glyph::Magnifier},
  }};
  return table;
}

const GradientColours& panelColours(int panel) {
  // Every index other than the folder panel, whatever its kind, gets the run panels' gradient.
  return panel == kDraw3D1 ? kFolderPanelGradient : kRunPanelGradient;
}

const FontSpec& fontSpec(FontKind kind) {
  // Function-local statics built once; the bold font shares the window font's families.
  static const FontSpec window{{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"},
                               8, 0, false};
  static const FontSpec bold{window.families, 8, 0, true};
  // Zero points means the heading's size comes from designPixels and scales with the layout
  // instead of the dpi.
  static const FontSpec heading{{"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"}, 0, 16, true};
  static const FontSpec fixed{{"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, 9, 0, false};
  switch (kind) {
    case FontKind::Bold: return bold;
    case FontKind::Heading: return heading;
    case FontKind::Fixed: return fixed;
    case FontKind::Window: break;
  }
  return window;
}

int fontPixels(FontKind kind, int dpi, int textHeight) {
  const FontSpec& wanted = fontSpec(kind);
  // Point sizes convert by dpi/72 with rounding: 8 points at 96 dpi gives (768 + 36) / 72 = 11
  // pixels. Pixel sizes scale instead: 16 at text height 16 gives lround(19.69) = 20.
  return wanted.points > 0 ? mulDiv(wanted.points, dpi, 72) : scaled(wanted.designPixels, textHeight);
}

int scaled(int value, int textHeight) {
  // Rounds to the nearest pixel: at text height 16 the 599-wide client becomes lround(737.23) =
  // 737.
  return static_cast<int>(std::lround(static_cast<double>(value) * textHeight / kDesignTextHeight));
}

WindowLayout standAloneLayout(int textHeight, const TextWidth& width) {
  WindowLayout layout;
  layout.width = scaled(kClientWidth, textHeight);
  layout.height = scaled(kClientHeight, textHeight);
  const auto& table = componentTable();
  for (int i = 0; i < kComponentCount; ++i) {
    const Rect& design = table[i].box;
    layout.boxes[i] = {scaled(design.left, textHeight), scaled(design.top, textHeight),
                       scaled(design.width, textHeight), scaled(design.height, textHeight)};
  }
  // Without a width function, the scaled boxes stand unchanged.
  if (width) {
    for (int i = 0; i < kComponentCount; ++i) {
      const int before = table[i].continues;
      if (before < 0) continue;
      // The earliest left edge is the earlier label's left, plus its caption's measured width,
      // plus the scaled gap. A box already further right keeps its place; only its left edge can
      // move.
      const int earliest = layout.boxes[before].left + width(table[before].font, table[before].caption) +
                           scaled(kContinuedLabelGap, textHeight);
      if (layout.boxes[i].left < earliest) layout.boxes[i].left = earliest;
    }
  }
  return layout;
}

Size hostedSize(const WindowLayout& standAlone, int frameWidth, int frameHeight, int captionHeight) {
  // A 599 x 311 client with 4-pixel frames and a 23-pixel caption gives 607 x 342.
  return {standAlone.width + 2 * frameWidth, standAlone.height + captionHeight + 2 * frameHeight};
}

WindowLayout hostedLayout(int textHeight, Direction direction, int width, int height, const TextWidth& textWidth) {
  // Starting from the stand-alone boxes keeps labels and buttons where they are inside their
  // panels; only the panel boxes are replaced.
  WindowLayout layout = standAloneLayout(textHeight, textWidth);
  layout.width = width;
  layout.height = height;
  const int folderPanel = scaled(kFolderPanelHeight, textHeight);
  const int band = height - folderPanel;
  layout.boxes[kDraw3D1] = {0, band, width, folderPanel};
  layout.exportShown = direction != Direction::Import;
  layout.importShown = direction != Direction::Export;
  // A panel that is not chosen keeps its stand-alone box but is marked not shown.
  switch (direction) {
    case Direction::Export:
      layout.boxes[kDraw3D2] = {0, 0, width, band};
      break;
    case Direction::Import:
      layout.boxes[kDraw3D3] = {0, 0, width, band};
      break;
    case Direction::Both: {
      // With both panels, the export panel keeps its scaled design width and the import panel
      // takes all the remaining width.
      const int left = scaled(kExportPanelWidth, textHeight);
      layout.boxes[kDraw3D2] = {0, 0, left, band};
      layout.boxes[kDraw3D3] = {left, 0, width - left, band};
      break;
    }
  }
  return layout;
}

Rect centredOnScreen(const Rect& screen, int width, int height) {
  // Integer halving: a 607-wide window on a 1920-wide screen at left 0 gets left = 1313 / 2 = 656.
  return {screen.left + (screen.width - width) / 2, screen.top + (screen.height - height) / 2, width, height};
}

// A window that is the child of another program's window never owns its boxes; otherwise it always
// does.
bool ownsItsBoxes(bool childOfAnotherProgram) { return !childOfAnotherProgram; }

}  // namespace tht::app
