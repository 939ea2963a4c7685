// The Win32 window's texts as its fonts draw them, for the layout check.
#include "win32/tmform.h"

#include <utility>

#include "app/report_view.h"

namespace tht::win32 {
namespace {

using namespace tht::app;

// Shifts a box from its panel's coordinates into the window's by adding the panel's origin,
// keeping the size. For example, {5, 10, 80, 20} on a panel at (100, 40) becomes {105, 50, 80,
// 20}.
Rect moved(const Rect& box, int left, int top) { return {box.left + left, box.top + top, box.width, box.height}; }

}  // namespace

// Each text is measured on a screen DC with the font of its component and reported in window
// coordinates. Its holders are the window and its panel, plus the control itself for wrapped
// labels, buttons and the drive list. The DC gets its first font back before it is released.
std::vector<ShownText> TMForm::shownTexts() const {
  const NamedBox window{"the window", {0, 0, layout_.width, layout_.height}};
  const auto& table = componentTable();
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, fonts_.window);
  std::vector<ShownText> texts;
  for (int i = 0; i < kComponentCount; ++i) {
    const ComponentSpec& entry = table[i];
    if (entry.parent < 0) continue;  // the panels
    // While the export or import panel is hidden, its texts are left out, since place() hides that
    // panel and everything on it.
    if ((entry.parent == kDraw3D2 && !layout_.exportShown) || (entry.parent == kDraw3D3 && !layout_.importShown))
      continue;
    const Rect& panel = layout_.boxes[entry.parent];
    const Rect& box = layout_.boxes[i];
    std::vector<NamedBox> holders{window, {table[entry.parent].name, panel}};
    Rect text;
    SelectObject(dc, fonts_.of(entry.font));
    switch (entry.kind) {
      case ControlKind::Label: {
        // Label2 shows pathCaption_, the same text paint() draws, rather than its table caption.
        // An empty caption yields no entry.
        const std::string caption = i == kLabel2 ? pathCaption_ : entry.caption;
        if (caption.empty()) continue;
        if (box.width > 0) {  // wrapped in its box, as paintLabel draws it
          RECT wrap{0, 0, box.width, 0};
          DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &wrap,
                    DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
          // With DT_CALCRECT and a zero bottom, DrawTextA only widens and lowers the rectangle to
          // fit the wrapped lines. So wrap.right and wrap.bottom are the text's width and height,
          // which are placed at the label's panel position.
          text = {box.left, box.top, wrap.right, wrap.bottom};
          holders.push_back({entry.name, moved(box, panel.left, panel.top)});
        } else {
          // A label with no width is measured as one unwrapped line. It gets no holder of its own,
          // only the window and the panel.
          SIZE size{};
          GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
          text = {box.left, box.top, size.cx, size.cy};
        }
        break;
      }
      case ControlKind::Button: {
        // The content rectangle is relative to the button, so it is moved by the button's origin
        // into panel coordinates.
        const Rect content = glyphButtonContent(dc, box.width, box.height, entry.caption);
        text = moved(content, box.left, box.top);
        holders.push_back({entry.name, moved(box, panel.left, panel.top)});
        break;
      }
      case ControlKind::DriveList: {
        // The closed list's field, and its line as drawListLine draws it.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        // When the combo's info cannot be read, or the selected index is past the drive lines, the
        // drive list adds no text.
        if (!GetComboBoxInfo(controls_[i], &info)) continue;
        const size_t selected = browser_.selectedDriveLine();
        if (selected >= browser_.driveLines().size()) continue;
        const std::string& line = browser_.driveLines()[selected].text;
        SIZE size{};
        GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &size);
        // rcItem is in the combo's client coordinates, so the combo's origin moves it into panel
        // coordinates.
        const Rect field{box.left + info.rcItem.left, box.top + info.rcItem.top, info.rcItem.right - info.rcItem.left,
                         info.rcItem.bottom - info.rcItem.top};
        // The text is centred in the field: a 20-pixel field and a 14-pixel text give top =
        // field.top + 3.
        const int top = field.top + (field.height - size.cy) / 2;
        // The width runs from the field's left edge past the icon offset, the icon and the gap, to
        // the text's end.
        text = {field.left, top, kDriveIconLeft + kIconSize + kPictureTextGap + size.cx, size.cy};
        holders.push_back({entry.name, moved(field, panel.left, panel.top)});
        break;
      }
      case ControlKind::Panel:
      case ControlKind::FolderList:
        continue;
    }
    // Every kind is moved from panel into window coordinates here, once.
    texts.push_back({{entry.name, moved(text, panel.left, panel.top)}, holders});
  }
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return texts;
}

// Each caption is centred in its button from the report layout: a 75-pixel button and a 45-pixel
// caption put the text 15 pixels in. Its holders are the report window and the button, named by
// its caption.
std::vector<ShownText> TMForm::reportShownTexts() const {
  const ReportLayout layout = reportLayout(textHeight_);
  const NamedBox window{"the report window", {0, 0, layout.width, layout.height}};
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, fonts_.window);  // the buttons' font
  std::vector<ShownText> texts;
  for (const auto& [control, caption] : {std::pair{kReportSave, kReportSaveCaption}, {kReportClose, kReportCloseCaption}}) {
    const Rect& button = layout.boxes[control];
    SIZE size{};
    // The caption is a C string, so its length comes from wrapping it in std::string.
    GetTextExtentPoint32A(dc, caption, static_cast<int>(std::string(caption).size()), &size);
    const Rect text{button.left + (button.width - size.cx) / 2, button.top + (button.height - size.cy) / 2, size.cx,
                    size.cy};
    texts.push_back({{caption, text}, {window, {std::string(caption) + " button", button}}});
  }
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return texts;
}

}  // namespace tht::win32
