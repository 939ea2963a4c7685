// The report window's text as shown and as saved, its save filters, where
// its controls stand and what its keys do.
#include "app/report_view.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace tht::app {
namespace {

constexpr int kReportWidth = 640;
constexpr int kReportHeight = 400;
constexpr int kMargin = 8;
constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 25;

// Puts a CR before every LF and passes every other byte as it is; the reserve allows about one
// line break per 32 bytes.
std::string withCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (const char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace

std::string shownReport(const std::string& report, TextSystem system) {
  std::string shown = system == TextSystem::Windows ? withCrLf(report) : report;
  for (char& c : shown)
    if (c == '\0') c = '?';
  return shown;
}

std::string savedReport(const std::string& report, TextSystem system) {
  return system == TextSystem::Windows ? withCrLf(report) : cp1252ToUtf8(report);
}

std::array<FileFilter, 2> reportSaveFilters(TextSystem system) {
  return {{{"Texto", "*.txt"}, {"Todos los archivos", system == TextSystem::Windows ? "*.*" : "*"}}};
}

// Going back adds the count minus one instead of subtracting, so the modulus never sees a
// negative: back from the text box (0) gives (0 + 2) % 3 = 2, the close button, and forward from
// the close button gives 3 % 3 = 0.
ReportControl reportTabStep(ReportControl focused, bool back) {
  return static_cast<ReportControl>((focused + (back ? kReportControlCount - 1 : 1)) % kReportControlCount);
}

ReportLayout reportLayout(int textHeight) {
  // In design units this is 400 - 8 - 25 = 367. The text box runs from 8 down to 359, which leaves
  // one margin above the buttons. The save button's left is 640 - 2 * 97 = 446, which leaves an
  // 8-unit gap before the close button at 543.
  const int buttonsTop = kReportHeight - kMargin - kButtonHeight;
  const Rect design[kReportControlCount] = {
      {kMargin, kMargin, kReportWidth - 2 * kMargin, buttonsTop - 2 * kMargin},
      {kReportWidth - 2 * (kMargin + kButtonWidth), buttonsTop, kButtonWidth, kButtonHeight},
      {kReportWidth - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight},
  };
  ReportLayout layout;
  layout.width = scaled(kReportWidth, textHeight);
  layout.height = scaled(kReportHeight, textHeight);
  for (int i = 0; i < kReportControlCount; ++i)
    layout.boxes[i] = {scaled(design[i].left, textHeight), scaled(design[i].top, textHeight),
                       scaled(design[i].width, textHeight), scaled(design[i].height, textHeight)};
  return layout;
}

ReportLayout reportLayoutAt(int textHeight, int width, int height) {
  ReportLayout layout = reportLayout(textHeight);
  // Clamped at zero, so a size below the scaled starting size gives the starting layout unchanged
  // and never shrinks a box.
  const int wider = std::max(0, width - layout.width), taller = std::max(0, height - layout.height);
  layout.width += wider;
  layout.height += taller;
  layout.boxes[kReportText].width += wider;
  layout.boxes[kReportText].height += taller;
  for (const ReportControl button : {kReportSave, kReportClose}) {
    layout.boxes[button].left += wider;
    layout.boxes[button].top += taller;
  }
  return layout;
}

ReportAction reportKeyAction(ReportKey key, ReportControl focused) {
  // Escape is tested before the focus, so it closes from the text box as well.
  if (key == ReportKey::Escape) return ReportAction::Close;
  switch (focused) {
    case kReportSave: return ReportAction::Save;
    case kReportClose: return ReportAction::Close;
    default: return ReportAction::Nothing;
  }
}

}  // namespace tht::app
