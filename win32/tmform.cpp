// The Win32 main window: its fonts and controls created from the component
// table, placed, and its buttons, keys and close wired to app/.
#include "win32/tmform.h"

#include "app/command_line.h"
#include "win32/report_window.h"

namespace tht::win32 {
namespace {

using namespace tht::app;

// A child's control ID is this value plus its component index, passed as the HMENU in
// createControls.
constexpr int kFirstControlId = 100;
// The number of lines the open drive list shows, used by place() for the combo's height.
constexpr int kDriveListLines = 8;

// A font of the component table on a screen of `dpi` dots per inch, in
// its original family (the system maps a missing one to a near one).
HFONT createFont(FontKind kind, int dpi, int textHeight) {
  // A negative height asks CreateFontA for the character height in pixels, as fontPixels computes
  // it from dpi and text height.
  const FontSpec& wanted = fontSpec(kind);
  return CreateFontA(-fontPixels(kind, dpi, textHeight), 0, 0, 0, wanted.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                     FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, wanted.families[0]);
}

// The window class of each kind of control, and its styles.
struct ControlClass {
  const char* name;
  DWORD style;
  DWORD exStyle;
};

// Panels use the form's own panel class; WS_EX_CONTROLPARENT lets dialog navigation step into
// their children. Buttons and labels both fall through to an owner-drawn BUTTON, but
// createControls skips labels.
ControlClass controlClass(ControlKind kind, const char* panelClass) {
  switch (kind) {
    case ControlKind::Panel:
      return {panelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case ControlKind::FolderList:
      return {"LISTBOX",
              WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                  LBS_NOINTEGRALHEIGHT,
              0};
    case ControlKind::DriveList:
      return {"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0};
    case ControlKind::Button:
    case ControlKind::Label:
      break;
  }
  return {"BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0};
}

}  // namespace

// Members are built in declaration order, and settings_ is moved in first. So sink_ and
// controller_ read settings_, never the moved-from parameter.
TMForm::TMForm(HINSTANCE instance, FormSettings settings)
    : instance_(instance),
      settings_(std::move(settings)),
      sink_(settings_.title),
      notifier_(sink_),
      controller_(settings_.iniPath, settings_.workFolder, notifier_, sink_),
      browser_(systemFolders()) {
  registerClasses(instance);
  // The window font, and the scale that its text height gives every measure.
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  // The window and bold fonts use the design height; the heading font waits for the measured
  // textHeight_.
  fonts_.window = createFont(FontKind::Window, dpi, kDesignTextHeight);
  fonts_.bold = createFont(FontKind::Bold, dpi, kDesignTextHeight);
  const HGDIOBJ previous = SelectObject(screen, fonts_.window);
  TEXTMETRICA metrics{};
  // When the metrics fail or report no height, textHeight_ keeps kDesignTextHeight.
  if (GetTextMetricsA(screen, &metrics) && metrics.tmHeight > 0) textHeight_ = metrics.tmHeight;
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  fonts_.heading = createFont(FontKind::Heading, dpi, textHeight_);
  listBrush_ = CreateSolidBrush(static_cast<COLORREF>(kListBackground));
  // The stand-alone layout is computed before any window exists, measured with the fonts just
  // made; FormCreate sizes the window from it.
  layout_ = standAloneLayout(textHeight_, measurer());
}

// The lambda captures this, so it may only run while the form lives. Each call takes its own
// screen DC, selects the kind's font, measures, and restores the old font before releasing the DC.
TextWidth TMForm::measurer() const {
  return [this](FontKind kind, const std::string& text) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, fonts_.of(kind));
    const int width = win32::textWidth(screen, text);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return width;
  };
}

// Hosting is detached before the window goes. The fonts and brush are deleted only after
// DestroyWindow has removed the controls that use them; null handles are skipped.
TMForm::~TMForm() {
  hosting_.detach();
  if (window_) DestroyWindow(window_);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(fonts_.window), static_cast<HGDIOBJ>(fonts_.bold),
                         static_cast<HGDIOBJ>(fonts_.heading), static_cast<HGDIOBJ>(listBrush_)})
    if (object) DeleteObject(object);
}

