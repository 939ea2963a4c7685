// GDI painting of the gradient panels and their labels, the glyph buttons
// and the lines of the folder and drive lists.
#include "win32/painting.h"

namespace tht::win32 {
namespace {

using namespace tht::app;

// Each call makes its own brush and deletes it once the rectangle is filled, so no GDI object
// outlives the call.
void fillRect(HDC dc, const RECT& box, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
}

// Only the first '&' is removed, so "&Save" is measured as "Save", the text that DrawTextA shows
// with an underline in place of the '&'.
std::string withoutMnemonic(std::string caption) {
  const size_t amp = caption.find('&');
  if (amp != std::string::npos) caption.erase(amp, 1);
  return caption;
}

// A negative textColour or background means the system's window text or a transparent background;
// the font selected before is put back at the end, so the panel's image keeps its own.
void paintLabel(HDC dc, const PanelLabel& label, const Fonts& fonts) {
  const HGDIOBJ previousFont = SelectObject(dc, fonts.of(label.font));
  SetTextColor(dc, label.textColour < 0 ? GetSysColor(COLOR_WINDOWTEXT) : static_cast<COLORREF>(label.textColour));
  if (label.background >= 0) {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, static_cast<COLORREF>(label.background));
  } else {
    SetBkMode(dc, TRANSPARENT);
  }
  const app::Rect& box = label.box;
  // A box with a width wraps the text at word breaks inside it; with 0 width the text is one line
  // from the box's top-left corner. DT_NOPREFIX shows a '&' as written.
  if (box.width > 0) {
    RECT wrap{box.left, box.top, box.left + box.width, box.top + box.height};
    DrawTextA(dc, label.text.c_str(), static_cast<int>(label.text.size()), &wrap,
              DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
  } else {
    TextOutA(dc, box.left, box.top, label.text.c_str(), static_cast<int>(label.text.size()));
  }
  SelectObject(dc, previousFont);
}

}  // namespace

// Fixed falls back to the window font here, because the report window creates its own fixed-pitch
// font.
HFONT Fonts::of(app::FontKind kind) const {
  switch (kind) {
    case app::FontKind::Heading: return heading;
    case app::FontKind::Bold: return bold;
    case app::FontKind::Window:
    case app::FontKind::Fixed:  // the report's, made by its window
      break;
  }
  return window;
}

int textWidth(HDC dc, const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

void paintPanel(HDC target, int width, int height, const app::GradientColours& colours,
                const std::vector<PanelLabel>& labels, const Fonts& fonts) {
  // The panel is painted into a memory bitmap of the target's format and copied out in one BitBlt,
  // so the screen never shows a half-painted panel.
  const HDC image = CreateCompatibleDC(target);
  const HBITMAP bitmap = CreateCompatibleBitmap(target, width, height);
  const HGDIOBJ previousBitmap = SelectObject(image, bitmap);

  // The gradient, in runs of rows of one colour.
  const std::vector<app::Rgb> rows = app::gradientRows(height, colours);
  // Rows of equal colour are filled together: for rows A, A, B the loop fills rows 0 to 2 with A
  // and then row 2 to 3 with B, one FillRect per run instead of one per row.
  for (int top = 0; top < height;) {
    int bottom = top + 1;
    while (bottom < height && rows[bottom] == rows[top]) ++bottom;
    fillRect(image, {0, top, width, bottom}, RGB(rows[top].red, rows[top].green, rows[top].blue));
    top = bottom;
  }
  // The raised bevel, one pixel wide.
  fillRect(image, {0, 0, width, 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
  fillRect(image, {0, 0, 1, height}, GetSysColor(COLOR_BTNHIGHLIGHT));
  // The shadow edges are drawn after the highlight edges, so the top-right and bottom-left corner
  // pixels take the shadow colour.
  fillRect(image, {0, height - 1, width, height}, GetSysColor(COLOR_BTNSHADOW));
  fillRect(image, {width - 1, 0, width, height}, GetSysColor(COLOR_BTNSHADOW));

  // Labels with a background are painted in the first pass and transparent ones in the second, so
  // an opaque box never covers text painted before it.
  for (bool opaquePass : {true, false})
    for (const PanelLabel& label : labels)
      if ((label.background >= 0) == opaquePass) paintLabel(image, label, fonts);

  BitBlt(target, 0, 0, width, height, image, 0, 0, SRCCOPY);  // in one step: no flicker
  // The old bitmap is selected back before the bitmap is deleted, because a bitmap still selected
  // into a DC cannot be deleted.
  SelectObject(image, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(image);
}

void drawGlyphButton(const DRAWITEMSTRUCT& item, const std::string& caption, app::Glyph glyph, bool isDefault,
                     HFONT font) {
  const HDC dc = item.hDC;
  RECT box = item.rcItem;
  const bool pushed = item.itemState & ODS_SELECTED;
  // The default button's black frame takes the outer pixel, and the pushed frame is drawn one
  // pixel inside it.
  if (isDefault) {
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&box, -1, -1);
  }
  DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  const HGDIOBJ previousFont = SelectObject(dc, font);
  const int width = item.rcItem.right - item.rcItem.left, height = item.rcItem.bottom - item.rcItem.top;
  // The content is placed from the full item size, so a default button's frame does not move the
  // glyph or the caption.
  const app::Rect content = glyphButtonContent(dc, width, height, caption);
  const int captionWidth = content.width - kGlyphSize - kPictureTextGap;
  // A pushed button moves its glyph and caption one pixel right and down.
  const int shift = pushed ? 1 : 0;
  const int left = content.left + shift;
  drawGlyph(dc, left, (height - kGlyphSize) / 2 + shift, glyph);
  RECT text{left + kGlyphSize + kPictureTextGap, shift, left + kGlyphSize + kPictureTextGap + captionWidth + 1,
            height + shift};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, previousFont);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -kFocusInset, -kFocusInset);
    DrawFocusRect(dc, &focus);
  }
}

// The caption is measured without its '&' and the pair is centred, with integer halves rounding
// down: a 75-wide button holding content 60 wide starts it at x 7.
app::Rect glyphButtonContent(HDC dc, int width, int height, const std::string& caption) {
  SIZE text{};
  const std::string shown = withoutMnemonic(caption);
  GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &text);
  const int total = kGlyphSize + kPictureTextGap + text.cx;
  const int tall = text.cy > kGlyphSize ? text.cy : kGlyphSize;
  return {(width - total) / 2, (height - tall) / 2, total, tall};
}

// A selected line is filled with the highlight colour; otherwise the caller's brush is used.
void drawListLine(const DRAWITEMSTRUCT& item, int iconLeft, const std::function<void(HDC, int x, int y)>& drawIcon,
                  const std::string& text, HFONT font, HBRUSH background) {
  const HDC dc = item.hDC;
  const bool selected = item.itemState & ODS_SELECTED;
  FillRect(dc, &item.rcItem, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : background);
  const int top = item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - kIconSize) / 2;
  // An empty drawIcon draws no icon, but the text still starts after the icon's space.
  if (drawIcon) drawIcon(dc, item.rcItem.left + iconLeft, top);
  RECT box = item.rcItem;
  box.left += iconLeft + kIconSize + kPictureTextGap;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  const HGDIOBJ previousFont = SelectObject(dc, font);
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previousFont);
  // The focus frame is left out when the item is drawn in a combo box's edit field.
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_COMBOBOXEDIT)) DrawFocusRect(dc, &item.rcItem);
}

}  // namespace tht::win32
