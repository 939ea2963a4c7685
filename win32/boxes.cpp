// The Win32 message boxes, placed and captioned by a hook as app/ says, and
// the hourglass while a run works.
#include "win32/boxes.h"

#include "app/layout.h"
#include "platform/error.h"

namespace tht::win32 {
namespace {

HHOOK boxHook = nullptr;

// When the box is about to show: the shared caption on its button, and the
// box where app/ puts it.
LRESULT CALLBACK onBoxActivation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    SetDlgItemTextA(box, IDOK, app::kBoxButtonCaption);
    RECT frame;
    GetWindowRect(box, &frame);
    const app::Rect at = app::centredOnScreen(screenArea(), frame.right - frame.left, frame.bottom - frame.top);
    SetWindowPos(box, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const HHOOK hook = boxHook;
    boxHook = nullptr;
    UnhookWindowsHookEx(hook);
    return 0;
  }
  return CallNextHookEx(boxHook, code, wParam, lParam);
}

}  // namespace

app::Rect screenArea() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

bool isForeignChild(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0; }

void DialogSink::show(const std::string& text, UINT icon) {
  // A window that owns no box (app::ownsItsBoxes) is disabled by hand.
  const bool child = window_ && isForeignChild(window_);
  const HWND owner = window_ && app::ownsItsBoxes(child) ? window_ : nullptr;
  // The control that had the keyboard focus gets it back afterwards.
  const HWND focus = GetFocus();
  if (child) EnableWindow(window_, FALSE);
  boxHook = SetWindowsHookExA(WH_CBT, onBoxActivation, nullptr, GetCurrentThreadId());
  MessageBoxA(owner, text.c_str(), title_.c_str(), MB_OK | icon | (owner ? MB_APPLMODAL : MB_TASKMODAL));
  if (boxHook) {
    UnhookWindowsHookEx(boxHook);
    boxHook = nullptr;
  }
  if (child) EnableWindow(window_, TRUE);
  if (focus && IsWindow(focus) && IsWindowVisible(focus)) SetFocus(focus);
}

void DialogSink::plain(const std::string& text) { show(text, 0); }

void DialogSink::error(const std::string& message) { show(messageWithFullStop(message), MB_ICONSTOP); }

void WindowNotifier::busy(bool on) {
  busy_ = on;
  SetCursor(LoadCursor(nullptr, on ? IDC_WAIT : IDC_ARROW));
}

}  // namespace tht::win32