bool TMForm::FormCreate() {
  // The window as built: a fixed dialog frame, a caption bar with only the
  // close box, the client area of the layout.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
  RECT outer{0, 0, layout_.width, layout_.height};
  // Grows the layout's client rectangle to the outer size for this frame and caption, so the
  // client area matches the layout exactly.
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  // Passing this lets formProc store the form at WM_NCCREATE and set window_ before
  // CreateWindowExA returns.
  window_ = CreateWindowExA(exStyle, kFormClass, kWindowCaption, style, CW_USEDEFAULT, CW_USEDEFAULT,
                            outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance_, this);
  if (!window_) return false;
  sink_.setWindow(window_);
  // Controls must exist before place() moves them and before the lists are filled.
  createControls();
  place(layout_);
  showFolderLines();
  buildDriveList();

  // When the controller's plan is not hosted, the window stays stand-alone with the layout made in
  // the constructor.
  const LaunchPlan plan = controller_.FormCreate(settings_.parameters);
  if (!plan.hosted) return true;
  const HWND host = reinterpret_cast<HWND>(static_cast<UINT_PTR>(plan.handle));
  // A null host handle passes this check. Only a non-null handle that names no window reports an
  // error and returns false.
  if (host && !IsWindow(host)) {
    sink_.error(noHostWindowMessage(plan.handle));
    return false;
  }
  // The hosted size comes from the system's dialog frame and caption metrics.
  const Size size = hostedSize(layout_, GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME),
                               GetSystemMetrics(SM_CYCAPTION));
  hosting_.attach(window_, host, size.width, size.height, settings_.title, instance_);
  controller_.becameHosted(plan);
  // place() stores the hosted layout in layout_, so keys, focus and shownTexts follow the new
  // layout from here on.
  place(hostedLayout(textHeight_, plan.direction, size.width, size.height, measurer()));
  return true;
}

void TMForm::show() {
  // When hosting_.show() does not show the window, it is shown here on its own.
  if (!hosting_.show()) ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  if (hosting_.isChild()) focusFirst();  // a child window is never activated itself
}

void TMForm::createControls() {
  const auto& table = componentTable();
  for (int i = 0; i < kComponentCount; ++i) {
    // Labels get no window, so their slot in controls_ stays null.
    if (table[i].kind == ControlKind::Label) continue;  // painted by their panels
    // A panel must come before its children in the table, since its handle is read from controls_
    // here.
    const HWND parent = table[i].parent < 0 ? window_ : controls_[table[i].parent];
    const ControlClass kind = controlClass(table[i].kind, kPanelClass);
    controls_[i] = CreateWindowExA(kind.exStyle, kind.name, table[i].caption,
                                   WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style, 0, 0, 0, 0, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)), instance_, this);
    // The font is set without a redraw, because place() later moves every control with a repaint.
    SendMessageA(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.window), FALSE);
  }
}

// A linear search over the handles; it returns -1 for a null or unknown handle. The null check
// keeps a null argument from matching the empty label slots.
int TMForm::componentOf(HWND control) const {
  for (int i = 0; i < kComponentCount; ++i)
    if (controls_[i] && controls_[i] == control) return i;
  return -1;
}

void TMForm::place(const WindowLayout& layout) {
  layout_ = layout;
  for (int i = 0; i < kComponentCount; ++i) {
    if (!controls_[i]) continue;
    const Rect& box = layout.boxes[i];
    int height = box.height;
    // The combo's height includes its open list: with a line height of 16, (8 + 1) * 16 + 8 = 152.
    if (i == kUnidades) height = (kDriveListLines + 1) * scaled(kFolderLineHeight, textHeight_) + 8;
    MoveWindow(controls_[i], box.left, box.top, box.width, height, TRUE);
  }
  // Hiding a panel also hides its children, which is what the flags on layout_ rely on.
  ShowWindow(controls_[kDraw3D2], layout.exportShown ? SW_SHOW : SW_HIDE);
  ShowWindow(controls_[kDraw3D3], layout.importShown ? SW_SHOW : SW_HIDE);
}

