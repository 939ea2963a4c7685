// The window procedures of the form and of its gradient panels: each
// message goes to what the form does with it.
#include "win32/tmform.h"

namespace tht::win32 {
namespace {

using namespace tht::app;

// Null until WM_NCCREATE has stored the form; messages before that go to DefWindowProcA.
TMForm* formOf(HWND window) { return reinterpret_cast<TMForm*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

// Keeps the object passed to CreateWindowEx with the window.
void keepCreator(HWND window, UINT message, LPARAM lParam) {
  // lpCreateParams is the this passed to CreateWindowExA, so both the form window and the panel
  // windows keep a pointer to the form.
  if (message == WM_NCCREATE)
    SetWindowLongPtrA(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
}

}  // namespace

void TMForm::registerClasses(HINSTANCE instance) {
  WNDCLASSA form{};
  form.lpfnWndProc = formProc;
  form.hInstance = instance;
  form.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // The form fills with the button-face colour. The panel class has no brush, since its
  // WM_ERASEBKGND does nothing and its paint covers the area.
  form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  form.lpszClassName = kFormClass;
  RegisterClassA(&form);
  WNDCLASSA panel{};
  panel.lpfnWndProc = panelProc;
  panel.hInstance = instance;
  panel.hCursor = LoadCursor(nullptr, IDC_ARROW);
  panel.lpszClassName = kPanelClass;
  RegisterClassA(&panel);
}

LRESULT CALLBACK TMForm::formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  keepCreator(window, message, lParam);
  TMForm* form = formOf(window);
  // Setting window_ here lets onMessage use the handle during creation, before CreateWindowExA
  // returns.
  if (message == WM_NCCREATE && form) form->window_ = window;
  return form ? form->onMessage(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK TMForm::panelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  keepCreator(window, message, lParam);
  TMForm* form = formOf(window);
  return form ? form->onPanelMessage(window, message, wParam, lParam)
              : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT TMForm::onPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers everything
    case WM_PAINT: {
      PAINTSTRUCT paintInfo;
      // The BeginPaint and EndPaint pair validates the panel's update region, so WM_PAINT does not
      // repeat.
      const HDC dc = BeginPaint(panel, &paintInfo);
      paint(panel, dc);
      EndPaint(panel, &paintInfo);
      return 0;
    }
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORLISTBOX:
      return onMessage(message, wParam, lParam);  // the controls' notices are the window's
    default:
      return DefWindowProcA(panel, message, wParam, lParam);
  }
}

// A panel with the labels the component table puts on it.
void TMForm::paint(HWND panel, HDC target) {
  RECT area;
  GetClientRect(panel, &area);
  // The panel's own component index; labels whose parent equals it are gathered.
  const int self = componentOf(panel);
  std::vector<PanelLabel> labels;
  const auto& table = componentTable();
  for (int i = 0; i < kComponentCount; ++i) {
    const ComponentSpec& entry = table[i];
    if (entry.kind != ControlKind::Label || entry.parent != self) continue;
    // Label2 draws pathCaption_, the same text that shownTexts measures.
    labels.push_back({i == kLabel2 ? pathCaption_ : entry.caption, layout_.boxes[i], entry.font, entry.textColour,
                      entry.background});
  }
  paintPanel(target, area.right, area.bottom, panelColours(self), labels, fonts_);
}

void TMForm::onDrawItem(const DRAWITEMSTRUCT& item) {
  const int component = componentOf(item.hwndItem);
  // An itemID of -1 means there is no item, as in an empty list.
  const bool valid = item.itemID != static_cast<UINT>(-1);
  switch (component) {
    case kDirectorios: {
      if (!valid || item.itemID >= browser_.folderLines().size()) return;
      const FolderLine& line = browser_.folderLines()[item.itemID];
      drawListLine(item, line.indent, [&line](HDC dc, int x, int y) { drawFolderIcon(dc, x, y, line.icon); },
                   line.text, fonts_.window, listBrush_);
      return;
    }
    case kUnidades: {
      // The combo field without a valid line is filled with the list brush, so it is never left
      // unpainted.
      if (!valid || item.itemID >= browser_.driveLines().size()) {
        FillRect(item.hDC, &item.rcItem, listBrush_);
        return;
      }
      const DriveLine& drive = browser_.driveLines()[item.itemID];
      drawListLine(item, kDriveIconLeft, [&drive](HDC dc, int x, int y) { drawDriveIcon(dc, x, y, drive.kind); }, drive.text,
                   fonts_.window, listBrush_);
      return;
    }
    default:
      // Other owner-drawn items are drawn only when their component is a button.
      if (component >= 0 && componentTable()[component].kind == ControlKind::Button) {
        const ComponentSpec& entry = componentTable()[component];
        drawGlyphButton(item, entry.caption, entry.glyph, entry.defaultButton, fonts_.window);
      }
      return;
  }
}

// Buttons act on BN_CLICKED, the folder list on a double-click and the drive list on a selection
// change. Each list's result goes to showFolderChange.
void TMForm::onCommand(HWND control, int code) {
  switch (componentOf(control)) {
    case kBExportar:
      if (code == BN_CLICKED) BExportarClick();
      return;
    case kBImportar:
      if (code == BN_CLICKED) BImportarClick();
      return;
    case kBClose:
      if (code == BN_CLICKED) BCloseClick();
      return;
    case kBComprobar:
      if (code == BN_CLICKED) BComprobarClick();
      return;
    case kDirectorios:
      if (code == LBN_DBLCLK) {
        const LRESULT line = SendMessageA(control, LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL returns -1 when nothing is selected, so only a real line is opened.
        if (line >= 0) showFolderChange(browser_.openFolderLine(static_cast<size_t>(line)));
      }
      return;
    case kUnidades:
      if (code == CBN_SELCHANGE) {
        const LRESULT index = SendMessageA(control, CB_GETCURSEL, 0, 0);
        if (index >= 0) showFolderChange(browser_.chooseDrive(static_cast<size_t>(index)));
      }
      return;
    default:
      return;
  }
}

LRESULT TMForm::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // lParam is zero for menu and accelerator commands; only notices from controls are handled.
      if (lParam) onCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_MEASUREITEM:
      // Every owner-drawn list line gets the same height, scaled from the measured text height.
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = scaled(kFolderLineHeight, textHeight_);
      return TRUE;
    case WM_DRAWITEM:
      onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CTLCOLORLISTBOX:
      SetBkColor(reinterpret_cast<HDC>(wParam), static_cast<COLORREF>(kListBackground));
      // The returned brush paints the list backgrounds; the form owns it and deletes it in its
      // destructor.
      return reinterpret_cast<LRESULT>(listBrush_);
    case WM_SETCURSOR:
      // While the notifier is busy, the wait cursor is shown; otherwise default handling picks the
      // cursor.
      if (notifier_.isBusy()) {
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    case WM_ACTIVATE:
      // On deactivation the focused child is remembered for focusFirst. On activation focus is
      // restored, and returning 0 keeps DefWindowProcA from setting focus itself.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) lastFocus_ = focus;
      } else {
        focusFirst();
        return 0;
      }
      break;
    case WM_SETFOCUS:
      focusFirst();
      return 0;
    case WM_TIMER:
      // When hosting_.watch() reports false on the host watch timer, hostGone ends the program.
      if (wParam == Hosting::kHostWatch && !hosting_.watch()) hostGone();
      return 0;
    case WM_CLOSE:
      // Every close: the close box, Alt+F4, "&Salir", another program's
      // request, a hosted run's end.
      if (closing_) return 0;
      // When FormClose returns false, the window stays open.
      if (controller_.FormClose()) {
        closing_ = true;
        DestroyWindow(window_);
      }
      return 0;
    case WM_DESTROY:
      hosting_.detach();
      if (!closing_) {  // destroyed with the host window
        closing_ = true;
        controller_.FormClose();
      }
      // Cleared so the destructor does not destroy the window a second time.
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

}  // namespace tht::win32