// ---- runs, keys and close

void TMForm::BExportarClick() {
  // The form closes only when the controller reports true.
  if (controller_.BExportarClick(browser_.currentFolder())) close();
}

void TMForm::BImportarClick() {
  if (controller_.BImportarClick(browser_.currentFolder())) close();
}

void TMForm::BCloseClick() { close(); }

// The report needs no run: the result code and the ini file stay as they are.
void TMForm::BComprobarClick() {
  // With no report, nothing is shown.
  const std::optional<std::string> report = controller_.BComprobarClick(browser_.currentFolder());
  if (!report) return;
  const ReportSettings settings{instance_, window_, settings_.title, browser_.currentFolder(), fonts_.window,
                                textHeight_};
  // The save callback captures this, so the report window saves through this form's controller.
  showReportWindow(settings, *report, sink_, [this](const std::string& path, const std::string& bytes) {
    return controller_.saveReport(path, bytes);
  });
}

// Every close goes through WM_CLOSE, and so through FormClose.
void TMForm::close() { SendMessageA(window_, WM_CLOSE, 0, 0); }

// Nothing and Control do nothing here; handleKey returns false for Control before calling press.
void TMForm::press(EnterPress what) {
  switch (what) {
    case EnterPress::ExportButton: return BExportarClick();
    case EnterPress::ImportButton: return BImportarClick();
    case EnterPress::CloseButton: return BCloseClick();
    case EnterPress::CheckButton: return BComprobarClick();
    case EnterPress::Nothing:
    case EnterPress::Control: return;
  }
}

void TMForm::focusFirst() {
  const std::vector<Component> order = tabOrder(layout_.exportShown, layout_.importShown);
  // Focus goes back to the last focused control if it is still visible. Otherwise it goes to the
  // first component in the tab order for the panels shown.
  SetFocus(lastFocus_ && IsWindowVisible(lastFocus_) ? lastFocus_ : controls_[order.front()]);
}

bool TMForm::handleKey(const MSG& message) {
  // Only keys for the form or its descendants are taken.
  if (!window_ || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  const HWND focus = GetFocus();
  // True only when the drive combo has focus and its list is open.
  const bool dropped = focus == controls_[kUnidades] && SendMessageA(focus, CB_GETDROPPEDSTATE, 0, 0);
  if (message.message == WM_KEYDOWN) {
    switch (message.wParam) {
      case VK_RETURN: {
        const EnterPress what =
            enterPresses(focusedOf(componentOf(focus), dropped), layout_.exportShown, layout_.importShown);
        if (what == EnterPress::Control) return false;
        press(what);
        return true;
      }
      case VK_ESCAPE:
        return !dropped;  // nothing, but an open drive list closes
      case VK_TAB:
        // Tab moves focus by tabStep, not by the dialog manager; a negative GetKeyState means
        // Shift is held.
        SetFocus(controls_[tabStep(componentOf(focus), GetKeyState(VK_SHIFT) < 0, layout_.exportShown,
                                   layout_.importShown)]);
        return true;
      default:
        return false;
    }
  }
  if (message.message == WM_SYSKEYDOWN) {
    if (message.wParam == VK_F4) {  // hosted, the system would close the host's window
      // Posted rather than sent, so the close runs after handleKey has returned.
      PostMessageA(window_, WM_CLOSE, 0, 0);
      return true;
    }
    // A letter's key code is its capital.
    if (message.wParam >= 'A' && message.wParam <= 'Z') {
      const EnterPress what =
          altKeyPresses(static_cast<char>(message.wParam), layout_.exportShown, layout_.importShown);
      if (what == EnterPress::Control) return false;
      press(what);
      return true;
    }
  }
  return false;
}

// closing_ makes this run once. Because it is set before DestroyWindow, WM_DESTROY skips its own
// FormClose.
void TMForm::hostGone() {
  if (closing_) return;
  closing_ = true;
  controller_.FormClose();  // the result is handed over; there is no window to keep
  if (IsWindow(window_)) DestroyWindow(window_);
  PostQuitMessage(0);
}

}  // namespace tht::win32
